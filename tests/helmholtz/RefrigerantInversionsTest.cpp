// The refrigerants' inversions from enthalpy and entropy on a grid of
// liquid, vapour and supercritical states, and a range message of each
// fluid byte for byte.
#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using kx::TBuildVariant;
using kx::THelmholzFluid;

template <class Fluid>
std::unique_ptr<THelmholzFluid> Make(TBuildVariant Variant = TBuildVariant::Calculator)
{
    return std::make_unique<Fluid>(Variant);
}

struct FluidCase {
    const char* Name;
    std::unique_ptr<THelmholzFluid> (*Fluid)(TBuildVariant);
};

const FluidCase Fluids[] = {
    {"R22", Make<kx::TR22_FE>},         {"R32", Make<kx::TR32_FE>},         {"R123", Make<kx::TR123_FE>},
    {"R134a", Make<kx::TR134a_FE>},     {"R152a", Make<kx::TR152a_FE>},     {"R1234yf", Make<kx::TR1234yf_FE>},
    {"R1234zeE", Make<kx::TR1234ezE_FE>},
};

struct State {
    double P, T;
    const char* Phase;
};

// Compressed liquid (1.5 times the saturation pressure plus 1 bar) and
// vapour (0.9 times it) at five temperatures from near the triple point to
// near the critical point, and states at 1.2 times the critical pressure
// and at 0.8 times the highest pressure, from below the critical
// temperature to just below Tmax.
std::vector<State> Grid(const THelmholzFluid& f)
{
    std::vector<State> states;
    std::string msg;
    std::int32_t code = 0;
    for (const double x : {0.05, 0.3, 0.55, 0.8, 0.95}) {
        const double T = f.Tt_ + x * (f.Tc_ - f.Tt_);
        const double Ps = f.PsatT(T, msg, code);
        EXPECT_EQ(code, 0) << msg;
        states.push_back({std::min(1.5 * Ps + 1, f.Pmax), T, "liquid"});
        if (0.9 * Ps >= f.Pmin) states.push_back({0.9 * Ps, T, "vapour"});
    }
    for (const double P : {1.2 * f.Pc_, 0.8 * f.Pmax})
        for (const double T : {0.5 * (f.Tt_ + f.Tc_), f.Tc_ + 2, f.Tmax - 0.5})
            states.push_back({P, T, "supercritical"});
    return states;
}

void RoundTrips(const THelmholzFluid& fluid)
{
    const THelmholzFluid* const f = &fluid;
    std::string msg;
    std::int32_t code = 0;
    for (const State& s : Grid(fluid)) {
        SCOPED_TRACE(testing::Message() << fluid.Code << " " << s.Phase << " P=" << s.P << " T=" << s.T);
        const double H = f->HPT(s.P, s.T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f->TPH(s.P, H, msg, code), s.T, 1e-5);
        EXPECT_EQ(code, 0) << msg;
        const double S = f->SPT(s.P, s.T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f->TPS(s.P, S, msg, code), s.T, 1e-5);
        EXPECT_EQ(code, 0) << msg;
    }
}

class RefrigerantInversions : public ::testing::TestWithParam<FluidCase> {};

// In both builds: they differ in the saturation state above Tc_Max_ and in
// R1234yf's start density.
TEST_P(RefrigerantInversions, RoundTripsThroughEnthalpyAndEntropy)
{
    for (const TBuildVariant variant : {TBuildVariant::Calculator, TBuildVariant::Library}) {
        const auto f = GetParam().Fluid(variant);
        RoundTrips(*f);
    }
}

INSTANTIATE_TEST_SUITE_P(Refrigerants, RefrigerantInversions, ::testing::ValuesIn(Fluids),
                         [](const auto& info) { return std::string(info.param.Name); });

// One failed range check per fluid, message byte for byte.
struct MessageCase {
    std::unique_ptr<THelmholzFluid> (*Fluid)(TBuildVariant);
    double (THelmholzFluid::*Method)(double, double, std::string&, std::int32_t&) const;
    double A, B;
    std::int32_t Code;
    const char* Message;
};

