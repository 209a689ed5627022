// Wet steam from (P, h) and (P, s): the saturation temperature without a
// solve, and the exact inverse of region 1 in user units.
#include "WsIf97Exports.h"

#include <gtest/gtest.h>

namespace {

double Ok(kx::test::Fn2 f, double a, double b)
{
    KX_ShortString msg;
    int32_t code = -1;
    const double v = f(a, b, &msg, 255, &code);
    EXPECT_EQ(code, 0) << std::string(msg.Text, msg.Length);
    return v;
}

double Ok(kx::test::Fn1 f, double a)
{
    KX_ShortString msg;
    int32_t code = -1;
    const double v = f(a, &msg, 255, &code);
    EXPECT_EQ(code, 0) << std::string(msg.Text, msg.Length);
    return v;
}

}  // namespace

TEST(WsIf97WetSteam, TemperatureOfAWetStateIsTheSaturationTemperature)
{
    // Region 4 below 165.3 bar, region 3 above it.
    for (const double P : {0.01, 1.0, 10.0, 100.0, 170.0, 200.0, 215.0}) {
        const double Ts = Ok(KX_WS_IF97_TsatP_, P);
        for (const double x : {0.05, 0.5, 0.95}) {
            EXPECT_EQ(Ok(KX_WS_IF97_TPH_, P, Ok(KX_WS_IF97_HPX_, P, x)), Ts) << P << " bar, x " << x;
            EXPECT_EQ(Ok(KX_WS_IF97_TPS_, P, Ok(KX_WS_IF97_SPX_, P, x)), Ts) << P << " bar, x " << x;
        }
    }
}

TEST(WsIf97WetSteam, TemperatureFromEnthalpyIsTheExactInverseOfRegion1)
{
    // T(3 MPa, 500 kJ/kg) = 391.79199 K and T(80 MPa, 1500 kJ/kg) = 611.05801 K
    // to 1e-5 K, not the backward equation's 391.798509 and 611.041229 K.
    EXPECT_NEAR(Ok(KX_WS_IF97_TPH_, 30, 500), 391.79199 - 273.15, 1e-5);
    EXPECT_NEAR(Ok(KX_WS_IF97_TPH_, 800, 1500), 611.05801 - 273.15, 1e-5);
}
