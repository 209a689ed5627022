/*
 * Copies worksheet ranges into lists, pair tables and composition vectors, and writes a flue-gas
 * composition back as an array of cells. Each public converter resets its output and Msg, then
 * calls a reader that has the host coerce the range, checks its shape and stops at the first bad
 * cell with a message; exceptions end as messages too. The composition converters share one reader
 * and differ in their name table and vector length. The way back fills static result cells, so a
 * later call overwrites an earlier result.
 */
#include "RangeConversion.h"

#include "CoercedRange.h"
#include "ComponentNameIndex.h"
#include "Cp1252.h"
#include "KX_GAS_LK_Types.h"
#include "KX_NG_ISO1_Types.h"
#include "ResultLayer.h"
#include "xlCall.h"
#include "xlConstants.h"

#include <algorithm>
#include <array>

namespace kx::addin {

namespace {

// Joins the two texts with no separator and cuts twice: to 255 bytes, then to MaxLen unless that
// is negative. MaxLen 40 leaves at most 40 bytes, while 300 or -1 leaves at most 255.
void Fail(std::string& Msg, std::string_view FunctionName, std::string_view Text, std::int32_t MaxLen)
{
    Msg.assign(FunctionName).append(Text);
    if (Msg.size() > 255) Msg.resize(255);
    if (MaxLen >= 0 && Msg.size() > static_cast<std::size_t>(MaxLen)) Msg.resize(static_cast<std::size_t>(MaxLen));
}

// A text of a name cell, at most 255 bytes.
using NameBuffer = std::array<char, xl::MaxStrLen>;

// The cell's text in single bytes, as xlOper12StrToShortStr reads it.
std::string_view CellText(const xlOper12& Cell, NameBuffer& Text) noexcept
{
    const char16_t* s = Cell.val.str;
    if (s == nullptr) return {};
    // The first unit of a host string is its length and the text starts at s[1], so "CO2" is held
    // as 3, C, O, 2. The length is capped at the buffer's size, and the returned view points into
    // Text, which must outlive it.
    const std::size_t n = std::min<std::size_t>(s[0], Text.size());
    for (std::size_t i = 0; i < n; ++i) Text[i] = static_cast<char>(cp1252::FromUnit(s[i + 1]));
    return {Text.data(), n};
}

bool IsText(const xlOper12& Cell) { return BaseType(Cell) == xl::xltypeStr; }

void ReadArray(xlOper12* Range, TD1Array& Arr, std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen)
{
    // A plain number is refused here, although ReadTable takes one; a null Range also ends here,
    // since IsRange is false for it.
    if (!IsRange(Range)) return Fail(Msg, FunctionName, "; No 1D-Array range is selected.", MaxLen);
    CoercedRange r(Range);
    if (r.ReturnCode() != xl::xlretSuccess || !r.IsArray())
        return Fail(Msg, FunctionName, "; Error during conversion of the 1D-Array range.", MaxLen);
    // A single cell would pass IsLine too; it is handled first to get its own message instead of
    // "Value 1 is not a valid number."
    if (r.Count() == 1) {
        if (!IsNumber(r.Cell(0))) return Fail(Msg, FunctionName, "; 1D-Array contains no valid value.", MaxLen);
        return Arr.AddValue(r.Cell(0).val.num);
    }
    if (!r.IsLine()) return Fail(Msg, FunctionName, "; 1D-Array should have 1 row or 1 column.", MaxLen);
    // Values are added as they are checked, so a bad third cell leaves the first two in Arr; Msg
    // is what tells the caller that the list is incomplete.
    for (std::size_t i = 0; i < r.Count(); ++i) {
        if (!IsNumber(r.Cell(i)))
            return Fail(Msg, FunctionName, "; Value " + std::to_string(i + 1) + " is not a valid number.", MaxLen);
        Arr.AddValue(r.Cell(i).val.num);
    }
}

// Pair i from the cells xCell(i) and yCell(i).
template <class XCell, class YCell>
void ReadPairs(std::size_t Count, XCell xCell, YCell yCell, TD1Table& Table, std::string_view FunctionName,
               std::string& Msg, std::int32_t MaxLen)
{
    for (std::size_t i = 0; i < Count; ++i) {
        const std::string n = std::to_string(i + 1);
        // Both cells are checked before the pair is added, so Table never holds half a pair; x is
        // reported ahead of y when both are bad.
        if (!IsNumber(xCell(i))) return Fail(Msg, FunctionName, "; x-Value " + n + " is not a valid number.", MaxLen);
        if (!IsNumber(yCell(i))) return Fail(Msg, FunctionName, "; y-Value " + n + " is not a valid number.", MaxLen);
        Table.AddxyDataPair(xCell(i).val.num, yCell(i).val.num);
    }
}

void ReadTable(xlOper12* Range, TD1Table& Table, std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen)
{
    // The null test comes first because IsNumber dereferences the cell.
    if (Range == nullptr || (!IsRange(Range) && !IsNumber(*Range)))
        return Fail(Msg, FunctionName, "; No 1D-Table range is selected.", MaxLen);
    CoercedRange r(Range);
    if (r.ReturnCode() != xl::xlretSuccess || !r.IsArray())
        return Fail(Msg, FunctionName, "; Error during conversion of the 1D-Table range.", MaxLen);
    if (r.Count() == 1) {
        if (!IsNumber(r.Cell(0))) return Fail(Msg, FunctionName, "; 1D-Table contains no valid value.", MaxLen);
        // A lone value becomes the pair with x = 0, so a cell holding 5 gives (0, 5).
        return Table.AddxyDataPair(0.0, r.Cell(0).val.num);
    }
    // Two rows are tested before two columns, so a 2 by 2 range is read with x in the first row
    // and y in the second: rows 1, 2 and 10, 20 give (1, 10) and (2, 20).
    if (r.Rows() == 2) {
        return ReadPairs(
            r.Columns(), [&](std::size_t i) -> const xlOper12& { return r.Cell(0, i); },
            [&](std::size_t i) -> const xlOper12& { return r.Cell(1, i); }, Table, FunctionName, Msg, MaxLen);
    }
    if (r.Columns() == 2) {
        return ReadPairs(
            r.Rows(), [&](std::size_t i) -> const xlOper12& { return r.Cell(i, 0); },
            [&](std::size_t i) -> const xlOper12& { return r.Cell(i, 1); }, Table, FunctionName, Msg, MaxLen);
    }
    Fail(Msg, FunctionName, "; 1D-Table should have 2 rows or 2 colums.", MaxLen);
}

void ReadComposition(xlOper12* Components, xlOper12* Composition, std::span<double> Comp,
                     std::span<const std::string_view> Names, std::string_view FunctionName, std::string& Msg,
                     std::int32_t MaxLen)
{
    const auto n = [&] { return std::to_string(Comp.size()); };
    if (!IsRange(Composition)) return Fail(Msg, FunctionName, "No composition range is selected.", MaxLen);
    CoercedRange values(Composition);
    if (values.ReturnCode() != xl::xlretSuccess || !values.IsArray())
        return Fail(Msg, FunctionName, "Error during conversion of the composition range.", MaxLen);
    // Returns true when fraction i is no number, having already set Msg, so that the caller only
    // has to return.
    auto fractionFails = [&](std::size_t i) {
        if (IsNumber(values.Cell(i))) return false;
        Fail(Msg, FunctionName, "Component fraction " + std::to_string(i + 1) + " is not a valid number.", MaxLen);
        return true;
    };

    // Without a range of names the fractions go by position, so their count must be exactly that
    // of the vector; a shorter list is accepted only together with names.
    if (!IsRange(Components)) {
        if (!values.IsLine() || values.Count() != Comp.size())
            return Fail(Msg, FunctionName, "The composition shall be " + n() + " rows or columns.", MaxLen);
        for (std::size_t i = 0; i < values.Count(); ++i)
            if (fractionFails(i)) return;
        // Writing starts only after every fraction has passed, so a bad cell leaves Comp
        // untouched.
        for (std::size_t i = 0; i < values.Count(); ++i) Comp[i] = values.Cell(i).val.num;
        return;
    }

    CoercedRange names(Components);
    if (names.ReturnCode() != xl::xlretSuccess || !names.IsArray())
        return Fail(Msg, FunctionName, "Error during conversion of component range.", MaxLen);
    // Only the cell counts are compared, not the directions: a row of 3 names may go with a column
    // of 3 fractions, since both are read by a running index.
    if (names.Count() != values.Count())
        return Fail(Msg, FunctionName, "The compositions and components shall have the same number of cells.",
                    MaxLen);
    if (!names.IsLine()) return Fail(Msg, FunctionName, "The component shall be a single row or column.", MaxLen);
    if (!values.IsLine()) return Fail(Msg, FunctionName, "The composition shall be a single row or column.", MaxLen);
    // Fewer names than components are fine; those not named keep the 0 that
    // ConvertExcelRangeToComposition put there.
    if (names.Count() > Comp.size())
        return Fail(Msg, FunctionName, "The component shall be " + n() + " rows or columns.", MaxLen);
    const ComponentNameIndex known(Names);
    // Holds the position in Comp for each name cell. All names are resolved before any fraction is
    // looked at, so a bad name is reported ahead of a bad fraction.
    std::vector<std::size_t> index(names.Count());
    for (std::size_t i = 0; i < names.Count(); ++i) {
        if (!IsText(names.Cell(i)))
            return Fail(Msg, FunctionName, "Component " + std::to_string(i + 1) + " is not a valid string.", MaxLen);
        NameBuffer buffer;
        const std::string_view text = CellText(names.Cell(i), buffer);
        const auto k = known.Find(text);
        if (!k) return Fail(Msg, FunctionName, std::string(text) + " is not a valid component name.", MaxLen);
        index[i] = *k;
    }
    for (std::size_t i = 0; i < values.Count(); ++i)
        if (fractionFails(i)) return;
    // Fractions are assigned, not summed: when two cells name the same component, the later one
    // stands.
    for (std::size_t i = 0; i < values.Count(); ++i) Comp[index[i]] = values.Cell(i).val.num;
}

}  // namespace

void ConvertExcelRangeTo_1DArray(xlOper12* Range, TD1Array& Arr, std::string_view FunctionName, std::string& Msg,
                                 std::int32_t MaxLen)
{
    Arr.Empty();
    Msg.clear();
    try {
        ReadArray(Range, Arr, FunctionName, Msg, MaxLen);
    } catch (...) {
        // Drops the values read before the exception, for example when a growing list runs out of
        // memory.
        Arr.Empty();
        Fail(Msg, FunctionName, "; Unknown error in ConvertExcelRangeTo_1DArray.", MaxLen);
    }
}

void ConvertExcelRangeTo_1DTable(xlOper12* Range, TD1Table& Table, std::string_view FunctionName,
                                 std::string& Msg, std::int32_t MaxLen)
{
    Table.Empty();
    Msg.clear();
    try {
        ReadTable(Range, Table, FunctionName, Msg, MaxLen);
    } catch (...) {
        Table.Empty();
        Fail(Msg, FunctionName, "; Unknown error in ConvertExcelRangeTo_1DTable.", MaxLen);
    }
}

void ConvertExcelRangeToComposition(xlOper12* Components, xlOper12* Composition, std::span<double> Comp,
                                    std::span<const std::string_view> Names, std::string_view ConverterName,
                                    std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen)
{
    // Must come before the read, because ReadComposition writes only the components it was given.
    std::fill(Comp.begin(), Comp.end(), 0.0);
    Msg.clear();
    try {
        ReadComposition(Components, Composition, Comp, Names, FunctionName, Msg, MaxLen);
    } catch (...) {
        Fail(Msg, FunctionName, "Unknown error in " + std::string(ConverterName) + ".", MaxLen);
    }
    // Msg doubles as the failure flag here: with any message set the whole vector goes back to 0,
    // so no partly filled composition reaches the caller.
    if (!Msg.empty()) std::fill(Comp.begin(), Comp.end(), 0.0);
}

void ConvertExcelRangeTo_KX_FG_VDI_Comp(xlOper12* Components, xlOper12* Composition, std::span<double, 8> Comp,
                                        std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen)
{
    ConvertExcelRangeToComposition(Components, Composition, Comp, FG_VDI_Comp_Names,
                                   "ConvertExcelRangeTo_KX_FG_VDI_Comp", FunctionName, Msg, MaxLen);
}

void ConvertExcelRangeTo_KX_NG_ISO1_Comp(xlOper12* Components, xlOper12* Composition, std::span<double, 58> Comp,
                                         std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen)
{
    ConvertExcelRangeToComposition(Components, Composition, Comp, ng::NG_ISO1_Comp_Names,
                                   "ConvertExcelRangeTo_KX_NG_ISO1_Comp", FunctionName, Msg, MaxLen);
}

void ConvertExcelRangeTo_KX_NG_ISO2_Comp(xlOper12* Components, xlOper12* Composition, std::span<double, 58> Comp,
                                         std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen)
{
    // The same name table as for ISO1; only the converter name shown in the unknown-error message
    // differs.
    ConvertExcelRangeToComposition(Components, Composition, Comp, ng::NG_ISO1_Comp_Names,
                                   "ConvertExcelRangeTo_KX_NG_ISO2_Comp", FunctionName, Msg, MaxLen);
}

void ConvertExcelRangeTo_KX_NG_LK_Comp(xlOper12* Components, xlOper12* Composition, std::span<double, 56> Comp,
                                       std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen)
{
    ConvertExcelRangeToComposition(Components, Composition, Comp, gas_lk::CompNames,
                                   "ConvertExcelRangeTo_KX_NG_LK_Comp", FunctionName, Msg, MaxLen);
}

namespace {

constexpr std::size_t FGCount = KX_FG_VDI_COMP_COUNT;

// The components that the range names, in its order; Msg for the last
// cell that fails.  Empty with Msg set when the range cannot be read.
std::vector<std::size_t> FlueGasComponents(xlOper12* Components, std::string_view FunctionName, std::string& Msg)
{
    std::vector<std::size_t> picked;
    CoercedRange r(Components);
    if (r.ReturnCode() != xl::xlretSuccess || !r.IsArray()) {
        SetMessage(Msg, FunctionName, "Error during conversion of component range.");
        return {};
    }
    if (!r.IsLine()) {
        SetMessage(Msg, FunctionName, "The component shall be a single row or column.");
        return {};
    }
    // Keeps the list within 8 entries, and with it the number of cells that SetxlFGVDICompOper
    // fills.
    if (r.Count() > FGCount) {
        SetMessage(Msg, FunctionName, "The component shall be at most 8 rows or columns.");
        return {};
    }
    const ComponentNameIndex known(FG_VDI_Comp_Names);
    for (std::size_t i = 0; i < r.Count(); ++i) {
        // A placeholder goes in first, so picked has one entry per cell even where a name fails.
        // Its 0 is not used as a component then, because Msg is set and the cells show the
        // message. The loop goes on after a failure, so a later one replaces the message.
        picked.push_back(0);
        if (!IsText(r.Cell(i))) {
            SetMessage(Msg, FunctionName, "Component " + std::to_string(i + 1) + " is not a valid string.");
            continue;
        }
        NameBuffer buffer;
        const std::string_view text = CellText(r.Cell(i), buffer);
        if (const auto k = known.Find(text)) picked.back() = *k;
        else SetMessage(Msg, FunctionName, std::string(text) + " is not a valid component name.");
    }
    return picked;
}

}  // namespace

xlOper12* SetxlFGVDICompOper(const TKX_FG_VDI_Comp& Comp, xlOper12* Components, bool ReturnAsRow,
                             std::string_view FunctionName, std::string Msg) noexcept
{
    try {
        std::vector<std::size_t> picked;
        if (IsRange(Components)) {
            std::string rangeMsg;
            picked = FlueGasComponents(Components, FunctionName, rangeMsg);
            // A problem with the names replaces the message that the caller passed in.
            if (!rangeMsg.empty()) Msg = rangeMsg;
            // A readable range gives at least one entry, so an empty list means that the range
            // itself failed; the answer is then one text, not an array.
            if (picked.empty()) {
                SetTextResultOper("", Msg);
                return &ResultOper;
            }
        } else {
            for (std::size_t k = 0; k < FGCount; ++k) picked.push_back(k);
        }
        // The message is converted once, and every text cell below points to this one buffer.
        if (!Msg.empty()) xl::ShortStrToxlOper12Str(Msg, ResultOperStr);
        for (std::size_t i = 0; i < picked.size(); ++i) {
            xlOper12& cell = ResultOperArray[i];
            if (Msg.empty()) {
                cell.xltype = xl::xltypeNum;
                cell.val.num = Comp[picked[i]];
            } else {
                cell.xltype = xl::xltypeStr;
                cell.val.str = ResultOperStr;
            }
        }
        const auto n = static_cast<std::int32_t>(picked.size());
        ResultOper.xltype = xl::xltypeMulti;
        ResultOper.val.array.lparray = ResultOperArray.data();
        // With three components picked, the result is 1 by 3 as a row and 3 by 1 as a column.
        ResultOper.val.array.rows = ReturnAsRow ? 1 : n;
        ResultOper.val.array.columns = ReturnAsRow ? n : 1;
    } catch (...) {
        // The function is noexcept, so an exception that left it would end the process; it becomes
        // a text result instead.
        SetTextResultOper("", "Unexpected error in SetxlFGVDICompOper.");
    }
    return &ResultOper;
}

}  // namespace kx::addin
