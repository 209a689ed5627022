// The saturation fits that sort (p, h) and (p, s) states into regions give,
// at 1 bar, Hsat1 = 417436.58 and Hsat2 = 2674967.38 J/kg, Ssat1 = 1302.56
// and Ssat2 = 7358.85 J/(kg K) to those digits: each lies within 0.005 of
// its value, where the comparisons of the region decision change sides.
#include "KX_WS_IF97_Lib_Root.h"

#include <gtest/gtest.h>

using namespace kx::if97;

TEST(RegionFitValues, SaturationCurvesAt1Bar)
{
    struct Case {
        double fit;
        int below, above;  // the region just below and from the fit up
    };
    constexpr Case enthalpy[] = {{417436.58, 1, 4}, {2674967.38, 4, 2}};
    for (const auto& c : enthalpy) {
        EXPECT_EQ(Region_ph(1e5, c.fit - 0.005), c.below) << c.fit;
        EXPECT_EQ(Region_ph(1e5, c.fit + 0.005), c.above) << c.fit;
    }
    constexpr Case entropy[] = {{1302.56, 1, 4}, {7358.85, 4, 2}};
    for (const auto& c : entropy) {
        EXPECT_EQ(Region_ps(1e5, c.fit - 0.005), c.below) << c.fit;
        EXPECT_EQ(Region_ps(1e5, c.fit + 0.005), c.above) << c.fit;
    }
}
