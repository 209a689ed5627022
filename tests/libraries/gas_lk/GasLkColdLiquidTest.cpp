// Cold liquid-like states: the slope of Z with pressure from the two
// fluids' isotherms, the isentropic exponent where a difference of Z over a
// step of pressure does not resolve a stiff liquid's compressibility, and
// the refusals whose cause is the method's own interpolation.
#include "GasLkTestSupport.h"
#include "LeeKeslerByHand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace kx::test;
using namespace kx::gas_lk;
namespace lk = kx::test::lk;

// A state of a pure component at a reduced temperature, as (t, P).
struct TPure {
    const lk::TComponentData& Comp;
    double Tr, P;  // P in bar(a)
};

// t = Tr Tc - 273.15 with the library's Tc, as a caller would form it.
double Celsius(const TPure& s)
{
    return s.Tr * (Call(KX_GAS_LK_Tc_, lk::Composition({{s.Comp, 100}})).Value + 273.15) - 273.15;
}

std::string Where(const TPure& s)
{
    return std::string(CompNames[s.Comp.Index]) + " at " + std::to_string(s.Tr) + " Tc, " + std::to_string(s.P) + " bar";
}

// (dZ/dP)_T from the fluids' derivatives against a central difference of Z
// over 1e-5 P: its truncation error and the rounding of Z over the step
// (Z is solved to some ulps) stay below 1e-9 of the slope in a liquid and
// 1e-8 in a gas, where P dZ/dP is 1e-3 of Z.
TEST(GasLkColdLiquid, SlopeOfZFromTheIsothermsIsTheCentralDifference)
{
    const TPure states[] = {
        {lk::CH4, 1.5, 50},         // dense gas
        {lk::C10H22, 0.9, 0.1},     // gas below its vapour pressure
        {lk::C10H22, 0.5, 10},      // liquid on the fluids' own roots
        {lk::H2S, 0.33, 10},        // stiff cold liquid
        {lk::NO2, 0.8, 30},         // liquid, omega far beyond the reference fluid's
        {lk::C10H22, 0.65, 1},      // liquid on the common branch of the two fluids
        {lk::C12H26, 0.3, 3e-8},    // the same at 1e-9 Pc
    };
    for (const TPure& s : states) {
        const TLKMixture m = LK_Mixture(lk::Composition({{s.Comp, 100}}));
        const double t = Celsius(s), h = 1e-5 * s.P;
        const double central = (LK_Compressibility(m, t, s.P + h) - LK_Compressibility(m, t, s.P - h)) / (2 * h);
        EXPECT_NEAR(LK_AnalyticDZDP(m, t, s.P), central, 1e-8 * std::fabs(central)) << Where(s);
    }
    const TLKMixture gas = LK_Mixture(NaturalGas());
    const double central = (LK_Compressibility(gas, 20, 50.0005) - LK_Compressibility(gas, 20, 49.9995)) / 1e-3;
    EXPECT_NEAR(LK_AnalyticDZDP(gas, 20, 50), central, 1e-8 * std::fabs(central)) << "natural gas";
}

// Liquids at 1e-9 Pc, where Z - P dZ/dP is 1e-12 of Z: at these two states
// the difference over 0.01 % of P gives an exponent that is not positive,
// and the exponent from the isotherms is the one of LeeKeslerByHand.h,
// whose slopes are central differences of each fluid's equation of state
// (good to 1e-9 there).
TEST(GasLkColdLiquid, ExponentOfAStiffLiquidIsTheOneByHand)
{
    const TPure states[] = {{lk::C12H26, 0.3, 1.7782794100389228e-08}, {lk::NO2, 0.3, 1e-7}};
    for (const TPure& s : states) {
        const lk::TMixture mix = {{s.Comp, 100}};
        const double t = Celsius(s);
        const lk::TLiquidState byHand = lk::LiquidState(mix, t, s.P);
        const TAnswer z = Call(KX_GAS_LK_ZPT_, s.P, t, lk::Composition(mix));
        const TAnswer k = Call(KX_GAS_LK_KPT_, s.P, t, lk::Composition(mix));
        ASSERT_EQ(z.Code + k.Code, 0) << Where(s) << " " << z.Message << k.Message;
        EXPECT_NEAR(z.Value, byHand.Z, 1e-9 * byHand.Z) << Where(s);  // the liquid root
        EXPECT_NEAR(k.Value, byHand.Kappa(), 1e-7 * byHand.Kappa()) << Where(s);
    }
}

