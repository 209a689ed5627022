// The density from pressure and temperature is the root on the gas branch of
// the isotherm to well within 1e-9 of it at every pressure: at the lowest
// pressures, where the ideal gas already meets the pressure within 1e-6
// bar; in the flat pocket of carbon-dioxide-rich heavy gas near 70 bar and
// -23 °C (rho dP/drho / P below 0.5); and in cold dense rich gas, where
// rho dP/drho / P lies between 2 and 4.9 and the substitution's passes swing
// around the root.  The inverse functions then answer
// the exact enthalpy and entropy of every such state.  Values against NIST's
// AGA8 DETAIL code, and against the root found here by a scan of the
// isotherm and bisection.
#include "NgIso1Calls.h"

#include "KX_NG_ISO1_Equation.h"
#include "KX_NG_ISO1_Properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kx::ng::test {
namespace {

constexpr double R = NG_ISO1_GasConstant;
constexpr std::size_t nC4 = 3, iC4 = 4, nC5 = 5, iC5 = 6, nC6 = 8, nC7 = 13, nC8 = 14;

// Gases at the edges of the composition limits (mole per cent).
TKX_NG_ISO1_Comp CarbonDioxideMax()
{
    return Gas({{cMethane, 71.2}, {cCarbonDioxide, 20.0}, {cEthane, 6.0}, {cPropane, 1.5}, {iC4, 0.3}, {nC4, 0.5},
                {iC5, 0.1}, {nC5, 0.2}, {nC6, 0.1}, {cNitrogen, 0.1}});
}

TKX_NG_ISO1_Comp EthanePropaneCarbonDioxide()
{
    return Gas({{cMethane, 70.0}, {cCarbonDioxide, 14.3}, {cEthane, 10.0}, {cPropane, 3.5}, {iC4, 0.75}, {nC4, 0.75},
                {iC5, 0.25}, {nC5, 0.25}, {nC6, 0.1}, {nC7, 0.05}, {nC8, 0.05}});
}

TKX_NG_ISO1_Comp PropaneMax()
{
    return Gas({{cMethane, 85.5}, {cEthane, 8.0}, {cPropane, 3.5}, {iC4, 0.7}, {nC4, 0.8}, {iC5, 0.25}, {nC5, 0.25},
                {nC6, 0.1}, {nC7, 0.05}, {nC8, 0.05}, {cNitrogen, 0.4}, {cCarbonDioxide, 0.4}});
}

TKX_NG_ISO1_Comp RichLng()
{
    return Gas({{cMethane, 86.0}, {cEthane, 9.8}, {cPropane, 3.4}, {iC4, 0.3}, {nC4, 0.3}, {cNitrogen, 0.2}});
}

// One gas at one temperature, with the equation's own root of p(rho) = P.
class TGasState {
public:
    TGasState(const TKX_NG_ISO1_Comp& Comp, double t) : mix_(Lumped(Comp)), T_(t + 273.15), iso_(mix_, 1.0 / T_) {}

    // The lowest reduced density at which the pressure reaches P: the first
    // point of a scan from zero density in steps of 5e-3 at which it does,
    // then bisection down to adjacent doubles.  The isotherms of these gases
    // rise all the way.
    double Root(double P) const
    {
        constexpr double Step = 5e-3;
        double lo = 0.0, hi = Step;
        while (Pressure(hi) < P) {
            lo = hi;
            hi += Step;
        }
        for (double mid = 0.5 * (lo + hi); mid > lo && mid < hi; mid = 0.5 * (lo + hi)) (Pressure(mid) < P ? lo : hi) = mid;
        return hi;
    }
    double Density(double P) const { return Root(P) / mix_.K3() * mix_.MolarMass(); }
    // Enthalpy (kJ/kg) and entropy (kJ/(kg K)) at the root.
    double Enthalpy(double P) const
    {
        const TNG_ISO1_Derivatives d = iso_.Evaluate(Root(P));
        return R * T_ * (d.TauAlphaT + d.Z) / mix_.MolarMass();
    }
    double Entropy(double P) const
    {
        const TNG_ISO1_Derivatives d = iso_.Evaluate(Root(P));
        return R * (d.TauAlphaT - d.Alpha) / mix_.MolarMass();
    }

private:
    static TKX_NG_ISO1L_Comp Lumped(const TKX_NG_ISO1_Comp& Comp)
    {
        TKX_NG_ISO1L_Comp comp21;
        std::string msg;
        std::int32_t code = 0;
        Convert_ISO1_to_ISO1L(Comp, comp21, msg, code);
        return comp21;
    }
    double Pressure(double Rhor) const { return Rhor / mix_.K3() * R * iso_.Z(Rhor) * T_ / 100.0; }

