// The range converters on our host's sheet.  Vectors sit between guard
// values, so that a write past the end shows (and AddressSanitizer sees a
// write past a heap vector).
#include "ComponentNameIndex.h"
#include "KX_GAS_LK_Types.h"
#include "KX_NG_ISO1_Types.h"
#include "RangeConversion.h"
#include "ResultLayer.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kx::test {
namespace {

using sheet::Cell;

// A one-row range, the counterpart of Col. The cases mix the two, since the direction of a range
// must not change what is read from it.
Cell Row(std::vector<Cell> cells)
{
    // The count is taken before the vector is moved from. Within one call the order of evaluating
    // arguments is unspecified, so size() there could see an emptied vector.
    const auto n = static_cast<std::int32_t>(cells.size());
    return Cell::Array(1, n, std::move(cells));
}
Cell Col(std::vector<Cell> cells)
{
    const auto n = static_cast<std::int32_t>(cells.size());
    return Cell::Array(n, 1, std::move(cells));
}
// A column of n equal numbers for cases where mainly the length matters, such as 57 or 59 cells
// against a limit of 58. With n = 1 it is still a range, which the converters tell apart from a
// bare number.
Cell Numbers(std::size_t n, double v)
{
    return Col(std::vector<Cell>(n, Cell::Number(v)));
}

class RangeConversion : public ::testing::Test {
protected:
    // Runs after each test body, also after one left early by a failed ASSERT, so memory still
    // open at the host counts against the test that caused it.
    void TearDown() override { EXPECT_EQ(host.OpenAllocations(), 0u); }
    sheet::SheetHost host;
};

// Values are read up to the first cell that is no number, and those before it stay in the array.
// From 1, 2, "x", 4, 5 it keeps 1 and 2, and the message counts from one: value 3. If the first
// cell is already bad, the message is "contains no valid value" instead.
TEST_F(RangeConversion, OneDimensionalArray)
{
    struct Case {
        Cell range;
        std::vector<double> values;
        std::string msg;
    };
    const std::vector<Case> cases = {
        {Col({Cell::Number(1), Cell::Number(2), Cell::Text("x"), Cell::Number(4), Cell::Number(5)}), {1, 2},
         "Fn; Value 3 is not a valid number."},
        {Row({Cell::Number(1), Cell::Number(2)}), {1, 2}, ""},
        {Cell::Number(3), {}, "Fn; No 1D-Array range is selected."},
        {Cell::Empty(), {}, "Fn; No 1D-Array range is selected."},
        {Col({Cell::Empty()}), {}, "Fn; 1D-Array contains no valid value."},
        {Cell::Array(2, 2, {Cell::Number(1), Cell::Number(2), Cell::Number(3), Cell::Number(4)}), {},
         "Fn; 1D-Array should have 1 row or 1 column."},
        {Numbers(1000, 7), std::vector<double>(1000, 7), ""},
    };
    for (const Case& c : cases) {
        TD1Array arr;
        arr.AddValue(99);  // emptied first
        // The successful cases expect an empty message, so the converter has to replace this text
        // and not merely leave it alone.
        std::string msg = "stale";
        addin::ConvertExcelRangeTo_1DArray(host.Argument(c.range), arr, "Fn", msg, 255);
        EXPECT_EQ(msg, c.msg);
        ASSERT_EQ(arr.Count(), static_cast<std::int32_t>(c.values.size())) << c.msg;
        for (std::size_t i = 0; i < c.values.size(); ++i) EXPECT_EQ(arr.GetValue(static_cast<std::int32_t>(i)), c.values[i]);
        host.ClearArguments();
    }
    TD1Array arr;
    // Outside its count an array answers 0.0, here for a negative index and for the first index of
    // an empty array.
    EXPECT_EQ(arr.GetValue(-1), 0.0);
    EXPECT_EQ(arr.GetValue(0), 0.0);
}

// Two rows are taken as x above y, two columns as x beside y. A 2 by 2 block fits both and is read
// by rows: 1, 2 over 10, 20 gives (1, 10) and (2, 20), where columns would give (1, 2) and (10,
// 20). A single number becomes the pair (0, 4), although the array converter refuses it.
TEST_F(RangeConversion, OneDimensionalTable)
{
    struct Case {
        Cell range;
        std::vector<std::pair<double, double>> pairs;
        std::string msg;
    };
    const std::vector<Case> cases = {
        {Cell::Number(4), {{0, 4}}, ""},
        {Cell::Array(2, 2, {Cell::Number(1), Cell::Number(2), Cell::Number(10), Cell::Number(20)}), {{1, 10}, {2, 20}},
         ""},
        {Cell::Array(3, 2, {Cell::Number(1), Cell::Number(10), Cell::Number(2), Cell::Number(20), Cell::Number(3),
                            Cell::Number(30)}),
         {{1, 10}, {2, 20}, {3, 30}}, ""},
        {Cell::Array(2, 3, {Cell::Number(1), Cell::Text("b"), Cell::Number(3), Cell::Number(10), Cell::Number(20),
                            Cell::Number(30)}),
         {{1, 10}}, "Fn; x-Value 2 is not a valid number."},
        {Numbers(3, 1), {}, "Fn; 1D-Table should have 2 rows or 2 colums."},
        {Cell::Text("t"), {}, "Fn; No 1D-Table range is selected."},
        {Col({Cell::Text("t")}), {}, "Fn; 1D-Table contains no valid value."},
    };
    for (const Case& c : cases) {
        TD1Table table;
        std::string msg;
        addin::ConvertExcelRangeTo_1DTable(host.Argument(c.range), table, "Fn", msg, 255);
        EXPECT_EQ(msg, c.msg);
        ASSERT_EQ(table.Count(), static_cast<std::int32_t>(c.pairs.size())) << c.msg;
        for (std::size_t i = 0; i < c.pairs.size(); ++i) {
            EXPECT_EQ(table.Getx(static_cast<std::int32_t>(i)), c.pairs[i].first);
            EXPECT_EQ(table.Gety(static_cast<std::int32_t>(i)), c.pairs[i].second);
        }
        host.ClearArguments();
    }
}

// Differs from the zeros the converters write and from the numbers in the cases, so an overwritten
// guard shows. It is stored and never computed, so comparing with == is exact.
constexpr double Guard = -12345.0;

// A natural-gas vector with guards on both sides.
struct GuardedComp {
    std::vector<double> storage = std::vector<double>(ng::NG_ISO1_CompCount + 2, Guard);
    // Starts behind the first guard. With 58 components the storage has 60 slots: the span covers
    // 1 to 58, the guards are 0 and 59. It points into storage and must not outlive the object.
    std::span<double, 58> comp() { return std::span<double, 58>(storage.data() + 1, 58); }
    bool GuardsIntact() const { return storage.front() == Guard && storage.back() == Guard; }
};

// The ranges are paired by position: the nth name chooses the slot for the nth fraction, whatever
// the direction of either range. Names match without regard to case, and a repeated one
// overwrites, so CH4 with 1 and ch4 with 100 ends at 100, not 101. After an error the whole vector
// is zero, even if earlier pairs were good, whereas the 1D converters keep what they have read.
// Without components the composition has to be exactly 58 cells.
TEST_F(RangeConversion, NaturalGasComposition)
{
    struct Case {
        Cell components;
        Cell composition;
        std::vector<std::pair<std::size_t, double>> filled;
        std::string msg;
    };
    std::vector<Cell> names58;
    for (auto n : ng::NG_ISO1_Comp_Names) names58.push_back(Cell::Text(std::string(n)));
    std::vector<Cell> names59 = names58;
    // The 59th name is a valid one and the case supplies 59 fractions too, so neither an unknown
    // name nor unequal sizes can cause the message, only the length.
    names59.push_back(Cell::Text("CH4"));
    const std::vector<Case> cases = {
        {Col({Cell::Text("co2"), Cell::Text("CH4")}), Col({Cell::Number(2), Cell::Number(98)}),
         {{ng::cCarbonDioxide, 2}, {ng::cMethane, 98}}, ""},
        {Row({Cell::Text("n2"), Cell::Text("Ch4")}), Col({Cell::Number(5), Cell::Number(95)}),
         {{ng::cNitrogen, 5}, {ng::cMethane, 95}}, ""},
        {Col({Cell::Text("CH4"), Cell::Text("ch4")}), Col({Cell::Number(1), Cell::Number(100)}),
         {{ng::cMethane, 100}}, ""},
        {Col({Cell::Text("Methane")}), Col({Cell::Number(100)}), {}, "Fn; Methane is not a valid component name."},
        {Col({Cell::Number(1)}), Col({Cell::Number(100)}), {}, "Fn; Component 1 is not a valid string."},
        {Col({Cell::Text("CH4"), Cell::Text("N2")}), Col({Cell::Number(1), Cell::Text("x")}), {},
         "Fn; Component fraction 2 is not a valid number."},
        {Col({Cell::Text("CH4"), Cell::Text("N2")}), Col({Cell::Number(1), Cell::Empty()}), {},
         "Fn; Component fraction 2 is not a valid number."},
        {Col({Cell::Text("CH4")}), Numbers(2, 1), {},
         "Fn; The compositions and components shall have the same number of cells."},
        {Cell::Empty(), Numbers(59, 1), {}, "Fn; The composition shall be 58 rows or columns."},
        {Cell::Empty(), Numbers(57, 1), {}, "Fn; The composition shall be 58 rows or columns."},
        {Col(names59), Numbers(59, 1), {}, "Fn; The component shall be 58 rows or columns."},
        {Cell::Empty(), Cell::Number(1), {}, "Fn; No composition range is selected."},
        {Cell::Empty(), Col({Cell::Number(1), Cell::Text("a")}), {}, "Fn; The composition shall be 58 rows or columns."},
    };
    for (const Case& c : cases) {
        GuardedComp g;
        std::string msg;
        addin::ConvertExcelRangeTo_KX_NG_ISO1_Comp(host.Argument(c.components), host.Argument(c.composition), g.comp(),
                                                   "Fn; ", msg, 255);
        EXPECT_EQ(msg, c.msg);
        EXPECT_TRUE(g.GuardsIntact()) << c.msg;
        std::vector<double> expected(58, 0.0);
        for (auto [k, v] : c.filled) expected[k] = v;
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), g.comp().begin())) << c.msg;
        host.ClearArguments();
    }

    // 58 numbers in one row, without components, in the vector's order.
    std::vector<Cell> row;
    // Slot 0 gets 1 and slot 57 gets 58. The values differ and none is 0, so a shifted or skipped
    // slot changes the result.
    for (int i = 0; i < 58; ++i) row.push_back(Cell::Number(i + 1));
    GuardedComp g;
    std::string msg;
    addin::ConvertExcelRangeTo_KX_NG_ISO1_Comp(host.Argument(Cell::Empty()), host.Argument(Row(row)), g.comp(), "Fn; ",
                                               msg, 255);
    EXPECT_EQ(msg, "");
    for (int i = 0; i < 58; ++i) EXPECT_EQ(g.comp()[static_cast<std::size_t>(i)], i + 1);
}

