// Every function of pressure from 1e-3 bar(a) down to the smallest
// subnormal and 0: methane is an ideal gas there (Z = 1, departures 0), so
// the values follow from the ideal-gas relations with M = 16.043 kg/kmol and
// R = 8.31451 kJ/(kmol K); what a double cannot hold is refused with code 4.
// The departures grow as P (some 0.2 per bar relative to h at 20 degC), so
// the tolerances are 1e-12 plus that.
#include "GasLkTestSupport.h"
#include "TinyPressures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace {

using namespace kx::test;

constexpr long double M = 16.043L;
constexpr long double Ru = 8.31451L;
constexpr long double Rs = Ru / M;  // kJ/(kg K)
constexpr double t = 20;
constexpr long double T = t + 273.15L;
constexpr double PLow = 1e-20;  // Z - 1 is some 1e-23 here

std::string PressureRefusal(const std::string& Function)
{
    return "KX_GAS_LK_" + Function + "; Pressure lower than or equal to minimum value of 0.000 bar(a).";
}

struct TRow {
    std::string Function;
    std::function<TAnswer(double P)> Answer;
    std::function<TExpected(double P)> Expected;  // for P > 0
};

TEST(GasLkTinyPressure, IdealGasOrRefusalForEveryFunction)
{
    const TComposition ch4 = Methane();
    const auto at = [&](TPTExport f) { return [&ch4, f](double P) { return Call(f, P, t, ch4); }; };
    const double hLow = Call(KX_GAS_LK_HPT_, PLow, t, ch4).Value;
    const double sLow = Call(KX_GAS_LK_SPT_, PLow, t, ch4).Value;
    const double cpLow = Call(KX_GAS_LK_CpPT_, PLow, t, ch4).Value;
    const double muLow = Call(KX_GAS_LK_DVPT_, PLow, t, ch4).Value;
    const auto s = [&](double P) { return sLow - static_cast<double>(Rs * std::log(static_cast<long double>(P) / PLow)); };
    const auto density = [](double P) { return 100 * P * M / (Ru * T); };

    const TRow rows[] = {
        {"ZPT", at(KX_GAS_LK_ZPT_), [](double) { return Near(1, 1e-12); }},
        {"DPT", at(KX_GAS_LK_DPT_),
         [&](double P) { return Representable(density(P), 1e-12, "KX_GAS_LK_DPT; Density"); }},
        {"VPT", at(KX_GAS_LK_VPT_),
         [&](double P) { return Representable(1 / density(P), 1e-12, "KX_GAS_LK_VPT; Specific volume"); }},
        {"HPT", at(KX_GAS_LK_HPT_), [&](double) { return Near(hLow, 1e-12); }},
        {"SPT", at(KX_GAS_LK_SPT_), [&](double P) { return Near(s(P), 1e-12); }},
        {"CpPT", at(KX_GAS_LK_CpPT_), [&](double) { return Near(cpLow, 1e-12); }},
        {"CvPT", at(KX_GAS_LK_CvPT_), [&](double) { return Near(cpLow - static_cast<double>(Rs), 1e-12); }},
        {"KPT", at(KX_GAS_LK_KPT_),
         // dZ/dP by a difference of 1e-4 P carries the last bit of Z as 1e4
         // times the rounding of a double.
         [&](double) { return Near(cpLow / (cpLow - static_cast<double>(Rs)), 1e-11); }},
        {"DVPT", at(KX_GAS_LK_DVPT_), [&](double) { return Near(muLow, 1e-12); }},
        {"KVPT", at(KX_GAS_LK_KVPT_),
         [&](double P) {
             const TExpected rho = Representable(density(P), 0, "KX_GAS_LK_KVPT; Density");
             return rho.Code != 0 ? rho : Representable(muLow / density(P), 1e-12, "KX_GAS_LK_KVPT; Kinematic viscosity");
         }},
        // The inverse functions give back the temperature and enthalpy of the
        // state within the tolerances of their searches.
        {"TPH", [&](double P) { return Call(KX_GAS_LK_TPH_, P, hLow, ch4); }, [](double) { return TExpected{t, 1e-4, 0, ""}; }},
        {"TPS", [&](double P) { return Call(KX_GAS_LK_TPS_, P, P > 0 ? s(P) : 0, ch4); },
         [](double) { return TExpected{t, 1e-4, 0, ""}; }},
        {"HPS", [&](double P) { return Call(KX_GAS_LK_HPS_, P, P > 0 ? s(P) : 0, ch4); },
         [&](double) { return TExpected{hLow, 1e-3, 0, ""}; }},
    };
    for (const TRow& row : rows) {
        for (const double P : TinyPressures()) {
            SCOPED_TRACE(row.Function + " at " + std::to_string(P) + " bar(a), " + std::to_string(std::log10(P)));
            const TExpected e = P > 0 ? row.Expected(P) : Refusal(4, PressureRefusal(row.Function));
            const TAnswer a = row.Answer(P);
            const double tolerance = e.Tolerance * (1 + 1e12 * 0.2 * P);
            EXPECT_EQ(a.Code, e.Code);
            EXPECT_EQ(a.Message, e.Message);
            EXPECT_NEAR(a.Value, e.Value, tolerance);
        }
    }
}

}  // namespace
