// The (P, h) and (P, s) functions at the saturated liquid and vapour: h or s
// equal to the saturated value, or beyond it by a rounding step, is a state
// of that phase, and every function answers for the phase its own vapour
// fraction names.  Below 165.3 bar the saturated phases come from regions 1
// and 2 at the saturation temperature; above it from the equal-area states
// of region 3, which lie a little off the saturation pressure of the
// isobar.
#include "WsIf97Exports.h"

#include "FlatProbe.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

kx::test::TProbe Answer(kx::test::Fn2 f, double a, double b)
{
    const double inputs[] = {a, b};
    return kx::test::Probe(
        [f](const double* x, KX_ShortString* msg, int32_t maxLen, int32_t* code) {
            return f(x[0], x[1], msg, maxLen, code);
        },
        inputs);
}

double Ok(kx::test::Fn2 f, double a, double b)
{
    const auto r = Answer(f, a, b);
    EXPECT_EQ(r.Code, 0) << a << ", " << b << ": " << r.Message;
    return r.Value;
}

double SaturationTemperature(double P)
{
    KX_ShortString msg;
    int32_t code;
    return KX_WS_IF97_TsatP_(P, &msg, 255, &code);
}

// The properties of a saturated phase differ from the (P, h) or (P, s)
// answers by the inverses' tolerances below 165.3 bar and, above it, by the
// region-3 saturated phases' distance from the isobar (the equal-area
// pressure of the saturation temperature is off P by up to 600 Pa): at most
// 3e-5 relative and 0.003 K.  The other phase differs by 3e-3 or more up to
// 220.6 bar.
constexpr double Relative = 1e-4, Kelvin = 0.005;

void ExpectNear(double value, double expected, const std::string& where)
{
    EXPECT_NEAR(value, expected, Relative * std::fabs(expected) + 1e-9) << where;
}

}  // namespace

// The calls that answered the other phase or failed.
TEST(WsIf97SaturatedStates, ReportedCallsAnswerTheirOwnPhase)
{
    struct Case {
        const char* call;
        kx::test::Fn2 f;
        double P, y;
        kx::test::Fn2 expected;  // the same property from (P, x)
        double x;
    };
    const double s100 = Ok(KX_WS_IF97_SPX_, 100, 0);
    const Case cases[] = {
        {"HPS(1, s'')", KX_WS_IF97_HPS_, 1, 7.3588066410693544, KX_WS_IF97_HPX_, 1},
        {"HPS(1, s''(1 + 1e-12))", KX_WS_IF97_HPS_, 1, 7.3588066410693544 * (1 + 1e-12), KX_WS_IF97_HPX_, 1},
        {"SPH(1, h'')", KX_WS_IF97_SPH_, 1, 2674.9496408321461, KX_WS_IF97_SPX_, 1},
        {"DPH(1, h'')", KX_WS_IF97_DPH_, 1, 2674.9496408321461, KX_WS_IF97_DPX_, 1},
        {"HPS(100, s')", KX_WS_IF97_HPS_, 100, s100, KX_WS_IF97_HPX_, 0},
        {"HPS(200, s'(1 - 1e-9))", KX_WS_IF97_HPS_, 200, 4.015417753520104, KX_WS_IF97_HPX_, 0},
    };
    for (const auto& c : cases) {
        const auto r = Answer(c.f, c.P, c.y);
        EXPECT_EQ(r.Code, 0) << c.call << ": " << r.Message;
        ExpectNear(r.Value, Ok(c.expected, c.P, c.x), c.call);
    }
    // At 1 bar the saturation temperature is 372.755919 K (IAPWS-IF97,
    // verification values of the saturation-temperature equation).
    EXPECT_NEAR(Ok(KX_WS_IF97_TPS_, 1, 7.3588066410693544), 372.755919 - 273.15, 1e-6);
    EXPECT_EQ(Ok(KX_WS_IF97_XPS_, 1, 7.3588066410693544), 1.0);
}

