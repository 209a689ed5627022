// The Lee-Kesler model against the component table, published behaviour of
// real gases, and its own thermodynamic consistency.
#include "GasLkTestSupport.h"
#include "KX_GAS_LK_BranchVolume.h"
#include "LeeKeslerByHand.h"

#include "MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace kx::gas_lk;
using namespace kx::test;

TEST(LeeKeslerModel, SingleComponentsGiveTheirOwnCriticalPoint)
{
    // Component table: Tc in K, Pc in kPa, omega.
    struct Case { int i; double M, Tc, PcKPa, omega; };
    const Case cases[] = {{CH4, 16.043, 190.58, 4604, 0.0104}, {N2, 28.0135, 126.25, 3399, 0.045},
                          {CO2, 44.01, 304.15, 7382, 0.231},   {H2O, 18.0152, 647.4, 22120, 0.348},
                          {He, 4.0026, 5.37, 229, -0.387}};
    for (const auto& c : cases) {
        for (double amount : {100.0, 50.0, 1e-3}) {  // any sum acts as normalised
            const TLKMixture m = LK_Mixture(Gas({{c.i, amount}}));
            EXPECT_NEAR(m.M, c.M, 1e-12 * c.M) << c.i;
            EXPECT_NEAR(m.Tc, c.Tc, 1e-12 * c.Tc) << c.i;
            EXPECT_NEAR(m.Pc, c.PcKPa / 100, 1e-12 * c.PcKPa) << c.i;
            EXPECT_NEAR(m.omega, c.omega, 1e-15) << c.i;
            EXPECT_NEAR(m.R, 8.31451 / c.M, 1e-12) << c.i;
        }
    }
    // Every component of the table: the mixing rules reduce to its own constants.
    for (int i = 0; i < CompCount; ++i) {
        const TLKMixture m = LK_Mixture(Gas({{i, 100}}));
        EXPECT_NEAR(m.Tc, Components[i].Tc, 1e-12 * Components[i].Tc) << CompNames[i];
        EXPECT_NEAR(m.Pc, Components[i].PcKPa / 100, 1e-12 * Components[i].PcKPa) << CompNames[i];
    }
}

TEST(LeeKeslerModel, QuadraticMixingRules)
{
    // The closed form of the critical volume against the double sum
    // Vc = 1/8 sum_ij x_i x_j (Vc_i^1/3 + Vc_j^1/3)^3.
    const TComposition c = NaturalGas();
    double vc = 0, s = 0;
    for (double v : c) s += v;
    for (int i = 0; i < kx::gas_lk::CompCount; ++i)
        for (int j = 0; j < kx::gas_lk::CompCount; ++j) {
            if (c[i] == 0 || c[j] == 0) continue;
            const double a = std::cbrt(LK_CriticalVolume(i)) + std::cbrt(LK_CriticalVolume(j));
            vc += c[i] / s * c[j] / s * a * a * a / 8;
        }
    const TLKMixture m = LK_Mixture(c);
    EXPECT_NEAR(m.Vc, vc, 1e-12 * vc);
    // The pseudo-critical temperature lies between those of the components
    // and near the mole-fraction average (199.3 K for this gas).
    EXPECT_NEAR(m.Tc, 199.3, 2.0);
    EXPECT_NEAR(m.Pc, (0.2905 - 0.085 * m.omega) * 8.31441 * m.Tc / m.Vc / 100, 1e-10 * m.Pc);
}

TEST(LeeKeslerModel, EmptyCompositionLeavesMixtureValuesZero)
{
    for (const TComposition& c : {TComposition{}, Gas({{CH4, -5}}), Gas({{CH4, NAN}})}) {
        const TLKMixture m = LK_Mixture(c);
        EXPECT_EQ(m.M, 0);
        EXPECT_EQ(m.R, 0);
        EXPECT_EQ(m.Tc, 0);
        EXPECT_EQ(m.Pc, 0);
    }
}

