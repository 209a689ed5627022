// The exports against the method evaluated apart from the library
// (LeeKeslerByHand.h): the pseudo-critical constants of mixtures as the
// double sums of the quadratic mixing rules, and Z, h and s from them.
#include "GasLkTestSupport.h"
#include "LeeKeslerByHand.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using namespace kx::test;
namespace lk = kx::test::lk;

const lk::TMixture NaturalGas6 = {{lk::CH4, 85}, {lk::C2H6, 6}, {lk::C3H8, 2},
                                  {lk::C4H10, 1}, {lk::N2, 4},   {lk::CO2, 2}};
const lk::TMixture MethaneHydrogen = {{lk::CH4, 70}, {lk::H2, 30}};
const lk::TMixture CarbonDioxideNitrogen = {{lk::CO2, 40}, {lk::N2, 35}, {lk::C2H6, 25}};

// Relative to the size of the value, and absolute below 1.
void ExpectClose(double actual, double expected, double tolerance, const std::string& where)
{
    EXPECT_NEAR(actual, expected, tolerance * std::fmax(1.0, std::fabs(expected))) << where;
}

TEST(GasLkByHand, PseudoCriticalConstantsAreTheDoubleSums)
{
    // Pure methane and nitrogen give their own constants; each mixture's Tc
    // lies 2 to 7 K below sum_i x_i Vc_i Tc_i / Vc_m.
    const lk::TMixture mixtures[] = {NaturalGas6, MethaneHydrogen, CarbonDioxideNitrogen,
                                     {{lk::CH4, 100}}, {{lk::N2, 40}}};
    for (const auto& mix : mixtures) {
        const lk::TPseudoCritical m = lk::ByDoubleSum(mix);
        const TComposition c = lk::Composition(mix);
        const TAnswer tc = Call(KX_GAS_LK_Tc_, c), pc = Call(KX_GAS_LK_Pc_, c);
        EXPECT_EQ(tc.Code + pc.Code, 0) << tc.Message << pc.Message;
        EXPECT_NEAR(tc.Value + 273.15, m.Tc, 1e-12 * m.Tc);
        EXPECT_NEAR(pc.Value, m.Pc, 1e-12 * m.Pc);
    }
}

TEST(GasLkByHand, MixturePropertiesFollowTheDoubleSums)
{
    struct Case { const char* name; const lk::TMixture& mix; double P, t; };
    const lk::TMixture methane = {{lk::CH4, 100}};
    const Case cases[] = {{"natural gas", NaturalGas6, 100, -50},
                          {"natural gas", NaturalGas6, 50, 20},
                          {"natural gas", NaturalGas6, 1.01325, 0},
                          {"CH4 + H2", MethaneHydrogen, 200, -50},
                          {"CH4 + H2", MethaneHydrogen, 200, 25},
                          {"CO2 + N2 + C2H6", CarbonDioxideNitrogen, 80, 60},
                          {"CH4", methane, 50, 20},
                          {"CH4", methane, 200, -50}};
    for (const auto& c : cases) {
        const lk::TState expected = lk::Evaluate(c.mix, c.t, c.P);
        const TComposition comp = lk::Composition(c.mix);
        const std::string where = std::string(c.name) + " at " + std::to_string(c.P) + " bar, " + std::to_string(c.t);
        const TAnswer z = Call(KX_GAS_LK_ZPT_, c.P, c.t, comp);
        const TAnswer h = Call(KX_GAS_LK_HPT_, c.P, c.t, comp);
        const TAnswer s = Call(KX_GAS_LK_SPT_, c.P, c.t, comp);
        ASSERT_EQ(z.Code + h.Code + s.Code, 0) << where << z.Message << h.Message << s.Message;
        ExpectClose(z.Value, expected.Z, 1e-9, where + " Z");
        ExpectClose(h.Value, expected.h, 1e-9, where + " h");
        ExpectClose(s.Value, expected.s, 1e-9, where + " s");
    }
}

