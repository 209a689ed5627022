// Water toward 0 bar(a): steam becomes an ideal gas, whose entropy grows as
// -R ln P without bound but stays finite at every positive double, down to
// the smallest subnormal pressure, where the reduced pressure p / 1 MPa is
// no longer a normal double (below 2.2e-307 bar) or not one at all (below
// 2.5e-323 bar).  The entropy and every function of (P, s) and (P, h) answer
// there as the ideal gas does.
#include "KX_WS_IF97_400.h"
#include "TinyPressures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace {

using F2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

struct Answer {
    double Value;
    std::int32_t Code;
    std::string Message;
};

Answer Call(F2 f, double a, double b)
{
    KX_ShortString m{};
    std::int32_t code = -1;
    const double v = f(a, b, &m, 255, &code);
    return {v, code, std::string(m.Text, m.Length)};
}

double Value(F2 f, double a, double b)
{
    const Answer r = Call(f, a, b);
    EXPECT_EQ(r.Code, 0) << r.Message;
    return r.Value;
}

// The text after the prefix, so that answers of two functions compare.
std::string Text(const std::string& Message) { return Message.substr(Message.find("; ") + 1); }

// The specific gas constant of IAPWS-IF97, kJ/(kg K).
constexpr long double R = 0.461526L;
// Far enough down that the real-gas part of the entropy (of order p / 1 MPa)
// is below a double's resolution, high enough that p / 1 MPa is normal.
constexpr double PIdeal = 1e-300;

// Temperatures in regions 2 and 5, in degC.
constexpr double Temperatures[] = {0, 100, 800, 1500};

std::vector<double> Pressures()
{
    std::vector<double> p;
    for (const double P : kx::test::TinyPressures())
        if (P > 0 && P <= PIdeal) p.push_back(P);
    p.push_back(2 * std::numeric_limits<double>::denorm_min());
    return p;
}

TEST(WaterTinyPressure, EntropyFollowsTheIdealGasDownToTheSmallestSubnormal)
{
    for (const double t : Temperatures) {
        const double s0 = Value(KX_WS_IF97_SPT_, PIdeal, t);
        for (const double P : Pressures()) {
            SCOPED_TRACE("P " + std::to_string(P) + " bar, t " + std::to_string(t));
            const long double ideal = s0 - R * std::log(static_cast<long double>(P) / PIdeal);
            EXPECT_NEAR(Value(KX_WS_IF97_SPT_, P, t), static_cast<double>(ideal), 1e-14 * ideal);
        }
    }
}

// The same answer as Forward's: its value to 1e-9, or its refusal.
void ExpectAnswersAs(const Answer& Inverse, const Answer& Forward)
{
    EXPECT_EQ(Inverse.Code, Forward.Code);
    EXPECT_EQ(Text(Inverse.Message), Text(Forward.Message));
    EXPECT_NEAR(Inverse.Value, Forward.Value, 1e-9 * Forward.Value);
}

// The state (P, t) of steam found again from its s and from its h; volume
// and density as the (P, T) functions give them (their refusal where no
// double holds the volume included).
TEST(WaterTinyPressure, FunctionsOfEntropyAndEnthalpyAnswerAsTheForwardFunctions)
{
    for (const double t : Temperatures) {
        for (const double P : Pressures()) {
            SCOPED_TRACE("P " + std::to_string(P) + " bar, t " + std::to_string(t));
            const double s = Value(KX_WS_IF97_SPT_, P, t), h = Value(KX_WS_IF97_HPT_, P, t);
            EXPECT_NEAR(Value(KX_WS_IF97_TPS_, P, s), t, 1e-6);
            EXPECT_NEAR(Value(KX_WS_IF97_TPH_, P, h), t, 1e-6);
            EXPECT_EQ(Value(KX_WS_IF97_XPS_, P, s), 1.0);
            EXPECT_EQ(Value(KX_WS_IF97_XPH_, P, h), 1.0);
            EXPECT_NEAR(Value(KX_WS_IF97_HPS_, P, s), h, 1e-9 * h);
            EXPECT_NEAR(Value(KX_WS_IF97_SPH_, P, h), s, 1e-9 * s);
            const Answer v = Call(KX_WS_IF97_VPT_, P, t), d = Call(KX_WS_IF97_DPT_, P, t);
            ExpectAnswersAs(Call(KX_WS_IF97_VPS_, P, s), v);
            ExpectAnswersAs(Call(KX_WS_IF97_VPH_, P, h), v);
            ExpectAnswersAs(Call(KX_WS_IF97_DPS_, P, s), d);
            ExpectAnswersAs(Call(KX_WS_IF97_DPH_, P, h), d);
        }
    }
}

}  // namespace
