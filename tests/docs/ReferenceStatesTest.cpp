// Every figure of the pure fluids' table on docs/reference-states.md is the
// exported function's value rounded once to the digits printed.  Each row
// names the text of the table it checks and the calls whose values it
// prints, in the order printed; the numbers are read from the text.
#include "DocsPage.h"
#include "KX_Ar_FE_400.h"
#include "KX_CO2_FE_400.h"
#include "KX_H2_FE_400.h"
#include "KX_N2_FE_400.h"
#include "KX_NH3_FE_400.h"
#include "KX_O2_FE_400.h"
#include "KX_R1234yf_FE_400.h"
#include "KX_R1234zeE_FE_400.h"
#include "KX_R123_FE_400.h"
#include "KX_R134a_FE_400.h"
#include "KX_R152a_FE_400.h"
#include "KX_R22_FE_400.h"
#include "KX_R32_FE_400.h"
#include "KX_RFRGRNT_WE_400.h"
#include "KX_WS_IF97_400.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

namespace {

using F1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);
using F2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

// The code starts at -1, so a function that returns without writing it fails the check just as one
// that reports an error does. EXPECT is needed here because ASSERT cannot be used in a function
// that returns a value; a failed call therefore still hands its number on to the comparison.
double Value(F2 f, double a, double b)
{
    KX_ShortString m{};
    std::int32_t code = -1;
    const double v = f(a, b, &m, 255, &code);
    EXPECT_EQ(code, 0) << std::string(m.Text, m.Length);
    return v;
}

double Value(F1 f, double a)
{
    KX_ShortString m{};
    std::int32_t code = -1;
    const double v = f(a, &m, 255, &code);
    EXPECT_EQ(code, 0) << std::string(m.Text, m.Length);
    return v;
}

constexpr double Atm = 1.01325;

// The calls of one fluid.
struct Fluid {
    F1 TsatP;
    // HTX and STX are called with the temperature first and 0 for the saturated liquid second; HPT
    // and SPT take the pressure first, then the temperature. All four share one pointer type, so
    // the compiler cannot tell a mix-up.
    F2 HTX, STX, HPT, SPT;
    // h, s of the saturated liquid at 0 °C; T, h, s of the saturated liquid
    // at the normal boiling point; h, s of the gas at 1.01325 bar, 25 °C.
    std::vector<double> AtZero() const { return {Value(HTX, 0, 0), Value(STX, 0, 0)}; }
    std::vector<double> AtBoiling() const
    {
        // The unrounded boiling temperature goes into both property calls. Feeding in the printed
        // three decimals instead would shift h and s before they are rounded.
        const double T = Value(TsatP, Atm);
        return {T, Value(HTX, T, 0), Value(STX, T, 0)};
    }
    std::vector<double> Gas() const { return {Value(HPT, Atm, 25), Value(SPT, Atm, 25)}; }
};

// P is pasted in front of each suffix, so KX_FLUID(KX_NH3_FE_) names KX_NH3_FE_TsatP_,
// KX_NH3_FE_HTX_ and so on. The initialisers are positional and must follow the order of the
// members of Fluid.
#define KX_FLUID(P) Fluid{P##TsatP_, P##HTX_, P##STX_, P##HPT_, P##SPT_}