TEST(LeeKeslerModel, IdealGasWindowEndsAreComputed)
{
    const TLKMixture m = LK_Mixture(Methane());
    EXPECT_GT(LK_IdealHeatCapacity(m, 1200), 0);
    EXPECT_EQ(LK_IdealHeatCapacity(m, 1200.001), 0);
    EXPECT_GT(LK_IdealHeatCapacity(m, -175), 0);
    EXPECT_EQ(LK_IdealHeatCapacity(m, -175.001), 0);
    // Methane cp0 at 25 degC: 35.69 J/(mol K) (JANAF); the polynomial is a
    // fit over -175 to 1200 degC and lies within 1 % of it.
    EXPECT_NEAR(LK_IdealHeatCapacity(m, 25) * 16.043, 35.69, 0.36);
}

TEST(LeeKeslerModel, IdealHeatCapacityAt1000K)
{
    // JANAF cp0 at 1000 K, J/(mol K).  The polynomials are fits over -175 to
    // 1200 degC and lie within 3 % of these; a coefficient with a wrong digit
    // or sign moves a component far outside.
    struct Case { int i; double cp; };
    const Case cases[] = {{CH4, 71.795}, {CO2, 54.308}, {N2, 32.697}, {H2O, 41.268},
                          {CO, 33.182},  {O2, 34.870},  {H2, 30.205}, {C2H2, 68.25}};
    for (const auto& c : cases) {
        const TLKMixture m = LK_Mixture(Gas({{c.i, 100}}));
        EXPECT_NEAR(LK_IdealHeatCapacity(m, 1000 - 273.15) * m.M, c.cp, 0.03 * c.cp) << c.i;
    }
}

TEST(LeeKeslerModel, SaturationEstimate)
{
    // The Lee-Kesler vapour-pressure terms meet the critical point (Pr = 1 at
    // Tr = 1) and the definition of the acentric factor, log10 Pr = -1 - omega
    // at Tr = 0.7, for omega = 0 and for the omega term alike.
    for (const TLKFluid* F : {&SimpleFluid, &ReferenceFluid}) {
        EXPECT_NEAR(LK_SaturationEstimate(*F, 1.0), 1.0, 1e-4);
        EXPECT_NEAR(LK_SaturationEstimate(*F, 0.7), 0.1, 1e-5);
        EXPECT_EQ(LK_SaturationEstimate(*F, 1.0001), 0);
        EXPECT_EQ(LK_SaturationEstimate(*F, 0), 0);
    }
}

TEST(LeeKeslerModel, ReducedVolumeFailsInsteadOfGuessing)
{
    // Far below the range of the method the reference fluid's iteration
    // finds no volume: a failure, never a volume of 0 passed on.
    for (const auto& [Tr, Pr] : {std::pair{0.05, 0.5}, {0.01, 20.0}, {0.1, 0.001}})
        EXPECT_THROW(LK_ReducedVolume(ReferenceFluid, Tr, Pr), kx::ArithmeticFault) << Tr << " " << Pr;
    // Both roots of a subcritical isotherm are reached from their starts:
    // gas below the estimated vapour pressure, liquid above it.
    EXPECT_GT(LK_ReducedVolume(SimpleFluid, 0.7, 0.05) * 0.05 / 0.7, 0.9);
    EXPECT_LT(LK_ReducedVolume(SimpleFluid, 0.7, 0.5) * 0.5 / 0.7, 0.1);
}