// A gas state a little below the pressure at which the simple fluid's
// start turns liquid-like: the difference over 0.01 % of P spans that jump
// (it gave 0.00028 here), while the state, both fluids on their gas roots,
// has the exponent of its own isotherm, by hand to 1e-6.
TEST(GasLkColdLiquid, ExponentNextToAFluidsJumpIsTheStatesOwn)
{
    const double Tr = 0.84;
    const lk::TMixture mix = {{lk::H2S, 100}};
    const TComposition comp = lk::Composition(mix);
    const double pc = Call(KX_GAS_LK_Pc_, comp).Value;
    const double P = pc * LK_SaturationEstimate(SimpleFluid, Tr) * (1 - 3e-5);
    ASSERT_LT(P / pc, LK_SaturationEstimate(ReferenceFluid, Tr));  // both fluids start as gas
    const double t = Celsius({lk::H2S, Tr, P});
    const lk::TLiquidState byHand = lk::StateOnBranch(mix, t, P, false);
    const TAnswer k = Call(KX_GAS_LK_KPT_, P, t, comp);
    ASSERT_EQ(k.Code, 0) << k.Message;
    EXPECT_NEAR(k.Value, byHand.Kappa(), 1e-6 * byHand.Kappa());
    EXPECT_GT(k.Value, 1.2);
}

// NO2 (omega 0.86, so the reference fluid's departures count 2.16 times and
// the simple fluid's -1.16 times): the two fluids' liquids are each stiff,
// but the interpolated volume rises with pressure.  The exports' own
// volumes show it, apart from any derivative in the library.
TEST(GasLkColdLiquid, VolumeRisingWithPressureIsRefusedByName)
{
    const TPure states[] = {{lk::NO2, 0.6, 5}, {lk::NO2, 0.8, 30}};
    for (const TPure& s : states) {
        const lk::TMixture mix = {{s.Comp, 100}};
        const TComposition comp = lk::Composition(mix);
        const double t = Celsius(s);
        EXPECT_LT(lk::LiquidState(mix, t, s.P).ZMinusPdZdP, 0) << Where(s);
        const TAnswer below = Call(KX_GAS_LK_VPT_, 0.999 * s.P, t, comp);
        const TAnswer above = Call(KX_GAS_LK_VPT_, 1.001 * s.P, t, comp);
        ASSERT_EQ(below.Code + above.Code, 0) << Where(s);
        EXPECT_GT(above.Value, below.Value) << Where(s);
        const TAnswer k = Call(KX_GAS_LK_KPT_, s.P, t, comp);
        EXPECT_EQ(k.Code, 1) << Where(s);
        EXPECT_EQ(k.Message, "KX_GAS_LK_KPT; No state of the Lee-Kesler equation here: the isothermal "
                             "compressibility is not positive.") << Where(s);
    }
}

// Light components at 0.30 to 0.41 Tc: the simple fluid's heat-capacity
// departure of the cold liquid outweighs cv0, so that the method's cv,
// cp less the interpolated (cp - cv) of each fluid's isotherm and isochore
// by hand, is below 0.
TEST(GasLkColdLiquid, IsochoricHeatCapacityBelowZeroIsRefusedByName)
{
    const TPure states[] = {{lk::H2S, 0.33, 10}, {lk::C3H6, 0.32, 1}};
    for (const TPure& s : states) {
        const lk::TMixture mix = {{s.Comp, 100}};
        const double t = Celsius(s);
        EXPECT_LT(lk::LiquidState(mix, t, s.P).cv, -0.1) << Where(s);  // kJ/(kg K)
        for (TPTExport f : {KX_GAS_LK_CvPT_, KX_GAS_LK_KPT_}) {
            const TAnswer a = Call(f, s.P, t, lk::Composition(mix));
            EXPECT_EQ(a.Code, 1) << Where(s);
            EXPECT_NE(a.Message.find("No state of the Lee-Kesler equation here: the isochoric heat capacity is not "
                                     "positive."),
                      std::string::npos)
                << Where(s) << " " << a.Message;
        }
    }
}

}  // namespace
