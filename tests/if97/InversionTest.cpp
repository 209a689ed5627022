// Backward equations and the inversions from (p, h) and (p, s).
#include "KX_WS_IF97_Lib_Root.h"

#include <gtest/gtest.h>

using namespace kx::if97;

namespace {

// The tests scale pMPa by 1e6 and y by 1e3, because the functions they call take Pa and J/kg or
// J/(kg K).
struct Case {
    double pMPa, y, T;  // y in kJ/kg or kJ/(kg K)
};

}  // namespace

// Verification values of the backward equations in the IAPWS-IF97 release.
TEST(BackwardEquations, MatchVerificationValues)
{
    // Nine significant digits.
    const auto Tol = [](double T) { return 1e-8 * T; };
    // For 391.798509 K this allows about 3.9e-6 K, a few units of the last printed digit.
    constexpr Case T1ph[] = {{3, 500, 391.798509}, {80, 500, 378.108626}, {80, 1500, 611.041229}};
    for (const auto& c : T1ph) EXPECT_NEAR(T1_ph(c.pMPa * 1e6, c.y * 1e3), c.T, Tol(c.T));
    constexpr Case T1ps[] = {{3, 0.5, 307.842258}, {80, 0.5, 309.979785}, {80, 3, 565.899909}};
    for (const auto& c : T1ps) EXPECT_NEAR(T1_ps(c.pMPa * 1e6, c.y * 1e3), c.T, Tol(c.T));
    constexpr Case T2ph[] = {{0.001, 3000, 534.433241}, {3, 3000, 575.373370}, {3, 4000, 1010.77577},
                             {5, 3500, 801.299102},     {5, 4000, 1015.31583}, {25, 3500, 875.279054},
                             {40, 2700, 743.056411},    {60, 2700, 791.137067}, {60, 3200, 882.756860}};
    for (const auto& c : T2ph) {
        // The result is limited to 1073.15 K.
        const double expected = c.T < IF97_T25 ? c.T : IF97_T25;
        EXPECT_NEAR(T2_ph(c.pMPa * 1e6, c.y * 1e3), expected, Tol(c.T)) << c.pMPa << " " << c.y;
    }
    constexpr Case T2ps[] = {{0.1, 7.5, 399.517097}, {0.1, 8, 514.127081},  {2.5, 8, 1039.84917},
                             {8, 6, 600.484040},     {8, 7.5, 1064.95556},  {90, 6, 1038.01126},
                             {20, 5.75, 697.992849}, {80, 5.25, 854.011484}, {80, 5.75, 949.017998}};
    for (const auto& c : T2ps) EXPECT_NEAR(T2_ps(c.pMPa * 1e6, c.y * 1e3), c.T, Tol(c.T)) << c.pMPa << " " << c.y;
    EXPECT_NEAR(pB2bc_h(0.3516004323e7), 0.1e9, 1e-1);
}

TEST(BackwardEquations, Region2StaysAboveSaturation)
{
    // At 20 MPa, Ts - 10 is about 629 K, past the 623.15 K limit of region 1. The equation is
    // extrapolated there, which is enough to get an enthalpy too low for region 2.
    for (double p : {1e4, 1e6, 10e6, 20e6}) {
        const double Ts = Ts_p(p);
        EXPECT_GT(T2_ph(p, h1_pT(p, Ts - 10)), Ts);  // a liquid enthalpy
        // 5e6 J/kg is more than steam holds at 1073.15 K, so the upper limit decides, and a result
        // exactly on it passes.
        EXPECT_LE(T2_ph(p, 5e6), IF97_T25);
    }
}

// The tolerance of 1e-5 K separates the two kinds of result: the backward equations are off by
// 6.5e-3 K in the first state and 1.7e-2 K in the second.
TEST(Inversions, ExactInverseOfRegion1)
{
    // Not the backward-equation values 391.798509 and 611.041229 K.
    EXPECT_NEAR(T_ph(3e6, 500000), 391.79199, 1e-5);
    EXPECT_NEAR(T_ph(80e6, 1500000), 611.05801, 1e-5);
    EXPECT_NEAR(T1_ph_Solve(3e6, 500000), 391.79199, 1e-5);
    EXPECT_NEAR(T1_ph_Solve(80e6, 1500000), 611.05801, 1e-5);
    EXPECT_NEAR(s1_pT(3e6, T1_ps_Solve(3e6, 500)), 500, 1e-6);
}

TEST(Inversions, WetAndSuperheatedStates)
{
    // No state below yields -5, so the check of x also shows that the call wrote it.
    double x = -5;
    EXPECT_NEAR(T_ph_x(1e5, 1e6, x), 372.7559, 1e-4);
    // With the saturation enthalpies at 1 bar, x = (1e6 - 417436.58) / (2674967.38 - 417436.58) =
    // 0.258.
    EXPECT_NEAR(x, 0.258, 5e-4);
    T_ph_x(500, 3e6, x);
    EXPECT_EQ(x, 1.0);
    // Outside the region fits: 173.15 K.
    EXPECT_EQ(T_ph_x(12e6, 5e6, x), 173.15);
    // Both out-of-range states give 173.15 K, but x differs: -1 here, 0 for the entropy at 1e-9
    // Pa.
    EXPECT_EQ(x, -1.0);
    EXPECT_EQ(T_ps_x(1e-9, 9000, x), 173.15);
    EXPECT_EQ(x, 0.0);
    EXPECT_EQ(T_ph(1e5, 0.0), 0.0);
    EXPECT_EQ(T_ph(0.0, 1e6), 0.0);
    EXPECT_EQ(MaxPressure(), 100e6);
}

TEST(Inversions, Region3AndRegion5)
{
    struct PT {
        double p, T;
    };
    // Ts at 20 MPa is about 639 K, so 630 K and 640 K test the liquid and the vapour side at one
    // pressure.
    for (const auto& c : {PT{25e6, 650}, PT{30e6, 680}, PT{50e6, 640}, PT{20e6, 630}, PT{20e6, 640}}) {
        EXPECT_NEAR(T3_ph(c.p, h3_pT(c.p, c.T)), c.T, 1e-5) << c.p << " " << c.T;
        EXPECT_NEAR(T3_ps(c.p, s3_pT(c.p, c.T)), c.T, 1e-5) << c.p << " " << c.T;
    }
    for (const auto& c : {PT{0.5e6, 1500}, PT{5e6, 2000}, PT{100, 1100}}) {
        EXPECT_NEAR(T5_ph(c.p, h5_pT(c.p, c.T)), c.T, 1e-6);
        EXPECT_NEAR(T5_ps(c.p, s5_pT(c.p, c.T)), c.T, 1e-6);
    }
    // Wet region-3 state: the saturation temperature and its fraction.
    const double p = 20e6, Ts = Ts_p(p);
    const double h = 0.4 * h3_Tx(Ts, 0) + 0.6 * h3_Tx(Ts, 1);
    // Ts has to come back bit for bit, as Ts_p gives it; the fraction is a quotient of differences
    // and gets room for rounding.
    EXPECT_EQ(T3_ph(p, h), Ts);
    EXPECT_NEAR(x3_ph(p, h), 0.6, 1e-9);
}
