// The vapour fraction from temperature and enthalpy or entropy (XTH, XTS)
// of every fluid library: a value between the saturated liquid's and
// vapour's answers a fraction in [0, 1], one beyond a saturated value by
// up to the fluid's margin (1e-6 kJ/kg, 0.001 kJ/kgK) answers that end,
// and one farther beyond is refused with a range code.  Next to Tc the two
// saturated values meet and the margin shrinks to their difference.
#include "FluidLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

using namespace kx::test;

constexpr double EnthalpyMargin = 1e-6, EntropyMargin = 0.001;

struct TRefusedCase {
    Fn2 Function;
    double T, Y;
    std::int32_t Code;
    const char* Message;
};

// Values about 0.00085 kJ/kgK below the saturated liquid's, some 50 and 90
// times the two-phase width below it, a nanokelvin below Tc.
TEST(VapourFraction, FarBeyondTheSaturatedValuesNextToTcIsARangeRefusal)
{
    const TRefusedCase cases[] = {
        {KX_CO2_FE_XTS_, 30.978199999000001, -1.3062525359311787, 10,
         "KX_CO2_FE_XTS; Entropy lower than minimum value of -1.305 kJ/kgK."},
        {KX_N2_FE_XTS_, -146.95800000056235, 4.2140124206697163, 10,
         "KX_N2_FE_XTS; Entropy lower than minimum value of 4.215 kJ/kgK."},
    };
    for (const TRefusedCase& c : cases) {
        SCOPED_TRACE(c.Message);
        const Result r = Call(c.Function, c.T, c.Y);
        EXPECT_EQ(r.Code, c.Code);
        EXPECT_EQ(r.Message, c.Message);
        EXPECT_EQ(r.Value, 0);
    }
}

struct TVapourFraction {
    Fn2 Saturated, Fraction;
    double Margin;
    const char* Name;
    std::int32_t LowCode, HighCode;
};

std::vector<TVapourFraction> FractionsOf(const FluidLibrary& f)
{
    return {{f.HTX, f.XTH, EnthalpyMargin, "XTH", 8, 9}, {f.STX, f.XTS, EntropyMargin, "XTS", 10, 11}};
}

class VapourFractionOf : public ::testing::TestWithParam<FluidLibrary> {};

// Halfway between the triple point and the top of the iterated curve,
// where the saturated values lie far apart: the margin's ends answer the
// saturated states.
TEST_P(VapourFractionOf, AValueWithinTheMarginIsThatSaturatedState)
{
    const FluidLibrary& f = GetParam();
    const double T = 0.5 * (Call(f.Tt).Value + f.TcMax);
    for (const TVapourFraction& v : FractionsOf(f)) {
        SCOPED_TRACE(v.Name);
        const double YL = Call(v.Saturated, T, 0).Value, YV = Call(v.Saturated, T, 1).Value;
        ASSERT_GT(YV - YL, 100 * v.Margin);
        EXPECT_EQ(Call(v.Fraction, T, YL - 0.5 * v.Margin).Value, 0);
        EXPECT_EQ(Call(v.Fraction, T, YV + 0.5 * v.Margin).Value, 1);
        EXPECT_EQ(Call(v.Fraction, T, YL - 2 * v.Margin).Code, v.LowCode);
        EXPECT_EQ(Call(v.Fraction, T, YV + 2 * v.Margin).Code, v.HighCode);
        const Result mid = Call(v.Fraction, T, 0.75 * YL + 0.25 * YV);
        EXPECT_EQ(mid.Code, 0);
        EXPECT_NEAR(mid.Value, 0.25, 1e-12);
    }
}

// From 1 K to 1e-10 K below the highest temperature with saturated
// densities (Tc for nitrogen and carbon dioxide), over values from twice
// the margin below the saturated liquid's to twice it above the vapour's:
// every answer is a vapour fraction, and where the value lies within the
// two-phase width of a saturated one it is answered.
TEST_P(VapourFractionOf, EveryAnswerNextToTcIsAVapourFraction)
{
    const FluidLibrary& f = GetParam();
    for (const double below : {1.0, 1e-2, 1e-4, 1e-6, 1e-8, 1e-10}) {
        const double T = f.TcMax - below;
        for (const TVapourFraction& v : FractionsOf(f)) {
            SCOPED_TRACE(std::string(v.Name) + " at " + std::to_string(below) + " K below");
            const Result L = Call(v.Saturated, T, 0), V = Call(v.Saturated, T, 1);
            ASSERT_EQ(L.Code, 0);
            ASSERT_EQ(V.Code, 0);
            const double YL = L.Value, YV = V.Value, width = YV - YL;
            ASSERT_GE(width, 0);
            std::vector<double> values;
            for (int j = -16; j <= 24; ++j) values.push_back(YL + j * width / 8);
            for (const double m : {0.5, 1.0, 2.0}) {
                values.push_back(YL - m * v.Margin);
                values.push_back(YV + m * v.Margin);
            }
            for (const double Y : values) {
                const Result r = Call(v.Fraction, T, Y);
                if (r.Code == 0) {
                    EXPECT_GE(r.Value, 0) << Y;
                    EXPECT_LE(r.Value, 1) << Y;
                } else {
                    EXPECT_EQ(r.Code, Y < YL ? v.LowCode : v.HighCode) << Y << " " << r.Message;
                }
                const double beyond = Y < YL ? YL - Y : Y - YV;
                // The bound as the function computes it, to its rounding.
                const double reach = std::min(width, v.Margin), rounding = 1e-14 * std::fabs(YL);
                if (beyond < reach - rounding) {
                    EXPECT_EQ(r.Code, 0) << Y;
                } else if (beyond > reach + rounding) {
                    EXPECT_NE(r.Code, 0) << Y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFluid, VapourFractionOf, ::testing::ValuesIn(FluidLibraries),
                         [](const ::testing::TestParamInfo<FluidLibrary>& i) { return std::string(i.param.Name); });

}  // namespace
