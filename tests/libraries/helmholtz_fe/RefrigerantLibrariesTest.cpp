// The refrigerants' property libraries as a program loads them: messages
// byte for byte, the library build's saturation state above Tc_Max_, the
// compressibility factor, and values of the published equations through
// the exports.
#include "KX_R1234yf_FE_400.h"
#include "KX_R1234zeE_FE_400.h"
#include "KX_R123_FE_400.h"
#include "KX_R134a_FE_400.h"
#include "KX_R152a_FE_400.h"
#include "KX_R22_FE_400.h"
#include "KX_R32_FE_400.h"
#include "LibraryCalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>

namespace {

using namespace kx::test;

struct MessageCase {
    Fn2 Function;
    double A, B;
    std::int32_t Code;
    const char* Message;
};

const MessageCase Messages[] = {
    {KX_R134a_FE_HPT_, 10, -103.31, 2, "KX_R134a_FE_HPT; Temperature lower than minimum value of -103.300 \xB0" "C."},
    // R1234ze(E)'s exports carry its message code, R1234ezE.
    {KX_R1234zeE_FE_HPT_, 10, 150, 3, "KX_R1234ezE_FE_HPT; Temperature higher than maximum value of 146.850 \xB0" "C."},
    {KX_R1234zeE_FE_DPT_, 1001, 20, 5, "KX_R1234ezE_FE_DPT; Pressure higher than maximum value of 1000.000 bar(a)."},
    {KX_R22_FE_SPT_, 2100, 20, 5, "KX_R22_FE_SPT; Pressure higher than maximum value of 2000.000 bar(a)."},
    {KX_R32_FE_ZPT_, 60, -110, 2, "KX_R32_FE_ZPT; Temperature lower than minimum value of -109.000 \xB0" "C."},
    {KX_R123_FE_WPT_, 10, 260, 3, "KX_R123_FE_WPT; Temperature higher than maximum value of 251.850 \xB0" "C."},
    {KX_R152a_FE_DPT_, 301, 20, 5, "KX_R152a_FE_DPT; Pressure higher than maximum value of 300.000 bar(a)."},
    {KX_R1234yf_FE_CpPT_, 10, -54, 2, "KX_R1234yf_FE_CpPT; Temperature lower than minimum value of -53.150 \xB0" "C."},
};

TEST(RefrigerantLibraries, RangeMessagesByteForByte)
{
    for (const MessageCase& c : Messages) {
        const Result r = Call(c.Function, c.A, c.B);
        EXPECT_EQ(r.Value, 0) << c.Message;
        EXPECT_EQ(r.Code, c.Code) << c.Message;
        EXPECT_EQ(r.Message, c.Message);
        // Cut to the capacity.
        EXPECT_EQ(Call(c.Function, c.A, c.B, 12).Message, std::string(c.Message).substr(0, 12));
    }
}

// Between Tc_Max_ and Tc_ a library has no saturated densities: the
// two-phase functions report code 1, the saturation pressure is the
// auxiliary one.

const TwoPhaseBandCase AboveIteration[] = {
    {KX_R22_FE_DTX_, KX_R22_FE_PsatT_, 96.1, "KX_R22_FE_DTX; Unknown error."},
    {KX_R32_FE_DTX_, KX_R32_FE_PsatT_, 78, "KX_R32_FE_DTX; Unknown error."},
    {KX_R123_FE_DTX_, KX_R123_FE_PsatT_, 183, "KX_R123_FE_DTX; Unknown error."},
    {KX_R134a_FE_DTX_, KX_R134a_FE_PsatT_, 100.5, "KX_R134a_FE_DTX; Unknown error."},
    {KX_R152a_FE_DTX_, KX_R152a_FE_PsatT_, 113.2, "KX_R152a_FE_DTX; Unknown error."},
    {KX_R1234yf_FE_DTX_, KX_R1234yf_FE_PsatT_, 94.69995, "KX_R1234yf_FE_DTX; Unknown error."},
    {KX_R1234zeE_FE_DTX_, KX_R1234zeE_FE_PsatT_, 109.3625, "KX_R1234ezE_FE_DTX; Unknown error."},
};

TEST(RefrigerantLibraries, TwoPhaseAboveTheIteratedSaturationFails)
{
    for (const TwoPhaseBandCase& c : AboveIteration)
        ExpectTwoPhaseBandFails(c);
}

// Values of the published equations (helmholtz-fluids-check-values.csv,
// independent implementations) through the exports; ZPT from the same
// state's density.
struct ValueCase {
    Fn2 DPT, ZPT;
    double P, T, rho, RelTol, R;
};

const ValueCase Values[] = {
    {KX_R32_FE_DPT_, KX_R32_FE_ZPT_, 28.91322547, 60.91180041, 75.20982706, 1e-6, 0.15981991},
    {KX_R134a_FE_DPT_, KX_R134a_FE_ZPT_, 20.29638187, -1.119016708, 1305.074076, 1e-6, 0.081488856},
    // The library's reducing density 475.55 kg/m3 rounds the published one.
    {KX_R1234yf_FE_DPT_, KX_R1234yf_FE_ZPT_, 16.91122471, 82.87198972, 85.21210785, 1e-5, 0.072907367},
    {KX_R1234zeE_FE_DPT_, KX_R1234zeE_FE_ZPT_, 18.17435261, 2.416501302, 1238.765654, 3e-6, 0.07290727331079185},
};

TEST(RefrigerantLibraries, DensityAndCompressibility)
{
    for (const ValueCase& c : Values) {
        const Result d = Call(c.DPT, c.P, c.T);
        ASSERT_EQ(d.Code, 0) << d.Message;
        EXPECT_NEAR(d.Value / c.rho, 1, c.RelTol) << c.P << " " << c.T;
        const Result z = Call(c.ZPT, c.P, c.T);
        ASSERT_EQ(z.Code, 0) << z.Message;
        EXPECT_NEAR(z.Value, 100 * c.P / (d.Value * c.R * (c.T + 273.15)), 1e-12);
    }
}

}  // namespace
