// The expression evaluator: values, statuses, precedence and limits.
#include "KX_PARSER.h"
#include "NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>

namespace {

using kx::calc::ParseExpression;

struct TCase {
    std::string Text;
    std::int16_t Status;
    double Value;  // checked when the status is 1 or 2
};

std::string Nested(int Pairs)
{
    return std::string(static_cast<std::size_t>(Pairs), '(') + "1" + std::string(static_cast<std::size_t>(Pairs), ')');
}

const TCase Cases[] = {
    // precedence and grouping
    {"2^3^2", 1, 512},
    {"-2^2", 1, 4},
    {"2^-2", 1, 0.25},
    {"2*-3", 1, -6},
    {"1-2-3", 1, -4},
    {"1+2*3", 1, 7},
    {"(1+2)*3", 1, 9},
    {"8/4/2", 1, 1},
    {"--1", 0, 0},
    {"+1", 0, 0},
    {"1+", 0, 0},
    {"(1", 0, 0},
    {"1)", 0, 0},
    {"1 2", 0, 0},
    {"", 0, 0},
    {"   ", 0, 0},
    {" 1 + 2 ", 1, 3},
    // numbers
    {"pi", 1, 3.141592653589793},
    {".5", 1, 0.5},
    {".5+1", 1, 1.5},
    {"2E3", 1, 2000},
    {"2e-3", 1, 0.002},
    {"1.2.3", 0, 0},
    {".", 0, 0},
    {"2E", 5, 0},
    {"1E400", 5, 0},
    {"1E-400", 1, 0},
    // functions, upper or lower case
    {"sin(0)", 1, 0},
    {"COS(0)", 1, 1},
    {"Tan(0)", 1, 0},
    {"ATAN(1)", 1, 0.7853981633974483},
    {"ASIN(1)", 1, 1.5707963267948966},
    {"ACOS(-1)", 1, 3.141592653589793},
    {"ACOS(2)", 0, 0},
    {"ABS(-2.5)", 1, 2.5},
    {"EXP(1)", 1, 2.718281828459045},
    {"ln(EXP(2))", 1, 2},
    {"LOG(1000)", 1, 3},
    {"LOG(0)", 5, 0},
    {"LOG(-1)", 5, 0},
    {"ROUND(2.5)", 1, 2},
    {"ROUND(3.5)", 1, 4},
    {"ROUND(-2.5)", 1, -2},
    {"TRUNC(-2.7)", 1, -2},
    {"SGN(-3)", 1, -1},
    {"SGN(0)", 1, 0},
    {"UNIT(0)", 1, 0},
    {"UNIT(0.1)", 1, 1},
    {"RAMP(-1)", 1, 0},
    {"RAMP(2)", 1, 2},
    {"SQRT(16)", 1, 4},
    {"SQR(3)", 1, 9},
    {"ABS", 0, 0},
    {"ABSX(1)", 0, 0},
    {"FOO(1)", 0, 0},
    // math errors
    {"1/0", 5, 0},
    {"LN(0)", 5, 0},
    {"SQRT(-1)", 5, 0},
    {"EXP(11357)", 5, 0},
    {"EXP(-11357)", 5, 0},
    {"ROUND(1E10)", 5, 0},
    {"TRUNC(-1E10)", 5, 0},
    {"0^-1", 5, 0},
    {"(-8)^(1/3)", 5, 0},
    {"10^400", 5, 0},
    {"0^0", 1, 1},
    {"0^0.5", 1, 0},
    {"1/0+", 0, 0},  // a later syntax error wins
    // overflow and invalid operations end with status 0
    {"EXP(710)", 0, 0},
    {"1E308*10", 0, 0},
    {"SQR(1E200)", 0, 0},
    // cells: only column A is known; every cell is 0
    {"A1", 2, 0},
    {"a1:a3", 2, 0},
    {"A1+2", 2, 2},
    {"A1/0", 6, 0},
    {"B1", 0, 0},
    {"A3:A1", 0, 0},
    {"A", 0, 0},
    // the stack holds 17 nested parentheses, not 18
    {Nested(17), 1, 1},
    {Nested(18), 0, 0},
};

class ParserCase : public testing::TestWithParam<TCase> {};

TEST_P(ParserCase, StatusAndValue)
{
    const TCase& c = GetParam();
    const auto result = ParseExpression(c.Text);
    EXPECT_EQ(result.Status, c.Status) << c.Text;
    const double expected = (c.Status == 1 || c.Status == 2) ? c.Value : 0.0;
    EXPECT_NEAR(result.Value, expected, 1e-15 * std::fabs(expected)) << c.Text;
}

INSTANTIATE_TEST_SUITE_P(Table, ParserCase, testing::ValuesIn(Cases));

TEST(Parser, ParserObjectsKeepNoStateBetweenEvaluations)
{
    kx::calc::TKXParser parser;
    EXPECT_EQ(parser.ParseExpression("A1/0").Status, 6);
    const auto next = parser.ParseExpression("2+3");
    EXPECT_EQ(next.Status, 1);
    EXPECT_EQ(next.Value, 5);
}

// Sets LC_NUMERIC for one scope; skips the test where the locale is missing.
class DecimalComma : public testing::Test {
protected:
    void SetUp() override
    {
        saved_ = std::setlocale(LC_NUMERIC, nullptr);
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    }
    void TearDown() override { std::setlocale(LC_NUMERIC, saved_.c_str()); }

private:
    std::string saved_;
};

// Under a decimal comma a number takes either mark; a comma is never a list
// separator, and grouped digits are no number.
TEST_F(DecimalComma, EitherMarkIsTheDecimalMark)
{
    const TCase cases[] = {
        {"1,5*2", 1, 3},        {"1.5*2", 1, 3},      {"sqrt(2,25)", 1, 1.5}, {"SQRT(2.25)", 1, 1.5},
        {"1,5e3", 1, 1500},     {"1,5E-3", 1, 0.0015}, {",5+1", 1, 1.5},      {"2,", 1, 2},
        {"-0,25^2", 1, 0.0625}, {",", 0, 0},          {"1,2,3", 0, 0},        {"1,2.3", 0, 0},
        {"1.234,5", 0, 0},      {"1,,5", 0, 0},       {"2,E", 5, 0},
    };
    for (const TCase& c : cases) {
        const auto result = ParseExpression(c.Text);
        EXPECT_EQ(result.Status, c.Status) << c.Text;
        EXPECT_EQ(result.Value, c.Status == 1 ? c.Value : 0.0) << c.Text;
    }
}

// The display shows 1/3 as 0,333333333333333 (15 digits); that text times
// 3 is 1 within the display's 15 digits.
TEST_F(DecimalComma, TheDisplaysOwnResultEvaluatesAgain)
{
    const auto third = ParseExpression("1/3");
    ASSERT_EQ(third.Status, 1);
    const std::string shown = kx::calc::FormatDisplay(third.Value);
    ASSERT_EQ(shown, "0,333333333333333");
    const auto again = ParseExpression(shown + "*3");
    EXPECT_EQ(again.Status, 1);
    EXPECT_NEAR(again.Value, 1.0, 1e-14);
}

TEST(Parser, TheCommaIsNoDecimalMarkUnderADecimalPoint)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    const auto comma = ParseExpression("1,5");
    const auto point = ParseExpression("1.5");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(comma.Status, 0);
    EXPECT_EQ(point.Status, 1);
    EXPECT_EQ(point.Value, 1.5);
}

}  // namespace