TEST_F(RangeConversion, OtherCompositionFamiliesUseTheirOwnNames)
{
    std::array<double, 10> fg{};
    fg.fill(Guard);
    std::string msg;
    addin::ConvertExcelRangeTo_KX_FG_VDI_Comp(host.Argument(Col({Cell::Text("h2o"), Cell::Text("So2")})),
                                              host.Argument(Col({Cell::Number(10), Cell::Number(90)})),
                                              std::span<double, 8>(fg.data() + 1, 8), "FG; ", msg, 255);
    EXPECT_EQ(msg, "");
    EXPECT_EQ(fg, (std::array<double, 10>{Guard, 0, 0, 0, 0, 10, 0, 0, 90, Guard}));
    // The vector still holds 10 and 90 from the call before, so the zeros expected below show that
    // a refused composition clears it too. The message left here must in turn be gone after the LK
    // call.
    addin::ConvertExcelRangeTo_KX_FG_VDI_Comp(host.Argument(Cell::Empty()), host.Argument(Numbers(9, 1)),
                                              std::span<double, 8>(fg.data() + 1, 8), "FG; ", msg, 255);
    EXPECT_EQ(msg, "FG; The composition shall be 8 rows or columns.");
    EXPECT_EQ(fg, (std::array<double, 10>{Guard, 0, 0, 0, 0, 0, 0, 0, 0, Guard}));

    std::vector<double> lk(58, Guard);
    addin::ConvertExcelRangeTo_KX_NG_LK_Comp(host.Argument(Col({Cell::Text("c2h2")})), host.Argument(Numbers(1, 100)),
                                             std::span<double, 56>(lk.data() + 1, 56), "LK; ", msg, 255);
    EXPECT_EQ(msg, "");
    EXPECT_EQ(lk[1 + 55], 100.0);
    EXPECT_EQ(lk.front(), Guard);
    EXPECT_EQ(lk.back(), Guard);
    host.ClearArguments();
}

