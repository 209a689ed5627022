// The saturation pressure of nitrogen and carbon dioxide next to their
// critical temperature, where the state is iterated up to Tc: Newton's
// method on the phase equilibrium ends in rounding noise there, and a state
// whose steps stalled above the tolerance once fell back on the tabulated
// curve, 1e-9 of the pressure above the iterated ones about it.  Within
// some 3e-6 K of the equation's critical point double precision no longer
// separates the phases; there the pressure is linear in T from the last
// solved state to the critical point, and it once followed a cubic in
// sqrt(1 - T/Tc) that fell by up to 3.6e-10 bar towards Tc and stepped by
// 1e-9 of the pressure where it met the solved states.
#include "LibraryFluid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <limits>
#include <string>

namespace {

using kx::THelmholzFluid;

using kx::test::Library;

struct CurveCase {
    const char* Name;
    const THelmholzFluid& (*Fluid)();
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.Name; }

const CurveCase Curves[] = {{"N2", Library<kx::TN2_FE>}, {"CO2", Library<kx::TCO2_FE>}};

class SaturationNextToTc : public ::testing::TestWithParam<CurveCase> {};

// 20,000 even steps over each of the last 1e-5, 1e-7, 1e-9 and 1e-11 K
// below Tc: the pressure never falls.
TEST_P(SaturationNextToTc, PressureRisesWithTemperature)
{
    const THelmholzFluid& f = GetParam().Fluid();
    constexpr int Steps = 20000;
    std::string msg;
    std::int32_t code = 0;
    for (const double span : {1e-5, 1e-7, 1e-9, 1e-11}) {
        double last = 0;
        for (int i = 0; i <= Steps; ++i) {
            const double T = f.Tc_ - span + span * i / Steps;
            const double Ps = f.PsatT(T, msg, code);
            ASSERT_EQ(code, 0) << msg;
            ASSERT_GE(Ps, last) << std::setprecision(17) << "T=" << T;
            last = Ps;
        }
    }
}

// Isobars from 1e-5 to 1e-10 below Pc, through the band's end (some 7e-8
// of Pc below it) and the band: the saturation temperature gives the
// pressure back within 2e-12 of it, and the pressure of a temperature in
// the last 1e-5 K gives the temperature back within 1e-9 K.  (Between the
// equation's critical temperature and Tc, the last 0.4 nK for nitrogen and
// 0.9 nK for carbon dioxide, the state is the critical point.)
TEST_P(SaturationNextToTc, RoundTripsThroughTheCriticalBand)
{
    const THelmholzFluid& f = GetParam().Fluid();
    std::string msg;
    std::int32_t code = 0;
    for (int i = 0; i <= 500; ++i) {
        const double P = f.Pc_ * (1 - std::pow(10.0, -(5 + 5.0 * i / 500)));
        const double T = f.TsatP(P, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.PsatT(T, msg, code), P, 2e-12 * P) << std::setprecision(17) << "P=" << P;
    }
    const double critical = f.PsatT(f.Tc_, msg, code);
    for (int i = 0; i <= 500; ++i) {
        const double T = f.Tc_ - 1e-5 * i / 500;
        const double P = f.PsatT(T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        if (P == critical) continue;  // at or beyond the equation's critical point
        EXPECT_NEAR(f.TsatP(P, msg, code), T, 1e-9) << std::setprecision(17) << "T=" << T;
    }
}

INSTANTIATE_TEST_SUITE_P(IteratedUpToTc, SaturationNextToTc, ::testing::ValuesIn(Curves),
                         [](const auto& info) { return std::string(info.param.Name); });

// States reported wrong before: a pressure whose saturation temperature
// gave back a pressure 8.5e-10 above it (nitrogen), and a temperature whose
// pressure lay 1e-7 bar above those 1e-10 K to either side (carbon dioxide).
struct PointCase {
    const char* Name;
    const THelmholzFluid& (*Fluid)();
    double P, T;  // one of them, the other NaN
};

constexpr double None = std::numeric_limits<double>::quiet_NaN();

const PointCase Points[] = {
    {"N2RoundTrip", Library<kx::TN2_FE>, 33.957999770308874, None},
    {"CO2NoSpike", Library<kx::TCO2_FE>, None, 30.978194804500003},
};

void PrintTo(const PointCase& c, std::ostream* os) { *os << c.Name; }

class SaturationPoints : public ::testing::TestWithParam<PointCase> {};

TEST_P(SaturationPoints, AgreeWithTheCurveAboutThem)
{
    const PointCase& c = GetParam();
    const THelmholzFluid& f = c.Fluid();
    std::string msg;
    std::int32_t code = 0;
    if (!std::isnan(c.P)) {
        const double T = f.TsatP(c.P, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.PsatT(T, msg, code), c.P, 2e-12 * c.P);
        EXPECT_EQ(code, 0) << msg;
        return;
    }
    const double below = f.PsatT(c.T - 1e-10, msg, code);
    const double at = f.PsatT(c.T, msg, code);
    const double above = f.PsatT(c.T + 1e-10, msg, code);
    ASSERT_EQ(code, 0) << msg;
    EXPECT_LE(below, at);
    EXPECT_LE(at, above);
}

INSTANTIATE_TEST_SUITE_P(NextToTc, SaturationPoints, ::testing::ValuesIn(Points),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
