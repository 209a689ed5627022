// States at the very ends of the accepted range, and just inside them, give
// their values: the enthalpy or entropy of the lowest or highest temperature
// at a pressure is a valid input like any other.
#include "WsIf97Exports.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Result {
    double value;
    int32_t code;
};

Result Call(kx::test::Fn2 f, double a, double b)
{
    KX_ShortString msg;
    int32_t code = -1;
    const double v = f(a, b, &msg, 255, &code);
    return {v, code};
}

// Saturation pressures at 0 and 0.01 Celsius, bar (IAPWS-IF97).
constexpr double PsatAt0 = 0.00611213, PsatAt001 = 0.00611657;

// Temperatures, Celsius, at the ends of the range at P: 0, the triple point,
// the highest temperature and states just inside; below 100 bar also the
// boundary of regions 2 and 5 at 800 Celsius and the states just below it.
std::vector<double> EndTemperatures(double P)
{
    const double Tmax = P < 100 ? 2000 : 800;
    std::vector<double> T = {0, 1e-6, 0.01, Tmax, Tmax - 1e-6, Tmax - 0.005, Tmax - 0.01};
    if (P < 100) T.insert(T.end(), {800, 800 - 1e-6, 799.995});
    return T;
}

// Liquid below the saturation temperature, vapour above it (none of the
// pressures lies within 1e-4 Pa of a saturation pressure below 0.01 Celsius).
double ExpectedFraction(double P, double T)
{
    if (T <= 0.01) return P > (T < 0.01 ? PsatAt0 : PsatAt001) ? 0 : 1;
    return T < 300 ? 0 : 1;
}

}  // namespace

TEST(WsIf97RangeEnds, TemperatureAndFractionFromTheEndsOfTheRange)
{
    const double Pressures[] = {1e-5, 0.006112, 0.006115, 0.01, 0.1, 1, 10, 50, 99.99, 100, 165.29, 200, 220.64, 300, 500, 1000};
    for (const double P : Pressures) {
        for (const double T : EndTemperatures(P)) {
            const Result h = Call(KX_WS_IF97_HPT_, P, T), s = Call(KX_WS_IF97_SPT_, P, T);
            ASSERT_EQ(h.code + s.code, 0) << P << " bar " << T << " C";
            // Exact inverses: 1e-3 J/kg or 1e-6 J/(kg K) is below 1e-6 K.
            const Result th = Call(KX_WS_IF97_TPH_, P, h.value), ts = Call(KX_WS_IF97_TPS_, P, s.value);
            EXPECT_EQ(th.code, 0) << P << " bar " << T << " C";
            EXPECT_EQ(ts.code, 0) << P << " bar " << T << " C";
            EXPECT_NEAR(th.value, T, 1e-5) << P << " bar " << T << " C";
            EXPECT_NEAR(ts.value, T, 1e-5) << P << " bar " << T << " C";
            const Result xh = Call(KX_WS_IF97_XPH_, P, h.value), xs = Call(KX_WS_IF97_XPS_, P, s.value);
            EXPECT_EQ(xh.code + xs.code, 0) << P << " bar " << T << " C";
            EXPECT_EQ(xh.value, ExpectedFraction(P, T)) << P << " bar " << T << " C";
            EXPECT_EQ(xs.value, ExpectedFraction(P, T)) << P << " bar " << T << " C";
            // The other properties of the state: s from (P, h), h from (P, s).
            const Result sh = Call(KX_WS_IF97_SPH_, P, h.value), hs = Call(KX_WS_IF97_HPS_, P, s.value);
            EXPECT_EQ(sh.code + hs.code, 0) << P << " bar " << T << " C";
            EXPECT_NEAR(sh.value, s.value, 1e-7 * std::fabs(s.value) + 1e-8) << P << " bar " << T << " C";
            EXPECT_NEAR(hs.value, h.value, 1e-7 * std::fabs(h.value) + 1e-6) << P << " bar " << T << " C";
        }
    }
}

