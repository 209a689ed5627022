/*
 * Pins down how a failed call is reported: the exact text of range messages, the code that goes
 * with them, the cutting to length and the frame that turns exceptions and non-finite numbers into
 * a code and a 0. Range checks are tried one at a time through Check and as tables of rows, and
 * the two forms are held against each other. The later tests wrap small lambdas in FlatCall and
 * GuardedCall and look at what comes out. Texts are compared byte for byte, so the numeric locale,
 * which belongs to the whole process, has to be restored by the test that changes it.
 */
#include "KX_FlatCall.h"
#include "KX_Utils.h"
#include "HostileInputs.h"
#include "MathUtils.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

namespace {

using kx::test::Text;

// Returns the message, where empty means the value passed; starting from "stale" proves that a
// passing check clears it. The unit is split into two literals because C is a hexadecimal digit
// and would otherwise be read as part of the \xB0 escape.
std::string Check(const char* spec, double value, double limit, const char* quantity = "Temperature",
                  const char* unit = "\xB0" "C")
{
    std::string msg = "stale";
    kx::CheckRange(spec, "KX_NH3_FE", "DPT", value, limit, quantity, unit, msg);
    return msg;
}

TEST(CheckRange, MessageIsByteExact)
{
    // The message quotes the limit and not the offending value: -80 appears nowhere in it.
    EXPECT_EQ(Check("<", -80, -77.65),
              "KX_NH3_FE_DPT; Temperature lower than minimum value of -77.650 \xB0" "C.");
    EXPECT_EQ(Check("<=", 0, 0, "Pressure", "bar(a)"),
              "KX_NH3_FE_DPT; Pressure lower than or equal to minimum value of 0.000 bar(a).");
    EXPECT_EQ(Check(">", 500, 446.85), "KX_NH3_FE_DPT; Temperature higher than maximum value of 446.850 \xB0" "C.");
    EXPECT_EQ(Check(">=", 1, 1, "Vapour Fraction", "-"),
              "KX_NH3_FE_DPT; Vapour Fraction higher than or equal to maximum value of 1.000 -.");
    EXPECT_EQ(Check("<", -0.1, 0, "Vapour Fraction", "-"),
              "KX_NH3_FE_DPT; Vapour Fraction lower than minimum value of 0.000 -.");
}

TEST(CheckRange, LimitText)
{
    struct Case { double limit; const char* text; };
    // The limit reads as rounded to six significant digits first and then written with three
    // decimals: 999999.4 becomes 999999 and so "999999.000", not "999999.400". A limit that rounds
    // to zero also loses its minus sign, as -3.68e-6 does.
    const Case cases[] = {{-77.65, "-77.650"}, {10000, "10000.000"}, {0.0609, "0.061"},
                          {3.68e-6, "0.000"},  {-3.68e-6, "0.000"}, {446.85, "446.850"},
                          {999999.4, "999999.000"}, {1.2345678, "1.235"}};
    for (const auto& c : cases) EXPECT_EQ(kx::FormatLimit(c.limit), c.text) << c.limit;
    // Beyond six digits before the separator: six significant digits.
    EXPECT_EQ(kx::FormatLimit(12345678), "1.23457e+07");
}

TEST(CheckRange, EqualityAndSpecifiers)
{
    struct Case { const char* spec; bool fails; };
    const Case cases[] = {{"<", false}, {">", false}, {"<=", true}, {">=", true}};
    // With the value exactly on the limit, the specifiers that include equality fail it and the
    // strict ones let it pass.
    for (const auto& c : cases) EXPECT_EQ(!Check(c.spec, 5, 5).empty(), c.fails) << c.spec;
    // A specifier has to match exactly, without a leading blank or swapped characters. Anything
    // else gives a message of its own, so a mistyped check fails loudly instead of passing the
    // value.
    for (const char* spec : {"=", "", "=<", " <"})
        EXPECT_EQ(Check(spec, 5, 100), "KX_NH3_FE_DPT; Temperature; wrong limit specifier.") << spec;
}

// The checks as data: the first failing check of a table sets its own
// message and code; a passing input leaves both untouched.
TEST(RangeChecks, FirstFailingCheckOfATableReports)
{
    // The first number of a row is the index of the input it checks, here 0 for pressure and 1 for
    // temperature, and the last is the code it reports. One input may have several rows.
    constexpr kx::TInputCheck checks[] = {
        {0, {kx::TLimit::BelowOrAt, 0.0, "Pressure", "bar(a)", 4}},
        {0, {kx::TLimit::Above, 120.0, "Pressure", "bar(a)", 5}},
        {1, {kx::TLimit::Below, -10.0, "Temperature", "\xB0" "C", 2}},
        {1, {kx::TLimit::AboveOrAt, 65.0, "Temperature", "\xB0" "C", 3}},
    };
    std::string msg = "untouched";
    std::int32_t code = -7;
    const double inside[] = {10.0, 20.0};
    EXPECT_FALSE(kx::AnyRangeFails(checks, inside, "KX_NG", "SGERG", msg, code));
    EXPECT_EQ(msg, "untouched");
    EXPECT_EQ(code, -7);
    // Both inputs are out of range: 0.0 fails the first row and 65.0 the last. Row order decides,
    // so the pressure is reported with code 4 and the temperature is not mentioned.
    const double both[] = {0.0, 65.0};
    EXPECT_TRUE(kx::AnyRangeFails(checks, both, "KX_NG", "SGERG", msg, code));
    EXPECT_EQ(msg, "KX_NG_SGERG; Pressure lower than or equal to minimum value of 0.000 bar(a).");
    EXPECT_EQ(code, 4);
    // A pressure of 10 passes both of its rows and 65 is not below -10, so the search reaches the
    // last row, where a value on the limit fails with code 3.
    const double hot[] = {10.0, 65.0};
    EXPECT_TRUE(kx::AnyRangeFails(checks, hot, "KX_NG", "SGERG", msg, code));
    EXPECT_EQ(msg, "KX_NG_SGERG; Temperature higher than or equal to maximum value of 65.000 \xB0" "C.");
    EXPECT_EQ(code, 3);
}

// A table row checked under the whole name reports as under its parts.
TEST(RangeChecks, WholeNameReportsAsItsParts)
{
    constexpr kx::TRangeCheck check{kx::TLimit::Above, 373.946, "Temperature", "\xB0" "C", 3};
    std::string whole = "untouched", parts;
    std::int32_t wholeCode = -7, partsCode = 0;
    // The limit itself passes because Above is strict, and a pass leaves message and code as they
    // were; 374.0 then fails under both ways of giving the name.
    EXPECT_FALSE(kx::RangeFails(check, "KX_WS_IF97_PsatT", 373.946, whole, wholeCode));
    EXPECT_EQ(whole, "untouched");
    EXPECT_EQ(wholeCode, -7);
    EXPECT_TRUE(kx::RangeFails(check, "KX_WS_IF97_PsatT", 374.0, whole, wholeCode));
    EXPECT_TRUE(kx::RangeFails(check, "KX_WS_IF97", "PsatT", 374.0, parts, partsCode));
    EXPECT_EQ(whole, "KX_WS_IF97_PsatT; Temperature higher than maximum value of 373.946 \xB0" "C.");
    EXPECT_EQ(whole, parts);
    EXPECT_EQ(wholeCode, 3);
    EXPECT_EQ(partsCode, 3);
}

// The enum comparisons are those of the specifiers, NaN failing all.
TEST(RangeChecks, ComparisonsMatchTheSpecifiers)
{
    // NaN compares false with everything, so a plain v < limit would let it pass; Fails has to
    // treat it as a failure for each kind, as the text specifiers do.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::pair<kx::TLimit, const char*> kinds[] = {{kx::TLimit::Below, "<"},
                                                        {kx::TLimit::BelowOrAt, "<="},
                                                        {kx::TLimit::Above, ">"},
                                                        {kx::TLimit::AboveOrAt, ">="}};
    for (const auto& [kind, spec] : kinds)
        for (const double v : {4.0, 5.0, 6.0, nan}) EXPECT_EQ(kx::Fails(kind, v, 5.0), !Check(spec, v, 5).empty());
}

