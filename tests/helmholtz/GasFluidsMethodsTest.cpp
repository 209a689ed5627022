// Nitrogen, oxygen, carbon dioxide, argon and hydrogen: the published check
// values of their auxiliary and transport equations, their range messages,
// and the inversions from enthalpy and entropy.
#include "HelmholzDerivativeCheck.h"
#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using kx::TBuildVariant;
constexpr auto Calc = TBuildVariant::Calculator;

struct TResult {
    double value;
    std::int32_t code;
    std::string msg;
};

// A property method of (A, B) on a fluid, with its outputs.
template <class Fluid, class Method>
TResult Call(const Fluid& f, Method m, double A, double B)
{
    TResult r{0, -1, "dirty"};
    r.value = (f.*m)(A, B, r.msg, r.code);
    return r;
}

// --- Nitrogen -------------------------------------------------------------

TEST(N2Transport, PublishedCheckValues)
{
    const kx::TN2_FE f(Calc);
    // The values as printed, to half a unit of their last digit.
    EXPECT_NEAR(f.DV0(26.85), 17.899, 0.0005);
    EXPECT_DOUBLE_EQ(f.DVDT(0, 26.85), f.DV0(26.85) * 1e-6);
    EXPECT_NEAR(f.DVDT(1.1233, 26.85), 1.791e-5, 0.0005e-5);
    EXPECT_NEAR(f.TCDT(1.1233, 26.85), 0.02606, 0.000005);
    EXPECT_NEAR(f.TCDT(800, -195), 0.1447, 0.00005);
}

TEST(N2Transport, ViscosityEndsAtItsDensityCeilingConductivityDoesNot)
{
    const kx::TN2_FE f(Calc);
    std::string msg;
    std::int32_t code = 0;
    ASSERT_GT(f.DPT(1000, -200, msg, code), 830);
    for (auto m : {&kx::TN2_FE::DVPT, &kx::TN2_FE::KVPT}) {
        const TResult r = Call(f, m, 1000, -200);
        EXPECT_EQ(r.value, 0);
        EXPECT_EQ(r.code, 107);
    }
    EXPECT_EQ(Call(f, &kx::TN2_FE::DVPT, 1000, -200).msg,
              "KX_N2_FE_DVPT; Density higher than maximum value of 830.000 kg/m3.");
    const TResult tc = Call(f, &kx::TN2_FE::TCPT, 1000, -200);
    EXPECT_EQ(tc.code, 0) << tc.msg;
    EXPECT_GT(tc.value, 0.1);
    // From pressure and temperature through the density; the limits are inclusive.
    const double D = f.DPT(1, 26.85, msg, code);
    EXPECT_DOUBLE_EQ(Call(f, &kx::TN2_FE::DVPT, 1, 26.85).value, f.DVDT(D, 26.85));
    EXPECT_DOUBLE_EQ(Call(f, &kx::TN2_FE::KVPT, 1, 26.85).value, f.DVDT(D, 26.85) / D);
    EXPECT_DOUBLE_EQ(Call(f, &kx::TN2_FE::TCPT, 1, 26.85).value, f.TCDT(D, 26.85));
    EXPECT_EQ(Call(f, &kx::TN2_FE::TCPT, 1, -203.15).code, 0);
    EXPECT_EQ(Call(f, &kx::TN2_FE::TCPT, 1, 726.85).code, 0);
}

// --- Oxygen ---------------------------------------------------------------

TEST(O2Terms, TermsWithoutDensityExponentHaveTheFactorOne)
{
    const kx::TO2_FE f(Calc);
    for (int k = 1; k <= 13; ++k)
        for (const double delta : {0.01, 1.0, 2.7}) {
            EXPECT_EQ(f.Uk(delta, k), 1);
            EXPECT_EQ(f.Ukd(delta, k), 0);
            EXPECT_EQ(f.Ukdd(delta, k), 0);
        }
    // Term 14 (l = 2): exp(-delta^2) and its derivatives.
    const double d = 1.3, u = std::exp(-d * d);
    EXPECT_DOUBLE_EQ(f.Uk(d, 14), u);
    EXPECT_DOUBLE_EQ(f.Ukd(d, 14), -2 * d * u);
    EXPECT_DOUBLE_EQ(f.Ukdd(d, 14), (4 * d * d - 2) * u);
    EXPECT_THROW(f.Uk(d, 33), std::out_of_range);
}

