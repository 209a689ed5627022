// Ammonia against values of the 1993 fundamental equation computed with an
// independent implementation (shared reference file
// ammonia-1993-check-values.csv; absolute values from
// refrigerants-saturation-check-values.csv), and the published viscosity checks.
#include "NH3_FE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using kx::TBuildVariant;
using kx::TNH3_FE;

// Relative tolerance of density, cp, speed of sound and the saturation state.
constexpr double RelTol = 1e-6;
// h and s relative to the saturated liquid at 0 °C.
constexpr double HTol = 1e-3;  // kJ/kg
constexpr double STol = 1e-6;  // kJ/(kg K)

struct SinglePhaseCase {
    double P, T, rho, dh, ds, cp, w;
};

constexpr SinglePhaseCase SinglePhase[] = {
    {1, -20, 0.8263382177, 1248.5334, 5.2512676, 2.2264077, 398.03098},
    {1, 20, 0.7065810242, 1335.8726, 5.5716976, 2.1636787, 429.44146},
    {10, 20, 610.3258953, 93.848244, 0.32830382, 4.7431853, 1385.4391},
    {10, 100, 5.750851593, 1483.4473, 4.9212658, 2.4661131, 470.71491},
    {50, 60, 549.0949203, 291.31492, 0.93726505, 5.1532422, 1097.786},
    {200, 150, 359.4068301, 819.3142, 2.2448092, 8.8150864, 542.03144},
    {500, -50, 721.290946, -178.45593, -1.0126124, 4.2091302, 2009.6898},
    {100, 300, 39.27837061, 1895.0475, 4.7537738, 3.1214264, 560.54836},
};

struct SaturationCase {
    double T, psat, rhol, rhov, dhv;
};

constexpr SaturationCase Saturation[] = {
    {-60, 0.218934565, 713.618221, 0.212506945, 1173.7343},
    {-20, 1.90078829, 665.135916, 1.60325883, 1237.6769},
    {20, 8.57476504, 610.198693, 6.70251029, 1280.1573},
    {60, 26.1559898, 545.243644, 20.4929618, 1289.2666},
    {100, 62.55269, 456.633604, 56.1168923, 1236.6317},
};

// Saturated states in the IIR reference state (h = 200 kJ/kg, s = 1 kJ/(kg K)
// for the liquid at 0 °C), which the constant and linear terms of the ideal
// part fix: refrigerants-saturation-check-values.csv, to its six significant
// digits.
struct AbsoluteSaturationCase {
    double T, hl, hv, sl, sv;
};

constexpr AbsoluteSaturationCase AbsoluteSaturation[] = {
    {-40, 19.17, 1407.76, 0.286731, 6.24252},
    {0, 200, 1462.24, 1, 5.62104},
    {60, 491.968, 1489.27, 1.95231, 4.94585},
};
constexpr double AbsoluteHTol = 0.006;  // kJ/kg: the file's last digit, 0.01, halved, plus 0.001
constexpr double AbsoluteSTol = 6e-6;   // kJ/(kg K): 1e-5 halved plus 1e-6

class NH3Physics : public ::testing::TestWithParam<TBuildVariant> {
protected:
    TNH3_FE fluid{GetParam()};
    std::string msg;
    std::int32_t code = 0;

    double Ok(double value)
    {
        EXPECT_EQ(code, 0) << msg;
        return value;
    }
    double Hl0() { return Ok(fluid.HTX(0, 0, msg, code)); }
    double Sl0() { return Ok(fluid.STX(0, 0, msg, code)); }
};

TEST_P(NH3Physics, SinglePhaseStatesMatchTheFundamentalEquation)
{
    const double hl0 = Hl0(), sl0 = Sl0();
    for (const auto& c : SinglePhase) {
        SCOPED_TRACE(testing::Message() << "P=" << c.P << " T=" << c.T);
        EXPECT_NEAR(Ok(fluid.DPT(c.P, c.T, msg, code)), c.rho, RelTol * c.rho);
        EXPECT_NEAR(Ok(fluid.HPT(c.P, c.T, msg, code)) - hl0, c.dh, HTol);
        EXPECT_NEAR(Ok(fluid.SPT(c.P, c.T, msg, code)) - sl0, c.ds, STol);
        EXPECT_NEAR(Ok(fluid.CpPT(c.P, c.T, msg, code)), c.cp, RelTol * c.cp);
        EXPECT_NEAR(Ok(fluid.WPT(c.P, c.T, msg, code)), c.w, RelTol * c.w);
    }
}