TEST(CheckRange, NanFailsEveryComparison)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const char* spec : {"<", "<=", ">", ">="}) EXPECT_FALSE(Check(spec, nan, 0).empty()) << spec;
}

TEST(CheckRange, MessageIsCutTo255)
{
    std::string msg;
    // The quantity alone is 300 characters long, so the cut falls inside it and limit and unit are
    // lost.
    kx::CheckRange("<", "KX_NH3_FE", "DPT", 0, 1, std::string(300, 'Q'), "-", msg);
    EXPECT_EQ(msg.size(), 255u);
}

TEST(CheckRange, DecimalSeparatorFollowsTheLocale)
{
    // With a null name setlocale only reports the current locale. The name is copied because later
    // calls may overwrite the string it points to.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma_locales[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8"};
    const char* found = nullptr;
    // setlocale returns null and changes nothing when a locale is not installed, so the first name
    // that succeeds is already in force when the loop ends.
    for (const char* name : comma_locales)
        if (std::setlocale(LC_NUMERIC, name) != nullptr) {
            found = name;
            break;
        }
    if (found == nullptr) {
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no locale with a decimal comma is installed";
    }
    // The text is made under the comma locale and compared after the old one is back, so a
    // mismatch cannot leave the comma behind for other tests. The second check shows that the
    // separator is looked up anew for each text and not remembered.
    const std::string text = kx::FormatLimit(-77.65);
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(text, "-77,650");
    EXPECT_EQ(kx::FormatLimit(-77.65), "-77.650");
}

