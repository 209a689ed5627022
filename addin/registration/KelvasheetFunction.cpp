/*
 * Registers one worksheet function with the host and keeps the id it answers with. The record's
 * texts become a row of cells, the host is called with their addresses, and the numeric answer is
 * reduced to an id. The order of the cells is the order of the arguments, so it must not change.
 */
#include "KelvasheetFunction.h"

#include "FunctionRecord.h"
#include "xlCall.h"
#include "xlConstants.h"
#include "xlOper12Object.h"

#include <cmath>
#include <limits>
#include <memory>

namespace kx::addin {

namespace {

// The register id in the host's answer: a number truncated toward zero;
// anything else (the preset error cell) registers nothing.
std::int32_t RegisterId(const xlOper12& Result)
{
    if (Result.xltype != xl::xltypeNum) return 0;
    const double id = std::trunc(Result.val.num);
    // Written as a negated range test so that NaN, which fails both comparisons, is refused too;
    // casting it would be undefined.
    if (!(id >= std::numeric_limits<std::int32_t>::min() && id <= std::numeric_limits<std::int32_t>::max()))
        return 0;
    return static_cast<std::int32_t>(id);
}

}  // namespace

void TkxxlFunction::RegisterFunction()
{
    constexpr std::size_t FixedCells = 10;
    std::vector<std::unique_ptr<xl::TxlOper12>> cells;
    for (const std::string* text : {&xModuleText, &xProcedure, &xTypeText, &xFunctionText, &xArgumentText})
        cells.push_back(std::make_unique<xl::TxlOper12>(*text));
    cells.push_back(std::make_unique<xl::TxlOper12>());
    cells.back()->SetNum(xMacrotype);
    for (const std::string* text : {&xCategory, &xShortcutText, &xHelpTopic, &xFunctionHelp})
        cells.push_back(std::make_unique<xl::TxlOper12>(*text));
    for (const std::u16string& line : xArgumentHelp) {
        if (cells.size() == static_cast<std::size_t>(xl::MaxHostArguments)) break;
        cells.push_back(std::make_unique<xl::TxlOper12>(line));
    }
    static_assert(FixedCells + MaxArguments <= static_cast<std::size_t>(xl::MaxHostArguments));

    // These pointers don't own the cells, so the cells must live until the call returns.
    std::vector<xlOper12*> addresses;
    for (auto& cell : cells) addresses.push_back(cell->GetlpxlOper());
    xlOper12 result{};
    result.xltype = xl::xltypeErr;
    result.val.err = xl::xlerrValue;
    xl::Excel12v(xl::xlfRegister, &result, static_cast<std::int32_t>(addresses.size()), addresses.data());
    Id = RegisterId(result);
    // The id is already copied out, so the host may release its answer.
    xl::Excel12(xl::xlFree, nullptr, {&result});
}

}  // namespace kx::addin
