// The figures of docs/gas-mixtures.md are the calls rounded once: the table
// of the n-alkanes' ideal-gas heat capacity against that of ISO 20765-1,
// and the lowest pressures at which volume and density are answered.
#include "DocsPage.h"
#include "RoundedOnce.h"
#include "KX_FG_PTC_400.h"
#include "KX_GAS_LK_400.h"
#include "KX_NG_ISO1_Equation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <regex>
#include <string>
#include <utility>
#include <vector>

namespace {

using kx::test::PageSection;
using kx::test::RoundedOnce;

std::string LeeKesler() { return PageSection(KX_DOCS_DIR "/gas-mixtures.md", "## Lee-Kesler"); }
std::string FlueGas() { return PageSection(KX_DOCS_DIR "/gas-mixtures.md", "## Flue gas"); }

struct Alkane {
    const char* Name;
    int LeeKesler;          // component of KX_GAS_LK_400
    std::size_t Iso20765;  // group of the ISO 20765-1 equation
};

constexpr Alkane Alkanes[] = {
    {"n-hexane", KX_GAS_LK_C6H14, kx::ng::gNHexane},   {"n-heptane", KX_GAS_LK_C7H16, kx::ng::gNHeptane},
    {"n-octane", KX_GAS_LK_C8H18, kx::ng::gNOctane},   {"n-nonane", KX_GAS_LK_C9H20, kx::ng::gNNonane},
    {"n-decane", KX_GAS_LK_C10H22, kx::ng::gNDecane},
};

// The Lee-Kesler library's cp° over that of ISO 20765-1, less 1, at t in
// degC.  Below 1e-148 bar the library's cp is the ideal gas's without
// departures; its molar mass makes it molar.
double Excess(const Alkane& a, double t)
{
    std::vector<double> comp(KX_GAS_LK_COMP_COUNT, 0.0);
    comp[a.LeeKesler] = 100;
    KX_ShortString m{};
    std::int32_t code = -1;
    const double cp = KX_GAS_LK_CpPT_(1e-200, t, comp.data(), &m, 255, &code);
    EXPECT_EQ(code, 0) << std::string(m.Text, m.Length);
    const double M = KX_GAS_LK_MM_(comp.data(), &m, 255, &code);
    kx::ng::TKX_NG_ISO1L_Comp groups{};
    groups[a.Iso20765] = 100;
    const kx::ng::TNG_ISO1_Mixture mix(groups);
    const kx::ng::TNG_ISO1_Isotherm iso(mix, 1.0 / (t + 273.15));
    return cp * M / (kx::ng::NG_ISO1_GasConstant * (iso.IdealCv() + 1)) - 1;
}

// Hundredths of a printed number with two decimals, exactly.
long Hundredths(const std::string& Printed)
{
    const std::size_t point = Printed.find('.');
    return std::stol(Printed.substr(0, point)) * 100 + std::stol(Printed.substr(point + 1));
}

TEST(GasMixturesPage, AlkaneHeatCapacityTableIsTheCallsRoundedOnce)
{
    const std::string section = LeeKesler();
    ASSERT_NE(section.find("| Component | 1000 K | 1100 K | 1200 K | 1300 K | 1473 K (1200 °C) | beyond 3 % from |"),
              std::string::npos);
    ASSERT_NE(section.find("within 0.6 % from 250 to 900 K"), std::string::npos);
    constexpr double Columns[] = {1000, 1100, 1200, 1300, 1473.15};  // K
    double largest = 0;  // |excess| from 250 to 900 K
    for (const Alkane& a : Alkanes) {
        SCOPED_TRACE(a.Name);
        std::smatch row;
        const std::string cell = R"( \| ([+]?[0-9]+) %)";
        ASSERT_TRUE(std::regex_search(section, row,
                                      std::regex(std::string(R"(\| )") + a.Name + cell + cell + cell + cell + cell +
                                                 R"( \| ([0-9]+\.[0-9]{2}) K \(([0-9]+\.[0-9]{2}) °C\) \|)")));
        for (int i = 0; i < 5; ++i) EXPECT_TRUE(RoundedOnce(100 * Excess(a, Columns[i] - 273.15), row[i + 1]));

        // The crossing of 3 %: below it the excess stays within 3 % down to
        // 250 K, above it beyond 3 % up to 1200 °C.
        double below = 500, above = 1000;  // degC
        for (int i = 0; i < 100; ++i) (Excess(a, 0.5 * (below + above)) > 0.03 ? above : below) = 0.5 * (below + above);
        const std::string kelvin = row[6], celsius = row[7];
        EXPECT_EQ(Hundredths(kelvin), Hundredths(celsius) + 27315) << "K is not °C + 273.15";
        EXPECT_TRUE(RoundedOnce(below, celsius));
        EXPECT_TRUE(RoundedOnce(below + 273.15, kelvin));
        for (double T = 250; T < below + 273.15; T += 2) {
            const double excess = Excess(a, T - 273.15);
            EXPECT_LT(excess, 0.03) << T << " K";
            if (T <= 900) largest = std::max(largest, std::fabs(excess));
        }
        for (double t = above + 1; t <= 1200; t += 5) EXPECT_GT(Excess(a, t), 0.03) << t << " °C";
    }
    EXPECT_TRUE(RoundedOnce(100 * largest, "0.6"));
}

using Call = std::function<std::int32_t(double P, std::string& Message)>;

// The lowest pressure a call answers, from the smallest subnormal up: the
// pressures are bisected as the integers of their bits.
double LowestAnswered(const Call& At)
{
    std::string message;
    double refused = std::numeric_limits<double>::denorm_min(), answered = 1e-300;
    EXPECT_NE(At(refused, message), 0);
    EXPECT_EQ(At(answered, message), 0) << message;
    for (;;) {
        std::uint64_t lo, hi;
        std::memcpy(&lo, &refused, 8);
        std::memcpy(&hi, &answered, 8);
        if (hi - lo <= 1) return answered;
        const std::uint64_t mid = lo + (hi - lo) / 2;
        double P;
        std::memcpy(&P, &mid, 8);
        (At(P, message) == 0 ? answered : refused) = P;
    }
}

Call FlueGasCall(decltype(&KX_FG_PTC_VPT_) f, double N2, double O2, double Ar, int Flag)
{
    return [=](double P, std::string& Message) {
        TKX_FG_VDI_Comp c{};
        c[KX_FG_VDI_N2] = N2;
        c[KX_FG_VDI_O2] = O2;
        c[KX_FG_VDI_Ar] = Ar;
        KX_ShortString m{};
        std::int32_t code = -1;
        f(P, 100, c, Flag, &m, 255, &code);
        Message.assign(m.Text, m.Length);
        return code;
    };
}

Call MethaneCall(decltype(&KX_GAS_LK_VPT_) f)
{
    return [=](double P, std::string& Message) {
        std::vector<double> c(KX_GAS_LK_COMP_COUNT, 0.0);
        c[KX_GAS_LK_CH4] = 100;
        KX_ShortString m{};
        std::int32_t code = -1;
        f(P, 20, c.data(), &m, 255, &code);
        Message.assign(m.Text, m.Length);
        return code;
    };
}

// Each limit: the text that prints it, the number within, the call, and
// the message of the refusal below it, which the page prints as well.
struct Limit {
    const char* Text;
    const char* Number;
    Call At;
    const char* Refusal;
};

TEST(GasMixturesPage, LowestPressuresAreTheCallsRoundedOnce)
{
    constexpr const char* Volume = "Specific volume not representable: pressure too low.";
    constexpr const char* Density = "Density not representable: pressure too low.";
    const std::vector<std::pair<std::string, std::vector<Limit>>> pages = {
        {LeeKesler(),
         {{"(methane at 20 °C: below 8.45e-309 bar(a))", "8.45e-309", MethaneCall(KX_GAS_LK_VPT_), Volume},
          {"(methane at 20 °C: below 3.38e-308 bar(a))", "3.38e-308", MethaneCall(KX_GAS_LK_DPT_), Density},
          {"(methane at 20 °C: below 3.38e-308 bar(a))", "3.38e-308", MethaneCall(KX_GAS_LK_KVPT_), Density}}},
        {FlueGas(),
         {{"(air, taken as N2 79 and O2 21, at 100 °C: below 5.98e-309 bar(a)", "5.98e-309",
           FlueGasCall(KX_FG_PTC_VPT_, 79, 21, 0, 0), Volume},
          {"(air, taken as N2 79 and O2 21, at 100 °C: below 5.98e-309 bar(a)", "5.98e-309",
           FlueGasCall(KX_FG_PTC_VPT_, 79, 21, 0, 1), Volume},
          {"with N2 78, O2 21 and Ar 1 below 5.96e-309", "5.96e-309", FlueGasCall(KX_FG_PTC_VPT_, 78, 21, 1, 0),
           Volume},
          {"(the air of N2 79 and O2 21 at 100 °C: below 2.39e-308 bar(a))", "2.39e-308",
           FlueGasCall(KX_FG_PTC_DPT_, 79, 21, 0, 0), Density},
          {"(the air of N2 79 and O2 21 at 100 °C: below 2.39e-308 bar(a))", "2.39e-308",
           FlueGasCall(KX_FG_PTC_DPT_, 79, 21, 0, 1), Density}}},
    };
    for (const auto& [section, limits] : pages) {
        ASSERT_FALSE(section.empty());
        for (const Limit& l : limits) {
            SCOPED_TRACE(l.Text);
            EXPECT_NE(section.find(l.Text), std::string::npos) << "the page no longer prints this";
            EXPECT_NE(section.find(l.Refusal), std::string::npos);
            const double lowest = LowestAnswered(l.At);
            EXPECT_TRUE(RoundedOnce(lowest, l.Number));
            std::string message;
            EXPECT_EQ(l.At(std::nextafter(lowest, 0.0), message), 4);
            EXPECT_NE(message.find(l.Refusal), std::string::npos) << message;
        }
    }
}

}  // namespace
