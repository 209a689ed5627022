// Every flue-gas function of pressure from 1e-3 bar(a) down to the smallest
// subnormal and 0, for air (79 % N2, 21 % O2) at 100 °C with either flag.
// References: the ideal-gas relations with M = 28.8503972 kg/kmol and
// R = 8.314472 kJ/(kmol K), and the published PTC values h = 85.5859 kJ/kg
// (76.0364 kJ/kg relative to 25 °C) and s = 0.408127 kJ/(kg K) at 1.01325
// bar(a).  What a double cannot hold is refused with code 4; at 0 bar(a)
// the functions of volume and entropy refuse with code 1 and name why.
#include "FgPtcCall.h"
#include "TinyPressures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace kx::test;
using fgtest::Flat;
using fgtest::Out;

constexpr long double M = 28.8503972L;
constexpr long double Ru = 8.314472L;
constexpr double t = 100;
constexpr long double T = t + 273.15L;
constexpr double TRef = 25;
constexpr double PStandard = 1.01325;

struct TRow {
    std::string Function;
    std::function<Out(double P)> Answer;
    std::function<TExpected(double P)> Expected;
};

TEST(FgPtcTinyPressure, IdealGasOrRefusalForEveryFunction)
{
    const double* air = fgtest::Air.data();
    const auto density = [](double P) { return 100 * P * M / (Ru * T); };
    for (const std::int32_t flag : {0, 1}) {
        SCOPED_TRACE(flag);
        const bool relative = flag != 0;
        const double h = relative ? 76.0364 : 85.5859;
        // Relative to TRef the pressure terms cancel; else s falls by R ln P.
        const double sRelative = Flat(KX_FG_PTC_SPT_, PStandard, t, TRef, air, flag).value;
        const auto s = [&](double P) {
            if (relative) return sRelative;
            return static_cast<double>(0.408127L - Ru / M * std::log(static_cast<long double>(P) / PStandard));
        };
        const std::string entropyAt0 = "Entropy infinite at pressure 0.";
        const TRow rows[] = {
            {"VPT", [&](double P) { return Flat(KX_FG_PTC_VPT_, P, t, air, flag); },
             [&](double P) {
                 return P > 0 ? Representable(1 / density(P), 1e-12, "KX_FG_PTC_VPT; Specific volume")
                              : Refusal(1, "KX_FG_PTC_VPT; Specific volume not representable: pressure 0.");
             }},
            {"DPT", [&](double P) { return Flat(KX_FG_PTC_DPT_, P, t, air, flag); },
             [&](double P) {
                 return P > 0 ? Representable(density(P), 1e-12, "KX_FG_PTC_DPT; Density")
                              : Refusal(1, "KX_FG_PTC_DPT; Density 0 at pressure 0: no gas.");
             }},
            {"HPT", [&](double P) { return Flat(KX_FG_PTC_HPT_, P, t, TRef, air, flag); },
             [&](double) { return TExpected{h, 5e-5, 0, ""}; }},
            {"SPT", [&](double P) { return Flat(KX_FG_PTC_SPT_, P, t, TRef, air, flag); },
             [&](double P) {
                 return P > 0 ? TExpected{s(P), 5e-7 + 1e-14 * s(P), 0, ""}
                              : Refusal(1, "KX_FG_PTC_SPT; " + entropyAt0);
             }},
            {"TPH", [&](double P) { return Flat(KX_FG_PTC_TPH_, P, h, TRef, air, flag); },
             [&](double) { return TExpected{t, 2e-4, 0, ""}; }},
            {"TPS", [&](double P) { return Flat(KX_FG_PTC_TPS_, P, P > 0 ? s(P) : 1.0, TRef, air, flag); },
             [&](double P) {
                 return P > 0 ? TExpected{t, 1e-3, 0, ""}
                              : Refusal(1, "KX_FG_PTC_TPS; KX_FG_PTC_SPT; " + entropyAt0);
             }},
            {"HPS", [&](double P) { return Flat(KX_FG_PTC_HPS_, P, P > 0 ? s(P) : 1.0, TRef, air, flag); },
             [&](double P) {
                 return P > 0 ? TExpected{h, 2e-3, 0, ""} : Refusal(1, "KX_FG_PTC_HPS; " + entropyAt0);
             }},
        };
        for (const TRow& row : rows) {
            for (const double P : TinyPressures()) {
                SCOPED_TRACE(row.Function + " at 1e" + std::to_string(std::log10(P)) + " bar(a)");
                const TExpected e = row.Expected(P);
                const Out a = row.Answer(P);
                EXPECT_EQ(a.code, e.Code);
                EXPECT_EQ(a.message, e.Message);
                EXPECT_NEAR(a.value, e.Value, e.Tolerance);
            }
        }
    }
}

}  // namespace