// n-Nonane to n-dodecane: at the reference state 0.01 degC and 0.006112 bar
// the reference fluid is liquid and the simple fluid gas, and the
// interpolated Z is negative.  The departures there only fix the zero of h
// and s, and every state of these gases with a positive Z has both.
TEST(GasLkByHand, HeavyAlkanesHaveEnthalpyAndEntropy)
{
    // h at 1 bar(a) and 300 degC by the method's formula: 1053.79 kJ/kg for
    // n-nonane, 1069.59 kJ/kg for n-decane.
    struct Case { const lk::TComponentData& comp; double P, t, hFigure; };
    const Case cases[] = {{lk::C9H20, 1, 300, 1053.79}, {lk::C10H22, 1, 300, 1069.59},
                          {lk::C11H24, 1, 300, 0},      {lk::C12H26, 1, 300, 0},
                          {lk::C10H22, 0.2, 150, 0},    {lk::C12H26, 5, 500, 0}};
    for (const auto& c : cases) {
        const lk::TMixture mix = {{c.comp, 100}};
        const TComposition comp = lk::Composition(mix);
        const std::string where = std::string(kx::gas_lk::CompNames[c.comp.Index]) + " at " + std::to_string(c.P)
                                + " bar, " + std::to_string(c.t);
        const lk::TState expected = lk::Evaluate(mix, c.t, c.P);
        const TAnswer h = Call(KX_GAS_LK_HPT_, c.P, c.t, comp);
        const TAnswer s = Call(KX_GAS_LK_SPT_, c.P, c.t, comp);
        ASSERT_EQ(h.Code + s.Code, 0) << where << h.Message << s.Message;
        ExpectClose(h.Value, expected.h, 1e-9, where + " h");
        ExpectClose(s.Value, expected.s, 1e-9, where + " s");
        if (c.hFigure != 0) {
            EXPECT_NEAR(h.Value, c.hFigure, 0.005) << where;
        }

        // The inversions find the state again (tolerances as in the round
        // trips of the light gases).
        const TAnswer th = Call(KX_GAS_LK_TPH_, c.P, h.Value, comp);
        const TAnswer ts = Call(KX_GAS_LK_TPS_, c.P, s.Value, comp);
        const TAnswer hs = Call(KX_GAS_LK_HPS_, c.P, s.Value, comp);
        ASSERT_EQ(th.Code + ts.Code + hs.Code, 0) << where << th.Message << ts.Message << hs.Message;
        EXPECT_NEAR(th.Value, c.t, 1e-4) << where;
        EXPECT_NEAR(ts.Value, c.t, 1e-3) << where;
        EXPECT_NEAR(hs.Value, h.Value, 5e-3) << where;
    }
}

// States where the two fluids' own starts put one on its liquid and one on
// its gas root, and the interpolation, with omega above the reference
// fluid's, runs to a Z that is not positive: the mixture's own vapour
// pressure (Lee and Kesler's ln Pr,sat = f0 + omega f1) lies below the
// pressure, and with both fluids on their liquid roots the method gives a
// liquid.  n-Nonane at 1 bar(a) and 20 degC has both fluids liquid by their
// own estimates already (Z = 0.0073).
TEST(GasLkByHand, HeavyAndPolarLiquidsTakeBothFluidsLiquid)
{
    const lk::TComponentData CH4 = lk::CH4;
    struct Case { lk::TMixture mix; double P, t; bool mixedBranches; };
    const Case cases[] = {{{{lk::CH3OH, 100}}, 1, 20, true},
                          {{{lk::C2H5OH, 100}}, 1, 20, true},
                          {{{CH4, 5}, {lk::C12H26, 85}, {lk::C2H5OH, 10}}, 0.01, 20, true},
                          {{{lk::C10H22, 100}}, 0.006112, 0.01, true},  // the reference state
                          {{{lk::C9H20, 100}}, 1, 20, false}};
    for (const auto& c : cases) {
        const lk::TPseudoCritical m = lk::ByDoubleSum(c.mix);
        const std::string where = std::to_string(c.mix.front().first.Index) + " at " + std::to_string(c.P) + " bar";
        EXPECT_EQ(lk::MixtureDepartures(m, c.t, c.P).Z <= 0, c.mixedBranches) << where;
        const lk::TDepartures liquid = lk::LiquidDepartures(m, c.t, c.P);
        const TComposition comp = lk::Composition(c.mix);
        const TAnswer z = Call(KX_GAS_LK_ZPT_, c.P, c.t, comp);
        ASSERT_EQ(z.Code, 0) << where << z.Message;
        EXPECT_GT(liquid.Z, 0) << where;
        EXPECT_LT(liquid.Z, 0.01) << where;
        EXPECT_NEAR(z.Value, liquid.Z, 1e-9 * liquid.Z) << where;
        if (!c.mixedBranches) {
            EXPECT_NEAR(z.Value, 0.0073, 0.00005) << where;
        }
    }
}

// h and s of n-decane's reference state, a liquid by the method: the
// ideal-gas parts are 0 there, and the departures count from the constant
// of the composition, the interpolation of the fluids' own roots.
TEST(GasLkByHand, HeavyAlkaneReferenceStateIsALiquid)
{
    const lk::TMixture mix = {{lk::C10H22, 100}};
    const lk::TPseudoCritical m = lk::ByDoubleSum(mix);
    const lk::TDepartures liquid = lk::LiquidDepartures(m, 0.01, 0.006112);
    const lk::TDepartures constant = lk::MixtureDepartures(m, 0.01, 0.006112);
    const double R = 8.31451 / m.M;
    const TComposition decane = lk::Composition(mix);
    const TAnswer h = Call(KX_GAS_LK_HPT_, 0.006112, 0.01, decane);
    const TAnswer s = Call(KX_GAS_LK_SPT_, 0.006112, 0.01, decane);
    ASSERT_EQ(h.Code + s.Code, 0) << h.Message << s.Message;
    ExpectClose(h.Value, -R * m.Tc * (liquid.dH - constant.dH), 1e-9, "h");
    ExpectClose(s.Value, -R * (liquid.dS - constant.dS), 1e-9, "s");
}

}  // namespace