// The fractions are 1 to 8 in slot order, so a number in the answer is its slot plus one: co2
// gives 6 from slot 5, N2 gives 1 from slot 0. Component names select and order the cells. The
// direction comes from asRow and not from the components: the column CO2, Xe is answered as 1 by
// 2.
TEST_F(RangeConversion, FlueGasArrayResult)
{
    const TKX_FG_VDI_Comp comp = {1, 2, 3, 4, 5, 6, 7, 8};
    struct Case {
        Cell components;
        bool asRow;
        // The message handed in, not the expected one. If it is not empty, the answer shows it in
        // place of the numbers.
        std::string msg;
        std::int32_t rows, columns;
        std::vector<std::string> cells;
    };
    // One bad name spoils the whole answer: with CO2 and Xe both cells show the message. A
    // components range of unusable shape is answered by a single text, which the cases mark with 0
    // rows.
    const std::vector<Case> cases = {
        {Cell::Empty(), false, "", 8, 1, {"1", "2", "3", "4", "5", "6", "7", "8"}},
        {Row({Cell::Text("co2"), Cell::Text("N2")}), true, "", 1, 2, {"6", "1"}},
        {Col({Cell::Text("co2"), Cell::Text("N2")}), false, "", 2, 1, {"6", "1"}},
        {Cell::Empty(), true, "Fn; failed.", 1, 8, std::vector<std::string>(8, "Fn; failed.")},
        {Col({Cell::Text("CO2"), Cell::Text("Xe")}), true, "", 1, 2,
         {"Fn; Xe is not a valid component name.", "Fn; Xe is not a valid component name."}},
        {Col({Cell::Number(1)}), true, "", 1, 1, {"Fn; Component 1 is not a valid string."}},
        {Cell::Array(2, 2, {Cell::Text("N2"), Cell::Text("O2"), Cell::Text("Ar"), Cell::Text("Ne")}), true, "", 0, 0,
         {"Fn; The component shall be a single row or column."}},
        {Col(std::vector<Cell>(9, Cell::Text("N2"))), true, "", 0, 0,
         {"Fn; The component shall be at most 8 rows or columns."}},
    };
    for (const Case& c : cases) {
        const xlOper12* answer = addin::SetxlFGVDICompOper(comp, host.Argument(c.components), c.asRow, "Fn", c.msg);
        const Cell read = host.Read(answer);
        if (c.rows == 0) {
            EXPECT_EQ(read.kind, Cell::Kind::Text);
            EXPECT_EQ(read.text, c.cells.front());
        } else {
            ASSERT_EQ(read.kind, Cell::Kind::Array) << c.msg;
            EXPECT_EQ(read.rows, c.rows);
            EXPECT_EQ(read.columns, c.columns);
            std::vector<std::string> cells;
            for (const Cell& cell : read.cells) cells.push_back(sheet::FormatCell(cell));
            EXPECT_EQ(cells, c.cells);
        }
        host.ClearArguments();
    }
}

