// Water properties for flue gas.  Reference values: the sublimation line and
// its latent heat as published for the flue-gas water functions, and
// saturation properties of the IAPWS-IF97 steam tables.
#include "KX_FG_VDI_H2O_Properties.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

struct Result {
    double value;
    std::int32_t code;
    std::string message;
};

template <class F, class... Args>
Result Call(F f, Args... args)
{
    Result r{-1.0, -1, "stale"};
    r.value = f(args..., r.message, r.code);
    return r;
}

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

TEST(FgVdiH2O, SaturationPressure)
{
    struct Case { double T, p, tol; };
    const Case cases[] = {
        {-20.0, 0.0010326, 5e-8},      // over ice
        {-83.15, 3.2263e-7, 5e-12},    // lowest temperature, inclusive
        {20.0, 0.023392, 5e-7},        // IF97
        {26.85, 0.0353658941, 1e-10},  // IF97 verification values at 300, 500, 600 K
        {226.85, 26.3889776, 1e-6},
        {326.85, 123.443146, 1e-5},
        {373.946, 220.64, 1e-4},       // critical point
    };
    for (const auto& c : cases) {
        const Result r = Call(kx::fg::pSatH2O, c.T);
        EXPECT_EQ(r.code, 0) << c.T;
        EXPECT_TRUE(r.message.empty()) << c.T;
        EXPECT_NEAR(r.value, c.p, c.tol) << c.T;
    }
}

TEST(FgVdiH2O, IceAndLiquidLinesAtTheTriplePoint)
{
    // Both lines pass close to 611.657 Pa at 273.16 K (IF97: 611.657 Pa);
    // the two equations are independent, so only closeness is required.
    const double ice = Call(kx::fg::pSatH2O, 0.0099999).value;
    const double liquid = Call(kx::fg::pSatH2O, 0.0100001).value;
    EXPECT_NEAR(ice, 0.00611657, 1e-9);
    EXPECT_NEAR(liquid, 0.00611657, 1e-9);
    EXPECT_LT(std::fabs(ice / liquid - 1.0), 1e-3);
}

TEST(FgVdiH2O, RangeFailures)
{
    struct Case { Result r; std::int32_t code; std::string message; };
    const Case cases[] = {
        {Call(kx::fg::pSatH2O, -83.16), 2,
         "KX_FG_VDI_pSatH2O; Temperature lower than minimum value of -83.150 \xB0" "C."},
        {Call(kx::fg::pSatH2O, 373.95), 3,
         "KX_WS_IF97_PsatT; Temperature higher than maximum value of 373.946 \xB0" "C."},
        {Call(kx::fg::dHevapH2O, -73.16), 2,
         "KX_FG_VDI_dHevapH2O; Temperature lower than minimum value of -73.150 \xB0" "C."},
        {Call(kx::fg::xlH2O, 1.0, -90.0, 10.0), 2,
         "KX_FG_VDI_xlH2O; KX_FG_VDI_pSatH2O; Temperature lower than minimum value of -83.150 \xB0" "C."},
        {Call(kx::fg::pSatH2O, nan), 2,
         "KX_FG_VDI_pSatH2O; Temperature lower than minimum value of -83.150 \xB0" "C."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.r.code, c.code) << c.message;
        EXPECT_EQ(c.r.message, c.message);
        EXPECT_EQ(c.r.value, 0.0) << c.message;
    }
}

TEST(FgVdiH2O, Condensate)
{
    struct Case { double P, T, y, xl, tol; };
    const Case cases[] = {
        {1.0, 20.0, 10.0, 7.8443, 1e-4},  // partial pressure 0.1 bar over 0.023392 bar
        {1.0, 20.0, 2.0, 0.0, 0.0},       // 0.02 bar stays below saturation
        {50.0, 400.0, 50.0, 0.0, 0.0},    // above the critical temperature
        {1.0, 380.0, 100.0, 0.0, 0.0},
        {0.0, 20.0, 10.0, 0.0, 0.0},      // no pressure, no partial pressure
        {1.0, 20.0, 100.0, 100.0, 1e-12}, // pure vapour condenses completely
    };
    for (const auto& c : cases) {
        const Result r = Call(kx::fg::xlH2O, c.P, c.T, c.y);
        EXPECT_EQ(r.code, 0) << c.T;
        EXPECT_TRUE(r.message.empty()) << c.T;
        EXPECT_NEAR(r.value, c.xl, c.tol) << c.P << " " << c.T << " " << c.y;
    }
}

TEST(FgVdiH2O, CondensateVolume)
{
    struct Case { double T, v, tol; };
    const Case cases[] = {
        {0.01, 0.001, 0.0},          // ice at and below the triple point
        {-40.0, 0.001, 0.0},
        {25.0, 0.00100301, 2e-8},    // saturated liquid, steam tables (997.00 kg/m3)
        {100.0, 0.00104346, 3e-8},
    };
    for (const auto& c : cases) {
        const Result r = Call(kx::fg::VslH2O, c.T);
        EXPECT_EQ(r.code, 0) << c.T;
        EXPECT_NEAR(r.value, c.v, c.tol) << c.T;
    }
    const Result r = Call(kx::fg::VslH2O, 400.0);
    EXPECT_EQ(r.code, 3);
    EXPECT_EQ(r.message, "KX_FG_VDI_VslH2O; KX_WS_IF97_VTX; Temperature higher than maximum value of 373.946 \xB0" "C.");
}

TEST(FgVdiH2O, LatentHeat)
{
    // kJ/kmol; above the triple point from the steam tables' h'' - h'
    // (2500.9, 2453.5 and 2256.4 kJ/kg) times 18.01528 kg/kmol.
    struct Case { double T, dh, tol; };
    const Case cases[] = {
        {-20.0, 51734.24, 0.01},
        {-73.15, 51958.00, 0.01},
        {0.02, 2500.9 * 18.01528, 4.0},
        {20.0, 2453.5 * 18.01528, 4.0},
        {100.0, 2256.4 * 18.01528, 4.0},
        {380.0, 0.0, 0.0},
    };
    for (const auto& c : cases) {
        const Result r = Call(kx::fg::dHevapH2O, c.T);
        EXPECT_EQ(r.code, 0) << c.T;
        EXPECT_TRUE(r.message.empty()) << c.T;
        EXPECT_NEAR(r.value, c.dh, c.tol) << c.T;
    }
}

TEST(FgVdiH2O, CriticalTemperature)
{
    const Result r = Call(kx::fg::TcH2O);
    EXPECT_EQ(r.code, 0);
    EXPECT_NEAR(r.value, 373.946, 1e-12);
}

}  // namespace
