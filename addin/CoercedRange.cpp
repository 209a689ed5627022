/*
 * Asks Excel for the values behind a worksheet reference as one array, keeps the coerced cell and
 * its return code for the object's lifetime, and gives the memory back to Excel at destruction.
 */
#include "CoercedRange.h"

#include "xlCall.h"
#include "xlConstants.h"
#include "xlOper12Object.h"

namespace kx::addin {

std::uint32_t BaseType(const xlOper12& Cell) noexcept
{
    // The two ownership bits can ride on a type, so an array that Excel must free, 0x1040,
    // compares as 0x40.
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
}

CoercedRange::~CoercedRange() { xl::Excel12(xl::xlFree, nullptr, {&result_}); }

bool CoercedRange::IsArray() const noexcept
{
    return BaseType(result_) == xl::xltypeMulti && result_.val.array.lparray != nullptr &&
           result_.val.array.rows > 0 && result_.val.array.columns > 0;
}

}  // namespace kx::addin
