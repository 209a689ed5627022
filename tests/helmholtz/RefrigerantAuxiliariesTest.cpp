// The refrigerants' auxiliary saturation equations at their switches and
// critical ends, their lower limits and the values of their own that the
// fluid definitions state.
#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

namespace {

using kx::TBuildVariant;
using kx::THelmholzFluid;

template <class Fluid>
std::unique_ptr<THelmholzFluid> Make()
{
    return std::make_unique<Fluid>(TBuildVariant::Calculator);
}

enum class TAux { Pse, tse, dsle, dsve };

double Evaluate(const THelmholzFluid& f, TAux What, double x)
{
    switch (What) {
    case TAux::Pse: return f.Pse(x);
    case TAux::tse: return f.tse(x);
    case TAux::dsle: return f.dsle(x);
    case TAux::dsve: return f.dsve(x);
    }
    return 0;
}

struct AuxCase {
    const char* Name;
    std::unique_ptr<THelmholzFluid> (*Fluid)();
    TAux What;
    double x, Expected, Tolerance;
};

// The straight lines reach the critical point (to the rounding of their
// published ends), and every equation takes the branch of its switch.
const AuxCase AuxCases[] = {
    {"R22 Pse(Tc)", Make<kx::TR22_FE>, TAux::Pse, 96.13, 49.8856, 1e-9},
    {"R22 dsle(Tc)", Make<kx::TR22_FE>, TAux::dsle, 96.13, 520, 1e-9},
    {"R22 dsve(Tc)", Make<kx::TR22_FE>, TAux::dsve, 96.13, 520, 1e-9},
    // Pse(96) still on the correlation (switch t > 96): 49.7609 is the
    // line's start, the correlation gives another value.
    {"R22 dsle(96) on the line", Make<kx::TR22_FE>, TAux::dsle, 96, 583.61, 1e-9},
    {"R22 dsve(96) on the line", Make<kx::TR22_FE>, TAux::dsve, 96, 457.44, 1e-9},
    {"R32 Pse(Tc)", Make<kx::TR32_FE>, TAux::Pse, 78.105, 57.826, 1e-9},
    {"R32 dsle(Tc)", Make<kx::TR32_FE>, TAux::dsle, 78.105, 424, 1e-9},
    {"R32 dsve(Tc)", Make<kx::TR32_FE>, TAux::dsve, 78.105, 424, 1e-9},
    {"R134a Pse(Tc)", Make<kx::TR134a_FE>, TAux::Pse, 101.03, 40.5659, 1e-9},
    {"R134a dsle(Tc)", Make<kx::TR134a_FE>, TAux::dsle, 101.03, 517.44, 1e-9},
    {"R134a dsve(Tc)", Make<kx::TR134a_FE>, TAux::dsve, 101.03, 517.44, 1e-9},
    {"R152a Pse(Tc), theta = 0", Make<kx::TR152a_FE>, TAux::Pse, 113.26, 45.1681, 1e-9},
    {"R152a dsle(Tc)", Make<kx::TR152a_FE>, TAux::dsle, 113.26, 359.32, 1e-9},
    {"R152a dsve(Tc)", Make<kx::TR152a_FE>, TAux::dsve, 113.26, 359.32, 1e-9},
    // The quadratic above 44 bar.
    {"R152a tse(44.0001) quadratic", Make<kx::TR152a_FE>, TAux::tse, 44.0001,
     53.9871 + 1.44848 * 44.0001 - 0.00301659 * 44.0001 * 44.0001, 1e-12},
    {"R123 Pse(Tc)", Make<kx::TR123_FE>, TAux::Pse, 183.68, 36.6178, 1e-9},
    {"R123 dsle(Tc)", Make<kx::TR123_FE>, TAux::dsle, 183.68, 550, 1e-9},
    {"R123 dsle(182) on the line", Make<kx::TR123_FE>, TAux::dsle, 182, 712.6, 1e-9},
    {"R123 dsve(20)", Make<kx::TR123_FE>, TAux::dsve, 20, 4.917, 1e-3},
    {"R1234yf tse(26)", Make<kx::TR1234yf_FE>, TAux::tse, 26.0, 81.54, 1e-9},
    {"R1234yf Pse(Tcr)", Make<kx::TR1234yf_FE>, TAux::Pse, 94.7, 33.822, 1e-9},
    {"R1234yf dsle(Tcr)", Make<kx::TR1234yf_FE>, TAux::dsle, 94.7, 475.55, 1e-9},
    {"R1234yf dsve(Tcr)", Make<kx::TR1234yf_FE>, TAux::dsve, 94.7, 475.55, 1e-9},
    {"R1234yf dsve(40), a row", Make<kx::TR1234yf_FE>, TAux::dsve, 40, 57.753, 1e-9},
    {"R1234ze(E) Pse(Tcr)", Make<kx::TR1234ezE_FE>, TAux::Pse, 109.363, 36.349, 1e-9},
    {"R1234ze(E) dsle(Tcr)", Make<kx::TR1234ezE_FE>, TAux::dsle, 109.363, 489.238, 1e-9},
    {"R1234ze(E) dsve(Tcr)", Make<kx::TR1234ezE_FE>, TAux::dsve, 109.363, 489.238, 1e-9},
    {"R1234ze(E) tse(12.765), a row", Make<kx::TR1234ezE_FE>, TAux::tse, 12.765, 60, 1e-9},
};

TEST(RefrigerantAuxiliaries, PublishedEndsAndBranches)
{
    for (const AuxCase& c : AuxCases) {
        const auto f = c.Fluid();
        EXPECT_NEAR(Evaluate(*f, c.What, c.x), c.Expected, c.Tolerance) << c.Name;
    }
}

// A switch takes one side by a strict, the other by a non-strict test: the
// two sides differ there.
TEST(RefrigerantAuxiliaries, SwitchSides)
{
    const kx::TR22_FE r22(TBuildVariant::Calculator);
    // Pse(96) by the correlation, not the line's 49.7609; just above 96 the line.
    EXPECT_GT(std::fabs(r22.Pse(96) - 49.7609), 1e-3);
    EXPECT_NEAR(r22.Pse(96 + 1e-9), 49.7609, 1e-6);

    const kx::TR32_FE r32(TBuildVariant::Calculator);
    // dsve(-50) by the correlation, dsve(-50.01) the ideal gas at Pse.
    const double ideal = r32.Pse(-50.01) * 100 / (r32.R_ * (-50.01 + 273.15));
    EXPECT_DOUBLE_EQ(r32.dsve(-50.01), ideal);
    EXPECT_GT(std::fabs(r32.dsve(-50) - r32.Pse(-50) * 100 / (r32.R_ * (-50 + 273.15))), 1e-4);

    const kx::TR152a_FE r152a(TBuildVariant::Calculator);
    // tse(44) logarithmic, tse(44.0001) quadratic: the two forms differ there.
    const double L = std::log(44 / 45.1681);
    EXPECT_DOUBLE_EQ(r152a.tse(44), (113.26 + 273.15) / (0.997312 - 0.151088 * L - 0.00146623 * L * L) - 273.15);
    EXPECT_GT(std::fabs(r152a.tse(44) - r152a.tse(44.0001)), 1e-3);

    const kx::TR123_FE r123(TBuildVariant::Calculator);
    EXPECT_GT(std::fabs(r123.Pse(182) - 35.6327), 1e-3);  // correlation at 182
    EXPECT_NEAR(r123.Pse(183), 36.219, 1e-3);             // line above 182
}

// Above Tcr the fractional powers of a negative theta are faults, never NaN.
TEST(RefrigerantAuxiliaries, CorrelationsAboveTheCriticalTemperatureFault)
{
    const kx::TR152a_FE r152a(TBuildVariant::Calculator);
    EXPECT_THROW(r152a.Pse(120), kx::ArithmeticFault);
    const kx::TR123_FE r123(TBuildVariant::Calculator);
    EXPECT_THROW(r123.dsve(190), kx::ArithmeticFault);
}

TEST(RefrigerantLimits, R32LowestTemperature)
{
    const kx::TR32_FE r32(TBuildVariant::Calculator);
    EXPECT_EQ(r32.Tmin(57.826), -109);
    EXPECT_EQ(r32.Tmin(57.8), -136.81);
}

TEST(RefrigerantLimits, R123DensityCeiling)
{
    const kx::TR123_FE r123(TBuildVariant::Calculator);
    const auto atTriple = r123.Tmin_Dmax(32.112497);
    ASSERT_TRUE(atTriple.has_value());
    EXPECT_NEAR(*atTriple, -107.15, 0.01);
    const auto at1000 = r123.Tmin_Dmax(1000);
    ASSERT_TRUE(at1000.has_value());
    EXPECT_NEAR(*at1000, -61.61, 0.005);
    // On the ceiling the density is Dmax.
    EXPECT_NEAR(r123.PDT(r123.Dmax, *at1000), 1000, 1e-3);
}

// The mixed derivative of R1234yf's residual part, bell-shaped terms
// included.
TEST(RefrigerantResidual, R1234yfMixedDerivative)
{
    const kx::TR1234yf_FE f(TBuildVariant::Calculator);
    EXPECT_NEAR(f.Phirdt(0.5, 1.2), -12.47703, 5e-6);
}

TEST(RefrigerantConstants, R1234yfAcentricFactorByBuild)
{
    EXPECT_EQ(kx::TR1234yf_FE(TBuildVariant::Calculator).Ac_, 0);
    EXPECT_EQ(kx::TR1234yf_FE(TBuildVariant::Library).Ac_, 0.276);
}

// R1234ze(E)'s critical enthalpy is its own equation's, about 396 kJ/kg,
// and above the critical pressure the vapour fraction switches from 0 to 1
// there.
TEST(RefrigerantConstants, R1234zeECriticalEnthalpySwitchesTheVapourFraction)
{
    const kx::TR1234ezE_FE f(TBuildVariant::Calculator);
    EXPECT_NEAR(f.Hc_, 396, 3);
    EXPECT_DOUBLE_EQ(f.Hc_, f.HDT(f.Dcr_, f.Tcr_));
    std::string msg;
    std::int32_t code = -1;
    for (const double P : {40.0, 100.0}) {
        EXPECT_EQ(f.XPH(P, f.Hc_ - 1e-6, msg, code), 0) << P;
        EXPECT_EQ(code, 0) << msg;
        EXPECT_EQ(f.XPH(P, f.Hc_, msg, code), 1) << P;
        EXPECT_EQ(code, 0) << msg;
    }
    // The value printed for R1234yf would call a state between 369.55 and
    // Hc_ vapour-like.
    EXPECT_EQ(f.XPH(40, 380, msg, code), 0);
}

}  // namespace
