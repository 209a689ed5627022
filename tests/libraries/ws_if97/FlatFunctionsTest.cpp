// The exported water and steam functions: units, verification values,
// limits and their messages, and the states the core cannot compute.
#include "WsIf97Exports.h"

#include "HostileInputs.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using kx::test::Text;

namespace {

struct Result {
    double value;
    int32_t code;
    std::string msg;
};

Result Call2(kx::test::Fn2 f, double a, double b, int32_t maxLen = 255)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    int32_t code = -1;
    const double v = f(a, b, &msg, maxLen, &code);
    return {v, code, Text(msg)};
}

Result Call1(kx::test::Fn1 f, double a, int32_t maxLen = 255)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    int32_t code = -1;
    const double v = f(a, &msg, maxLen, &code);
    return {v, code, Text(msg)};
}

Result Call0(kx::test::Fn0 f)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    int32_t code = -1;
    const double v = f(&msg, 255, &code);
    return {v, code, Text(msg)};
}

double Ok2(kx::test::Fn2 f, double a, double b)
{
    const Result r = Call2(f, a, b);
    EXPECT_EQ(r.code, 0) << r.msg;
    EXPECT_EQ(r.msg, "");
    return r.value;
}

void ExpectFailure(const Result& r, int32_t code, const std::string& msg)
{
    EXPECT_EQ(r.code, code);
    EXPECT_EQ(r.msg, msg);
    EXPECT_EQ(r.value, 0.0);
}

}  // namespace

TEST(WsIf97Flat, Constants)
{
    struct Case {
        kx::test::Fn0 f;
        double value, tol;
    };
    const Case cases[] = {{KX_WS_IF97_MM_, 18.015257, 0},      {KX_WS_IF97_Tc_, 373.946, 1e-12},
                          {KX_WS_IF97_Pc_, 220.64, 0},         {KX_WS_IF97_Tt_, 0.01, 1e-12},
                          {KX_WS_IF97_Pt_, 0.00611213, 1e-18}};
    for (const auto& c : cases) {
        const Result r = Call0(c.f);
        EXPECT_NEAR(r.value, c.value, c.tol);
        EXPECT_EQ(r.code, 0);
        EXPECT_EQ(r.msg, "");
    }
    EXPECT_EQ(KX_WS_IF97_dHtriple_(), 2500.91);
}

// The verification points of the release in user units: bar, Celsius, kJ/kg.
TEST(WsIf97Flat, VerificationValuesFromPressureAndTemperature)
{
    struct Case {
        double TK, pMPa, v, h, s, cp, w, rel;
    };
    const Case cases[] = {
        {300, 3, 0.100215168e-2, 0.115331273e3, 0.392294792, 0.417301218e1, 0.150773921e4, 1e-8},
        {300, 80, 0.971180894e-3, 0.184142828e3, 0.368563852, 0.401008987e1, 0.163469054e4, 1e-8},
        {500, 3, 0.120241800e-2, 0.975542239e3, 0.258041912e1, 0.465580682e1, 0.124071337e4, 1e-8},
        {300, 0.0035, 0.394913866e2, 0.254991145e4, 0.852238967e1, 0.191300162e1, 0.427920172e3, 1e-8},
        {700, 0.0035, 0.923015898e2, 0.333568375e4, 0.101749996e2, 0.208141274e1, 0.644289068e3, 1e-8},
        {700, 30, 0.542946619e-2, 0.263149474e4, 0.517540298e1, 0.103505092e2, 0.480386523e3, 1e-8},
        // Region 3, through the volume solved from p and T: the nine-digit
        // pressure limits the recovered state.
        {650, 25.5837018, 1.0 / 500, 0.186343019e4, 0.405427273e1, 0.138935717e2, 0.502005554e3, 1e-7},
        {650, 22.2930643, 1.0 / 200, 0.237512401e4, 0.485438792e1, 0.446579342e2, 0.383444594e3, 1e-6},
        {750, 78.3095639, 1.0 / 500, 0.225868845e4, 0.446971906e1, 0.634165359e1, 0.760696041e3, 1e-7},
    };
    for (const auto& c : cases) {
        const double P = c.pMPa * 10, T = c.TK - 273.15;
        EXPECT_NEAR(Ok2(KX_WS_IF97_VPT_, P, T), c.v, c.v * c.rel) << c.TK << " " << c.pMPa;
        EXPECT_NEAR(Ok2(KX_WS_IF97_DPT_, P, T), 1 / c.v, c.rel / c.v);
        EXPECT_NEAR(Ok2(KX_WS_IF97_HPT_, P, T), c.h, c.h * c.rel);
        EXPECT_NEAR(Ok2(KX_WS_IF97_SPT_, P, T), c.s, c.s * c.rel);
        EXPECT_NEAR(Ok2(KX_WS_IF97_CpPT_, P, T), c.cp, c.cp * c.rel * 10);
        EXPECT_NEAR(Ok2(KX_WS_IF97_WPT_, P, T), c.w, c.w * c.rel);
    }
}