// Name look-ups beyond the family tables: lists longer than the length
// groups cover, names of 64 bytes and more, repeats and case.
TEST(ComponentNameIndex, FindsTheLastNameIgnoringCase)
{
    // Equal in length and alike but for the last character, so a comparison that stops after 64
    // bytes would confuse them.
    const std::string longName(70, 'q'), otherLong = std::string(69, 'q') + "R";
    std::vector<std::string> owned;
    for (int i = 0; i < 80; ++i) owned.push_back("gas" + std::to_string(i));
    // Replaces gas3, which is why GAS3 is not found below. A search for CH4 has to return the
    // later ch4 at 70.
    owned[3] = "CH4";
    owned[70] = "ch4";
    owned[71] = longName;
    owned[72] = otherLong;
    // The views point into owned, so its strings must be final by now; a later change or
    // reallocation could leave them dangling.
    const std::vector<std::string_view> many(owned.begin(), owned.end());
    const std::vector<std::string_view> few = {"CH4", "C2H6", "n2", "CO2", "N2", longName, "He"};
    struct Case {
        std::span<const std::string_view> names;
        std::string text;
        std::optional<std::size_t> position;
    };
    const Case cases[] = {
        {few, "ch4", 0},          {few, "C2h6", 1},       {few, "N2", 4},    {few, "n2", 4},
        {few, "HE", 6},           {few, "CH4 ", {}},      {few, "", {}},     {few, "C2H", {}},
        {few, std::string(70, 'Q'), 5},                   {few, otherLong, {}},
        {many, "CH4", 70},        {many, "Gas79", 79},    {many, "GAS3", {}}, {many, "gas0", 0},
        {many, std::string(70, 'Q'), 71},                 {many, otherLong, 72},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addin::ComponentNameIndex(c.names).Find(c.text), c.position) << c.text << " of " << c.names.size();
}

