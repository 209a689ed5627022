// AGA NX-19: range messages byte for byte, the regions of the correction
// function and its continuity across their inner boundaries.
#include "HostileInputs.h"
#include "KX_NG_AGANX19_Properties.h"
#include "KX_NG_ISO1_400.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using kx::test::DirtyBuffer;
using kx::test::Text;

struct Nx19Call {
    double P = 50.0, T = 10.0, Dr = 0.6, xCO2 = 1.0, xN2 = 1.0;
};

struct Nx19Result {
    double Z;
    std::int32_t Code;
    std::string Message;
};

Nx19Result CallNx19(const Nx19Call& c)
{
    KX_ShortString msg = DirtyBuffer();
    std::int32_t code = 99;
    const double z = KX_NG_AGANX19_ZPT_(c.P, c.T, c.Dr, c.xCO2, c.xN2, &msg, 255, &code);
    return {z, code, Text(msg)};
}

TEST(Nx19Zpt, EveryLimitIsInclusive)
{
    // Each edge with companions that keep the reduced state inside the
    // regions of the correction function.
    const Nx19Call cases[] = {
        {.P = 1.0},
        {.P = 350.0, .xCO2 = 15.0},
        {.T = -40.0, .Dr = 0.554},
        {.T = 115.0, .Dr = 0.7},
        {.Dr = 0.554},
        {.T = 100.0, .Dr = 1.0},
        {.xCO2 = 0.0},
        {.xCO2 = 15.0},
        {.xN2 = 0.0},
        {.xN2 = 15.0},
    };
    for (const auto& c : cases) {
        const auto r = CallNx19(c);
        EXPECT_EQ(r.Code, 0) << r.Message;
        EXPECT_EQ(r.Message, "");
        EXPECT_GT(r.Z, 0.5);
        EXPECT_LT(r.Z, 1.05);
    }
}

struct RejectCase {
    Nx19Call Input;
    std::int32_t Code;
    const char* Message;
};

TEST(Nx19Zpt, RangeMessagesAndCodes)
{
    const RejectCase cases[] = {
        {{.P = 0.5}, 4, "KX_NG_AGANX19_ZPT; Pressure lower than minimum value of 1.000 bar(a)."},
        {{.P = 350.5}, 5, "KX_NG_AGANX19_ZPT; Pressure higher than maximum value of 350.000 bar(a)."},
        {{.T = -40.5}, 2, "KX_NG_AGANX19_ZPT; Temperature lower than minimum value of -40.000 \xB0" "C."},
        {{.T = 115.5}, 3, "KX_NG_AGANX19_ZPT; Temperature higher than maximum value of 115.000 \xB0" "C."},
        {{.Dr = 0.55}, 140, "KX_NG_AGANX19_ZPT; Dr lower than minimum value of 0.554 -."},
        {{.Dr = 1.2}, 141, "KX_NG_AGANX19_ZPT; Dr higher than maximum value of 1.000 -."},
        {{.xCO2 = -0.5}, 142, "KX_NG_AGANX19_ZPT; xCO2 lower than minimum value of 0.000 mol%."},
        {{.xCO2 = 20.0}, 143, "KX_NG_AGANX19_ZPT; xCO2 higher than maximum value of 15.000 mol%."},
        {{.xN2 = -0.5}, 144, "KX_NG_AGANX19_ZPT; xN2 lower than minimum value of 0.000 mol%."},
        {{.xN2 = 20.0}, 145, "KX_NG_AGANX19_ZPT; xN2 higher than maximum value of 15.000 mol%."},
        // The checks stop at the first failure.
        {{.P = 400.0, .Dr = 1.2}, 5, "KX_NG_AGANX19_ZPT; Pressure higher than maximum value of 350.000 bar(a)."},
        {{.P = NAN}, 4, "KX_NG_AGANX19_ZPT; Pressure lower than minimum value of 1.000 bar(a)."},
    };
    for (const auto& c : cases) {
        const auto r = CallNx19(c.Input);
        EXPECT_EQ(r.Code, c.Code) << c.Message;
        EXPECT_EQ(r.Message, c.Message);
        EXPECT_EQ(r.Z, 0.0) << c.Message;
    }
}