TEST(WsIf97Flat, SaturationAndTwoPhase)
{
    EXPECT_NEAR(Call1(KX_WS_IF97_PsatT_, 26.85).value, 0.0353658941, 1e-10);
    EXPECT_NEAR(Call1(KX_WS_IF97_PsatT_, 326.85).value, 123.443146, 1e-6);
    EXPECT_NEAR(Call1(KX_WS_IF97_TsatP_, 1).value, 372.755919 - 273.15, 1e-6);
    EXPECT_NEAR(Call1(KX_WS_IF97_TsatP_, 100).value, 584.149488 - 273.15, 1e-6);
    EXPECT_NEAR(Ok2(KX_WS_IF97_XPH_, 1, 1000), 0.258, 5e-4);
    EXPECT_NEAR(Ok2(KX_WS_IF97_TPH_, 1, 1000), 99.606, 5e-4);
    // Mixture rule and the fraction back from h and s at a temperature.
    const double hL = Ok2(KX_WS_IF97_HTX_, 150, 0), hV = Ok2(KX_WS_IF97_HTX_, 150, 1);
    EXPECT_NEAR(Ok2(KX_WS_IF97_HTX_, 150, 0.4), hL + 0.4 * (hV - hL), 1e-9);
    EXPECT_NEAR(Ok2(KX_WS_IF97_XTH_, 150, hL + 0.4 * (hV - hL)), 0.4, 1e-9);
    const double sL = Ok2(KX_WS_IF97_STX_, 150, 0), sV = Ok2(KX_WS_IF97_STX_, 150, 1);
    EXPECT_NEAR(Ok2(KX_WS_IF97_XTS_, 150, sL + 0.7 * (sV - sL)), 0.7, 1e-9);
    EXPECT_NEAR(Ok2(KX_WS_IF97_DTX_, 150, 0.5), 1 / Ok2(KX_WS_IF97_VTX_, 150, 0.5), 1e-12);
    EXPECT_NEAR(Ok2(KX_WS_IF97_DPX_, 10, 0.5), 1 / Ok2(KX_WS_IF97_VPX_, 10, 0.5), 1e-12);
}

