// The functions of pressure on a ladder of pressures down to the smallest
// subnormal double.  Argon takes every pressure above 0: its gas is ideal
// there, so against the state at P0 = 1e-100 bar(a) the density scales as
// P and the entropy falls by R ln(P / P0) (R = 0.2081333 kJ/(kg K), the
// specific constant of argon's formulation by Tegeler, Span and Wagner,
// 1999), every other property stays.  A density or volume no normal double
// holds is refused with code 4 and its cause.  Every other fluid refuses
// these pressures as lower than its minimum.  (At 0 bar(a) argon's
// functions report code 1.)
#include "FluidLibraries.h"
#include "TinyPressures.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace kx::test;

constexpr double P0 = 1e-100;
constexpr long double R = 0.2081333L;

struct TArgonRow {
    const char* Name;
    Fn2 Function;
    // The input at P besides P: a temperature, or the value at (P, T).
    enum class TInput { Temperature, Enthalpy, Entropy } Input;
    // The answer at P from the one at P0.
    enum class TScaling { Same, Density, Volume, Entropy, One } Scaling;
    // Relative: the functions of (P, T) to rounding, the inversions to
    // their tolerance (1e-8 of the value).
    double Tolerance;
};

// The entropy at P from that at P0, and the value the input of a row takes.
long double EntropyAt(long double S0, double P)
{
    return S0 - R * (std::log(static_cast<long double>(P)) - std::log(static_cast<long double>(P0)));
}

TEST(ArgonTinyPressure, IdealGasOrRefusalForEveryFunctionOfPressure)
{
    using I = TArgonRow::TInput;
    using S = TArgonRow::TScaling;
    constexpr double Exact = 1e-12, Inverse = 1e-7;
    const TArgonRow rows[] = {
        {"DPT", KX_Ar_FE_DPT_, I::Temperature, S::Density, Exact},
        {"VPT", KX_Ar_FE_VPT_, I::Temperature, S::Volume, Exact},
        {"ZPT", KX_Ar_FE_ZPT_, I::Temperature, S::One, Exact},
        {"HPT", KX_Ar_FE_HPT_, I::Temperature, S::Same, Exact},
        {"SPT", KX_Ar_FE_SPT_, I::Temperature, S::Entropy, Exact},
        {"CpPT", KX_Ar_FE_CpPT_, I::Temperature, S::Same, Exact},
        {"CvPT", KX_Ar_FE_CvPT_, I::Temperature, S::Same, Exact},
        {"KPT", KX_Ar_FE_KPT_, I::Temperature, S::Same, Exact},
        {"WPT", KX_Ar_FE_WPT_, I::Temperature, S::Same, Exact},
        {"TPH", KX_Ar_FE_TPH_, I::Enthalpy, S::Same, Inverse},
        {"XPH", KX_Ar_FE_XPH_, I::Enthalpy, S::One, 0},
        {"DPH", KX_Ar_FE_DPH_, I::Enthalpy, S::Density, Inverse},
        {"VPH", KX_Ar_FE_VPH_, I::Enthalpy, S::Volume, Inverse},
        {"SPH", KX_Ar_FE_SPH_, I::Enthalpy, S::Entropy, Inverse},
        {"TPS", KX_Ar_FE_TPS_, I::Entropy, S::Same, Inverse},
        {"XPS", KX_Ar_FE_XPS_, I::Entropy, S::One, 0},
        {"DPS", KX_Ar_FE_DPS_, I::Entropy, S::Density, Inverse},
        {"VPS", KX_Ar_FE_VPS_, I::Entropy, S::Volume, Inverse},
        {"HPS", KX_Ar_FE_HPS_, I::Entropy, S::Same, Inverse},
    };
    for (const double t : {-150.0, 20.0, 400.0}) {
        const Result h0 = Call(KX_Ar_FE_HPT_, P0, t), s0 = Call(KX_Ar_FE_SPT_, P0, t);
        ASSERT_EQ(h0.Code, 0);
        ASSERT_EQ(s0.Code, 0);
        for (const TArgonRow& row : rows) {
            // The answer at P0: a temperature for TPH and TPS, else the row's value.
            const double inputAt0 = row.Input == I::Temperature ? t : row.Input == I::Enthalpy ? h0.Value : s0.Value;
            const Result at0 = Call(row.Function, P0, inputAt0);
            ASSERT_EQ(at0.Code, 0) << row.Name << " " << at0.Message;
            for (const double P : TinyPressures()) {
                // From 1e-50 bar(a) down the gas is ideal to far below the
                // last bit (at 1e-10, Z - 1 is still 1e-12).
                if (P > 1e-50 || P == 0) continue;
                SCOPED_TRACE(std::string(row.Name) + " at " + std::to_string(t) + " \xB0" "C, " + std::to_string(std::log10(P)));
                const long double sP = EntropyAt(s0.Value, P);
                const double input = row.Input == I::Temperature ? t
                                     : row.Input == I::Enthalpy  ? h0.Value
                                                                 : static_cast<double>(sP);
                const std::string name = std::string("KX_Ar_FE_") + row.Name;
                const long double ratio = static_cast<long double>(P) / P0;
                TExpected e{};
                switch (row.Scaling) {
                case S::Same: e = Near(at0.Value, row.Tolerance); break;
                case S::One: e = {1, 1e-15, 0, ""}; break;
                case S::Entropy: e = Near(static_cast<double>(sP), row.Tolerance); break;
                case S::Density: e = Representable(at0.Value * ratio, row.Tolerance, name + "; Density"); break;
                case S::Volume: e = Representable(at0.Value / ratio, row.Tolerance, name + "; Specific volume"); break;
                }
                const Result a = Call(row.Function, P, input);
                EXPECT_EQ(a.Code, e.Code);
                EXPECT_EQ(a.Message, e.Message);
                EXPECT_NEAR(a.Value, e.Value, e.Tolerance);
            }
        }
    }
}