TEST(O2Transport, PublishedCheckValuesAndLimits)
{
    const kx::TO2_FE f(Calc);
    EXPECT_NEAR(f.DV0(0), 19.1207, 0.00005);
    EXPECT_NEAR(f.DVDT(1, 0), 1.9137e-5, 0.00005e-5);
    // Kinematic viscosity ends at 830 kg/m3, the dynamic one does not.
    const TResult kv = Call(f, &kx::TO2_FE::KVPT, 10, -200);
    EXPECT_EQ(kv.code, 107);
    EXPECT_EQ(kv.msg, "KX_O2_FE_KVPT; Density higher than maximum value of 830.000 kg/m3.");
    EXPECT_EQ(Call(f, &kx::TO2_FE::DVPT, 10, -200).code, 0);
    EXPECT_EQ(Call(f, &kx::TO2_FE::DVPT, f.Pt_, f.Tmax).code, 0);
    const TResult hot = Call(f, &kx::TO2_FE::DVPT, 1, 27);
    EXPECT_EQ(hot.code, 3);
    EXPECT_EQ(hot.msg, "KX_O2_FE_DVPT; Temperature higher than maximum value of 26.850 \xB0" "C.");
}

// --- Hydrogen -------------------------------------------------------------

TEST(H2Auxiliaries, DensitiesSwitchToTheQuadraticAboveTheSwitchTemperature)
{
    const kx::TH2p_FE p(Calc);
    // Exactly representable: 31.25 K gives the quadratic's printed values.
    EXPECT_NEAR(p.dsle(31.25 - 273.15), 49.55703125, 1e-10);
    EXPECT_NEAR(p.dsve(31.25 - 273.15), 14.39734375, 1e-10);
    // 30 K still takes the theta form, 30.25 K the quadratic.
    const double th30 = 1 - 30 / (p.Tcr_ + p.dta);
    EXPECT_NEAR(p.dsle(30 - 273.15), p.Dcr_ * (1.0256 - 0.9394 * th30 + 2.5835 * std::sqrt(th30)), 1e-9);
    EXPECT_NEAR(p.dsle(30.25 - 273.15), (-0.6875 * 30.25 + 38.587) * 30.25 - 484.9, 1e-9);
}

TEST(H2Auxiliaries, VariantsDifferInTheirSaturationPressure)
{
    EXPECT_NEAR(kx::TH2p_FE(Calc).Pse(-253.15), 0.934, 0.0005);
    EXPECT_NEAR(kx::TH2_FE(Calc).Pse(-253.15), 0.907, 0.0005);
    EXPECT_NEAR(kx::TH2o_FE(Calc).Pse(-253.15), 0.904, 0.0005);
}

// --- Argon ----------------------------------------------------------------

// Argon's lowest pressure is 0: that pressure passes the range check and
// has no density; negative pressures fail the check.
TEST(ArLowestPressure, ZeroIsAnUnknownErrorNegativeIsOutOfRange)
{
    const kx::TAr_FE f(Calc);
    using M = double (kx::THelmholzFluid::*)(double, double, std::string&, std::int32_t&) const;
    const struct {
        const char* name;
        M method;
        double B;
    } cases[] = {
        {"DPT", &kx::THelmholzFluid::DPT, 20},   {"ZPT", &kx::THelmholzFluid::ZPT, 20},
        {"HPT", &kx::THelmholzFluid::HPT, 20},   {"SPT", &kx::THelmholzFluid::SPT, 20},
        {"CpPT", &kx::THelmholzFluid::CpPT, 20}, {"WPT", &kx::THelmholzFluid::WPT, 20},
        {"TPH", &kx::THelmholzFluid::TPH, 150},  {"TPS", &kx::THelmholzFluid::TPS, 3},
        {"DPH", &kx::THelmholzFluid::DPH, 150},  {"HPS", &kx::THelmholzFluid::HPS, 3},
    };
    for (const auto& c : cases) {
        const TResult zero = Call(f, c.method, 0, c.B);
        EXPECT_EQ(zero.value, 0) << c.name;
        EXPECT_EQ(zero.code, 1) << c.name;
        EXPECT_EQ(zero.msg, std::string("KX_Ar_FE_") + c.name + "; Unknown error.");
        const TResult negative = Call(f, c.method, -1, c.B);
        EXPECT_EQ(negative.code, 4) << c.name;
        EXPECT_EQ(negative.msg,
                  std::string("KX_Ar_FE_") + c.name + "; Pressure lower than minimum value of 0.000 bar(a).");
    }
}

// --- Carbon dioxide --------------------------------------------------------