// h and s equal to the saturated values and 1e-12 beyond them, from the
// lowest saturation pressure to near the critical point: the vapour fraction
// names the phase, and every other answer is that of the state at that
// fraction.
TEST(WsIf97SaturatedStates, EveryFunctionAnswersForTheFractionItGives)
{
    const double Pressures[] = {0.00612, 0.01, 0.1, 1,   10,  50,  100, 150, 165,  165.3,
                                165.4,   170,  180, 190, 200, 210, 215, 218, 220, 220.6};
    for (const double P : Pressures) {
        const double Ts = SaturationTemperature(P);
        for (const double phase : {0.0, 1.0}) {
            for (const double beyond : {0.0, 1e-12}) {
                // Beyond: below the liquid's value, above the vapour's.
                const double f = phase == 0 ? 1 - beyond : 1 + beyond;
                const double h = Ok(KX_WS_IF97_HPX_, P, phase) * f, s = Ok(KX_WS_IF97_SPX_, P, phase) * f;
                const std::string where = std::to_string(P) + " bar, x " + std::to_string(phase) +
                                          (beyond > 0 ? ", beyond" : "");
                const double xh = Ok(KX_WS_IF97_XPH_, P, h), xs = Ok(KX_WS_IF97_XPS_, P, s);
                EXPECT_NEAR(xh, phase, 1e-12) << where;
                EXPECT_NEAR(xs, phase, 1e-12) << where;
                EXPECT_NEAR(Ok(KX_WS_IF97_TPH_, P, h), Ts, Kelvin) << where;
                EXPECT_NEAR(Ok(KX_WS_IF97_TPS_, P, s), Ts, Kelvin) << where;
                ExpectNear(Ok(KX_WS_IF97_SPH_, P, h), Ok(KX_WS_IF97_SPX_, P, xh), "SPH " + where);
                ExpectNear(Ok(KX_WS_IF97_VPH_, P, h), Ok(KX_WS_IF97_VPX_, P, xh), "VPH " + where);
                ExpectNear(Ok(KX_WS_IF97_DPH_, P, h), Ok(KX_WS_IF97_DPX_, P, xh), "DPH " + where);
                ExpectNear(Ok(KX_WS_IF97_HPS_, P, s), Ok(KX_WS_IF97_HPX_, P, xs), "HPS " + where);
                ExpectNear(Ok(KX_WS_IF97_VPS_, P, s), Ok(KX_WS_IF97_VPX_, P, xs), "VPS " + where);
                ExpectNear(Ok(KX_WS_IF97_DPS_, P, s), Ok(KX_WS_IF97_DPX_, P, xs), "DPS " + where);
            }
        }
    }
}

// Round trips through the other caloric property: from (P, h) to s and back
// to h, and from (P, s) to h and back, come to the state they started from,
// on either side of the saturation line and close to it.
TEST(WsIf97SaturatedStates, RoundTripsStayInThePhase)
{
    for (const double P : {0.00612, 1.0, 100.0, 165.4, 200.0, 215.0, 220.0}) {
        for (const double phase : {0.0, 1.0}) {
            for (const double beyond : {0.0, 1e-12, 1e-9, 1e-6}) {
                const double f = phase == 0 ? 1 - beyond : 1 + beyond;
                const double h = Ok(KX_WS_IF97_HPX_, P, phase) * f, s = Ok(KX_WS_IF97_SPX_, P, phase) * f;
                const std::string where = std::to_string(P) + " bar, x " + std::to_string(phase) + ", beyond " +
                                          std::to_string(beyond);
                ExpectNear(Ok(KX_WS_IF97_HPS_, P, Ok(KX_WS_IF97_SPH_, P, h)), h, where);
                ExpectNear(Ok(KX_WS_IF97_SPH_, P, Ok(KX_WS_IF97_HPS_, P, s)), s, where);
            }
        }
    }
}
