// The density from pressure and temperature: the fast solver selects the
// same root as the damped substitution from the ideal gas wherever that
// converges, and elsewhere the lowest density at which the isotherm reaches
// the pressure.  The substitution is kept here, step for step, as the
// reference, and a fine scan of the isotherm finds the lowest root.
#include "KX_NG_ISO1_Equation.h"
#include "MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

namespace kx::ng::test {
namespace {

constexpr double R = NG_ISO1_GasConstant;

struct TReference {
    double Rhor;
    std::int32_t Code;
};

// rho := rho + rho (P / Pcalc - 1) / 2 from the ideal gas, at most 100
// passes to |P - Pcalc| < 1e-6 bar; a negative density or a falling
// isotherm at the end is no solution (code 68), an arithmetic fault code 1.
TReference Substitution(const TNG_ISO1_Mixture& mix, const TNG_ISO1_Isotherm& iso, double tau, double P)
{
    try {
        const double K3 = mix.K3();
        auto pressure = [&](double r) { return Checked(r * R * iso.Z(K3 * r) / tau / 100.0); };
        double rho = Divide(P * 100.0 * tau, R);
        for (int pass = 1; pass <= 100; ++pass) {
            const double Pcalc = pressure(rho);
            const double next = Checked(rho + 0.5 * rho * (Divide(P, Pcalc) - 1.0));
            if (std::fabs(P - Pcalc) < 1e-6) {
                if (rho > 0.0 && next > 0.0 && pressure(rho * (1.0 + 1e-6)) > Pcalc) return {K3 * next, 0};
                break;
            }
            rho = next;
        }
        return {0.0, 68};
    } catch (...) {
        return {0.0, 1};
    }
}

TKX_NG_ISO1L_Comp Groups(std::initializer_list<std::pair<std::size_t, double>> parts)
{
    TKX_NG_ISO1L_Comp c{};
    for (const auto& [group, value] : parts) c[group] = value;
    return c;
}

std::vector<TKX_NG_ISO1L_Comp> Gases()
{
    std::vector<TKX_NG_ISO1L_Comp> gases = {
        // The example gases of ISO 12213-2, butanes and pentanes lumped.
        Groups({{gCarbonDioxide, 0.6}, {gNitrogen, 0.3}, {gMethane, 96.5}, {gEthane, 1.8}, {gPropane, 0.45},
                {gIsobutane, 0.1}, {gNButane, 0.1}, {gIsopentane, 0.05}, {gNPentane, 0.03}, {gNHexane, 0.07}}),
        Groups({{gCarbonDioxide, 0.5}, {gNitrogen, 3.1}, {gMethane, 90.7}, {gEthane, 4.5}, {gPropane, 0.84},
                {gIsobutane, 0.1}, {gNButane, 0.15}, {gIsopentane, 0.03}, {gNPentane, 0.04}, {gNHexane, 0.04}}),
        Groups({{gCarbonDioxide, 1.5}, {gNitrogen, 1.0}, {gMethane, 85.9}, {gEthane, 8.5}, {gPropane, 2.3},
                {gIsobutane, 0.35}, {gNButane, 0.35}, {gIsopentane, 0.05}, {gNPentane, 0.05}}),
        Groups({{gCarbonDioxide, 1.6}, {gNitrogen, 10.0}, {gHydrogen, 9.5}, {gCarbonMonoxide, 1.0},
                {gMethane, 73.5}, {gEthane, 3.3}, {gPropane, 0.74}, {gIsobutane, 0.12}, {gNButane, 0.12},
                {gIsopentane, 0.04}, {gNPentane, 0.04}, {gNHexane, 0.02}, {gNHeptane, 0.01}, {gNOctane, 0.01}}),
        Groups({{gCarbonDioxide, 7.6}, {gNitrogen, 5.7}, {gMethane, 81.2}, {gEthane, 4.3}, {gPropane, 0.9},
                {gIsobutane, 0.15}, {gNButane, 0.15}}),
        // Rich gases and condensates.
        Groups({{gMethane, 75.0}, {gEthane, 12.0}, {gPropane, 7.0}, {gNButane, 2.5}, {gIsobutane, 1.5},
                {gNPentane, 0.8}, {gNHexane, 0.5}, {gNHeptane, 0.4}, {gNOctane, 0.3}}),
        Groups({{gMethane, 60.0}, {gPropane, 40.0}}),
        Groups({{gMethane, 80.0}, {gNButane, 20.0}}),
        Groups({{gMethane, 90.0}, {gNNonane, 10.0}}),
        Groups({{gMethane, 70.0}, {gNDecane, 30.0}}),
        Groups({{gEthane, 100.0}}),
        Groups({{gPropane, 100.0}}),
        // Hydrogen, carbon dioxide, nitrogen, water.
        Groups({{gMethane, 80.0}, {gHydrogen, 20.0}}),
        Groups({{gMethane, 40.0}, {gHydrogen, 60.0}}),
        Groups({{gHydrogen, 100.0}}),
        Groups({{gMethane, 50.0}, {gCarbonDioxide, 50.0}}),
        Groups({{gCarbonDioxide, 100.0}}),
        Groups({{gMethane, 30.0}, {gNitrogen, 70.0}}),
        Groups({{gNitrogen, 100.0}}),
        Groups({{gMethane, 80.0}, {gWater, 20.0}}),
        Groups({{gMethane, 100.0}}),
    };
    return gases;
}

// The gas branch of an isotherm on a grid of Step in reduced density from
// 0: the first grid density at which the pressure reaches P, or 0 where the
// pressure falls first or does not reach P below RhorMax.
double GasBranchCrossing(const TNG_ISO1_Mixture& mix, const TNG_ISO1_Isotherm& iso, double tau, double P)
{
    constexpr double Step = 5e-3, RhorMax = 10.0;
    const double K3 = mix.K3();
    double last = 0.0;
    for (double rhor = Step; rhor < RhorMax; rhor += Step) {
        const double p = rhor / K3 * R * iso.Z(rhor) / tau / 100.0;
        if (!(p > last)) return 0.0;
        if (p >= P) return rhor;
        last = p;
    }
    return 0.0;
}

// What the solver's density at P must be, by the reference substitution and
// a scan of the isotherm; counts the outcome.
struct TOutcomes {
    int Compared = 0, GasBranch = 0, Failures = 0;
};

void ExpectSolverDensity(const TNG_ISO1_Mixture& mix, double t, double P, TOutcomes& n)
{
    const double K3 = mix.K3();
    const double tau = 1.0 / (t + 273.15);
    const TNG_ISO1_Isotherm iso(mix, tau);
    auto pressure = [&](double r) { return r / K3 * R * iso.Z(r) / tau / 100.0; };
    const TReference ref = Substitution(mix, iso, tau, P);
    std::string msg;
    std::int32_t code = -1;
    const double rhor = iso.SolveDensity(P, msg, code);
    ++n.Compared;
    if (ref.Code == 0) {
        // Both densities meet the substitution's own test: their pressures
        // agree within 1e-6 bar.
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(pressure(rhor), pressure(ref.Rhor), 1e-6);
        EXPECT_NEAR(pressure(rhor), P, 1e-6);
        return;
    }
    const double crossing = GasBranchCrossing(mix, iso, tau, P);
    if (code != 0) {
        ++n.Failures;
        EXPECT_EQ(code, 68) << msg;
        EXPECT_EQ(msg, "No convergence while resolving density.");
        EXPECT_EQ(rhor, 0.0);
        EXPECT_EQ(crossing, 0.0);
        return;
    }
    // The pressure reached, rising there, and on the scan rising from zero
    // density to the grid step that holds the root.
    ++n.GasBranch;
    EXPECT_NEAR(pressure(rhor), P, 1e-6 * std::fmax(1.0, 1e-3 * P));
    EXPECT_GT(pressure(rhor * (1.0 + 1e-7)), pressure(rhor * (1.0 - 1e-7)));
    EXPECT_GT(crossing, 0.0);
    EXPECT_GT(rhor, crossing - 5e-3 - 1e-12);
    EXPECT_LE(rhor, crossing + 1e-12);
}

TEST(IsoDensitySolver, SubstitutionRootWhereItConvergesElseTheGasBranch)
{
    std::vector<double> pressures = {1e-300, 1e-9, 1e-3, 0.1, 1.0, 1.01325};
    for (double P = 5.0; P <= 300.0; P += 5.0) pressures.push_back(P);
    TOutcomes n;
    const std::vector<TKX_NG_ISO1L_Comp> gases = Gases();
    for (const TKX_NG_ISO1L_Comp& gas : gases) {
        const TNG_ISO1_Mixture mix(gas);
        for (double t = -23.15; t <= 76.86; t += 2.5) {
            for (const double P : pressures) {
                SCOPED_TRACE(::testing::Message() << "gas " << &gas - gases.data() << " at " << P << " bar, " << t);
                ExpectSolverDensity(mix, t, P, n);
            }
        }
    }
    // The grid reaches states where the substitution diverges, and states
    // with no gas branch up to the pressure.
    EXPECT_GT(n.GasBranch, 1000);
    EXPECT_GT(n.Failures, 1000);
    EXPECT_GT(n.Compared, 50000);
}

// Methane with 40 % propane inside its two-phase region: the isotherm
// flattens (rho dP/drho / P about 0.04) and loops just below 41 bar, and
// rises again to a liquid-like branch.  A Newton step from the flat part
// spans the loop; the gas branch still ends below the pressure (code 68).
TEST(IsoDensitySolver, NewtonStepAcrossALoopFindsNoRoot)
{
    const TNG_ISO1_Mixture mix(Groups({{gMethane, 60.0}, {gPropane, 40.0}}));
    TOutcomes n;
    for (double t = -4.6; t <= -4.2; t += 0.002) {
        for (const double P : {50.0, 50.833333333333336, 52.0}) {
            SCOPED_TRACE(::testing::Message() << P << " bar, " << t);
            ExpectSolverDensity(mix, t, P, n);
        }
    }
    EXPECT_GT(n.Failures, 100);
}

}  // namespace
}  // namespace kx::ng::test
