// Formulas as kxsheet reads them, and answers as it prints them.
#include "FormulaParser.h"
#include "SheetCell.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace kx::test {
namespace {

using sheet::Cell;

// Each formula is checked for its name, argument count, printed text and kind. The kind has its
// own column because the printed text can't tell the number 4 from the text "4", or an empty
// argument from an empty text.
TEST(FormulaText, ParsesNamesAndEveryKindOfArgument)
{
    struct Case {
        std::string formula;
        std::string name;
        std::vector<std::string> printed;  // the arguments as FormatCell prints them
        std::vector<Cell::Kind> kinds;
    };
    using K = Cell::Kind;
    // Spaces around the name and the arguments are dropped, and a doubled quote inside a text
    // stands for one. A comma always opens another argument, so F(,) has two empty ones and the
    // trailing comma of the long case gives a seventh, while KX_Version() has none.
    const std::vector<Case> cases = {
        {"KX_Version()", "KX_Version", {}, {}},
        {" KX_R ( \"kJ/kmolK\" ) ", "KX_R", {"kJ/kmolK"}, {K::Text}},
        {"F(1, -2.5e3, +4, \"a\"\"b\", TRUE, #N/A, )", "F", {"1", "-2500", "4", "a\"b", "TRUE", "#N/A", ""},
         {K::Number, K::Number, K::Number, K::Text, K::Boolean, K::Error, K::Empty}},
        {"F({1,2;3,4}, {\"co2\";\"CH4\"})", "F", {"1\t2\t3\t4", "co2\tCH4"}, {K::Array, K::Array}},
        {"F(,)", "F", {"", ""}, {K::Empty, K::Empty}},
    };
    for (const Case& c : cases) {
        std::string error;
        const auto f = sheet::ParseFormula(c.formula, error);
        ASSERT_TRUE(f.has_value()) << c.formula << ": " << error;
        EXPECT_EQ(f->name, c.name);
        // This must end the test on a mismatch, since the loop below indexes the parsed arguments
        // by the expected count.
        ASSERT_EQ(f->arguments.size(), c.printed.size()) << c.formula;
        for (std::size_t i = 0; i < c.printed.size(); ++i) {
            EXPECT_EQ(sheet::FormatCell(f->arguments[i]), c.printed[i]) << c.formula;
            EXPECT_EQ(f->arguments[i].kind, c.kinds[i]) << c.formula;
        }
    }
    std::string error;
    const auto table = sheet::ParseFormula("F({1,2;3,4})", error);
    ASSERT_TRUE(table);
    // The printed form puts a tab between cells and between rows alike, so {1,2;3,4} and {1,2,3,4}
    // would print the same. Only rows and columns show that the semicolon was honoured.
    EXPECT_EQ(table->arguments[0].rows, 2);
    EXPECT_EQ(table->arguments[0].columns, 2);
}

TEST(FormulaText, RefusesWhatIsNoFormula)
{
    // Each text breaks one rule, for instance rows of unequal length in {1,2;3}, a brace left
    // open, or text after the closing parenthesis. A refusal must also leave a message in error.
    for (const std::string text : {"", "KX_R", "KX_R(", "KX_R(\"a)", "KX_R(1 2)", "KX_R(abc)", "F({1,2;3})",
                                   "F({1;2)", "F(1) x"}) {
        std::string error;
        EXPECT_FALSE(sheet::ParseFormula(text, error).has_value()) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(FormulaText, NumbersPrintInTheShortestTextThatReadsBack)
{
    for (const double v : {0.1, 1.0 / 3, 14.503773773, 1e-300, 6.022141793e26, 5e-324, 1.7976931348623157e308}) {
        const std::string text = sheet::FormatCell(Cell::Number(v));
        EXPECT_EQ(std::strtod(text.c_str(), nullptr), v) << text;
    }
    // Reading back exactly would also hold for 0.10000000000000001, so the short form is pinned
    // separately.
    EXPECT_EQ(sheet::FormatCell(Cell::Number(0.1)), "0.1");
    EXPECT_EQ(sheet::FormatCell(Cell::Number(400)), "400");
    EXPECT_EQ(sheet::FormatCell(Cell::Error(15)), "#VALUE!");
    EXPECT_EQ(sheet::FormatCell(Cell::Error(29)), "#NAME?");
    EXPECT_EQ(sheet::FormatCell(Cell::Array(2, 1, {Cell::Number(1), Cell::Text("N2")})), "1\tN2");
}

}  // namespace
}  // namespace kx::test