TEST(RewriteErrorMessage, Cases)
{
    struct Case { const char* message; const char* prefix; const char* result; };
    // What follows the last semicolon is kept and put behind the new name, so "A; B; C" loses both
    // A and B. Without a semicolon the whole message is kept, joined by a bare ";" with no blank.
    const Case cases[] = {
        {"KX_NH3_FE_DPT; Temperature lower than minimum value of -77.650 \xB0" "C.", "KX_NH3_FE_VPT",
         "KX_NH3_FE_VPT; Temperature lower than minimum value of -77.650 \xB0" "C."},
        {"No Convergence", "KX_NH3_FE_XTPH", "KX_NH3_FE_XTPH;No Convergence"},
        {"", "KX_NH3_FE_XTPH", "KX_NH3_FE_XTPH;"},
        {"A; B; C", "P", "P; C"},
        {"A;", "P", "P;"},
    };
    for (const auto& c : cases) {
        std::string msg = c.message;
        kx::RewriteErrorMessage(msg, 255, c.prefix);
        EXPECT_EQ(msg, c.result);
    }
}

TEST(RewriteErrorMessage, CutsToMaxLen)
{
    std::string msg = "inner; text";
    kx::RewriteErrorMessage(msg, 5, "OUTER");
    EXPECT_EQ(msg, "OUTER");
    msg = "inner; text";
    // 256 has the low byte 0, so a MaxLen one above the longest message leaves nothing at all.
    kx::RewriteErrorMessage(msg, 256, "OUTER");
    EXPECT_EQ(msg, "");
}

TEST(ShortString, CopyCutsTo255ThenLowByteOfMaxLen)
{
    const std::string text(300, 'x');
    struct Case { std::int32_t maxLen; int length; };
    // The 300 characters are first cut to 255, then to the low byte of maxLen: 300 leaves 300 -
    // 256 = 44, and -1 has the low byte 255 and so keeps everything the first cut left.
    const Case cases[] = {{255, 255}, {256, 0}, {300, 44}, {0, 0}, {1, 1}, {10, 10}, {-1, 255}};
    for (const auto& c : cases) {
        KX_ShortString s = kx::test::DirtyBuffer();
        kx::CopyToShortString(&s, text, c.maxLen);
        EXPECT_EQ(s.Length, c.length) << c.maxLen;
    }
    kx::CopyToShortString(nullptr, text, 255);  // ignored
}

