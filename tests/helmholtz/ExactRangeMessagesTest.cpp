// The flat ammonia functions' failure messages, byte for byte.
#include "HelmholzFluidObjects.h"
#include "KX_NH3_FE_Lib.h"
#include "NH3_FE.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

using Fn2 = double (*)(double, double, KX_ShortString*, std::int32_t, std::int32_t*);

class NH3ExactMessages : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator); }
    static void TearDownTestSuite() { kx::FreeHelmholzFluids(); }
};

// A limit as the messages print it: rounded to six significant digits,
// then three decimals.
std::string ThreeDecimals(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.6g", x);
    std::snprintf(text, sizeof text, "%.3f", std::strtod(text, nullptr));
    return text;
}

}  // namespace

TEST_F(NH3ExactMessages, RangeAndAvailabilityMessages)
{
    const auto& f = kx::NH3_FE_Fluid();
    // A liquid at -70 Celsius compressed beyond the density ceiling of
    // 800 kg/m3: the limit is the pressure at that density.
    const double pCeiling = f.PDT(800, -70);
    ASSERT_GT(pCeiling, 2830.89);
    ASSERT_LT(pCeiling, 10000);
    struct Case {
        Fn2 fn;
        double A, B;
        std::int32_t code;
        std::string msg;
    } cases[] = {
        {KX_NH3_FE_DPT_, 10, -80, 2, "KX_NH3_FE_DPT; Temperature lower than minimum value of -77.650 \xB0" "C."},
        {KX_NH3_FE_HPT_, 10, 500, 3, "KX_NH3_FE_HPT; Temperature higher than maximum value of 446.850 \xB0" "C."},
        {KX_NH3_FE_DTX_, 20, -0.1, 6, "KX_NH3_FE_DTX; Vapour Fraction lower than minimum value of 0.000 -."},
        {KX_NH3_FE_DPT_, pCeiling * 1.001, -70, 5,
         "KX_NH3_FE_DPT; Pressure higher than maximum value of " + ThreeDecimals(pCeiling) + " bar(a)."},
        {KX_NH3_FE_TCPT_, 1, 20, 1, "KX_NH3_FE_TCPT; Property not available for this fluid."},
        {KX_NH3_FE_PrPT_, 1, 20, 1, "KX_NH3_FE_PrPT; Property not available for this fluid."},
        {KX_NH3_FE_TCPT_, 1e300, -1e300, 1, "KX_NH3_FE_TCPT; Property not available for this fluid."},
    };
    for (const Case& c : cases) {
        KX_ShortString s{};
        std::int32_t code = -1;
        const double v = c.fn(c.A, c.B, &s, 255, &code);
        EXPECT_EQ(v, 0.0) << c.msg;
        EXPECT_EQ(code, c.code) << c.msg;
        EXPECT_EQ(std::string(s.Text, s.Length), c.msg);
    }
}
