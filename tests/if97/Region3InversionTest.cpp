// Region-3 states from (p, h) and (p, s): the exact inverse of the basic
// equation, up to the critical point.
#include "KX_WS_IF97_Lib_Root.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kx::if97;

namespace {

// The verification states of the region-3 equation in the IAPWS-IF97
// release: T, rho and the printed p, h, s (MPa, kJ/kg, kJ/(kg K)).
struct VerificationState {
    double T, rho, pMPa, h, s;
};
constexpr VerificationState Region3Table[] = {
    {650, 500, 0.255837018e2, 0.186343019e4, 0.405427273e1},
    {650, 200, 0.222930643e2, 0.237512401e4, 0.485438792e1},
    {750, 500, 0.783095639e2, 0.225868845e4, 0.446971906e1},
};

// A single-phase region-3 state of the equation, inside the range of the
// (p, h) and (p, s) functions.
bool SinglePhaseRegion3(double rho, double T, double& p)
{
    p = p3_vT(1.0 / rho, T);
    if (!(p >= IF97_p23 && p <= IF97_pMax) || Region_pT(p, T) != 3) return false;
    // The equation's own volume at (p, T): not a metastable state.
    return std::fabs(v3_pT(p, T) * rho - 1.0) < 1e-9;
}

}  // namespace

// The printed digits (nine) of p and h or s fix T to about 1e-6 K and the
// density to about 1e-7 relative.
TEST(Region3Inversion, ReproducesVerificationStates)
{
    for (const auto& c : Region3Table) {
        const double p = c.pMPa * 1e6;
        EXPECT_NEAR(T_ph(p, c.h * 1e3), c.T, 1e-5) << c.T << " " << c.rho;
        EXPECT_NEAR(T_ps(p, c.s * 1e3), c.T, 1e-5) << c.T << " " << c.rho;
        EXPECT_NEAR(1.0 / v_ph(p, c.h * 1e3), c.rho, 1e-6 * c.rho) << c.T << " " << c.rho;
        EXPECT_NEAR(1.0 / v_ps(p, c.s * 1e3), c.rho, 1e-6 * c.rho) << c.T << " " << c.rho;
    }
}

// States of the equation itself, (rho, T) -> (p, h) or (p, s) -> back, on a
// grid over region 3 and a fine one around the critical point (the
// critical state of the equation included).
TEST(Region3Inversion, RoundTripsToRounding)
{
    const auto check = [](double rho, double T) {
        double p;
        if (!SinglePhaseRegion3(rho, T, p)) return 0;
        const double v = 1.0 / rho, h = h3_vT(v, T), s = s3_vT(v, T);
        EXPECT_NEAR(T_ph(p, h), T, 1e-9) << rho << " " << T;
        EXPECT_NEAR(T_ps(p, s), T, 1e-9) << rho << " " << T;
        EXPECT_NEAR(v_ph(p, h), v, 1e-9 * v) << rho << " " << T;
        EXPECT_NEAR(v_ps(p, s), v, 1e-9 * v) << rho << " " << T;
        EXPECT_NEAR(s_ph(p, h), s, 1e-9 * s) << rho << " " << T;
        EXPECT_NEAR(h_ps(p, s), h, 1e-9 * h) << rho << " " << T;
        return 1;
    };
    int states = 0;
    for (double rho = 110; rho <= 770; rho += 15)
        for (double T = 624; T <= 870; T += 3.7) states += check(rho, T);
    for (double rho = 300; rho <= 345; rho += 2.5)
        for (double T = IF97_Tc - 0.5; T <= IF97_Tc + 0.5; T += 0.0625) states += check(rho, T);
    states += check(322.0, IF97_Tc);
    EXPECT_GT(states, 1400);
}

// Where the iteration from the table cannot decide (at the saturation line
// below the critical pressure), the result is still the exact state.
TEST(Region3Inversion, NearTheSaturationLine)
{
    for (double p : {17e6, 20e6, 22e6}) {
        const double Ts = Ts_p(p);
        for (double dT : {-0.5, -0.01, 0.01, 0.5}) {
            const double T = Ts + dT, h = h_pT(-1, p, T), s = s_pT(p, T);
            EXPECT_NEAR(T_ph(p, h), T, 1e-7) << p << " " << dT;
            EXPECT_NEAR(T_ps(p, s), T, 1e-7) << p << " " << dT;
            EXPECT_EQ(x_ph(p, h), dT < 0 ? 0.0 : 1.0);
            EXPECT_EQ(x_ps(p, s), dT < 0 ? 0.0 : 1.0);
        }
    }
}
