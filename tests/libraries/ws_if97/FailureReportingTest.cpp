// Every failure of an export is reported, never passed on as a value: inputs
// that are not finite, states the core cannot compute, and the cut of every
// message to the caller's capacity.
#include "WsIf97Exports.h"

#include "HostileInputs.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

using kx::test::WsIf97Exports;

namespace {

struct Result {
    double value;
    int32_t code;
    std::string msg;
};

Result Call(const kx::test::Export& e, double a, double b, int32_t maxLen = 255)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    int32_t code = -1;
    const double x[2] = {a, b};
    const double v = e.Call(x, &msg, maxLen, &code);
    return {v, code, kx::test::Text(msg)};
}

Result Call(kx::test::Fn2 f, double a, double b)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    int32_t code = -1;
    const double v = f(a, b, &msg, 255, &code);
    return {v, code, kx::test::Text(msg)};
}

void ExpectUnknownError(const Result& r, const std::string& name)
{
    EXPECT_EQ(r.value, 0.0) << name;
    EXPECT_EQ(r.code, 1) << name;
    EXPECT_EQ(r.msg, name + "; Unknown error.");
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

}  // namespace

// A NaN or an infinity in any argument fails a range check: a code, the
// function's message and the result 0.  An in-range partner value (1 is a
// valid pressure, temperature, vapour fraction and enthalpy) keeps the
// fault on the non-finite argument.
TEST(WsIf97FailureReporting, NonFiniteInputsAreReported)
{
    for (const auto& e : WsIf97Exports) {
        if (e.arity == 0) continue;
        for (const double bad : {NaN, Inf, -Inf}) {
            for (int position = 0; position < e.arity; ++position) {
                const double a = position == 0 ? bad : 1.0, b = position == 1 ? bad : 1.0;
                const Result r = Call(e, a, b);
                const std::string where = std::string(e.name) + " argument " + std::to_string(position) + " = " +
                                          std::to_string(bad);
                EXPECT_NE(r.code, 0) << where;
                EXPECT_EQ(r.value, 0.0) << where;
                EXPECT_EQ(r.msg.rfind(std::string(e.name) + "; ", 0), 0u) << where << ": " << r.msg;
            }
        }
    }
}

