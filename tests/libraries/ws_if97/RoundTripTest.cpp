// Forward and inverse functions undo each other over a grid of every
// region, wet steam included.
#include "WsIf97Exports.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Value(kx::test::Fn2 f, double a, double b, int32_t& code)
{
    KX_ShortString msg;
    return f(a, b, &msg, 255, &code);
}

// Drops the code, so it suits only inputs known to be in range.
double Value(kx::test::Fn1 f, double a)
{
    KX_ShortString msg;
    int32_t code;
    return f(a, &msg, 255, &code);
}

constexpr double Pressures[] = {0.002, 0.05, 1, 10, 50, 99, 150, 180, 200, 220, 250, 400, 1000};  // bar(a)

}  // namespace

TEST(WsIf97RoundTrip, TemperatureFromEnthalpyAndEntropy)
{
    int points = 0;
    for (double P : Pressures) {
        const double Tmax = P < 100 ? 2000 : 800;
        for (double T = 1; T <= Tmax; T += P < 100 ? 23 : 11) {
            // Leaves out grid points within 0.05 K of boiling, where a small error in temperature
            // could land in the other phase. The pressure test comes first, so no saturation
            // temperature is asked for above the critical pressure, where there is none.
            if (P <= 220.64 && T < 373.946 && std::fabs(T - Value(KX_WS_IF97_TsatP_, P)) < 0.05) continue;
            int32_t c1, c2, c3, c4;
            const double h = Value(KX_WS_IF97_HPT_, P, T, c1), s = Value(KX_WS_IF97_SPT_, P, T, c2);
            // Codes are 0 or positive, so the sum is 0 only when both calls succeeded.
            ASSERT_EQ(c1 + c2, 0) << P << " " << T;
            // TPH inverts the basic equations to 1e-3 J/kg; TPS uses the
            // backward equations of regions 1 and 2, consistent to 25 mK.
            EXPECT_NEAR(Value(KX_WS_IF97_TPH_, P, h, c3), T, 1e-5) << P << " bar " << T << " C";
            EXPECT_NEAR(Value(KX_WS_IF97_TPS_, P, s, c4), T, 0.025) << P << " bar " << T << " C";
            // c3 and c4 are written by the two inverse calls above, so this check has to stay
            // after them.
            EXPECT_EQ(c3 + c4, 0) << P << " " << T;
            ++points;
        }
    }
    // Keeps the test from passing on a grid that is almost empty. Before the skip there are 6
    // pressures with 87 temperatures and 7 with 73, 1033 points in all.
    EXPECT_GT(points, 500);
}

TEST(WsIf97RoundTrip, StatesFromEnthalpyAndEntropyAgreeWithPressureAndTemperature)
{
    const struct {
        double P, T;
    } states[] = {{1, 25}, {1, 300}, {50, 200}, {250, 380}, {300, 450}, {150, 600}, {50, 1500}, {0.01, 5}};
    for (const auto& st : states) {
        int32_t c;
        const double h = Value(KX_WS_IF97_HPT_, st.P, st.T, c), s = Value(KX_WS_IF97_SPT_, st.P, st.T, c);
        const double v = Value(KX_WS_IF97_VPT_, st.P, st.T, c);
        // The margins scale with the expected value; the added 1e-9 keeps this one above zero when
        // the entropy is close to 0.
        EXPECT_NEAR(Value(KX_WS_IF97_SPH_, st.P, h, c), s, 1e-7 * std::fabs(s) + 1e-9) << st.P << " " << st.T;
        EXPECT_NEAR(Value(KX_WS_IF97_VPH_, st.P, h, c), v, 1e-7 * v) << st.P << " " << st.T;
        EXPECT_NEAR(Value(KX_WS_IF97_DPH_, st.P, h, c), 1 / v, 1e-7 / v);
        // From entropy the backward equations decide the temperature.
        EXPECT_NEAR(Value(KX_WS_IF97_HPS_, st.P, s, c), h, 1e-4 * h) << st.P << " " << st.T;
        EXPECT_NEAR(Value(KX_WS_IF97_VPS_, st.P, s, c), v, 1e-4 * v) << st.P << " " << st.T;
        EXPECT_NEAR(Value(KX_WS_IF97_DPS_, st.P, s, c), 1 / v, 1e-4 / v);
    }
}

TEST(WsIf97RoundTrip, VapourFractionOfWetSteam)
{
    // Wet steam exists only below the critical 220.64 bar. The last three pressures lie above
    // 165.3 bar, where the saturated phases come from region 3 instead of regions 1 and 2.
    for (double P : {0.01, 1.0, 10.0, 100.0, 170.0, 200.0, 215.0}) {
        for (double x : {0.0, 0.05, 0.3, 0.5, 0.8, 0.95, 1.0}) {
            int32_t c1, c2, c3, c4;
            const double h = Value(KX_WS_IF97_HPX_, P, x, c1), s = Value(KX_WS_IF97_SPX_, P, x, c2);
            EXPECT_NEAR(Value(KX_WS_IF97_XPH_, P, h, c3), x, 1e-8) << P << " bar, x " << x;
            EXPECT_NEAR(Value(KX_WS_IF97_XPS_, P, s, c4), x, 1e-8) << P << " bar, x " << x;
            EXPECT_EQ(c1 + c2 + c3 + c4, 0);
        }
    }
}