    TNG_ISO1_Mixture mix_;
    double T_;
    TNG_ISO1_Isotherm iso_;
};

// Calls Check(comp, state, t, P) for the four gases at every temperature
// and pressure given, each under a trace of the state.
template <std::size_t NT, std::size_t NP, class F>
void ForEachState(const double (&Temperatures)[NT], const double (&Pressures)[NP], F Check)
{
    for (const TKX_NG_ISO1_Comp& comp : {CarbonDioxideMax(), EthanePropaneCarbonDioxide(), PropaneMax(), RichLng()}) {
        for (const double t : Temperatures) {
            const TGasState state(comp, t);
            for (const double P : Pressures) {
                SCOPED_TRACE(::testing::Message() << "gas with " << comp[cCarbonDioxide] << " % carbon dioxide, "
                                                  << comp[cPropane] << " % propane at " << P << " bar, " << t);
                Check(comp, state, t, P);
            }
        }
    }
}

// Two states against NIST's AGA8 DETAIL densities: the low
// pressure to half a unit of the last quoted digit, the pocket to 1e-9.
TEST(IsoDensityRoot, DensitiesOfNistsAga8Detail)
{
    struct Case {
        TKX_NG_ISO1_Comp Comp;
        double P, T, Density, Tolerance;  // bar(a), °C, kg/m3, kg/m3
    };
    const Case cases[] = {
        {CarbonDioxideMax(), 0.014, -23.15, 0.0158193098, 5e-11},
        {EthanePropaneCarbonDioxide(), 70.0, -23.15, 161.810634599, 1e-9 * 161.810634599},
    };
    for (const Case& c : cases) {
        const TCallResult d = Call(KX_NG_ISO1_DPT_, c.P, c.T, c.Comp);
        ASSERT_EQ(d.Code, 0) << d.Message;
        EXPECT_NEAR(d.Value, c.Density, c.Tolerance) << c.P << " bar, " << c.T;
    }
}

// Every density of the three regions, for the four gases, within 1e-10 of
// the root (the substitution's stop at 1e-6 bar left up to 3.5e-5 at the
// lowest pressures, 2.2e-8 in the pocket and 8e-10 in the dense band).  The
// dense band runs from X = 2 (about 130 to 190 bar at the cold end) to the
// largest X of the range; between them, at 85 to 120 bar, the cold gases
// pass their critical region, where the isotherm turns its curvature next
// to the root.
TEST(IsoDensityRoot, EveryDensityIsTheGasBranchRoot)
{
    const double pressures[] = {0.01,  0.014, 0.02,  0.03,  60.0,  64.0,  68.0,  70.0,  72.0,  74.0,
                                85.0,  90.0,  95.0,  100.0, 105.0, 110.0, 120.0, 128.7, 150.0, 163.8,
                                190.0, 210.0, 230.0, 250.0, 260.0, 270.0, 273.5, 280.0, 290.0, 300.0};
    const double temperatures[] = {-23.15, -22.65, -21.15, -20.0, -10.0, 0.0, 25.0};
    ForEachState(temperatures, pressures, [](const TKX_NG_ISO1_Comp& comp, const TGasState& state, double t, double P) {
        const TCallResult d = Call(KX_NG_ISO1_DPT_, P, t, comp);
        ASSERT_EQ(d.Code, 0) << d.Message;
        const double root = state.Density(P);
        EXPECT_NEAR(d.Value, root, 1e-10 * root);
    });
}

// TPH, TPS and HPS answer the exact enthalpy and entropy of a state, range
// ends included: the result's own exact value lies within the search's
// tolerance of the input (1e-5 kJ/kg, 1e-6 kJ/(kg K)), and h(P, s) is the
// enthalpy there within T ds.
TEST(IsoDensityRoot, InversesAnswerTheExactValues)
{
    const double pressures[] = {0.01, 0.014, 0.03, 70.0, 273.5, 300.0};
    const double temperatures[] = {-23.15, -21.15, 25.0, 76.85};
    ForEachState(temperatures, pressures, [](const TKX_NG_ISO1_Comp& comp, const TGasState& state, double t, double P) {
        const double h = state.Enthalpy(P), s = state.Entropy(P);
        const TCallResult tph = Call(KX_NG_ISO1_TPH_, P, h, comp);
        const TCallResult tps = Call(KX_NG_ISO1_TPS_, P, s, comp);
        const TCallResult hps = Call(KX_NG_ISO1_HPS_, P, s, comp);
        ASSERT_EQ(tph.Code, 0) << tph.Message;
        ASSERT_EQ(tps.Code, 0) << tps.Message;
        ASSERT_EQ(hps.Code, 0) << hps.Message;
        EXPECT_LT(std::fabs(TGasState(comp, tph.Value).Enthalpy(P) - h), 1e-5);
        EXPECT_LT(std::fabs(TGasState(comp, tps.Value).Entropy(P) - s), 1e-6);
        EXPECT_NEAR(hps.Value, h, (t + 273.15) * 1e-6);
    });
}

// NIST's entropy of the carbon-dioxide-rich gas at 0.01 bar and -23.15 °C,
// the cold end of the range, answers that end.
TEST(IsoDensityRoot, InversesAnswerNistsEntropyAtTheColdEnd)
{
    constexpr double P = 0.01, S = 1.66422451797;  // bar(a), kJ/(kg K)
    const TKX_NG_ISO1_Comp comp = CarbonDioxideMax();
    const TCallResult tps = Call(KX_NG_ISO1_TPS_, P, S, comp);
    ASSERT_EQ(tps.Code, 0) << tps.Message;
    EXPECT_LT(std::fabs(TGasState(comp, tps.Value).Entropy(P) - S), 1e-6);
    const TCallResult hps = Call(KX_NG_ISO1_HPS_, P, S, comp);
    ASSERT_EQ(hps.Code, 0) << hps.Message;
    EXPECT_NEAR(hps.Value, TGasState(comp, -23.15).Enthalpy(P), 250.0 * 1e-6);
}

}  // namespace
}  // namespace kx::ng::test
