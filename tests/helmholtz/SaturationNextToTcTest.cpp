// The saturation pressure of nitrogen and carbon dioxide next to their
// critical temperature, where the state is iterated up to Tc: Newton's
// method on the phase equilibrium ends in rounding noise there, and a state
// whose steps stalled above the tolerance once fell back on the tabulated
// curve, 1e-9 of the pressure above the iterated ones about it.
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

// 20,000 even steps over the last 1e-5 K below Tc: the pressure never
// falls.  Within 1e-9 K of Tc double precision no longer resolves the two
// phases, and the interpolated curve there is not checked here (see
// docs/helmholtz.md).
TEST_P(SaturationNextToTc, PressureRisesWithTemperature)
{
    const THelmholzFluid& f = GetParam().Fluid();
    constexpr int Steps = 20000;
    constexpr double Span = 1e-5, Unresolved = 1e-9;
    std::string msg;
    std::int32_t code = 0;
    double last = 0;
    for (int i = 0; i <= Steps; ++i) {
        const double T = f.Tc_ - Span + Span * i / Steps;
        if (T > f.Tc_ - Unresolved) break;
        const double Ps = f.PsatT(T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        ASSERT_GE(Ps, last) << std::setprecision(17) << "T=" << T;
        last = Ps;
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
