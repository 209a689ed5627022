// Region selection from (p, T) and from (p, h) or (p, s), and the property
// dispatchers that follow it.
#include "KX_WS_IF97_Lib_Root.h"

#include <gtest/gtest.h>

using namespace kx::if97;

TEST(RegionSelection, FromPressureAndTemperature)
{
    struct Case {
        double p, T;
        int region;
    };
    const Case cases[] = {
        {3e6, 300, 1},     {3500, 300, 2},     {25e6, 650, 3},     {ps_T(400), 400, 4},
        {5e6, 1500, 5},    {20e6, 1500, -10},  {1e5, 1073.15, 2},  {1e5, 1073.16, 5},
        {10e6, 2273.15, 5}, {10.1e6, 1100, -10}, {1e5, 273.149, -10}, {0.0, 300, -10},
        {101e6, 300, -10}, {30e6, 623.15, 1},  {30e6, TB23_p(30e6), 2},
    };
    for (const auto& c : cases) EXPECT_EQ(Region_pT(c.p, c.T), c.region) << c.p << " Pa, " << c.T << " K";
}

TEST(RegionSelection, DispatchersFollowTheRegion)
{
    EXPECT_NEAR(h_pT(-1, 3e6, 300), 115331.273, 1e-3);
    EXPECT_NEAR(v_pT(3e6, 300), 0.00100215168, 5e-12);
    EXPECT_NEAR(h_pT(-1, 0.5e6, 1500), 5219763.3, 0.1);
    EXPECT_NEAR(v_pT(0.5e6, 1500), 1.38455354, 1e-8);
    EXPECT_NEAR(v_pT(25.5837018e6, 650), 0.002, 1e-9);

    // Exactly on the saturation line: liquid values, the vapour's speed of
    // sound, and no isentropic exponent.
    const double T = 400, p = ps_T(T);
    EXPECT_EQ(h_pT(-1, p, T), h1_pT(p, T));
    EXPECT_EQ(v_pT(p, T), v1_pT(p, T));
    EXPECT_EQ(w_pT(p, T), w2_pT(p, T));
    EXPECT_EQ(kappa_pT(p, T), 0.0);

    // The side flags ignore the region.
    EXPECT_EQ(h_pT(1, 3e6, 300), h2_pT(3e6, 300));
    EXPECT_NEAR(h_pT(0, 25.5837018e6, 650), 1863430.19, 0.01);
    EXPECT_EQ(h_pT(-1, 20e6, 1500), 0.0);
}

TEST(RegionSelection, IsentropicExponentOfAnIdealGas)
{
    // At low pressure steam is nearly an ideal gas: kappa = cp/cv.
    const double p = 100, T = 800;
    EXPECT_NEAR(kappa_pT(p, T), cp_pT(p, T) / cv_pT(p, T), 1e-5);
}

TEST(RegionFits, SaturationFitsAt1Bar)
{
    // h and s halfway between the published fit values and their neighbours
    // fall on the expected side: the fits themselves at 1e5 Pa are
    // 417436.58 / 2674967.38 J/kg and 1302.56 / 7358.85 J/(kg K).
    struct Case {
        double y;
        int region;
    };
    const Case enthalpy[] = {{417436.57, 1}, {417436.59, 4}, {2674967.37, 4}, {2674967.39, 2}};
    for (const auto& c : enthalpy) EXPECT_EQ(Region_ph(1e5, c.y), c.region) << c.y;
    const Case entropy[] = {{1302.55, 1}, {1302.57, 4}, {7358.84, 4}, {7358.86, 2}};
    for (const auto& c : entropy) EXPECT_EQ(Region_ps(1e5, c.y), c.region) << c.y;
}

TEST(RegionFits, RegionsFromEnthalpyAndEntropy)
{
    struct Case {
        double p, y;
        int region;
    };
    const Case ph[] = {{1e5, 417000, 1}, {1e5, 1e6, 4},     {1e5, 3e6, 2},   {12e6, 5e6, -10},
                       {5e6, 5e6, 5},    {500, 3e6, 2},     {500, 1e6, -10}, {25e6, 2e6, 3},
                       {25e6, 1e6, 1},   {25e6, 3.5e6, 2}, {1e-9, 3e6, -10}, {101e6, 1e6, -10}};
    for (const auto& c : ph) EXPECT_EQ(Region_ph(c.p, c.y), c.region) << c.p << " " << c.y;
    const Case ps[] = {{2e7, 4500, 3},    {1e-9, 9000, -10}, {1e5, 1000, 1}, {1e5, 5000, 4},
                       {1e5, 8000, 2},    {25e6, 3000, 1},   {25e6, 6000, 2}, {5e6, 8500, 5}};
    for (const auto& c : ps) EXPECT_EQ(Region_ps(c.p, c.y), c.region) << c.p << " " << c.y;
}
