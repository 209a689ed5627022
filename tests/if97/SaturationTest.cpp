// Saturated and two-phase states, the solvers and the region-3 volume.
#include "KX_WS_IF97_Lib_Root.h"

#include "MathUtils.h"

#include <gtest/gtest.h>

using namespace kx::if97;

TEST(TwoPhase, MixturesOfRegions1And2)
{
    const double Ts = Ts_p(1e5);
    EXPECT_NEAR(Ts, 372.7559186, 1e-6);
    EXPECT_EQ(h_px(1e5, 0), h1_pT(1e5, Ts));
    EXPECT_NEAR(h_px(1e5, 1), h2_pT(1e5, Ts), 1e-9);
    EXPECT_EQ(h_px(1e5, 1.5), h_px(1e5, 1));
    EXPECT_NEAR(h_px(1e5, 0.25), 0.75 * h_px(1e5, 0) + 0.25 * h_px(1e5, 1), 1e-6);
    EXPECT_EQ(h_px(600, 0.5), 0.0);
    EXPECT_EQ(h_Tx(273.14, 0.5), 0.0);
    EXPECT_NEAR(x4_ph(1e5, h_px(1e5, 0.3)), 0.3, 1e-12);
}

TEST(TwoPhase, Region3SaturatedStates)
{
    // Between 623.15 K and Tc the phases satisfy the equal-area condition on
    // the region-3 isotherm: equal pressure and equal Gibbs energy.
    for (double T : {623.15, 630.0, 640.0, 645.0, 647.0}) {
        const double vL = v_Tx(T, 0), vV = v_Tx(T, 1);
        const double pL = p3_vT(vL, T), pV = p3_vT(vV, T);
        EXPECT_NEAR(pL, pV, 1e-5 * pL) << T;
        EXPECT_NEAR(pL, ps_T(T), 2e-4 * pL) << T;  // region 4 agrees closely
        const double gL = h3_vT(vL, T) - T * s3_vT(vL, T), gV = h3_vT(vV, T) - T * s3_vT(vV, T);
        EXPECT_NEAR(gL, gV, 0.5) << T;  // J/kg
        EXPECT_LT(vL, vV);
    }
    // Continuity with region 4 at 623.15 K (boundary consistency of IF97).
    EXPECT_NEAR(h_Tx(623.15, 0), h4_Tx(623.15, 0), 200);
    EXPECT_NEAR(h_Tx(623.15, 1), h4_Tx(623.15, 1), 200);
}

TEST(TwoPhase, CoincidentPhasesAtTheCriticalPointFail)
{
    EXPECT_THROW(v_Tx(IF97_Tc, 0.5), kx::ArithmeticFault);
}

TEST(Solvers, BrentRoot)
{
    EXPECT_EQ(BrentRoot(p3_vT, 1, 0.0016, 0.0017, 1e9, 650), -1.0);  // not bracketed
    EXPECT_EQ(BrentRoot(p3_vT, 3, 0.00131, 0.025, 25583701.8, 650), -1.0);
    EXPECT_NEAR(BrentRoot(p3_vT, 1, 0.00131, 0.025, 25583701.8, 650), 0.002, 1e-10);
    EXPECT_NEAR(BrentRoot(h1_pT, 2, 273.15, 600, 115331.273, 3e6), 300.0, 1e-5);
}

TEST(Solvers, GoldenSectionFindsTheSpinodals)
{
    // On the 645 K isotherm p3 has a local minimum on the liquid side and a
    // local maximum on the vapour side; dp/dv vanishes there.
    const double T = 645;
    const double vMin = GoldenSectionMin(p3_vT, +1, 0.00131, 0.0031056, T);
    const double vMax = GoldenSectionMin(p3_vT, -1, 0.015, 0.0031056, T);
    EXPECT_LT(vMin, vMax);
    const double d = 1e-7;
    EXPECT_GT(p3_vT(vMin - d, T), p3_vT(vMin, T));
    EXPECT_GT(p3_vT(vMin + d, T), p3_vT(vMin, T));
    EXPECT_LT(p3_vT(vMax - d, T), p3_vT(vMax, T));
    EXPECT_LT(p3_vT(vMax + d, T), p3_vT(vMax, T));
}

TEST(Solvers, Region3Volume)
{
    EXPECT_NEAR(v3_pT(25.5837018e6, 650), 0.002, 1e-10);
    EXPECT_NEAR(v3_pT(22.2930643e6, 650), 0.005, 1e-10);
    EXPECT_NEAR(v3_pT(78.3095639e6, 750), 0.002, 1e-10);
    EXPECT_EQ(v3_pT(ps_T(640), 640), -1.0);
    // Both sides of the saturation line below Tc.
    const double T = 640, ps = ps_T(T);
    EXPECT_LT(v3_pT(ps * 1.01, T), v_Tx(T, 0) * 1.001);
    EXPECT_GT(v3_pT(ps * 0.99, T), v_Tx(T, 1) * 0.999);
}

// The region-3 volume must invert p3(v, T) far more closely than the
// difference quotients built on it need: the conductivity's compressibility
// divides the change of volume over 10 Pa, a few parts in 1e8, by 10 Pa.
TEST(Solvers, Region3VolumeIsAnExactInverse)
{
    for (const double T : {630.0, 640.0, 650.0, 700.0, 750.0, 800.0}) {
        for (double p = 20e6; p <= 100e6; p += 5e6) {
            if (Region_pT(p, T) != 3 || (T < IF97_Tc && p < ps_T(T) + 1e6)) continue;
            const double v = v3_pT(p, T);
            EXPECT_NEAR(p3_vT(v, T), p, 1e-10 * p) << p << " Pa, " << T << " K";
            // (dv/dp) from two volumes 10 Pa apart against the slope of the
            // pressure equation by a central difference in v.
            const double dv = 1e-6 * v;
            const double dpdv = (p3_vT(v + dv, T) - p3_vT(v - dv, T)) / (2.0 * dv);
            EXPECT_NEAR((v3_pT(p + 10.0, T) - v) / 10.0 * dpdv, 1.0, 1e-4) << p << " Pa, " << T << " K";
        }
    }
}