// Near the critical temperature, from 0.6 Pc up, each fluid's volume exists
// and solves its equation of state, Pr Vr / Tr = 1 + B/Vr + C/Vr^2 + D/Vr^5
// + c4/(Tr^3 Vr^2) (beta + gamma/Vr^2) exp(-gamma/Vr^2) with the published
// constants, to the iteration's residual 1e-5 over Tr; above Tc the
// isotherm has one root, and Z falls with the pressure.
TEST(LeeKeslerModel, ReducedVolumeNearTheCriticalPoint)
{
    const auto zEquation = [](const TLKFluid& F, double Tr, double Vr) {
        const double B = F.b1 - F.b2 / Tr - F.b3 / (Tr * Tr) - F.b4 / (Tr * Tr * Tr);
        const double C = F.c1 - F.c2 / Tr + F.c3 / (Tr * Tr * Tr);
        const double D = F.d1 + F.d2 / Tr;
        const double g = F.gamma / (Vr * Vr);
        return 1 + B / Vr + C / (Vr * Vr) + D / std::pow(Vr, 5) +
               F.c4 / (Tr * Tr * Tr * Vr * Vr) * (F.beta + g) * std::exp(-g);
    };
    for (const TLKFluid* F : {&SimpleFluid, &ReferenceFluid}) {
        for (int i = 0; i <= 24; ++i) {
            const double Tr = 0.90 + 0.005 * i;
            double previous = 2;
            for (int j = 0; j <= 40; ++j) {
                const double Pr = 0.6 + 0.01 * j;
                double Vr = 0;
                ASSERT_NO_THROW(Vr = LK_ReducedVolume(*F, Tr, Pr)) << Tr << " " << Pr;
                const double Z = Pr * Vr / Tr;
                EXPECT_GT(Z, 0) << Tr << " " << Pr;
                EXPECT_NEAR(Z, zEquation(*F, Tr, Vr), 1e-5 / Tr) << Tr << " " << Pr;
                if (Tr > 1) {
                    EXPECT_LT(Z, previous) << Tr << " " << Pr;
                }
                previous = Z;
            }
        }
    }
}

TEST(LeeKeslerModel, ViscosityChart)
{
    // Bilinear in the chart; the last row and column are reached exactly.
    struct Case { double Tr, Pr, F; };
    const Case cases[] = {{1.0, 0, 1},      {3.0, 7, 1.15},  {1.5, 7, 2.55},     {3.0, 0.5, 1},
                          {1.25, 2.5, 1.925}, {2.25, 6.5, (1.555 + 1.275) / 2}, {3.5, 9, 1}};
    for (const auto& c : cases) {
        double F = -1;
        ASSERT_TRUE(LK_ViscosityChartFactor(c.Tr, c.Pr, F)) << c.Tr << " " << c.Pr;
        EXPECT_NEAR(F, c.F, 1e-12) << c.Tr << " " << c.Pr;
    }
    // Cells with a corner without data, and states off the chart.
    for (const auto& [Tr, Pr] : {std::pair{1.02, 2.5}, {1.12, 6.5}, {0.99, 1.0}, {2.0, 7.5}, {NAN, 1.0}}) {
        double F = -1;
        EXPECT_FALSE(LK_ViscosityChartFactor(Tr, Pr, F)) << Tr << " " << Pr;
    }
}

// Thermodynamic consistency over a grid of reduced states: the departures
// and the derived properties against numerical derivatives of the model's
// own Z, h and s.
class LeeKeslerConsistency : public ::testing::Test {
protected:
    struct TState { double Tr, Pr; };
    static constexpr TState Grid[] = {
        {0.7, 0.05}, {0.7, 2.0},  {0.9, 4.0},  {1.1, 0.05}, {1.1, 2.0},  {1.3, 0.5}, {1.3, 1.5},
        {1.6, 4.0},  {1.6, 10.0}, {2.2, 0.5},  {2.2, 15.0}, {3.0, 1.0},  {3.8, 5.0}, {3.8, 19.0}};

    // Methane: omega small, so the mixture nearly is the simple fluid;
    // natural gas for the same relations with several components.
    const TComposition Comps[2] = {Methane(), NaturalGas()};
};