TEST_P(NH3Physics, SaturationStatesMatchTheFundamentalEquation)
{
    const double hl0 = Hl0();
    for (const auto& c : Saturation) {
        SCOPED_TRACE(testing::Message() << "T=" << c.T);
        EXPECT_NEAR(Ok(fluid.PsatT(c.T, msg, code)), c.psat, RelTol * c.psat);
        EXPECT_NEAR(Ok(fluid.DTX(c.T, 0, msg, code)), c.rhol, RelTol * c.rhol);
        EXPECT_NEAR(Ok(fluid.DTX(c.T, 1, msg, code)), c.rhov, RelTol * c.rhov);
        EXPECT_NEAR(Ok(fluid.HTX(c.T, 1, msg, code)) - hl0, c.dhv, HTol);
        // The same state from its pressure.
        EXPECT_NEAR(Ok(fluid.TsatP(c.psat, msg, code)), c.T, 1e-5);
        EXPECT_NEAR(Ok(fluid.DPX(c.psat, 0, msg, code)), c.rhol, RelTol * c.rhol);
    }
}

TEST_P(NH3Physics, SaturationInTheReferenceStateOfTheFundamentalEquation)
{
    for (const auto& c : AbsoluteSaturation) {
        SCOPED_TRACE(testing::Message() << "T=" << c.T);
        EXPECT_NEAR(Ok(fluid.HTX(c.T, 0, msg, code)), c.hl, AbsoluteHTol);
        EXPECT_NEAR(Ok(fluid.HTX(c.T, 1, msg, code)), c.hv, AbsoluteHTol);
        EXPECT_NEAR(Ok(fluid.STX(c.T, 0, msg, code)), c.sl, AbsoluteSTol);
        EXPECT_NEAR(Ok(fluid.STX(c.T, 1, msg, code)), c.sv, AbsoluteSTol);
    }
}

TEST(NH3AuxiliarySaturation, FollowsTheSaturationCurveOfTheFundamentalEquation)
{
    // The correlations stand in for the saturation state near the critical
    // point and start its iteration: vapour pressure to 1e-4, liquid density
    // to 2e-4, vapour density to 2e-3 relative, temperature to 0.5 K.
    const TNH3_FE f(TBuildVariant::Calculator);
    for (const auto& c : Saturation) {
        SCOPED_TRACE(testing::Message() << "T=" << c.T);
        EXPECT_NEAR(f.Pse(c.T), c.psat, 1e-4 * c.psat);
        EXPECT_NEAR(f.dsle(c.T), c.rhol, 2e-4 * c.rhol);
        EXPECT_NEAR(f.dsve(c.T), c.rhov, 2e-3 * c.rhov);
        EXPECT_NEAR(f.tse(c.psat), c.T, 0.5);
    }
}

TEST_P(NH3Physics, ViscosityMatchesTheCheckValues)
{
    // The correlation's own check values for this fluid, rounded: ±0.5 in
    // the last digit.
    EXPECT_NEAR(fluid.DVDT(0.7, 20), 9.91e-6, 0.005e-6);
    EXPECT_NEAR(fluid.DVDT(610, 20), 1.381e-4, 0.0005e-4);
    // From pressure and temperature, through the density.
    const double D = Ok(fluid.DPT(10, 20, msg, code));
    EXPECT_DOUBLE_EQ(Ok(fluid.DVPT(10, 20, msg, code)), fluid.DVDT(D, 20));
    EXPECT_DOUBLE_EQ(Ok(fluid.KVPT(10, 20, msg, code)), fluid.DVDT(D, 20) / D);
}

INSTANTIATE_TEST_SUITE_P(BothBuilds, NH3Physics,
                         ::testing::Values(TBuildVariant::Calculator, TBuildVariant::Library));

}  // namespace
