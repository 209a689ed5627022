// The Joule-Thomson coefficient of natural gas at low pressure, where the
// ordinary form (T dv/dT - v) / cp is a difference that cancels as the
// density goes to 0.
#include "NgIso1Calls.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kx::ng::test {
namespace {

// CH4 89, C2H6 5, C3H8 1.5, N2 3, CO2 1.5 mol%.
TKX_NG_ISO1_Comp ReadmeGas()
{
    return Gas({{cMethane, 89.0}, {cEthane, 5.0}, {cPropane, 1.5}, {cNitrogen, 3.0}, {cCarbonDioxide, 1.5}});
}

double Jtc(double P, double T, const TKX_NG_ISO1_Comp& comp)
{
    const TCallResult r = Call(KX_NG_ISO1_JTCPT_, P, T, comp);
    EXPECT_EQ(r.Code, 0) << r.Message << " at " << P << " bar";
    return r.Value;
}

// The zero-density limit (T dB/dT - B) / cp0 of the README gas at -23.15 °C
// is 0.688978 K/bar (to its sixth decimal).  Below 1e-10 bar the value
// differs from the limit by less than 1e-13 (its slope is about -1.4e-4
// K/bar^2), so every pressure there gives the limit within 1e-9; the
// cancelling difference gave 3.5e-4 too much at 1e-10 bar and 0 with code 0
// below 8e-15 bar.
TEST(IsoJouleThomson, LowPressuresGiveTheZeroDensityLimit)
{
    const TKX_NG_ISO1_Comp gas = ReadmeGas();
    const double limit = Jtc(1e-15, -23.15, gas);
    EXPECT_NEAR(limit, 0.688978, 5e-7);
    for (const double P : {1e-320, 1e-300, 1e-15, 1e-13, 1e-11, 1e-10})
        EXPECT_NEAR(Jtc(P, -23.15, gas), limit, 1e-9 * limit) << P << " bar";
}

// The coefficient is a smooth function of the pressure: at 1e-3 bar it lies
// within 1e-9 of the straight line from the limit to 2e-3 bar, and just
// below 1 bar, where the residual sums give way to the difference (good to
// 1e-13 from there on), it meets the value at 1 bar.
TEST(IsoJouleThomson, JoinsTheOrdinaryValue)
{
    struct TCase {
        TKX_NG_ISO1_Comp Gas;
        double T;
    };
    const TCase cases[] = {
        {ReadmeGas(), -23.15},
        {ReadmeGas(), 26.85},
        {ReadmeGas(), 76.85},
        {Methane(), 0.0},
        {Gas({{cMethane, 70.0}, {cNitrogen, 10.0}, {cCarbonDioxide, 20.0}}), -23.15},
        {Gas({{cMethane, 80.0}, {cEthane, 10.0}, {cPropane, 3.5}, {cNitrogen, 6.5}}), 76.85},
    };
    for (const TCase& c : cases) {
        const double limit = Jtc(1e-15, c.T, c.Gas);
        const double atMilli = Jtc(1e-3, c.T, c.Gas);
        EXPECT_NEAR(atMilli, 0.5 * (limit + Jtc(2e-3, c.T, c.Gas)), 1e-9 * std::fabs(limit)) << c.T;
        const double atOne = Jtc(1.0, c.T, c.Gas);
        EXPECT_NEAR(Jtc(std::nextafter(1.0, 0.0), c.T, c.Gas), atOne, 5e-13 * std::fabs(atOne)) << c.T;
    }
}

}  // namespace
}  // namespace kx::ng::test