TEST_F(LeeKeslerConsistency, FluidDepartures)
{
    // Per fluid the relations hold exactly; central differences with
    // relative steps of 1e-4 are good to about 1e-7.
    for (const TLKFluid* F : {&SimpleFluid, &ReferenceFluid}) {
        for (const auto& s : Grid) {
            const double h = 1e-4;
            const auto at = [&](double Tr, double Pr) { return LK_FluidDepartures(*F, Tr, Pr); };
            const TLKDepartures d = at(s.Tr, s.Pr);
            const TLKDepartures tp = at(s.Tr * (1 + h), s.Pr), tm = at(s.Tr * (1 - h), s.Pr);
            const TLKDepartures pp = at(s.Tr, s.Pr * (1 + h)), pm = at(s.Tr, s.Pr * (1 - h));
            const double dTr = 2 * h * s.Tr, dPr = 2 * h * s.Pr;
            // (Cp0 - Cp)/R = d/dTr of (H0 - H)/(R Tc); d/dTr (S0 - S)/R = dCp / Tr.
            EXPECT_NEAR(d.dCp, (tp.dH - tm.dH) / dTr, 1e-6 * (1 + std::fabs(d.dCp))) << s.Tr << " " << s.Pr;
            EXPECT_NEAR(d.dCp / s.Tr, (tp.dS - tm.dS) / dTr, 1e-6 * (1 + std::fabs(d.dCp))) << s.Tr;
            // (Cp - Cv)/R = Tr (dVr/dTr)_P^2 / (-dVr/dPr)_T with Vr = Z Tr / Pr.
            const auto Vr = [](const TLKDepartures& x, double Tr, double Pr) { return x.Z * Tr / Pr; };
            const double dVdT = (Vr(tp, s.Tr * (1 + h), s.Pr) - Vr(tm, s.Tr * (1 - h), s.Pr)) / dTr;
            const double dVdP = (Vr(pp, s.Tr, s.Pr * (1 + h)) - Vr(pm, s.Tr, s.Pr * (1 - h))) / dPr;
            const double cpMinusCv = s.Tr * dVdT * dVdT / -dVdP;
            EXPECT_NEAR(1 - (d.dCp - d.dCv), cpMinusCv, 1e-5 * (1 + cpMinusCv)) << s.Tr << " " << s.Pr;
        }
    }
}

TEST_F(LeeKeslerConsistency, MixtureProperties)
{
    for (const TComposition& c : Comps) {
        const TLKMixture m = LK_Mixture(c);
        for (const auto& s : Grid) {
            const double t = s.Tr * m.Tc - 273.15, P = s.Pr * m.Pc, T = t + 273.15;
            if (!InIdealGasWindow(t)) continue;
            const double dt = 1e-4 * T, dP = 1e-4 * P;
            const double cp = LK_HeatCapacityP(m, t, P), cv = LK_HeatCapacityV(m, t, P);
            // cp = (dh/dT)_P and cp/T = (ds/dT)_P: the departures mix linearly,
            // so these hold for the mixture as for each fluid.
            const double dhdT = (LK_Enthalpy(m, t + dt, P) - LK_Enthalpy(m, t - dt, P)) / (2 * dt);
            const double dsdT = (LK_Entropy(m, t + dt, P) - LK_Entropy(m, t - dt, P)) / (2 * dt);
            EXPECT_NEAR(cp, dhdT, 2e-5 * cp) << s.Tr << " " << s.Pr;
            EXPECT_NEAR(cp / T, dsdT, 2e-5 * cp / T) << s.Tr << " " << s.Pr;

            // v = Z R T / (100 P): cp - cv = -T (dv/dT)^2 / (dv/dP) (x100: bar m3 -> kJ).
            const auto v = [&](double tt, double PP) { return LK_Compressibility(m, tt, PP) * m.R * (tt + 273.15) / (100 * PP); };
            const double dvdT = (v(t + dt, P) - v(t - dt, P)) / (2 * dt);
            const double dvdP = (v(t, P + dP) - v(t, P - dP)) / (2 * dP);
            const double cpMinusCv = -100 * T * dvdT * dvdT / dvdP;
            // Z and the heat-capacity departures are each interpolated
            // linearly in omega; cp - cv is not linear in Z, so the mixture
            // relation holds to O(omega/0.3978) of the difference between
            // the fluids: 3 % here (omega below 0.03).
            EXPECT_NEAR(cp - cv, cpMinusCv, 0.03 * cpMinusCv) << s.Tr << " " << s.Pr;

            // dZ/dP: a forward difference over 0.01 % of P against a central
            // one; the forward step is first order, off by up to 0.2 % near
            // the critical point.
            const double dZdP = (LK_Compressibility(m, t, P + dP) - LK_Compressibility(m, t, P - dP)) / (2 * dP);
            EXPECT_NEAR(LK_DZDP(m, t, P), dZdP, 3e-3 * std::fabs(dZdP) + 1e-9) << s.Tr << " " << s.Pr;

            // kappa = -(cp/cv) (v/P) (dP/dv)_T; the forward dZ/dP inside it
            // counts most in the stiff liquid.
            const double kappa = -(cp / cv) * v(t, P) / P / dvdP;
            EXPECT_NEAR(LK_IsentropicExponent(m, t, P), kappa, 2e-4 * kappa) << s.Tr << " " << s.Pr;
        }
    }
}

}  // namespace

