// The expression evaluator: values, statuses, precedence and limits.
#include "KX_PARSER.h"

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

TEST(Parser, DecimalCommaLocaleRejectsThePoint)
{
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    const auto fraction = ParseExpression("1.5");
    const auto whole = ParseExpression("15/3");
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(fraction.Status, 5);
    EXPECT_EQ(whole.Status, 1);
    EXPECT_EQ(whole.Value, 5);
}

}  // namespace
