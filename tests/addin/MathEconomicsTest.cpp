// The Math family through the math library, and the Economics family.
// Expected values by hand: discounting, the quadratic for a two-year IRR,
// lines and parabolas through the given points.
#include "AddInFixture.h"

namespace kx::test {
namespace {

// The rate r (%) at which 60/(1+r) + 60/(1+r)^2 = 100: v = 1/(1+r) solves
// v^2 + v - 5/3 = 0.
const double TwoYearRate = 100 * (1 / ((-1 + std::sqrt(1 + 20.0 / 3)) / 2) - 1);

// Worked rows: 110 / 1.1 - 100 gives an NPV of 0, and 110 / 1.1 / 100 a VIR of 1. Polynomial
// coefficients run from the constant term up, so {1;2;3} at 2 is 1 + 2*2 + 3*4 = 17; DIFF gets to
// the same 2 as 3 - 1 and RATIO as 4 / 2. In a 2 x 2 table the first row holds x and the second y.
// Rows with two faults at once fix the order of the checks: a rate of -100 is reported before a
// missing array and before a CAPEX of 0.
const std::vector<FormulaCase> Cases = {
    // Economics
    {"KX_ECO_NPV({110}, 100, 10)", Number(0, 1e-12)},
    {"KX_ECO_VIR({110}, 100, 10)", Number(1, 1e-12)},
    {"KX_ECO_IRR({110}, 100)", Number(10, 0.001)},
    {"KX_ECO_NPV({100;100}, 0, 10)", Number(100 / 1.1 + 100 / 1.21, 1e-10)},
    {"KX_ECO_NPV({100,100}, 50, 0)", Number(150, 1e-12)},
    {"KX_ECO_VIR({100;100}, 200, 10)", Number((100 / 1.1 + 100 / 1.21) / 200, 1e-12)},
    {"KX_ECO_IRR({60;60}, 100)", Number(TwoYearRate, 0.001)},
    {"KX_ECO_IRR({250}, 100)", Text("KX_ECO_IRR; No solution.")},
    {"KX_ECO_IRR({50}, 100)", Text("KX_ECO_IRR; No solution.")},
    {"KX_ECO_NPV({110}, 100, -100)", Text("KX_ECO_NPV; Error i=-100.")},
    {"KX_ECO_NPV(, 100, -100)", Text("KX_ECO_NPV; Error i=-100.")},
    {"KX_ECO_VIR({110}, 0, 10)", Text("KX_ECO_VIR; Error CAPEX=0.")},
    {"KX_ECO_VIR({110}, 0, -100)", Text("KX_ECO_VIR; Error i=-100.")},
    {"KX_ECO_NPV(, 100, 10)", Text("KX_ECO_NPV; No 1D-Array range is selected.")},
    {"KX_ECO_IRR(5, 100)", Text("KX_ECO_IRR; No 1D-Array range is selected.")},
    {"KX_ECO_VIR({\"a\"}, 100, 10)", Text("KX_ECO_VIR; 1D-Array contains no valid value.")},
    {"KX_ECO_NPV({1,2;3,4}, 100, 10)", Text("KX_ECO_NPV; 1D-Array should have 1 row or 1 column.")},
    {"KX_ECO_NPV({1;2;\"x\";4;5}, 100, 10)", Text("KX_ECO_NPV; Value 3 is not a valid number.")},
    // Math: tables from two arrays, two rows, two columns, one cell
    {R"~(KX_1D_Interpol(1.5, 0, {1;2;3;4;5}, {1;2;3;4}, "", FALSE, ""))~",
     Text("KX_1D_Interpol; Unequal sized x and y arrays.")},
    {R"~(KX_1D_Interpol(1.5, 0, {1;2;3}, {10;20;30}, "", FALSE, ""))~", Number(15, 1e-12)},
    {R"~(KX_1D_Interpol(2.5, 0, {3;1;2}, {30;10;20}, "linear", FALSE, ""))~", Number(25, 1e-12)},
    {R"~(KX_1D_Interpol(1.5, 0, {1,2;10,20}, , "", FALSE, ""))~", Number(15, 1e-12)},
    {R"~(KX_1D_Interpol(1.25, 0, {1,10;2,20;3,30}, , "", FALSE, ""))~", Number(12.5, 1e-12)},
    {R"~(KX_1D_Interpol(0, 0, {5}, , "", FALSE, ""))~", Number(5, 1e-12)},
    {R"~(KX_1D_Interpol(1.5, 0, {1;2;3}, , "", FALSE, ""))~",
     Text("KX_1D_Interpol; 1D-Table should have 2 rows or 2 colums.")},
    {R"~(KX_1D_Interpol(1.5, 0, {1,2;10,"y"}, , "", FALSE, ""))~",
     Text("KX_1D_Interpol; y-Value 2 is not a valid number.")},
    {R"~(KX_1D_Interpol(1.5, 0, , , "", FALSE, ""))~", Text("KX_1D_Interpol; No 1D-Table range is selected.")},
    // Math: the library's choices
    {R"~(KX_1D_Interpol(1.5, 0, {0;1;2}, {0;1;4}, "QUADRATIC", FALSE, ""))~", Number(2.25, 1e-12)},
    {R"~(KX_1D_Interpol(1.5, 0, {0;1;2;3}, {0;1;8;27}, " lagrange ", FALSE, ""))~", Number(3.375, 1e-12)},
    {R"~(KX_1D_Interpol(4, 0, {1;2;3}, {10;20;30}, "", FALSE, ""))~", Text("KX_1D_Interpol; No extrapolation allowed.")},
    {R"~(KX_1D_Interpol(4, 0, {1;2;3}, {10;20;30}, "", TRUE, ""))~", Number(40, 1e-12)},
    {R"~(KX_1D_Interpol(5, 3, {1;2;3}, {10;20;30}, "", FALSE, "DIFF"))~", Number(20, 1e-12)},
    {R"~(KX_1D_Interpol(3, 2, {1;2;3}, {10;20;30}, "", FALSE, "RATIO"))~", Number(15, 1e-12)},
    {R"~(KX_1D_Interpol(3, 0, {1;2;3}, {10;20;30}, "", FALSE, "RATIO"))~",
     Text("KX_1D_Interpol; X_Ref must not be 0 for Ref_Type RATIO.")},
    {R"~(KX_1D_Interpol(2, 0, {1;2;3}, {10;20;30}, "SPLINE", FALSE, ""))~",
     Text("KX_1D_Interpol; SPLINE is not a valid interpolation type.")},
    {R"~(KX_1D_Interpol(2, 0, {1;1;3}, {10;20;30}, "", FALSE, ""))~",
     Text("KX_1D_Interpol; Identical x-values in interpolation table.")},
    {R"~(KX_1D_Pol(2, 0, {1,2,3}, ""))~", Number(17, 0)},
    {R"~(KX_1D_Pol(2, 0, {1;2;3}, "NONE"))~", Number(17, 0)},
    {R"~(KX_1D_Pol(3, 1, {1;2;3}, "DIFF"))~", Number(17, 0)},
    {R"~(KX_1D_Pol(4, 2, {1;2;3}, "ratio"))~", Number(17, 0)},
    {R"~(KX_1D_Pol(-0.5, 0, {4}, ""))~", Number(4, 0)},
    {R"~(KX_1D_Pol(2, 0, {1;2;3}, "LOG"))~", Text("KX_1D_Pol; LOG is not a valid reference type.")},
    {R"~(KX_1D_Pol(1e200, 0, {1;2;3}, ""))~", Text("KX_1D_Pol; Unknown error.")},
    {R"~(KX_1D_Pol(2, 0, , ""))~", Text("KX_1D_Pol; No 1D-Array range is selected.")},
};

using MathEconomics = AddInTest;

// Runs the whole table through one host, so a row must not depend on what an earlier formula left
// behind. A new case needs a row in the table and no further code here. Rows that expect a message
// compare the text, which carries the worksheet function's name before the semicolon.
TEST_F(MathEconomics, AnswersTheTableOfCases)
{
    // The formula goes in twice: once to be evaluated and once as the label of the answer, the
    // place where other tests put a short description of the case.
    for (const FormulaCase& c : Cases) ExpectAnswer(host.Evaluate(c.formula), c.expected, c.formula);
    // Checked once after the last row, so it covers number and text answers alike. An answer that
    // was never given back leaves the count above 0, but the failure does not tell which row
    // caused it; evaluate the rows singly to find it.
    EXPECT_EQ(host.OpenAllocations(), 0u);
}

}  // namespace
}  // namespace kx::test