// The two checks treat msg differently. CheckUnit leaves an existing message alone, so a series of
// checks keeps the first error. CheckFractionType replaces it: the loop starts with the 255
// characters left by the unit check and expects none after a valid type.
TEST(ResultLayer, UnitAndFractionTypeChecks)
{
    std::string msg;
    EXPECT_TRUE(addin::CheckUnit("", 2, "Fn", msg, 255));
    EXPECT_FALSE(addin::CheckUnit("bar(A)", 2, "Fn", msg, 255));
    EXPECT_EQ(msg, "Fn; bar(A) is not a valid  unit for Absolute Pressure.");
    EXPECT_FALSE(addin::CheckUnit("xx", 31, "Fn", msg, 255));  // the first message stands
    EXPECT_EQ(msg, "Fn; bar(A) is not a valid  unit for Absolute Pressure.");
    msg.clear();
    EXPECT_TRUE(addin::CheckUnit("K", 31, "Fn", msg, 255));
    EXPECT_FALSE(addin::CheckUnit(std::string(300, 'u'), 31, "Fn", msg, 255));
    EXPECT_EQ(msg.size(), 255u);

    struct Case {
        std::string in, out, msg;
    };
    // The type is trimmed, set in capitals and replaced by the default when empty, all in the
    // caller's string: " mass% " becomes MASS%, an empty one MOL%. A refused type is rewritten
    // too, so vol% appears as VOL% in its message.
    for (const Case& c : {Case{" mass% ", "MASS%", ""}, Case{"", "MOL%", ""}, Case{"Mol%", "MOL%", ""},
                          Case{"vol%", "VOL%", "Fn; VOL% is not a valid fraction type."}}) {
        std::string type = c.in;
        // Starts as neither 0 nor 17, so the call has to set the code on both outcomes.
        std::int32_t code = -1;
        addin::CheckFractionType("mol%", type, 255, "Fn", msg, 255, code);
        EXPECT_EQ(type, c.out);
        EXPECT_EQ(msg, c.msg);
        EXPECT_EQ(code, c.msg.empty() ? 0 : 17);
    }
    EXPECT_TRUE(addin::IsValidFloat("1.5e3"));
    EXPECT_FALSE(addin::IsValidFloat(""));
    EXPECT_FALSE(addin::IsValidFloat("1.5x"));
}

}  // namespace
}  // namespace kx::test