// The non-analytic terms take their limits on the critical isochore:
// pressure, enthalpy, cp and speed of sound are continuous across it.
TEST(CO2CriticalRegion, PropertiesAreContinuousAcrossTheCriticalDensity)
{
    const kx::TCO2_FE f(Calc);
    for (const double T : {30.0, 31.0, 35.0}) {
        using R = double (kx::THelmholzFluid::*)(double, double) const;
        for (R rel : {&kx::THelmholzFluid::PDT, &kx::THelmholzFluid::HDT, &kx::THelmholzFluid::CpDT,
                      &kx::THelmholzFluid::WDT}) {
            const double at = (f.*rel)(f.Dcr_, T);
            ASSERT_TRUE(std::isfinite(at));
            for (const double e : {1e-9, -1e-9})
                EXPECT_NEAR((f.*rel)(f.Dcr_ * (1 + e), T), at, 1e-5 * std::fabs(at)) << "T=" << T << " e=" << e;
        }
    }
}

// The analytic derivatives hold on both sides of the critical density and
// close to it, at temperatures next to the critical one.
TEST(CO2CriticalRegion, DerivativesNextToTheCriticalDensity)
{
    const kx::TCO2_FE f(Calc);
    for (const double d : {0.999, 0.9999, 1.0, 1.0001, 1.001})
        for (const double t : {0.98, 0.995, 1.005}) {
            SCOPED_TRACE(testing::Message() << "delta=" << d << " tau=" << t);
            kx::test::CheckPart([&](double dd, double tt) { return f.Residual(dd, tt); }, d, t, 1e-6);
        }
}

TEST(CO2CriticalRegion, StatesNextToTheCriticalPointAreSolved)
{
    const kx::TCO2_FE f(Calc);
    for (const double P : {f.Pc_, 73.8, 74.0})
        for (const double T : {f.Tc_, 30.99, 31.0, 31.2})
            for (auto m : {&kx::THelmholzFluid::DPT, &kx::THelmholzFluid::HPT, &kx::THelmholzFluid::CpPT,
                           &kx::THelmholzFluid::WPT}) {
                const TResult r = Call(f, m, P, T);
                EXPECT_TRUE(std::isfinite(r.value));
                EXPECT_EQ(r.code, 0) << r.msg << " P=" << P << " T=" << T;
            }
}

// --- Every fluid ------------------------------------------------------------

template <class Fluid>
class GasFluidMethods : public ::testing::Test {};
using GasFluids = ::testing::Types<kx::TN2_FE, kx::TO2_FE, kx::TCO2_FE, kx::TAr_FE, kx::TH2_FE, kx::TH2p_FE,
                                   kx::TH2o_FE>;
TYPED_TEST_SUITE(GasFluidMethods, GasFluids);

// The auxiliary equations end at the critical point of the equation of state:
// the saturation pressure there is the reducing pressure, and, except for
// hydrogen, both densities are the reducing density.  The hydrogen
// variants' quadratics above their switch temperature do not meet there
// (para: 40.2 and 22.5 kg/m3): the liquid stays the denser.
TYPED_TEST(GasFluidMethods, AuxiliaryEquationsEndAtTheCriticalPoint)
{
    const TypeParam f(Calc);
    EXPECT_DOUBLE_EQ(f.Pse(f.Tcr_), f.Pcr_);
    if constexpr (std::is_base_of_v<kx::THydrogenFluid, TypeParam>) {
        EXPECT_GT(f.dsle(f.Tc_), f.dsve(f.Tc_));
    } else {
        EXPECT_DOUBLE_EQ(f.dsle(f.Tc_), f.Dcr_);
        EXPECT_DOUBLE_EQ(f.dsve(f.Tc_), f.Dcr_);
    }
}

// T(P, h(P, T)) and T(P, s(P, T)) on liquid, vapour and supercritical
// states, to 1e-5 K.
TYPED_TEST(GasFluidMethods, RoundTripsThroughEnthalpyAndEntropy)
{
    const TypeParam f(Calc);
    const double Tsub = f.Tt_ + 0.6 * (f.Tc_ - f.Tt_), Ps = f.Pse(Tsub);
    std::vector<std::pair<double, double>> states = {
        {1.5 * Ps + 1, Tsub},          {0.5 * Ps, Tsub},           {0.5 * Ps, f.Tc_ + 50},
        {2 * f.Pc_, f.Tc_ + 5},        {1.2 * f.Pc_, f.Tc_ + 100}, {10 * f.Pc_, 0.5 * (f.Tc_ + f.Tmax)},
        {1.5 * f.Pc_, f.Tt_ + 1},      {f.Pt_ * 1.1, f.Tmax - 1},
    };
    if constexpr (std::is_same_v<TypeParam, kx::TCO2_FE>)
        for (const auto& s : {std::pair{74.0, 31.1}, {75.0, 31.5}, {73.9, 31.0}, {72.0, 30.9}, {80.0, 32.0}})
            states.push_back(s);
    std::string msg;
    std::int32_t code = 0;
    for (const auto& [P, T] : states) {
        SCOPED_TRACE(testing::Message() << "P=" << P << " T=" << T);
        const double H = f.HPT(P, T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.TPH(P, H, msg, code), T, 1e-5) << msg;
        const double S = f.SPT(P, T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.TPS(P, S, msg, code), T, 1e-5) << msg;
    }
}

