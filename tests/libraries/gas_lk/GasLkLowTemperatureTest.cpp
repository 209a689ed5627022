// Heavy and polar components at low reduced temperature, where each fluid's
// own root can be missing or the two can lie on different branches: every
// state answers or names its cause, and the inversions find every value
// the forward functions give.
#include "GasLkTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace kx::test;

enum : int {
    C8H18 = 15, C9H20 = 16, C11H24 = 18, C12H26 = 19, C14H30 = 21, CH3OH = 39, C2H5OH = 40, NO = 48, NO2 = 49
};

// The search tolerances of TPH (enthalpy) and TPS (entropy).
constexpr double HTolerance = 1e-5, STolerance = 1e-6;

struct TRoundTrip {
    bool Failed;
    std::string What;
};

// TPH of HPT's value and TPS and HPS of SPT's at (P, t): each answers a
// temperature whose value lies within the search tolerance of the one asked
// for (another branch's temperature is allowed where the isobar jumps).
TRoundTrip RoundTrip(double P, double t, const TComposition& comp)
{
    const std::string where = std::to_string(P) + " bar, " + std::to_string(t) + " degC: ";
    const TAnswer h = Call(KX_GAS_LK_HPT_, P, t, comp);
    const TAnswer s = Call(KX_GAS_LK_SPT_, P, t, comp);
    if (h.Code != 0 || s.Code != 0) return {false, ""};  // no value to invert
    const TAnswer th = Call(KX_GAS_LK_TPH_, P, h.Value, comp);
    const TAnswer ts = Call(KX_GAS_LK_TPS_, P, s.Value, comp);
    const TAnswer hs = Call(KX_GAS_LK_HPS_, P, s.Value, comp);
    if (th.Code != 0 || ts.Code != 0 || hs.Code != 0)
        return {true, where + th.Message + " " + ts.Message + " " + hs.Message};
    const double hBack = Call(KX_GAS_LK_HPT_, P, th.Value, comp).Value;
    const double sBack = Call(KX_GAS_LK_SPT_, P, ts.Value, comp).Value;
    if (!(std::fabs(hBack - h.Value) <= HTolerance) || !(std::fabs(sBack - s.Value) <= STolerance))
        return {true, where + "h " + std::to_string(hBack - h.Value) + ", s " + std::to_string(sBack - s.Value)};
    if (!(std::fabs(hs.Value - Call(KX_GAS_LK_HPT_, P, ts.Value, comp).Value) <= 1e-9 * std::fabs(hs.Value) + 1e-9))
        return {true, where + "HPS is not HPT at TPS"};
    return {false, ""};
}

// Hot gases at tiny pressures: the isobar's coldest temperatures lie where
// the fluids' own roots give no state, and the inversions once stopped
// there.  Here the gas lies on one branch, so the temperature comes back.
TEST(GasLkLowTemperature, HotDiluteGasesInvertAgain)
{
    for (const int c : {int{C8H18}, int{C9H20}, int{C10H22}, int{C11H24}, int{C12H26}, int{CH3OH}})
        for (double t : {150.0, 300.0, 409.45})
            for (double P : {1e-7, 1e-6, 1e-5}) {
                const TComposition comp = Gas({{c, 100}});
                const std::string where = std::to_string(c) + " at " + std::to_string(P) + " bar, " + std::to_string(t);
                const TRoundTrip r = RoundTrip(P, t, comp);
                EXPECT_FALSE(r.Failed) << where << " " << r.What;
                const double h = Call(KX_GAS_LK_HPT_, P, t, comp).Value;
                const double s = Call(KX_GAS_LK_SPT_, P, t, comp).Value;
                EXPECT_NEAR(Call(KX_GAS_LK_TPH_, P, h, comp).Value, t, 1e-3) << where;
                EXPECT_NEAR(Call(KX_GAS_LK_TPS_, P, s, comp).Value, t, 1e-3) << where;
            }
}

// Over 0.3 to 1.2 Tc and 1e-10 bar(a) to 20 Pc: no state answers "Unknown
// Error.", a refusal names its cause, and every value of HPT and SPT comes
// back through TPH, TPS and HPS.
TEST(GasLkLowTemperature, EveryStateAnswersOrNamesItsCause)
{
    const TComposition comps[] = {Gas({{C8H18, 100}}),  Gas({{C14H30, 100}}),         Gas({{CH3OH, 100}}),
                                  Gas({{C2H5OH, 100}}), Gas({{NO, 100}}),             Gas({{NO2, 100}}),
                                  Gas({{CH3OH, 70}, {H2O, 30}}), Gas({{C2H5OH, 50}, {C12H26, 50}})};
    int answered = 0;
    for (const TComposition& comp : comps) {
        const double Tc = Call(KX_GAS_LK_Tc_, comp).Value + 273.15;
        const double Pc = Call(KX_GAS_LK_Pc_, comp).Value;
        for (double Tr = 0.3; Tr < 1.25; Tr += 0.09)
            for (double P = 1e-10; P <= 20 * Pc; P *= 31.6227766) {
                const double t = Tr * Tc - 273.15 + 1e-9;
                for (TPTExport f : {KX_GAS_LK_ZPT_, KX_GAS_LK_HPT_, KX_GAS_LK_SPT_, KX_GAS_LK_CpPT_, KX_GAS_LK_KPT_}) {
                    const TAnswer a = Call(f, P, t, comp);
                    EXPECT_EQ(a.Message.find("Unknown"), std::string::npos)
                        << a.Message << " at " << P << " bar, " << t;
                    answered += a.Code == 0;
                }
                const TRoundTrip r = RoundTrip(P, t, comp);
                EXPECT_FALSE(r.Failed) << r.What;
            }
    }
    EXPECT_GT(answered, 0);
}

}  // namespace