TEST(WsIf97Flat, TransportAndSurfaceTension)
{
    EXPECT_NEAR(Ok2(KX_WS_IF97_DVPT_, 1, 25), 8.90e-4, 5e-7);
    EXPECT_NEAR(Ok2(KX_WS_IF97_TCPT_, 1, 25), 0.607, 5e-4);
    EXPECT_NEAR(Call1(KX_WS_IF97_STT_, 100).value, 0.0589, 5e-5);
    const double dv = Ok2(KX_WS_IF97_DVPT_, 1, 25), v = Ok2(KX_WS_IF97_VPT_, 1, 25);
    const double cp = Ok2(KX_WS_IF97_CpPT_, 1, 25), tc = Ok2(KX_WS_IF97_TCPT_, 1, 25);
    EXPECT_NEAR(Ok2(KX_WS_IF97_KVPT_, 1, 25), dv * v, 1e-15);
    EXPECT_NEAR(Ok2(KX_WS_IF97_PrPT_, 1, 25), dv * cp * 1000 / tc, 1e-9);
    // Liquid below 4 Celsius, whose pressure falls on heating at constant
    // volume, and liquid near the highest pressure: about 0.564 W/(m K) at
    // 2 Celsius, and a finite value at 999 bar.
    EXPECT_NEAR(Ok2(KX_WS_IF97_TCPT_, 0.06, 2.25), 0.564, 3e-3);
    EXPECT_GT(Ok2(KX_WS_IF97_TCPT_, 999, 90), 0.6);
    // Steam at low pressure: the isentropic exponent of a near-ideal gas.
    EXPECT_NEAR(Ok2(KX_WS_IF97_KPT_, 0.01, 500), Ok2(KX_WS_IF97_CpPT_, 0.01, 500) / Ok2(KX_WS_IF97_CvPT_, 0.01, 500),
                1e-4);
}

TEST(WsIf97Flat, RangeMessages)
{
    ExpectFailure(Call2(KX_WS_IF97_HPT_, 100, 1500), 3,
                  "KX_WS_IF97_HPT; Temperature higher than maximum value of 800.000 \xB0" "C.");
    EXPECT_EQ(Call2(KX_WS_IF97_HPT_, 50, 1500).code, 0);
    EXPECT_EQ(Call2(KX_WS_IF97_HPT_, 100, 800).code, 0);
    ExpectFailure(Call1(KX_WS_IF97_PsatT_, 0.0099999), 2,
                  "KX_WS_IF97_PsatT; Temperature lower than minimum value of 0.010 \xB0" "C.");
    ExpectFailure(Call1(KX_WS_IF97_PsatT_, 374), 3,
                  "KX_WS_IF97_PsatT; Temperature higher than maximum value of 373.946 \xB0" "C.");
    EXPECT_EQ(Call1(KX_WS_IF97_PsatT_, Call0(KX_WS_IF97_Tt_).value).code, 0);
    ExpectFailure(Call2(KX_WS_IF97_TCPT_, 1, 900), 3,
                  "KX_WS_IF97_TCPT; Temperature higher than maximum value of 800.000 \xB0" "C.");
    ExpectFailure(Call2(KX_WS_IF97_TPH_, 1, 0), 8,
                  "KX_WS_IF97_TPH; Enthalpy lower than minimum value of 0.060 kJ/kg.");
    ExpectFailure(Call2(KX_WS_IF97_VPX_, 10, 1.5), 7,
                  "KX_WS_IF97_VPX; Vapour Fraction higher than maximum value of 1.000 -.");
    ExpectFailure(Call1(KX_WS_IF97_TsatP_, 0), 4,
                  "KX_WS_IF97_TsatP; Pressure lower than or equal to minimum value of 0.000 bar(a).");
    ExpectFailure(Call2(KX_WS_IF97_SPT_, 1001, 20), 5,
                  "KX_WS_IF97_SPT; Pressure higher than maximum value of 1000.000 bar(a).");
    EXPECT_EQ(Call2(KX_WS_IF97_TPS_, 1, 20).code, 11);
    EXPECT_EQ(Call2(KX_WS_IF97_XTH_, 100, 5000).code, 9);
    EXPECT_EQ(Call2(KX_WS_IF97_XTS_, 100, -1).code, 10);
    // Every message is cut to MaxLen, the unknown-error text included.
    const Result cut = Call2(KX_WS_IF97_HPT_, 100, 1500, 10);
    EXPECT_EQ(cut.msg, "KX_WS_IF97");
    EXPECT_EQ(Call2(KX_WS_IF97_DPX_, 0, 0.5, 10).msg, "KX_WS_IF97");
}