const MessageCase Messages[] = {
    {Make<kx::TR22_FE>, &THelmholzFluid::DPT, 2100, 20, 5,
     "KX_R22_FE_DPT; Pressure higher than maximum value of 2000.000 bar(a)."},
    {Make<kx::TR32_FE>, &THelmholzFluid::HPT, 60, -110, 2,
     "KX_R32_FE_HPT; Temperature lower than minimum value of -109.000 \xB0" "C."},
    {Make<kx::TR123_FE>, &THelmholzFluid::SPT, 10, 260, 3,
     "KX_R123_FE_SPT; Temperature higher than maximum value of 251.850 \xB0" "C."},
    {Make<kx::TR134a_FE>, &THelmholzFluid::HPT, 10, -103.31, 2,
     "KX_R134a_FE_HPT; Temperature lower than minimum value of -103.300 \xB0" "C."},
    {Make<kx::TR152a_FE>, &THelmholzFluid::CpPT, 0.0006, 20, 4,
     "KX_R152a_FE_CpPT; Pressure lower than minimum value of 0.001 bar(a)."},
    {Make<kx::TR1234yf_FE>, &THelmholzFluid::WPT, 10, 140, 3,
     "KX_R1234yf_FE_WPT; Temperature higher than maximum value of 136.850 \xB0" "C."},
    {Make<kx::TR1234ezE_FE>, &THelmholzFluid::DPT, 1001, 20, 5,
     "KX_R1234ezE_FE_DPT; Pressure higher than maximum value of 1000.000 bar(a)."},
};

TEST(RefrigerantMessages, RangeChecksByteForByte)
{
    for (const MessageCase& c : Messages) {
        const auto f = c.Fluid(TBuildVariant::Calculator);
        std::string msg;
        std::int32_t code = -1;
        EXPECT_EQ(((*f).*c.Method)(c.A, c.B, msg, code), 0);
        EXPECT_EQ(code, c.Code) << c.Message;
        EXPECT_EQ(msg, c.Message);
    }
}

// The R123 density ceiling: above Pmax_Dmax the lowest temperature is on
// the ceiling, and the pressure check against it names that pressure.
TEST(RefrigerantMessages, R123LowestTemperatureOnTheDensityCeiling)
{
    const kx::TR123_FE f(TBuildVariant::Calculator);
    std::string msg;
    std::int32_t code = 0;
    const double T = *f.Tmin_Dmax(300);
    EXPECT_EQ(f.Tmin(300), f.Tt_);
    EXPECT_EQ(f.DPT(300, T - 0.01, msg, code), 0);
    EXPECT_EQ(code, 5);
    EXPECT_NEAR(f.DPT(300, T + 0.01, msg, code), f.Dmax, 0.05);
    EXPECT_EQ(code, 0) << msg;
}

}  // namespace

namespace {

// Between Tc_Max_ and Tc_ the library build has no saturated densities: the
// two-phase functions fail with code 1 and never return a value, while the
// calculator's build takes the auxiliary densities; the saturation pressure
// is the auxiliary one in both.
TEST_P(RefrigerantInversions, TwoPhaseAboveTheIteratedSaturationByBuild)
{
    const auto library = GetParam().Fluid(TBuildVariant::Library);
    const auto calculator = GetParam().Fluid(TBuildVariant::Calculator);
    const double T = 0.5 * (library->Tc_Max_ + library->Tc_);
    std::string msg;
    std::int32_t code = 0;
    EXPECT_EQ(library->DTX(T, 0.5, msg, code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(msg, std::string(library->Code) + "_DTX; Unknown error.");
    EXPECT_EQ(library->HTX(T, 0.5, msg, code), 0);
    EXPECT_EQ(code, 1);
    const double D = calculator->DTX(T, 0.5, msg, code);
    EXPECT_EQ(code, 0) << msg;
    EXPECT_NEAR(D, 1 / (0.5 / calculator->dsle(T) + 0.5 / calculator->dsve(T)), 1e-9 * D);
    EXPECT_DOUBLE_EQ(library->PsatT(T, msg, code), library->Pse(T));
    EXPECT_EQ(code, 0) << msg;
}

}  // namespace

namespace {

// Above Pmax_Dmax R123's lowest state lies on the density ceiling: its
// enthalpy is the lower limit of TPH, just above it the state is found.
TEST(RefrigerantInversionsR123, LowestStateOnTheDensityCeiling)
{
    const kx::TR123_FE f(TBuildVariant::Calculator);
    const double P = 300, T = *f.Tmin_Dmax(P);
    const double H = f.HDT(f.Dmax, T);
    std::string msg;
    std::int32_t code = 0;
    EXPECT_NEAR(f.TPH(P, H + 1e-3, msg, code), T + 1e-3 / f.CpDT(f.Dmax, T), 1e-5);
    EXPECT_EQ(code, 0) << msg;
    EXPECT_EQ(f.TPH(P, H - 1e-3, msg, code), 0);
    EXPECT_EQ(code, 8) << msg;
}

}  // namespace