// Above the critical temperature the auxiliary equations have a fractional
// power of a negative number: a fault, which the density solve passes over.
TYPED_TEST(GasFluidMethods, AuxiliaryPressureFaultsAboveTheCriticalTemperature)
{
    const TypeParam f(Calc);
    EXPECT_THROW(f.Pse(f.Tcr_ + 1), kx::ArithmeticFault);
    std::string msg;
    std::int32_t code = -1;
    EXPECT_GT(f.DPT(0.5 * f.Pc_, f.Tcr_ + 1, msg, code), 0);
    EXPECT_EQ(code, 0) << msg;
}

// Between the highest iterated temperature and the critical temperature a
// library reports no saturated densities: the two-phase functions fail with
// code 1, the saturation pressure is the auxiliary one.  The calculator takes
// the auxiliary densities.
template <class Fluid>
class GasFluidBuilds : public ::testing::Test {};
using FluidsWithAnAuxiliaryBand = ::testing::Types<kx::TO2_FE, kx::TAr_FE, kx::TH2_FE, kx::TH2p_FE, kx::TH2o_FE>;
TYPED_TEST_SUITE(GasFluidBuilds, FluidsWithAnAuxiliaryBand);

TYPED_TEST(GasFluidBuilds, TwoPhaseFunctionsAboveTheIteratedRange)
{
    const TypeParam lib(TBuildVariant::Library), calc(Calc);
    ASSERT_LT(lib.Tc_Max_, lib.Tc_);
    const double T = 0.5 * (lib.Tc_Max_ + lib.Tc_);
    const TResult d = Call(lib, &kx::THelmholzFluid::DTX, T, 0.5);
    EXPECT_EQ(d.value, 0);
    EXPECT_EQ(d.code, 1);
    EXPECT_EQ(d.msg, std::string(lib.Code) + "_DTX; Unknown error.");
    std::string msg;
    std::int32_t code = -1;
    EXPECT_EQ(lib.PsatT(T, msg, code), lib.Pse(T));
    EXPECT_EQ(code, 0) << msg;
    const TResult c = Call(calc, &kx::THelmholzFluid::DTX, T, 0.5);
    EXPECT_EQ(c.code, 0) << c.msg;
    EXPECT_DOUBLE_EQ(c.value, 1 / (0.5 / calc.dsle(T) + 0.5 / calc.dsve(T)));
}

// One range message of each fluid, byte for byte.
TEST(GasFluidMessages, RangeMessages)
{
    const kx::TN2_FE n2(Calc);
    const kx::TO2_FE o2(Calc);
    const kx::TCO2_FE co2(Calc);
    const kx::TAr_FE ar(Calc);
    const kx::TH2_FE h2(Calc);
    const kx::TH2p_FE h2p(Calc);
    const kx::TH2o_FE h2o(Calc);
    using H = kx::THelmholzFluid;
    const std::string degC = "\xB0" "C.";
    const struct {
        TResult r;
        std::int32_t code;
        std::string msg;
    } cases[] = {
        {Call(n2, &kx::TN2_FE::KVPT, 1, -204), 2, "KX_N2_FE_KVPT; Temperature lower than minimum value of -203.150 " + degC},
        {Call(o2, &H::HPT, 1, 27), 3, "KX_O2_FE_HPT; Temperature higher than maximum value of 26.850 " + degC},
        {Call(co2, &H::DPT, 0.005, 20), 4, "KX_CO2_FE_DPT; Pressure lower than minimum value of 0.010 bar(a)."},
        {Call(ar, &H::VPT, -0.5, 20), 4, "KX_Ar_FE_VPT; Pressure lower than minimum value of 0.000 bar(a)."},
        {Call(h2, &H::SPT, 1, 800), 3, "KX_H2_FE_SPT; Temperature higher than maximum value of 726.850 " + degC},
        {Call(h2p, &H::DPX, 13, 0.5), 5, "KX_H2p_FE_DPX; Pressure higher than maximum value of 12.858 bar(a)."},
        {Call(h2o, &H::HTX, -260, 0), 2, "KX_H2o_FE_HTX; Temperature lower than minimum value of -259.142 " + degC},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.r.value, 0) << c.msg;
        EXPECT_EQ(c.r.code, c.code) << c.msg;
        EXPECT_EQ(c.r.msg, c.msg);
    }
}

}  // namespace