// Below about 0.414 bar water at 0 Celsius has a negative enthalpy (-0.032
// kJ/kg at 0.1 bar); h = 0 is then liquid just above 0 Celsius, at
// 0.032 / 4.22 (cp) = 0.0076 Celsius.
TEST(WsIf97Flat, ZeroEnthalpyAtLowPressureIsLiquid)
{
    const Result r = Call2(KX_WS_IF97_TPH_, 0.1, 0);
    ASSERT_EQ(r.code, 0);
    EXPECT_NEAR(r.value, 0.0076, 2e-4);
    EXPECT_EQ(Call2(KX_WS_IF97_XPH_, 0.1, 0).value, 0.0);
}

// States the core marks by a value instead of computing them fail with
// code 1 and never pass the marker on as a result.
TEST(WsIf97Flat, UncomputableStatesFail)
{
    ExpectFailure(Call2(KX_WS_IF97_DPX_, 0, 0.5), 1, "KX_WS_IF97_DPX; Unknown error.");
    ExpectFailure(Call2(KX_WS_IF97_HPX_, 0, 0.5), 1, "KX_WS_IF97_HPX; Unknown error.");
    for (auto f : {KX_WS_IF97_DTX_, KX_WS_IF97_VTX_, KX_WS_IF97_HTX_})
        EXPECT_EQ(Call2(f, 647.096 - 273.15, 0.5).code, 1);
    // Exactly on the saturation line the isentropic exponent is undefined.
    const double P = Call1(KX_WS_IF97_PsatT_, 100).value;
    EXPECT_EQ(Call2(KX_WS_IF97_KPT_, P, 100).code, 1);
}

// A density is positive: where it falls short of the smallest normal double
// (a pressure near the smallest normal double) it is refused by name while
// the volume, 1.6e308 m3/kg, still answers, and a tiny but representable
// pressure gives its tiny density.
TEST(WsIf97Flat, DensitiesArePositiveOrFail)
{
    const double Smallest = 2.2250738585072014e-308;  // bar
    ExpectFailure(Call2(KX_WS_IF97_DPT_, Smallest, 500), 4,
                  "KX_WS_IF97_DPT; Density not representable: pressure too low.");
    const double v = 461.526 * 773.15 / (Smallest * 1e5);
    EXPECT_NEAR(Ok2(KX_WS_IF97_VPT_, Smallest, 500), v, 1e-12 * v);
    // Ideal gas at 1e-300 bar and 500 Celsius: p / (R T) with R = 461.526 J/(kg K).
    const double rho = 1e-295 / (461.526 * 773.15);
    EXPECT_NEAR(Ok2(KX_WS_IF97_DPT_, 1e-300, 500), rho, 1e-9 * rho);
    const struct {
        kx::test::Fn2 f;
        double a, b;
    } cases[] = {{KX_WS_IF97_DPT_, 4.9406564584124654e-324, 25}, {KX_WS_IF97_DPT_, 1e-307, 2000},
                 {KX_WS_IF97_DPT_, 1e-310, 0},                   {KX_WS_IF97_VPT_, 1e-310, 0},
                 {KX_WS_IF97_DPH_, 1e-10, 2600},                 {KX_WS_IF97_DPS_, 1e-10, 20},
                 {KX_WS_IF97_VPS_, 1e-10, 20},                   {KX_WS_IF97_DPX_, 0.0061121, 1},
                 {KX_WS_IF97_DTX_, 0.01, 1},                     {KX_WS_IF97_VTX_, 373.9, 1}};
    for (const auto& c : cases) {
        const Result r = Call2(c.f, c.a, c.b);
        EXPECT_TRUE(r.code != 0 || r.value > 0.0) << c.a << ", " << c.b << ": " << r.value;
        EXPECT_TRUE(std::isfinite(r.value)) << c.a << ", " << c.b;
    }
}
