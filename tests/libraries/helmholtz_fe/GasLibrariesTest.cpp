// The gases' property libraries as a program loads them: the transport
// properties they have no correlation for, range messages byte for byte,
// the three hydrogens on three objects, the library build's two-phase
// states above Tc_Max_, and values of the published equations through the
// exports.
#include "KX_Ar_FE_400.h"
#include "KX_CO2_FE_400.h"
#include "KX_H2_FE_400.h"
#include "KX_N2_FE_400.h"
#include "KX_O2_FE_400.h"
#include "LibraryCalls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace {

using namespace kx::test;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// Carbon dioxide has no transport correlations: each function says so under
// its own name, whatever its arguments.
TEST(GasLibraries, CarbonDioxideTransportIsNotAvailable)
{
    const struct {
        Fn2 Function;
        const char* Message;
    } cases[] = {
        {KX_CO2_FE_TCPT_, "KX_CO2_FE_TCPT; Property not available for this fluid."},
        {KX_CO2_FE_DVPT_, "KX_CO2_FE_DVPT; Property not available for this fluid."},
        {KX_CO2_FE_KVPT_, "KX_CO2_FE_KVPT; Property not available for this fluid."},
        {KX_CO2_FE_PrPT_, "KX_CO2_FE_PrPT; Property not available for this fluid."},
    };
    for (const auto& c : cases)
        for (const auto& [P, T] : {std::pair{1.0, 20.0}, std::pair{1e6, -1e6}, std::pair{NaN, NaN}}) {
            const Result r = Call(c.Function, P, T);
            EXPECT_EQ(r.Value, 0) << c.Message;
            EXPECT_EQ(r.Code, 1) << c.Message;
            EXPECT_EQ(r.Message, c.Message);
        }
}

struct MessageCase {
    Fn2 Function;
    double A, B;
    std::int32_t Code;
    const char* Message;
};

const MessageCase Messages[] = {
    // Nitrogen's viscosity stops at 830 kg/m3; its conductivity computes there.
    {KX_N2_FE_DVPT_, 1000, -200, 107, "KX_N2_FE_DVPT; Density higher than maximum value of 830.000 kg/m3."},
    // Normal hydrogen's lowest pressure is its triple-point pressure, 0.0736 bar.
    {KX_H2_FE_DPT_, 0.072, -250, 4, "KX_H2_FE_DPT; Pressure lower than minimum value of 0.074 bar(a)."},
    // Ortho-hydrogen's is 0.07461 bar.
    {KX_H2o_FE_DPT_, 0.072, -250, 4, "KX_H2o_FE_DPT; Pressure lower than minimum value of 0.075 bar(a)."},
    {KX_H2p_FE_HPT_, 0.072, 1e6, 3, nullptr},
    {KX_O2_FE_DVPT_, 1, -300, 2, nullptr},
};

TEST(GasLibraries, RangeMessagesByteForByte)
{
    for (const MessageCase& c : Messages) {
        const Result r = Call(c.Function, c.A, c.B);
        EXPECT_EQ(r.Value, 0) << r.Message;
        EXPECT_EQ(r.Code, c.Code) << r.Message;
        if (c.Message) {
            EXPECT_EQ(r.Message, c.Message);
            EXPECT_EQ(Call(c.Function, c.A, c.B, 12).Message, std::string(c.Message).substr(0, 12));
        }
    }
    // The same state has a conductivity; para-hydrogen's triple-point
    // pressure, 0.07041 bar, lets 0.072 bar pass.
    for (const Fn2 f : {KX_N2_FE_TCPT_, KX_H2p_FE_DPT_}) {
        const Result r = Call(f, f == KX_N2_FE_TCPT_ ? 1000 : 0.072, f == KX_N2_FE_TCPT_ ? -200 : -250);
        EXPECT_EQ(r.Code, 0) << r.Message;
        EXPECT_GT(r.Value, 0);
    }
}

// The three hydrogens live on three objects: their critical temperatures
// differ and each family's messages begin with its own code.
TEST(GasLibraries, ThreeHydrogensThreeObjects)
{
    const struct {
        Fn0 Tc;
        Fn2 HPT;
        double Tc_;
        const char* Prefix;
    } cases[] = {
        {KX_H2_FE_Tc_, KX_H2_FE_HPT_, -240.005, "KX_H2_FE_HPT; Temperature higher than maximum value"},
        {KX_H2p_FE_Tc_, KX_H2p_FE_HPT_, -240.212, "KX_H2p_FE_HPT; Temperature higher than maximum value"},
        {KX_H2o_FE_Tc_, KX_H2o_FE_HPT_, -239.93, "KX_H2o_FE_HPT; Temperature higher than maximum value"},
    };
    for (const auto& c : cases) {
        const Result tc = Call(c.Tc);
        EXPECT_EQ(tc.Code, 0);
        EXPECT_NEAR(tc.Value, c.Tc_, 1e-9) << c.Prefix;
        EXPECT_EQ(Call(c.HPT, 1, 1e6).Message.rfind(c.Prefix, 0), 0u) << Call(c.HPT, 1, 1e6).Message;
    }
    EXPECT_NE(Call(KX_H2p_FE_Tc_).Value, Call(KX_H2o_FE_Tc_).Value);
}

