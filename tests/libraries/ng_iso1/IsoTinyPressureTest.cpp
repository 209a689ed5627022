// Every function of pressure from 1e-3 bar(a) down to the smallest subnormal
// and 0, for the gas of the README (89 CH4, 5 C2H6, 1.5 C3H8, 3 N2, 1.5 CO2)
// at the ends and the middle of the temperature range.  The gas is ideal
// there: Z = 1 and the density P M / (R T) with M = 17.94378 kg/kmol (the
// ISO 20765-1 molar masses 16.043, 30.07, 44.097, 28.0135, 44.01) and
// R = 8.31451 kJ/(kmol K); s falls by R/M ln P, cv = cp - R/M, the
// isentropic exponent is cp/cv and w^2 = cp/cv R T / M.  Enthalpy, cp, the
// Joule-Thomson coefficient and the viscosity are those of 1e-20 bar, where
// the departures are some 1e-22 of them.  A density or volume that no normal
// double holds is refused with code 4.  The departures grow as P (Z by some
// 4e-3 per bar, h by 1 kJ/kg per bar), which the tolerances allow for; the
// inverses are given the values of the forward functions at the state.
#include "NgIso1Calls.h"
#include "TinyPressures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kx::ng::test {
namespace {

using kx::test::Near;
using kx::test::Refusal;
using kx::test::Representable;
using kx::test::TExpected;

constexpr long double M = 17.94378L;
constexpr long double Ru = 8.31451L;
constexpr long double Rs = Ru / M;  // kJ/(kg K)
constexpr double PLow = 1e-20;

TKX_NG_ISO1_Comp ReadmeGas()
{
    return Gas({{cMethane, 89}, {cEthane, 5}, {cPropane, 1.5}, {cNitrogen, 3}, {cCarbonDioxide, 1.5}});
}

// The shared ladder with the pressures next to the switch to the ideal gas
// (the reduced density reaches the smallest normal double near 1e-306 bar)
// and those of a density of 4.84e-322 and 2.7e-322 kg/m3 at -23.15 °C.
std::vector<double> Pressures()
{
    std::vector<double> p = kx::test::TinyPressures();
    p.insert(p.end(), {1e-305, 1e-306, 4e-307, 5.6323483625902106e-322, 3.16e-322});
    return p;
}

std::string PressureRefusal(const std::string& Function)
{
    return "KX_NG_ISO1_" + Function + "; Pressure lower than or equal to minimum value of 0.000 bar(a).";
}

struct TRow {
    std::string Function;
    std::function<TCallResult(double P)> Answer;
    std::function<TExpected(double P)> Expected;  // for P > 0
    double PerBar;                                // the tolerance grows by this times P, relative to the value
    double AbsolutePerBar = 0;                    // or absolute
};

void Check(const std::vector<TRow>& Rows)
{
    for (const TRow& row : Rows) {
        for (const double P : Pressures()) {
            SCOPED_TRACE(row.Function + " at " + std::to_string(std::log10(P)) + " decades");
            const TExpected e = P > 0 ? row.Expected(P) : Refusal(4, PressureRefusal(row.Function));
            const TCallResult a = row.Answer(P);
            EXPECT_EQ(a.Code, e.Code);
            EXPECT_EQ(a.Message, e.Message);
            EXPECT_NEAR(a.Value, e.Value, e.Tolerance + (row.PerBar * std::fabs(e.Value) + row.AbsolutePerBar) * P);
        }
    }
}

TEST(IsoTinyPressure, IdealGasOrRefusalForEveryFunction)
{
    const TKX_NG_ISO1_Comp gas = ReadmeGas();
    for (const double t : {-23.15, 20.0, 76.85}) {
        SCOPED_TRACE(t);
        const long double T = t + 273.15L;
        const auto at = [&](TPTFunction f) { return [&gas, f, t](double P) { return Call(f, P, t, gas); }; };
        const double hLow = Call(KX_NG_ISO1_HPT_, PLow, t, gas).Value;
        const double sLow = Call(KX_NG_ISO1_SPT_, PLow, t, gas).Value;
        const double cpLow = Call(KX_NG_ISO1_CpPT_, PLow, t, gas).Value;
        const double jtLow = Call(KX_NG_ISO1_JTCPT_, PLow, t, gas).Value;
        const long double cv = cpLow - Rs;
        const auto s = [&](double P) { return static_cast<double>(sLow - Rs * std::log(static_cast<long double>(P) / PLow)); };
        const auto density = [&](double P) { return 100 * P * M / (Ru * T); };
        // The forward function's value at the state, 0 where it refuses.
        const auto forward = [&](TPTFunction f, double P) { return Call(f, P, t, gas).Value; };
        const std::vector<TRow> rows = {
            {"ZPT", at(KX_NG_ISO1_ZPT_), [](double) { return Near(1, 1e-14); }, 1e-2},
            {"DPT", at(KX_NG_ISO1_DPT_), [&](double P) { return Representable(density(P), 1e-13, "KX_NG_ISO1_DPT; Density"); },
             1e-2},
            {"VPT", at(KX_NG_ISO1_VPT_),
             [&](double P) { return Representable(1 / density(P), 1e-13, "KX_NG_ISO1_VPT; Specific volume"); }, 1e-2},
            {"HPT", at(KX_NG_ISO1_HPT_), [&](double) { return TExpected{hLow, 1e-12, 0, ""}; }, 0, 2},
            {"SPT", at(KX_NG_ISO1_SPT_), [&](double P) { return Near(s(P), 1e-13); }, 0, 1e-2},
            {"CpPT", at(KX_NG_ISO1_CpPT_), [&](double) { return Near(cpLow, 1e-13); }, 1e-2},
            {"CvPT", at(KX_NG_ISO1_CvPT_), [&](double) { return Near(static_cast<double>(cv), 1e-13); }, 1e-2},
            {"KPT", at(KX_NG_ISO1_KPT_), [&](double) { return Near(static_cast<double>(cpLow / cv), 1e-13); }, 1e-2},
            {"WPT", at(KX_NG_ISO1_WPT_),
             [&](double) { return Near(static_cast<double>(std::sqrt(cpLow / cv * Rs * T * 1000)), 1e-13); }, 1e-2},
            {"JTCPT", at(KX_NG_ISO1_JTCPT_), [&](double) { return Near(jtLow, 1e-12); }, 1e-2},
            // The inverses give back the state within their searches'
            // tolerances (1e-5 kJ/kg and 1e-6 kJ/(kg K)).
            {"TPH", [&](double P) { return Call(KX_NG_ISO1_TPH_, P, forward(KX_NG_ISO1_HPT_, P), gas); },
             [&](double) { return TExpected{t, 1e-4, 0, ""}; }, 0},
            {"TPS", [&](double P) { return Call(KX_NG_ISO1_TPS_, P, forward(KX_NG_ISO1_SPT_, P), gas); },
             [&](double) { return TExpected{t, 2e-4, 0, ""}; }, 0},
            {"HPS", [&](double P) { return Call(KX_NG_ISO1_HPS_, P, forward(KX_NG_ISO1_SPT_, P), gas); },
             [&](double P) { return TExpected{forward(KX_NG_ISO1_HPT_, P), 1e-3, 0, ""}; }, 0},
        };
        Check(rows);
    }
}

// The viscosity of the dilute gas at every pressure; the kinematic
// viscosity divides it by the density and is refused where that is.
TEST(IsoTinyPressure, ViscosityOfTheDiluteGas)
{
    const TKX_NG_ISO1_Comp gas = ReadmeGas();
    for (const double t : {-20.0, 20.0, 40.0}) {
        SCOPED_TRACE(t);
        const long double T = t + 273.15L;
        const double muLow = Call(KX_NG_ISO1_DVPT_, PLow, t, gas).Value;
        const auto density = [&](double P) { return 100 * P * M / (Ru * T); };
        const std::vector<TRow> rows = {
            {"DVPT", [&](double P) { return Call(KX_NG_ISO1_DVPT_, P, t, gas); }, [&](double) { return Near(muLow, 1e-13); },
             1e-2},
            {"KVPT", [&](double P) { return Call(KX_NG_ISO1_KVPT_, P, t, gas); },
             [&](double P) {
                 const TExpected rho = Representable(density(P), 0, "KX_NG_ISO1_KVPT; Density");
                 return rho.Code != 0 ? rho : Representable(muLow / density(P), 1e-13, "");
             },
             1e-2},
        };
        Check(rows);
    }
}

// SGERG-88's Z from its virial equation: 1 to within B P / (R T), some
// 3e-3 per bar, at every pressure above 0 (below 1e-307 bar its volume
// overflowed: "Unknown error.").
TEST(IsoTinyPressure, SgergZIsOneAtEveryTinyPressure)
{
    for (const double P : Pressures()) {
        SCOPED_TRACE(P);
        KX_ShortString m = kx::test::DirtyBuffer();
        std::int32_t code = -1;
        const double z = KX_NG_SGERGA_ZPT_(P, 0, 40, 0.6, 1.5, 0, &m, 255, &code);
        if (P > 0) {
            EXPECT_EQ(code, 0) << kx::test::Text(m);
            EXPECT_NEAR(z, 1, 1e-15 + 5e-3 * P);
        } else {
            EXPECT_EQ(code, 4);
            EXPECT_EQ(kx::test::Text(m), "KX_NG_SGERG88A_ZPT; Pressure lower than or equal to minimum value of 0.000 bar(a).");
        }
    }
}

}  // namespace
}  // namespace kx::ng::test