class TinyPressureOf : public ::testing::TestWithParam<FluidLibrary> {};

// Below its minimum pressure every other fluid refuses each function of
// pressure with code 4 and the minimum.
TEST_P(TinyPressureOf, EveryOtherFluidRefusesAsBelowItsMinimum)
{
    const FluidLibrary& f = GetParam();
    const struct {
        const char* Name;
        Fn2 Function;
        double Input;
    } functions[] = {{"HPT", f.HPT, 20}, {"SPT", f.SPT, 20}, {"TPH", f.TPH, 300}, {"TPS", f.TPS, 2},
                     {"HPS", f.HPS, 2},  {"XPH", f.XPH, 300}, {"XPS", f.XPS, 2},   {"HPX", f.HPX, 0.5}};
    for (const double P : TinyPressures()) {
        if (P >= 1e-6) continue;  // R22's lowest pressure is 3.7e-6 bar(a)
        for (const auto& fn : functions) {
            SCOPED_TRACE(std::string(fn.Name) + " at " + std::to_string(std::log10(P)));
            const Result r = Call(fn.Function, P, fn.Input);
            EXPECT_EQ(r.Code, 4);
            EXPECT_EQ(r.Message.rfind(std::string(f.Code) + "_" + fn.Name + "; Pressure lower than minimum value of ", 0), 0u)
                << r.Message;
        }
        const Result r = Call(f.TsatP, P);
        EXPECT_EQ(r.Code, 4) << r.Message;
    }
}

// Every fluid but argon, which takes every pressure above 0.
std::vector<FluidLibrary> FluidsWithAMinimumPressure()
{
    std::vector<FluidLibrary> fluids;
    for (const FluidLibrary& f : FluidLibraries)
        if (std::string(f.Name) != "Ar") fluids.push_back(f);
    return fluids;
}

INSTANTIATE_TEST_SUITE_P(EveryFluid, TinyPressureOf, ::testing::ValuesIn(FluidsWithAMinimumPressure()),
                         [](const ::testing::TestParamInfo<FluidLibrary>& i) { return std::string(i.param.Name); });

}  // namespace
