// The refrigerants against their published fundamental equations computed
// with independent implementations: helmholtz-fluids-check-values.csv (the
// same equations; h and s relative to the saturated liquid at the file's
// anchor temperature) and, for R22 and R152a, whose check values come from
// other published equations, refrigerants-saturation-check-values.csv.
#include "HelmholzCheckValues.h"
#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using kx::TBuildVariant;
using kx::THelmholzFluid;
using kx::test::CheckValues;
using kx::test::TCheckRow;

constexpr const char* FluidsFile = "helmholtz-fluids-check-values.csv";
constexpr const char* SaturationFile = "refrigerants-saturation-check-values.csv";

template <class Fluid>
std::unique_ptr<THelmholzFluid> Make()
{
    return std::make_unique<Fluid>(TBuildVariant::Calculator);
}

struct FluidCase {
    const char* Name;  // as the check file names it
    std::unique_ptr<THelmholzFluid> (*Fluid)();
    double RelTol;     // density, cp, speed of sound, saturation state
    double HTol;       // kJ/kg, h relative to the anchor
    double STol;       // kJ/(kg K), s relative to the anchor
};

// R32 and R134a agree to a few 1e-9.  The others carry constants that
// differ from the reference implementation's: R1234yf's reducing density
// 475.55 kg/m3 is 4.17 mol/dm3 rounded (475.5534; with it every value agrees
// to 3e-8), which scales densities and pressures by 7.2e-6; R1234ze(E)'s
// reducing density 489.238 (4.29 mol/dm3 x 114.0416 = 489.2385) and its gas
// constant 8.3144621 (the check values use 8.314472) give up to 2.2e-6.
// R123's check values come from the equation in its original MBWR form,
// whose coefficients this Helmholtz table reproduces to about 1e-7 each
// (no reducing constant, gas constant, ideal part or single coefficient
// accounts for the rest); the dense liquid amplifies that some 500-fold:
// up to 9e-5 (cp of the cold liquid, the saturation pressure at -60 °C).
const FluidCase SameEquationFluids[] = {
    {"R32", Make<kx::TR32_FE>, 1e-6, 1e-3, 1e-6},
    {"R134a", Make<kx::TR134a_FE>, 1e-6, 1e-3, 1e-6},
    {"R123", Make<kx::TR123_FE>, 1e-4, 4e-3, 2e-5},
    {"R1234yf", Make<kx::TR1234yf_FE>, 1e-5, 1e-3, 1e-6},
    {"R1234ze(E)", Make<kx::TR1234ezE_FE>, 3e-6, 1e-3, 2e-6},
};

void ExpectRel(double got, double want, double tol, const char* what)
{
    EXPECT_NEAR(got / want, 1, tol) << what << " got " << got << " want " << want;
}

// The outputs of one property method call; Ok(v) passes v on and expects
// success.
struct TOutputs {
    std::string msg;
    std::int32_t code = 0;
    double Ok(double v) const
    {
        EXPECT_EQ(code, 0) << msg;
        return v;
    }
};

class SameEquation : public ::testing::TestWithParam<FluidCase> {};