TEST(Nx19Zpt, StatesOutsideTheCorrectionRegionsFail)
{
    // Inside the input ranges but beyond the correction function (tau above
    // 1.4, tau below 0.84, pi above 5): no value rather than a wrong one.
    const Nx19Call cases[] = {
        {.P = 5.0, .T = 115.0, .Dr = 0.554, .xCO2 = 0.0, .xN2 = 0.0},
        {.T = -40.0, .Dr = 0.65},
        {.P = 350.0, .xCO2 = 0.0},
    };
    for (const auto& c : cases) {
        const auto r = CallNx19(c);
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Message, "KX_NG_AGANX19_ZPT; Reduced pressure or temperature outside the range "
                             "of the method.");
        EXPECT_EQ(r.Z, 0.0);
    }
}

TEST(Nx19Zpt, LowPressureApproachesIdealGas)
{
    // At atmospheric pressure a natural gas deviates by well under 1 %.
    const auto r = CallNx19({.P = 1.01325, .T = 15.0});
    ASSERT_EQ(r.Code, 0);
    EXPECT_LT(r.Z, 1.0);
    EXPECT_GT(r.Z, 0.99);
}

struct RegionCase {
    double Tau, Pi;
    int Region;
};

TEST(Nx19E, RegionBoundaries)
{
    const RegionCase cases[] = {
        {1.09, 1.0, 1},  {1.09, 1.5, 1},   {1.4, 1.999, 1},  {1.0899, 1.0, 2},  {0.84, 1.2999, 2},
        {0.88, 1.3, 3},  {1.0899, 1.999, 3}, {0.8799, 1.3, 4}, {0.84, 1.999, 4}, {0.84, 2.0, 5},
        {0.8799, 5.0, 5}, {0.88, 2.0, 6},  {1.0899, 5.0, 6}, {1.09, 2.0, 7},   {1.3199, 5.0, 7},
        {1.32, 2.0, 8},  {1.32, 3.0, 8},   {1.4, 5.0, 8},
        // Outside every region.
        {1.4001, 1.0, 0}, {0.8399, 1.0, 0}, {1.2, 5.0001, 0}, {1.2, 0.0, 0}, {1.2, -1.0, 0},
        {NAN, 1.0, 0},   {1.2, NAN, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kx::ng::NX19Region(c.Tau, c.Pi), c.Region) << "tau " << c.Tau << ", pi " << c.Pi;
}

TEST(Nx19E, ValuesAtRegionEdges)
{
    // On tau = 1.09 the temperature terms of region 1 vanish.
    for (double pi : {0.5, 1.0, 1.5})
        EXPECT_NEAR(kx::ng::NX19E(1.09, pi), 1.0 - 0.00075 * std::pow(pi, 2.3), 1e-15);
    EXPECT_EQ(kx::ng::NX19E(0.8, 1.0), 0.0);
    EXPECT_EQ(kx::ng::NX19E(1.2, 6.0), 0.0);
}

TEST(Nx19E, ContinuousAcrossInnerBoundaries)
{
    // The regions are pieces of one correction surface: approaching an inner
    // boundary from the other side gives the same value.
    constexpr double h = 1e-9;
    struct Boundary {
        double Tau, Pi;
        bool AlongTau;  // boundary crossed by lowering tau (else pi)
    };
    const Boundary cases[] = {
        {1.09, 1.0, true},  {1.09, 1.6, true},  {1.09, 3.0, true}, {0.88, 1.6, true},
        {0.88, 3.5, true},  {1.32, 2.5, true},  {1.32, 4.5, true}, {1.0, 1.3, false},
        {0.86, 2.0, false}, {1.0, 2.0, false},  {1.2, 2.0, false}, {1.35, 2.0, false},
    };
    for (const auto& c : cases) {
        const double at = kx::ng::NX19E(c.Tau, c.Pi);
        const double before = c.AlongTau ? kx::ng::NX19E(c.Tau - h, c.Pi)
                                         : kx::ng::NX19E(c.Tau, c.Pi - h);
        EXPECT_NE(kx::ng::NX19Region(c.Tau, c.Pi),
                  c.AlongTau ? kx::ng::NX19Region(c.Tau - h, c.Pi)
                             : kx::ng::NX19Region(c.Tau, c.Pi - h));
        EXPECT_NEAR(at, before, 1e-6) << "tau " << c.Tau << ", pi " << c.Pi;
    }
}

}  // namespace