// Between Tc_Max_ and Tc_ a library has no saturated densities: the
// two-phase functions report code 1, the saturation pressure is the
// auxiliary one.
TEST(GasLibraries, TwoPhaseAboveTheIteratedSaturationFails)
{
    const TwoPhaseBandCase cases[] = {
        {KX_H2_FE_DTX_, KX_H2_FE_PsatT_, -240.5, "KX_H2_FE_DTX; Unknown error."},
        {KX_H2p_FE_DTX_, KX_H2p_FE_PsatT_, -241, "KX_H2p_FE_DTX; Unknown error."},
        {KX_H2o_FE_DTX_, KX_H2o_FE_PsatT_, -240.5, "KX_H2o_FE_DTX; Unknown error."},
        {KX_Ar_FE_DTX_, KX_Ar_FE_PsatT_, -122.465, "KX_Ar_FE_DTX; Unknown error."},
    };
    for (const auto& c : cases)
        ExpectTwoPhaseBandFails(c);
}

// Values of the published equations (helmholtz-fluids-check-values.csv,
// independent implementations) through the exports: density and speed of
// sound to 1e-6, the hydrogens to 1e-5 (their reducing densities have five
// digits) and ortho-hydrogen to 6e-5 (as in the fluids' own tests); ZPT from
// the same state's density and the fluid's gas constant R = 8.314462618 / MM.
struct ValueCase {
    Fn2 DPT, WPT, ZPT;
    double P, T, rho, w, MM, RelTol = 1e-6;
};

const ValueCase Values[] = {
    {KX_N2_FE_DPT_, KX_N2_FE_WPT_, KX_N2_FE_ZPT_, 16.97900222, -208.10777, 862.4156579, 986.3160502, 28.01348},
    {KX_N2_FE_DPT_, KX_N2_FE_WPT_, KX_N2_FE_ZPT_, 40.74960534, 464.7076, 18.29975736, 557.5866268, 28.01348},
    {KX_O2_FE_DPT_, KX_O2_FE_WPT_, KX_O2_FE_ZPT_, 1, -16.77018305, 1.503007147, 305.0580982, 31.9988},
    {KX_CO2_FE_DPT_, KX_CO2_FE_WPT_, KX_CO2_FE_ZPT_, 88.52758048, 588.08846, 53.64301302, 450.39831, 44.0098},
    {KX_Ar_FE_DPT_, KX_Ar_FE_WPT_, KX_Ar_FE_ZPT_, 43.7670049, -187.33757, 1416.386717, 869.3157616, 39.948},
    {KX_H2_FE_DPT_, KX_H2_FE_WPT_, KX_H2_FE_ZPT_, 6.48178803, 436.7932998, 0.2209594711, 2023.154642, 2.01588, 1e-5},
    {KX_H2p_FE_DPT_, KX_H2p_FE_WPT_, KX_H2p_FE_ZPT_, 6.428880893, -258.7726633, 77.0553414, 1265.490872, 2.01588, 1e-5},
    {KX_H2o_FE_DPT_, KX_H2o_FE_WPT_, KX_H2o_FE_ZPT_, 15.71750305, 436.8159444, 0.5344614657, 2028.087931,
     2.01594, 6e-5},
};

TEST(GasLibraries, DensitySoundSpeedAndCompressibility)
{
    for (const ValueCase& c : Values) {
        SCOPED_TRACE(testing::Message() << c.P << " bar " << c.T << " C");
        const Result d = Call(c.DPT, c.P, c.T);
        ASSERT_EQ(d.Code, 0) << d.Message;
        EXPECT_NEAR(d.Value / c.rho, 1, c.RelTol);
        const Result w = Call(c.WPT, c.P, c.T);
        ASSERT_EQ(w.Code, 0) << w.Message;
        EXPECT_NEAR(w.Value / c.w, 1, c.RelTol);
        const Result z = Call(c.ZPT, c.P, c.T);
        ASSERT_EQ(z.Code, 0) << z.Message;
        // The molar mass of the fluid constants may round the one above.
        EXPECT_NEAR(z.Value / (100 * c.P / (d.Value * 8.314462618 / c.MM * (c.T + 273.15))), 1, 1e-4);
    }
}

}  // namespace