std::vector<double> Join(std::vector<double> a, const std::vector<double>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

struct Row {
    // Must match the page character for character, spaces and bars included, because it is
    // searched for as plain text.
    const char* Text;
    // Holds one value for each number with a decimal point in Text, from left to right.
    std::vector<double> Values;
};

std::vector<Row> Rows()
{
    const Fluid nh3 = KX_FLUID(KX_NH3_FE_), r22 = KX_FLUID(KX_R22_FE_), r32 = KX_FLUID(KX_R32_FE_),
                r123 = KX_FLUID(KX_R123_FE_), r134a = KX_FLUID(KX_R134a_FE_), r152a = KX_FLUID(KX_R152a_FE_),
                r1234yf = KX_FLUID(KX_R1234yf_FE_), r1234ze = KX_FLUID(KX_R1234zeE_FE_), n2 = KX_FLUID(KX_N2_FE_),
                o2 = KX_FLUID(KX_O2_FE_), ar = KX_FLUID(KX_Ar_FE_), co2 = KX_FLUID(KX_CO2_FE_),
                h2 = KX_FLUID(KX_H2_FE_), h2p = KX_FLUID(KX_H2p_FE_), h2o = KX_FLUID(KX_H2o_FE_);
    // This one result serves three times in the last row: as the printed temperature and as the
    // argument of the enthalpy and entropy calls.
    const double nh3WeBoiling = Value(KX_NH3_WE_Tsat_, Atm);
    return {
        {"| at 0.01 °C: 0.000612, 0.0000 |",
         {0.01, Value(KX_WS_IF97_HTX_, 0.01, 0), Value(KX_WS_IF97_STX_, 0.01, 0)}},
        {"| 200.000, 1.0000 | -33.326 °C, 48.765, 0.4117 |", Join(nh3.AtZero(), nh3.AtBoiling())},
        {"| 200.000, 1.0000 | -40.800 °C, 153.654, 0.8176 |", Join(r22.AtZero(), r22.AtBoiling())},
        {"| 200.000, 1.0000 | -51.651 °C, 114.592, 0.6565 |", Join(r32.AtZero(), r32.AtBoiling())},
        {"| 199.999, 1.0000 | 27.823 °C, 228.024, 1.0975 |", Join(r123.AtZero(), r123.AtBoiling())},
        {"| 200.000, 1.0000 | -26.074 °C, 165.810, 0.8690 |", Join(r134a.AtZero(), r134a.AtBoiling())},
        {"| 200.000, 1.0000 | -24.018 °C, 159.789, 0.8466 |", Join(r152a.AtZero(), r152a.AtBoiling())},
        {"| 200.000, 1.0000 | -29.485 °C, 163.424, 0.8591 |", Join(r1234yf.AtZero(), r1234yf.AtBoiling())},
        {"| 200.000, 1.0000 | -18.972 °C, 175.309, 0.9067 |", Join(r1234ze.AtZero(), r1234ze.AtBoiling())},
        {"| | -195.795 °C, -122.018, 2.8342 | 309.267, 6.8353 |", Join(n2.AtBoiling(), n2.Gas())},
        {"| | -182.962 °C, -133.305, 2.9416 | 271.072, 6.4069 |", Join(o2.AtBoiling(), o2.Gas())},
        {"| | -185.848 °C, -272.647, -2.4985 | -0.193, -0.0005 |", Join(ar.AtBoiling(), ar.Gas())},
        {"| -306.780, -1.7390 | (below the triple-point pressure) | -0.938, -0.0022 |", Join(co2.AtZero(), co2.Gas())},
        {"| | -252.781 °C, 0.000, 0.0000 | 3931.808, 53.3760 |", Join(h2.AtBoiling(), h2.Gas())},
        {"| | -252.879 °C, 0.000, 0.0000 | |", h2p.AtBoiling()},
        {"| | -252.770 °C, -0.001, 0.0000 | |", h2o.AtBoiling()},
        {"| NH3 199.998, 1.0000; R22 200.000, 1.0000; R134a 200.005, 1.0000; R123 199.996, 1.0000; R152a 199.995, "
         "1.0000 | NH3 -33.327 °C, 48.749, 0.4116 |",
         {Value(KX_NH3_WE_HTX_, 0, 0), Value(KX_NH3_WE_STX_, 0, 0), Value(KX_R22_WE_HTX_, 0, 0),
          Value(KX_R22_WE_STX_, 0, 0), Value(KX_R134a_WE_HTX_, 0, 0), Value(KX_R134a_WE_STX_, 0, 0),
          Value(KX_R123_WE_HTX_, 0, 0), Value(KX_R123_WE_STX_, 0, 0), Value(KX_R152a_WE_HTX_, 0, 0),
          Value(KX_R152a_WE_STX_, 0, 0), nh3WeBoiling, Value(KX_NH3_WE_HTX_, nh3WeBoiling, 0),
          Value(KX_NH3_WE_STX_, nh3WeBoiling, 0)}},
    };
}

// Value rounded to the decimals of Printed, a rounded 0 without its sign.
std::string Rounded(double Value, const std::string& Printed)
{
    // Counts the characters after the point: "-33.326" has 7 characters with the point at index 3,
    // which gives 3 decimals.
    const int decimals = static_cast<int>(Printed.size() - Printed.find('.') - 1);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, Value);
    std::string r = text;
    // A tiny negative value prints as "-0.0000", which holds nothing but signs, zeros and points,
    // so it loses its minus. "-0.0005" contains a 5 and keeps it.
    if (r[0] == '-' && r.find_first_not_of("-0.") == std::string::npos) r.erase(0, 1);
    return r;
}

TEST(ReferenceStatesPage, EveryFigureIsTheCallRoundedOnce)
{
    const std::string table = kx::test::PageSection(KX_DOCS_DIR "/reference-states.md", "## Pure fluids");
    ASSERT_FALSE(table.empty());
    // The point is mandatory, so the digits in fluid names such as R22 or NH3 are not taken for
    // figures.
    const std::regex number(R"(-?[0-9]+\.[0-9]+)");
    // Rows() makes all its calls before the first pass of the loop, so a failure inside Value is
    // reported without the trace of the row it belongs to.
    for (const Row& row : Rows()) {
        SCOPED_TRACE(row.Text);
        EXPECT_NE(table.find(row.Text), std::string::npos) << "the page no longer prints this";
        const std::string text = row.Text;
        std::vector<std::string> printed;
        for (auto it = std::sregex_iterator(text.begin(), text.end(), number); it != std::sregex_iterator(); ++it)
            printed.push_back(it->str());
        // The loop below indexes both lists with one counter, so unequal lengths must stop the
        // test here.
        ASSERT_EQ(printed.size(), row.Values.size());
        for (std::size_t i = 0; i < printed.size(); ++i) EXPECT_EQ(Rounded(row.Values[i], printed[i]), printed[i]);
    }
}

}  // namespace
