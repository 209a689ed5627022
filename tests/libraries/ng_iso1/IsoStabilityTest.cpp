// Far outside its composition range the gas-phase equation has densities
// at which cp, cv or dP/drho is not positive: no state of a gas.  No
// property function returns a value there (each reports code 1 with the
// stability text, as the Helmholtz libraries do), and the inversions return
// no state that lies there.
#include "NgIso1Calls.h"

#include "KX_NG_ISO1_Equation.h"
#include "KX_NG_ISO1_Properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace kx::ng::test {
namespace {

constexpr TPTFunction PTFunctions[] = {KX_NG_ISO1_ZPT_,  KX_NG_ISO1_DPT_,  KX_NG_ISO1_VPT_, KX_NG_ISO1_HPT_,
                                       KX_NG_ISO1_SPT_,  KX_NG_ISO1_CpPT_, KX_NG_ISO1_CvPT_, KX_NG_ISO1_KPT_,
                                       KX_NG_ISO1_WPT_, KX_NG_ISO1_JTCPT_};

struct TState {
    bool Found;  // the density search found a root
    double DPDRho, Cv, Cp;  // reduced dP/drho, cv/R and cp/R
};

// The state at the root of the density search, by the equation itself.
TState StateOf(const TKX_NG_ISO1_Comp& comp, double P, double T)
{
    TKX_NG_ISO1L_Comp comp21;
    std::string msg;
    std::int32_t code = 0;
    Convert_ISO1_to_ISO1L(comp, comp21, msg, code);
    const TNG_ISO1_Mixture mix(comp21);
    const TNG_ISO1_Isotherm isotherm(mix, 1.0 / (T + 273.15));
    const double rhor = isotherm.SolveDensity(P, msg, code);
    if (code != 0) return {false, 0.0, 0.0, 0.0};
    const TNG_ISO1_Derivatives d = isotherm.Evaluate(rhor);
    return {true, d.DPDRho, -d.Tau2AlphaTT, d.DPDT * d.DPDT / d.DPDRho - d.Tau2AlphaTT};
}

bool Stable(const TState& s) { return s.Found && s.DPDRho > 0.0 && s.Cv > 0.0 && s.Cp > 0.0; }

// Every property function succeeds exactly where the state is stable, and
// fails with code 1 elsewhere (where a root was found).
void ExpectValuesOnlyForStableStates(const TKX_NG_ISO1_Comp& comp, double P, double T)
{
    const TState state = StateOf(comp, P, T);
    for (const TPTFunction f : PTFunctions) {
        const TCallResult r = Call(f, P, T, comp);
        if (Stable(state)) {
            EXPECT_EQ(r.Code, 0) << r.Message << " at " << P << " bar(a), " << T;
        } else {
            EXPECT_NE(r.Code, 0) << "value " << r.Value << " at " << P << " bar(a), " << T << ": dP/drho "
                                 << state.DPDRho << ", cv/R " << state.Cv << ", cp/R " << state.Cp;
            EXPECT_EQ(r.Value, 0.0);
            if (state.Found) {
                EXPECT_EQ(r.Code, 1);
                EXPECT_TRUE(r.Message.ends_with("PT; No stable state (cv or dP/dD not above zero).")) << r.Message;
            }
        }
    }
}

// Rich gases far outside the composition limits whose gas-branch density
// has cv < 0 by the equation, as NIST's AGA8 DETAIL code flags such states:
// every function of pressure and temperature refuses them under its own
// name with the stability text.
TEST(IsoStability, RichGasWithNegativeCvGetsTheStabilityText)
{
    struct Case {
        TKX_NG_ISO1_Comp Comp;
        double P, T;  // bar(a), °C
    };
    // CH4 68.8, N2 1.9, C2H6 17.1, C3H8 5.1, butanes 5.9, C6H14 0.92 and
    // heavier traces.
    const TKX_NG_ISO1_Comp rich = Gas({{cMethane, 68.807256}, {cNitrogen, 1.901215}, {cEthane, 17.069426},
                                       {cPropane, 5.137996}, {4, 1.222822}, {3, 4.720185}, {6, 0.041993},
                                       {5, 0.058965}, {8, 0.922722}, {13, 0.100427}, {14, 0.005965},
                                       {15, 0.010527}, {16, 0.000501}});
    const Case cases[] = {{rich, 243.1626, -23.15}, {rich, 300.0, -23.15}, {rich, 200.0, -23.15}};
    const std::pair<TPTFunction, const char*> functions[] = {
        {KX_NG_ISO1_ZPT_, "ZPT"},   {KX_NG_ISO1_DPT_, "DPT"},   {KX_NG_ISO1_VPT_, "VPT"}, {KX_NG_ISO1_HPT_, "HPT"},
        {KX_NG_ISO1_SPT_, "SPT"},   {KX_NG_ISO1_CpPT_, "CpPT"}, {KX_NG_ISO1_CvPT_, "CvPT"}, {KX_NG_ISO1_KPT_, "KPT"},
        {KX_NG_ISO1_WPT_, "WPT"},   {KX_NG_ISO1_JTCPT_, "JTCPT"}};
    for (const Case& c : cases) {
        const TState s = StateOf(c.Comp, c.P, c.T);
        ASSERT_TRUE(s.Found);
        EXPECT_LE(s.Cv, 0.0);
        for (const auto& [f, name] : functions) {
            const TCallResult r = Call(f, c.P, c.T, c.Comp);
            EXPECT_EQ(r.Code, 1) << name;
            EXPECT_EQ(r.Value, 0.0) << name;
            EXPECT_EQ(r.Message, std::string("KX_NG_ISO1_") + name + "; No stable state (cv or dP/dD not above zero).");
        }
    }
}

// The stability test takes cv0 > 0 for granted: every group's ideal-gas
// cv0/R is at least the 3/2 of a monatomic gas over the whole range.  Its
// lower bound without the exponentials, which settles most dense states,
// lies below cv0 at every temperature, far beyond the range too.
TEST(IsoStability, IdealGasHeatCapacityOfEveryGroup)
{
    for (std::size_t g = 0; g < NG_ISO1L_CompCount; ++g) {
        TKX_NG_ISO1L_Comp x{};
        x[g] = 100.0;
        const TNG_ISO1_Mixture mix(x);
        for (double T = -23.15; T <= 76.85; T += 0.5) {
            EXPECT_GE(TNG_ISO1_Isotherm(mix, 1.0 / (T + 273.15)).IdealCv(), 1.5 - 1e-9) << "group " << g + 1 << " at " << T;
        }
        for (double T = 20.0; T <= 5000.0; T *= 1.01) {
            const TNG_ISO1_Isotherm isotherm(mix, 1.0 / T);
            EXPECT_LE(isotherm.IdealCvFloor(), isotherm.IdealCv()) << "group " << g + 1 << " at " << T << " K";
        }
    }
}

// Propane, isobutane and n-pentane at 1.43 bar(a): below about -12 °C the
// equation's entropy falls as the temperature rises.
TKX_NG_ISO1_Comp HeavyGas() { return Gas({{cPropane, 2.5}, {4, 42.85}, {5, 54.65}}); }

TEST(IsoStability, HeavyGasFailsWhereEntropyFallsWithTemperature)
{
    const TKX_NG_ISO1_Comp gas = HeavyGas();
    const TState s = StateOf(gas, 1.43, -14.0);
    ASSERT_TRUE(s.Found);
    EXPECT_LE(s.Cp, 0.0);
    for (const TPTFunction f : {KX_NG_ISO1_DPT_, KX_NG_ISO1_HPT_, KX_NG_ISO1_SPT_, KX_NG_ISO1_CpPT_}) {
        const TCallResult r = Call(f, 1.43, -14.0, gas);
        EXPECT_EQ(r.Code, 1) << r.Value;
        EXPECT_EQ(r.Value, 0.0);
    }
}

TEST(IsoStability, HeavyGasOverAGrid)
{
    const TKX_NG_ISO1_Comp gas = HeavyGas();
    for (const double P : {0.5, 1.0, 1.43, 2.0, 3.0})
        for (double T = -23.0; T <= 76.0; T += 0.5) ExpectValuesOnlyForStableStates(gas, P, T);
}

// Random mixtures of up to five of the 58 components, at random pressures
// and temperatures in the range.
TEST(IsoStability, RandomCompositions)
{
    std::mt19937 rng(20765);
    std::uniform_int_distribution<std::size_t> component(0, NG_ISO1_CompCount - 1);
    std::uniform_int_distribution<int> parts(1, 5);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    int unstable = 0;
    for (int n = 0; n < 1500; ++n) {
        TKX_NG_ISO1_Comp comp{};
        double sum = 0.0;
        for (int k = parts(rng); k > 0; --k) {
            const double x = unit(rng) + 1e-3;
            comp[component(rng)] += x;
            sum += x;
        }
        for (double& x : comp) x *= 100.0 / sum;
        const double P = 0.1 + 299.9 * unit(rng) * unit(rng);
        const double T = -23.15 + 100.0 * unit(rng);
        const TState s = StateOf(comp, P, T);
        if (s.Found && !Stable(s)) ++unstable;
        ExpectValuesOnlyForStableStates(comp, P, T);
    }
    // The sample reaches unstable states at all.
    EXPECT_GT(unstable, 10);
}

// Entropy far outside the range, where only temperatures near both ends
// give stable states: the inversions either fail or return the state that
// has the entropy asked for.
TEST(IsoStability, InversionsReturnStableStatesOnly)
{
    const TKX_NG_ISO1_Comp gas = Gas({{39, 13.558242401213979}, {cHydrogen, 63.245492740659991}, {47, 23.196264858126032}});
    const double P = 187.01280137164039, S = -2.3645779941440086;
    const TCallResult hps = Call(KX_NG_ISO1_HPS_, P, S, gas);
    const TCallResult tps = Call(KX_NG_ISO1_TPS_, P, S, gas);
    EXPECT_EQ(hps.Code, tps.Code);
    if (tps.Code == 0) {
        ASSERT_TRUE(Stable(StateOf(gas, P, tps.Value)));
        const TCallResult s = Call(KX_NG_ISO1_SPT_, P, tps.Value, gas);
        const TCallResult h = Call(KX_NG_ISO1_HPT_, P, tps.Value, gas);
        EXPECT_NEAR(s.Value, S, 1e-6);
        EXPECT_NEAR(hps.Value, h.Value, 1e-9);
    } else {
        EXPECT_EQ(hps.Value, 0.0);
        EXPECT_EQ(tps.Value, 0.0);
    }
    // Over the heavy gas's range of entropies, every temperature and
    // enthalpy found belongs to a stable state with that entropy.
    const TKX_NG_ISO1_Comp heavy = HeavyGas();
    for (double S2 = -0.2; S2 <= 0.2; S2 += 0.01) {
        const TCallResult t = Call(KX_NG_ISO1_TPS_, 1.43, S2, heavy);
        if (t.Code != 0) continue;
        EXPECT_TRUE(Stable(StateOf(heavy, 1.43, t.Value))) << S2;
        EXPECT_NEAR(Call(KX_NG_ISO1_SPT_, 1.43, t.Value, heavy).Value, S2, 1e-6);
    }
}

}  // namespace
}  // namespace kx::ng::test