TEST(GetVersionNumber, Is400) { EXPECT_EQ(kx::GetVersionNumber(), 400); }

TEST(FlatCall, PassesValuesAndReportsFailures)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -7;
    auto ok = [](std::string&, std::int32_t&) { return 42.0; };
    EXPECT_EQ(kx::FlatCall("KX_T_F", &msg, 255, &code, ok), 42.0);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(msg.Length, 0);

    auto ranged = [](std::string& m, std::int32_t& c) {
        m = "KX_T_F; Pressure lower than minimum value of 0.000 bar(a).";
        c = 4;
        return 17.0;  // a value beside a failure never leaves
    };
    // The body's message and code pass through unchanged apart from the cut to ten characters,
    // while its 17.0 is replaced by 0.
    EXPECT_EQ(kx::FlatCall("KX_T_F", &msg, 10, &code, ranged), 0.0);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(Text(msg), "KX_T_F; Pr");

    // Divide throws on a zero divisor; the exception must end inside FlatCall and come out as code
    // 1 with the general text.
    auto throwing = [](std::string&, std::int32_t&) { return kx::Divide(1.0, 0.0); };
    EXPECT_EQ(kx::FlatCall("KX_T_F", &msg, 255, &code, throwing), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_T_F; Unknown error.");

    auto infinite = [](std::string&, std::int32_t&) { return std::numeric_limits<double>::infinity(); };
    // The last argument replaces the general text, and the capital E in the message shows that it
    // was used.
    EXPECT_EQ(kx::FlatCall("KX_T_F", &msg, 255, &code, infinite, "Unknown Error."), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_T_F; Unknown Error.");

    auto nan = [](std::string&, std::int32_t&) { return std::nan(""); };
    // Message and code may both be null; the failure is then visible only as a returned 0.
    EXPECT_EQ(kx::FlatCall("KX_T_F", nullptr, 255, nullptr, nan), 0.0);
}

// A non-finite input fails even where the body lets it pass; a code set
// without a message leaves with an empty message.
TEST(FlatCall, NonFiniteInputsAndBareCodes)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -7;
    auto ok = [](std::string&, std::int32_t&) { return 1.0; };
    // The body succeeds with 1.0, so the failure comes solely from the NaN in the list of inputs.
    // A value the body would ignore must still be listed there to be checked.
    EXPECT_EQ(kx::FlatCall("KX_T_F", &msg, 255, &code, ok, kx::UnknownErrorText, {1.0, std::nan("")}), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_T_F; Unknown error.");

    auto bare = [](std::string&, std::int32_t& c) {
        c = 68;
        return 1.0;
    };
    // Made dirty again so that the empty message below has to be written by the call and cannot be
    // left over. No general text is filled in, because the body set a code of its own.
    msg = kx::test::DirtyBuffer();
    EXPECT_EQ(kx::FlatCall("KX_T_F", &msg, 255, &code, bare, kx::UnknownErrorText, {1.0}), 0.0);
    EXPECT_EQ(code, 68);
    EXPECT_EQ(msg.Length, 0);
}

// A name given by library and function is joined in the failure message.
TEST(GuardedCall, NamesAFailureByItsParts)
{
    std::string msg = "old";
    std::int32_t code = 5;
    // The lambda takes no message or code, unlike the bodies given to FlatCall, so the old values
    // in msg and code must be replaced by the guard itself.
    EXPECT_EQ(kx::GuardedCall(kx::TCallName("KX_NH3_FE", "HPT"), kx::UnknownErrorText, msg, code,
                              [] { return kx::Divide(1.0, 0.0); }),
              0.0);
    EXPECT_EQ(msg, "KX_NH3_FE_HPT; Unknown error.");
    EXPECT_EQ(code, 1);
}

}  // namespace
