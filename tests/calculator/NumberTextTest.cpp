// Number texts: the display's 15-digit and the result box's 5-digit general
// format, and the conversion of a text to a number.
#include "NumberText.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

using namespace kx::calc;

struct TFormatCase {
    double Value;
    std::string Display;  // 15 digits
    std::string Result;   // 5 digits, four-digit exponent
};

// A value turns to exponent form when its exponent, after rounding, reaches the number of digits,
// or when it lies below 0.0001. With 5 digits 99999.5 rounds up to 100000, whose exponent 5 gives
// 1E0005, while the 15-digit form still shows it in full.
const TFormatCase FormatCases[] = {
    {1.0 / 3.0, "0.333333333333333", "0.33333"},
    {1E20, "1E20", "1E0020"},
    {1.5E-5, "1.5E-5", "1.5E-0005"},
    {123456.7, "123456.7", "1.2346E0005"},
    {0.00001234, "1.234E-5", "1.234E-0005"},
    {0.0001, "0.0001", "0.0001"},
    {0, "0", "0"},
    {-2.5, "-2.5", "-2.5"},
    {115.331273, "115.331273", "115.33"},
    {99999.5, "99999.5", "1E0005"},
    {999999999999999, "999999999999999", "1E0015"},
    {1E15, "1E15", "1E0015"},
    {-1.5E-300, "-1.5E-300", "-1.5E-0300"},
    {212, "212", "212"},
};

TEST(NumberText, GeneralFormats)
{
    for (const auto& c : FormatCases) {
        EXPECT_EQ(FormatDisplay(c.Value), c.Display) << c.Value;
        EXPECT_EQ(FormatResult(c.Value), c.Result) << c.Value;
    }
}

TEST(NumberText, TextToFloat)
{
    // Value is compared for the valid rows only.
    const struct {
        const char* Text;
        bool Valid;
        double Value;
    } cases[] = {
        {"1.5", true, 1.5},   {" -2 ", true, -2},   {"+3E2", true, 300}, {".5", true, 0.5},
        {"5.", true, 5},      {"1e-3", true, 1e-3}, {"", false, 0},      {"Error", false, 0},
        {"2E", false, 0},     {"1E400", false, 0},  {"0x10", false, 0},  {"inf", false, 0},
        {"nan", false, 0},    {"1.5x", false, 0},   {"1,5", false, 0},   {".", false, 0},
        // White space around a number, as a spreadsheet cell or a terminal
        // gives it; inside a number it is no number.
        {"300\n", true, 300}, {"300\t\n", true, 300}, {"10\r\n", true, 10}, {"\t-2\r", true, -2},
        {"\v5\f", true, 5},  {"\r\n", false, 0},     {"1\n0", false, 0},  {"1 0", false, 0},
    };
    for (const auto& c : cases) {
        const auto value = TextToFloat(c.Text);
        EXPECT_EQ(value.has_value(), c.Valid) << c.Text;
        // An empty optional must not be dereferenced; a wrong validity has already been reported
        // by the check above.
        if (value && c.Valid) {
            EXPECT_EQ(*value, c.Value) << c.Text;
        }
    }
}

TEST(NumberText, DecimalCommaLocale)
{
    // Copied into a string, since a later setlocale call may overwrite the text behind the
    // returned pointer.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    // A failed setlocale leaves the locale as it was, so the skip has nothing to restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8")) GTEST_SKIP() << "no de_DE.UTF-8 locale";
    // All four results are taken before the locale is put back and checked only afterwards: a
    // failing ASSERT leaves the test at once and would otherwise hand the comma locale on to later
    // tests.
    const auto comma = TextToFloat("1,5");
    const auto point = TextToFloat("1.5");
    const std::string third = FormatDisplay(1.0 / 3.0);
    const std::string result = FormatResult(123456.7);
    std::setlocale(LC_NUMERIC, saved.c_str());
    ASSERT_TRUE(comma.has_value());
    EXPECT_EQ(*comma, 1.5);
    // The separator follows LC_NUMERIC in both directions, so the point is refused here just as
    // "1,5" is in the table above.
    EXPECT_FALSE(point.has_value());
    EXPECT_EQ(third, "0,333333333333333");
    EXPECT_EQ(result, "1,2346E0005");
}

}  // namespace
