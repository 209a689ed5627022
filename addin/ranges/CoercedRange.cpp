/*
 * Asks the host for a range as an array and records a shape only for a non-empty one, so a failed
 * coercion reads as 0 by 0; the type tests mask off the release flags first.
 */
#include "CoercedRange.h"

#include "xlCall.h"
#include "xlConstants.h"
#include "xlOper12Object.h"

namespace kx::addin {

std::uint32_t BaseType(const xlOper12& Cell) noexcept
{
    return Cell.xltype & ~(xl::xlbitXLFree | xl::xlbitDLLFree);
}

bool IsRange(const xlOper12* Cell) noexcept
{
    if (Cell == nullptr) return false;
    const std::uint32_t t = BaseType(*Cell);
    return t == xl::xltypeSRef || t == xl::xltypeRef || t == xl::xltypeMulti;
}

bool IsNumber(const xlOper12& Cell) noexcept { return BaseType(Cell) == xl::xltypeNum; }

CoercedRange::CoercedRange(xlOper12* Range) noexcept
{
    xl::TxlOper12 target;
    target.SetInt(static_cast<std::int32_t>(xl::xltypeMulti));
    code_ = Range == nullptr ? xl::xlretFailed : xl::Excel12(xl::xlCoerce, &result_, {Range, target.GetlpxlOper()});
    const auto& a = result_.val.array;
    // All four tests must hold, so a scalar answer leaves rows_ at 0 and IsArray() false.
    if (BaseType(result_) == xl::xltypeMulti && a.lparray != nullptr && a.rows > 0 && a.columns > 0) {
        rows_ = static_cast<std::size_t>(a.rows);
        columns_ = static_cast<std::size_t>(a.columns);
    }
}

CoercedRange::~CoercedRange() { xl::Excel12(xl::xlFree, nullptr, {&result_}); }

}  // namespace kx::addin