TEST(WsIf97RangeEnds, VapourFractionAtTheSaturatedEnds)
{
    KX_ShortString msg;
    int32_t code;
    const double Tt = KX_WS_IF97_Tt_(&msg, 255, &code), Tc = KX_WS_IF97_Tc_(&msg, 255, &code);
    for (const double T : {Tt, 0.02, 1.0, 100.0, 300.0, 350.0, 360.0, 373.9, Tc - 1e-3}) {
        for (const double x : {0.0, 1e-7, 0.5, 1 - 1e-7, 1.0}) {
            const Result h = Call(KX_WS_IF97_HTX_, T, x), s = Call(KX_WS_IF97_STX_, T, x);
            ASSERT_EQ(h.code + s.code, 0) << T << " C, x " << x;
            const Result xh = Call(KX_WS_IF97_XTH_, T, h.value), xs = Call(KX_WS_IF97_XTS_, T, s.value);
            EXPECT_EQ(xh.code, 0) << T << " C, x " << x;
            EXPECT_EQ(xs.code, 0) << T << " C, x " << x;
            // h'' - h' is at least 2 kJ/kg here: 1e-12 relative in h is
            // below 1e-8 in x.
            EXPECT_NEAR(xh.value, x, 1e-8) << T << " C, x " << x;
            EXPECT_NEAR(xs.value, x, 1e-8) << T << " C, x " << x;
        }
    }
}

// Liquid and vapour close to saturation, where the fitted saturation curves
// are off by up to 70 J/kg or 0.2 J/(kg K), far more than the inverses.
TEST(WsIf97RangeEnds, StatesNextToTheSaturationLine)
{
    for (const double P : {0.0061166, 0.01, 0.1, 1.0, 10.0, 50.0, 100.0, 150.0, 165.29}) {
        KX_ShortString msg;
        int32_t code;
        const double Ts = KX_WS_IF97_TsatP_(P, &msg, 255, &code);
        for (const double dT : {-0.01, -1e-4, 1e-4, 0.01}) {
            const double T = Ts + dT;
            const Result h = Call(KX_WS_IF97_HPT_, P, T), s = Call(KX_WS_IF97_SPT_, P, T);
            ASSERT_EQ(h.code + s.code, 0) << P << " bar " << T << " C";
            EXPECT_NEAR(Call(KX_WS_IF97_TPS_, P, s.value).value, T, 1e-5) << P << " bar " << T << " C";
            EXPECT_NEAR(Call(KX_WS_IF97_TPH_, P, h.value).value, T, 1e-5) << P << " bar " << T << " C";
            EXPECT_EQ(Call(KX_WS_IF97_XPS_, P, s.value).value, dT < 0 ? 0 : 1) << P << " bar " << T << " C";
            EXPECT_EQ(Call(KX_WS_IF97_XPH_, P, h.value).value, dT < 0 ? 0 : 1) << P << " bar " << T << " C";
        }
    }
}

// The triple point as typed, 0.01 Celsius, is inside the range of every
// function whose range starts there (IF97_Tt - IF97_T0 in double lies
// 4.8e-14 above it); just below it they refuse.  There the saturation
// pressure is 611.657 Pa (IAPWS-IF97 eq. 30 at 273.16 K) and the surface
// tension 0.0756 N/m (the IAPWS surface-tension equation at 273.16 K).
TEST(WsIf97RangeEnds, TheTriplePointAsTypedIsInRange)
{
    const struct {
        const char* name;
        kx::test::Fn2 f;
        double b;
    } withSecond[] = {{"DTX", KX_WS_IF97_DTX_, 0.5}, {"VTX", KX_WS_IF97_VTX_, 0.5}, {"HTX", KX_WS_IF97_HTX_, 0.5},
                      {"STX", KX_WS_IF97_STX_, 0.5}, {"XTH", KX_WS_IF97_XTH_, 1000}, {"XTS", KX_WS_IF97_XTS_, 4}};
    for (const auto& c : withSecond) {
        EXPECT_EQ(Call(c.f, 0.01, c.b).code, 0) << c.name;
        EXPECT_EQ(Call(c.f, 0.0099999, c.b).code, 2) << c.name;
    }
    KX_ShortString msg;
    int32_t code = -1;
    EXPECT_NEAR(KX_WS_IF97_PsatT_(0.01, &msg, 255, &code), PsatAt001, 1e-10);
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(KX_WS_IF97_STT_(0.01, &msg, 255, &code), 0.0756, 1e-4);
    EXPECT_EQ(code, 0);
    KX_WS_IF97_STT_(0.0099999, &msg, 255, &code);
    EXPECT_EQ(code, 2);
}