namespace {

using kx::gas_lk::TBranch;
namespace lk = kx::test::lk;

// Each branch's root solves the equation of state to rounding and agrees
// with the crossing found by the independent march of LeeKeslerByHand.h;
// past its spinodal a branch has no root.
TEST(LeeKeslerModel, BranchVolumesFollowTheirBranch)
{
    for (const TLKFluid* F : {&SimpleFluid, &ReferenceFluid})
        for (const auto& [Tr, Pr] : {std::pair{0.3, 1e-9}, {0.3, 1e-3}, {0.5, 0.01}, {0.7, 0.05}, {0.9, 0.5}}) {
            for (const TBranch b : {TBranch::Liquid, TBranch::Gas}) {
                double Vr = 0;
                if (b == TBranch::Gas && Pr > 0.4) continue;
                ASSERT_TRUE(LK_BranchVolume(*F, Tr, Pr, b, Vr)) << Tr << " " << Pr;
                const double byHand = lk::ReducedVolumeOnBranch(*F, Tr, Pr, b == TBranch::Liquid);
                EXPECT_NEAR(Vr, byHand, 1e-12 * byHand) << Tr << " " << Pr;
                // The liquid's isotherm is steep: its pressure to some ulps of its terms.
                EXPECT_NEAR(lk::ReducedPressure(*F, Tr, Vr), Pr, 1e-9 * Pr + 1e-12) << Tr << " " << Pr;
            }
        }
    // Far above the vapour pressure the gas branch turns back before it
    // reaches the pressure, and far below it at Tr 0.95 the liquid does.
    double Vr = 0;
    EXPECT_FALSE(LK_BranchVolume(SimpleFluid, 0.5, 0.5, TBranch::Gas, Vr));
    EXPECT_FALSE(LK_BranchVolume(ReferenceFluid, 0.7, 2.0, TBranch::Gas, Vr));
    EXPECT_FALSE(LK_BranchVolume(SimpleFluid, 0.95, 0.01, TBranch::Liquid, Vr));
}

// A compressed liquid (no gas root) whose fluids interpolate to no positive
// Z, with an acentric factor far beyond any component's, is refused by name.
TEST(LeeKeslerModel, NoStateIsRefusedByName)
{
    TLKMixture m = LK_Mixture(Gas({{C10H22, 100}}));
    m.omega = 8;
    try {
        LK_Departures(m, 0.45 * m.Tc - 273.15, 5 * m.Pc);
        ADD_FAILURE() << "no refusal";
    } catch (const kx::gas_lk::TNoStateFault& fault) {
        EXPECT_STREQ(fault.what(), "the compressibility is not positive");
    }
}

}  // namespace