// MaxLen 10 (and 266, whose low byte is 10) leaves the first 10 bytes of
// every message; 0 and 256 leave none.  The constants and dHtriple cannot
// fail and keep their values between failing calls.
TEST(WsIf97FailureReporting, EveryMessageIsCutToMaxLen)
{
    for (const auto& e : WsIf97Exports) {
        if (e.arity == 0) {
            EXPECT_EQ(Call(e, NaN, NaN).code, 0) << e.name;
            continue;
        }
        const Result full = Call(e, NaN, NaN);
        ASSERT_GT(full.msg.size(), 10u) << e.name;
        for (const int32_t maxLen : {10, 266}) {
            const Result cut = Call(e, NaN, NaN, maxLen);
            EXPECT_EQ(cut.msg, full.msg.substr(0, 10)) << e.name << " MaxLen " << maxLen;
            EXPECT_EQ(cut.code, full.code) << e.name;
            EXPECT_EQ(cut.value, 0.0) << e.name;
        }
        for (const int32_t maxLen : {0, 256}) EXPECT_EQ(Call(e, NaN, NaN, maxLen).msg, "") << e.name;
        EXPECT_EQ(KX_WS_IF97_dHtriple_(), 2500.91);
    }
    // The unknown-error texts of uncomputable states are cut the same way.
    KX_ShortString msg = kx::test::DirtyBuffer();
    int32_t code = -1;
    EXPECT_EQ(KX_WS_IF97_DPX_(0, 0.5, &msg, 10, &code), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(kx::test::Text(msg), "KX_WS_IF97");
}

TEST(WsIf97FailureReporting, WetStatesBelowTheLowestSaturationPressureFail)
{
    // The pressure check of (P, x) admits 0 <= P < 0.00611213 bar, where no
    // two-phase state exists.
    for (const double P : {0.0, 0.005, 0.00611212}) {
        ExpectUnknownError(Call(KX_WS_IF97_HPX_, P, 0.5), "KX_WS_IF97_HPX");
        ExpectUnknownError(Call(KX_WS_IF97_SPX_, P, 0.5), "KX_WS_IF97_SPX");
        ExpectUnknownError(Call(KX_WS_IF97_VPX_, P, 0.5), "KX_WS_IF97_VPX");
        ExpectUnknownError(Call(KX_WS_IF97_DPX_, P, 0.5), "KX_WS_IF97_DPX");
    }
    // From that pressure on they compute: the saturated liquid at 0 Celsius,
    // 0.01 K below the triple point, where h' = 0.000611783 kJ/kg and
    // cp = 4.22 kJ/(kg K): h = 0.0006 - 0.0422 = -0.0416 kJ/kg.
    const Result h = Call(KX_WS_IF97_HPX_, 0.00611213, 0);
    EXPECT_EQ(h.code, 0) << h.msg;
    EXPECT_NEAR(h.value, -0.0416, 0.001);
}

TEST(WsIf97FailureReporting, CoincidentPhasesAtTheCriticalTemperatureFail)
{
    const double tc = 647.096 - 273.15;
    ExpectUnknownError(Call(KX_WS_IF97_DTX_, tc, 0.5), "KX_WS_IF97_DTX");
    ExpectUnknownError(Call(KX_WS_IF97_VTX_, tc, 0.5), "KX_WS_IF97_VTX");
    ExpectUnknownError(Call(KX_WS_IF97_HTX_, tc, 0.5), "KX_WS_IF97_HTX");
    ExpectUnknownError(Call(KX_WS_IF97_STX_, tc, 0.5), "KX_WS_IF97_STX");
    // 0.1 K below it the two phases are distinct: v' < 1/322 m3/kg < v''.
    const Result vL = Call(KX_WS_IF97_VTX_, tc - 0.1, 0), vV = Call(KX_WS_IF97_VTX_, tc - 0.1, 1);
    EXPECT_EQ(vL.code + vV.code, 0);
    EXPECT_LT(vL.value, 1.0 / 322);
    EXPECT_GT(vV.value, 1.0 / 322);
}

// Between 611.213 Pa (the lowest pressure of the checks' liquid) and
// 611.657 Pa the region fits know only vapour: a wet state there passes the
// range checks but lies outside the fits, and the functions that need the
// region report it.
// Between the lowest saturation pressure and the triple point (liquid and
// wet steam from 0 to 0.01 Celsius) the region fits know only vapour; such
// states are computed all the same.
TEST(WsIf97FailureReporting, WetStatesNearTheTriplePointAreComputed)
{
    const double P = 0.006115;  // bar
    const Result ts = Call(KX_WS_IF97_TPS_, P, 1), xs = Call(KX_WS_IF97_XPS_, P, 1);
    const Result xh = Call(KX_WS_IF97_XPH_, P, 1000);
    ASSERT_EQ(ts.code + xs.code + xh.code, 0);
    // Wet steam: between 0 and 0.01 Celsius; x from the saturated values
    // s' ~ 0, s'' ~ 9.156 kJ/kgK, h' ~ 0, h'' ~ 2500.9 kJ/kg (to 1e-3).
    EXPECT_GT(ts.value, 0.0);
    EXPECT_LT(ts.value, 0.01);
    EXPECT_NEAR(xs.value, 1 / 9.156, 2e-4);
    EXPECT_NEAR(xh.value, 1000 / 2500.9, 2e-4);
    for (kx::test::Fn2 f : {KX_WS_IF97_SPH_, KX_WS_IF97_VPH_, KX_WS_IF97_DPH_})
        EXPECT_EQ(Call(f, P, 1000).code, 0);
    for (kx::test::Fn2 f : {KX_WS_IF97_HPS_, KX_WS_IF97_VPS_, KX_WS_IF97_DPS_})
        EXPECT_EQ(Call(f, P, 1).code, 0);
}