TEST_P(SameEquation, SaturationAndSinglePhaseStates)
{
    const FluidCase& c = GetParam();
    const auto f = c.Fluid();
    const auto rows = CheckValues(FluidsFile, c.Name);
    ASSERT_GE(rows.size(), 8u);
    TOutputs out;
    std::string& msg = out.msg;
    std::int32_t& code = out.code;
    auto ok = [&](double v) { return out.Ok(v); };
    const double anchor = rows.front().Value("anchor_T_C");
    const double h0 = ok(f->HTX(anchor, 0, msg, code));
    const double s0 = ok(f->STX(anchor, 0, msg, code));
    for (const TCheckRow& r : rows) {
        const double P = r.Value("p_bar"), T = r.Value("T_C");
        SCOPED_TRACE(testing::Message() << c.Name << " " << r.Text("kind") << " P=" << P << " T=" << T);
        if (r.Text("kind") == "sat") {
            ExpectRel(ok(f->PsatT(T, msg, code)), P, c.RelTol, "psat");
            ExpectRel(ok(f->DTX(T, 0, msg, code)), r.Value("rho"), c.RelTol, "rho liquid");
            ExpectRel(ok(f->DTX(T, 1, msg, code)), r.Value("rho_v"), c.RelTol, "rho vapour");
            EXPECT_NEAR(ok(f->HTX(T, 0, msg, code)) - h0, r.Value("h_rel"), c.HTol) << "h liquid";
            EXPECT_NEAR(ok(f->HTX(T, 1, msg, code)) - h0, r.Value("h_v_rel"), c.HTol) << "h vapour";
            EXPECT_NEAR(ok(f->STX(T, 0, msg, code)) - s0, r.Value("s_rel"), c.STol) << "s liquid";
        } else {
            ExpectRel(ok(f->DPT(P, T, msg, code)), r.Value("rho"), c.RelTol, "rho");
            EXPECT_NEAR(ok(f->HPT(P, T, msg, code)) - h0, r.Value("h_rel"), c.HTol) << "h";
            EXPECT_NEAR(ok(f->SPT(P, T, msg, code)) - s0, r.Value("s_rel"), c.STol) << "s";
            ExpectRel(ok(f->CpPT(P, T, msg, code)), r.Value("cp"), c.RelTol, "cp");
            ExpectRel(ok(f->WPT(P, T, msg, code)), r.Value("w"), c.RelTol, "w");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Refrigerants, SameEquation, ::testing::ValuesIn(SameEquationFluids),
                         [](const auto& info) {
                             std::string name = info.param.Name;
                             std::erase_if(name, [](char ch) { return ch == '(' || ch == ')'; });
                             return name;
                         });

// Saturation states in the IIR reference state (h = 200 kJ/kg, s = 1
// kJ/(kg K) for the liquid at 0 °C), which these fluids' ideal parts fix.
// R134a and R123 are the same equations (0.01 % for the six printed
// digits); R22 and R152a check values come from other published equations
// (0.5 %; enthalpies and entropies relative to the liquid at 0 °C, to 0.5 %
// of the vapour's).
struct SaturationCase {
    const char* Name;
    std::unique_ptr<THelmholzFluid> (*Fluid)();
    double RelTol;
};

const SaturationCase SaturationFluids[] = {
    {"R22", Make<kx::TR22_FE>, 5e-3},
    {"R152a", Make<kx::TR152a_FE>, 5e-3},
    {"R134a", Make<kx::TR134a_FE>, 1e-4},
    {"R123", Make<kx::TR123_FE>, 1e-4},
};

class SaturationTable : public ::testing::TestWithParam<SaturationCase> {};

TEST_P(SaturationTable, IirReferenceState)
{
    const SaturationCase& c = GetParam();
    const auto f = c.Fluid();
    const auto rows = CheckValues(SaturationFile, c.Name);
    ASSERT_EQ(rows.size(), 6u);
    TOutputs out;
    std::string& msg = out.msg;
    std::int32_t& code = out.code;
    auto ok = [&](double v) { return out.Ok(v); };
    for (const TCheckRow& r : rows) {
        const double T = r.Value("T_C");
        SCOPED_TRACE(testing::Message() << c.Name << " T=" << T);
        ExpectRel(ok(f->PsatT(T, msg, code)), r.Value("psat_bar"), c.RelTol, "psat");
        ExpectRel(ok(f->DTX(T, 0, msg, code)), r.Value("rhol"), c.RelTol, "rho liquid");
        ExpectRel(ok(f->DTX(T, 1, msg, code)), r.Value("rhov"), c.RelTol, "rho vapour");
        const double hv = r.Value("hv"), sv = r.Value("sv");
        EXPECT_NEAR(ok(f->HTX(T, 0, msg, code)), r.Value("hl"), c.RelTol * hv) << "h liquid";
        EXPECT_NEAR(ok(f->HTX(T, 1, msg, code)), hv, c.RelTol * hv) << "h vapour";
        EXPECT_NEAR(ok(f->STX(T, 0, msg, code)), r.Value("sl"), c.RelTol * sv) << "s liquid";
        EXPECT_NEAR(ok(f->STX(T, 1, msg, code)), sv, c.RelTol * sv) << "s vapour";
    }
}

INSTANTIATE_TEST_SUITE_P(Refrigerants, SaturationTable, ::testing::ValuesIn(SaturationFluids),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
