// Basic, saturation and boundary equations against the verification values
// of the IAPWS-IF97 release and the 1997 region-5 equation.
#include "KX_WS_IF97_Lib_Root.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kx::if97;

namespace {

// The published values have nine significant digits.
constexpr double Rel = 1e-8;

// The expected value comes first, unlike in EXPECT_NEAR. The tolerance scales with its magnitude,
// so 0.100215168e-2 m3/kg with Rel allows 1e-11, and an expected zero would demand an exact match.
void ExpectRel(double expected, double actual, double rel, const char* what)
{
    EXPECT_NEAR(actual, expected, std::fabs(expected) * rel) << what;
}

// Energies are in kJ as printed, while the functions return J; the tests therefore divide h, s and
// cp by 1e3 and compare v and w directly. T stands before p here, but the functions take p first.
struct GibbsCase {
    double T, p;  // K, Pa
    double v, h, s, cp, w;  // m3/kg, kJ/kg, kJ/(kg K), kJ/(kg K), m/s
};

constexpr GibbsCase Region1Cases[] = {
    {300, 3e6, 0.100215168e-2, 0.115331273e3, 0.392294792, 0.417301218e1, 0.150773921e4},
    {300, 80e6, 0.971180894e-3, 0.184142828e3, 0.368563852, 0.401008987e1, 0.163469054e4},
    {500, 3e6, 0.120241800e-2, 0.975542239e3, 0.258041912e1, 0.465580682e1, 0.124071337e4},
};

constexpr GibbsCase Region2Cases[] = {
    {300, 3500, 0.394913866e2, 0.254991145e4, 0.852238967e1, 0.191300162e1, 0.427920172e3},
    {700, 3500, 0.923015898e2, 0.333568375e4, 0.101749996e2, 0.208141274e1, 0.644289068e3},
    {700, 30e6, 0.542946619e-2, 0.263149474e4, 0.517540298e1, 0.103505092e2, 0.480386523e3},
};

}  // namespace

// The region functions are called directly, without region selection, so a failure here points to
// the equation itself.
TEST(RegionEquations, Region1MatchesVerificationTable)
{
    for (const auto& c : Region1Cases) {
        ExpectRel(c.v, v1_pT(c.p, c.T), Rel, "v");
        ExpectRel(c.h, h1_pT(c.p, c.T) / 1e3, Rel, "h");
        ExpectRel(c.s, s1_pT(c.p, c.T) / 1e3, Rel, "s");
        ExpectRel(c.cp, cp1_pT(c.p, c.T) / 1e3, Rel, "cp");
        ExpectRel(c.w, w1_pT(c.p, c.T), Rel, "w");
    }
}

TEST(RegionEquations, Region2MatchesVerificationTable)
{
    for (const auto& c : Region2Cases) {
        ExpectRel(c.v, v2_pT(c.p, c.T), Rel, "v");
        ExpectRel(c.h, h2_pT(c.p, c.T) / 1e3, Rel, "h");
        ExpectRel(c.s, s2_pT(c.p, c.T) / 1e3, Rel, "s");
        ExpectRel(c.cp, cp2_pT(c.p, c.T) / 1e3, Rel, "cp");
        ExpectRel(c.w, w2_pT(c.p, c.T), Rel, "w");
    }
}

TEST(RegionEquations, Region3MatchesVerificationTable)
{
    // Region 3 is an equation in density and temperature, so pressure is a checked result here and
    // not an input as in GibbsCase.
    struct Case {
        double T, rho, pMPa, h, s, cp, w;
    };
    constexpr Case cases[] = {
        {650, 500, 0.255837018e2, 0.186343019e4, 0.405427273e1, 0.138935717e2, 0.502005554e3},
        {650, 200, 0.222930643e2, 0.237512401e4, 0.485438792e1, 0.446579342e2, 0.383444594e3},
        {750, 500, 0.783095639e2, 0.225868845e4, 0.446971906e1, 0.634165359e1, 0.760696041e3},
    };
    for (const auto& c : cases) {
        // The functions take the specific volume: 500 kg/m3 becomes 0.002 m3/kg.
        const double v = 1.0 / c.rho;
        ExpectRel(c.pMPa, p3_vT(v, c.T) / 1e6, Rel, "p");
        ExpectRel(c.h, h3_vT(v, c.T) / 1e3, Rel, "h");
        ExpectRel(c.s, s3_vT(v, c.T) / 1e3, Rel, "s");
        ExpectRel(c.cp, cp3_vT(v, c.T) / 1e3, Rel, "cp");
        ExpectRel(c.w, w3_vT(v, c.T), Rel, "w");
    }
}

// The 1997 region 5, whose five-term residual part differs from later
// revisions: h and v at 0.5 MPa and 1500 K, and the verification table of
// the 1997 release.
TEST(RegionEquations, Region5Of1997)
{
    // 0.1 J/kg in 5.2e6 is about 2e-8 relative, close to the tolerance of the table below, which
    // holds the same state.
    EXPECT_NEAR(h5_pT(0.5e6, 1500), 5219763.3, 0.1);
    EXPECT_NEAR(v5_pT(0.5e6, 1500), 1.38455354, 1e-8);
    constexpr GibbsCase Region5Cases[] = {
        {1500, 0.5e6, 0.138455354e1, 0.521976332e4, 0.965408431e1, 0.261610228e1, 0.917071933e3},
        {1500, 8e6, 0.865156616e-1, 0.520609634e4, 0.836546724e1, 0.264453866e1, 0.919708859e3},
        {2000, 8e6, 0.115743146, 0.658380291e4, 0.915671044e1, 0.285306750e1, 0.105435806e4},
    };
    for (const auto& c : Region5Cases) {
        ExpectRel(c.v, v5_pT(c.p, c.T), Rel, "v");
        ExpectRel(c.h, h5_pT(c.p, c.T) / 1e3, Rel, "h");
        ExpectRel(c.s, s5_pT(c.p, c.T) / 1e3, Rel, "s");
        ExpectRel(c.cp, cp5_pT(c.p, c.T) / 1e3, Rel, "cp");
        ExpectRel(c.w, w5_pT(c.p, c.T), Rel, "w");
    }
    // Ideal-gas limit: pv/RT -> 1 and cp - cv -> R at low pressure.
    EXPECT_NEAR(v5_pT(10.0, 1500) * 10.0 / (IF97_R * 1500), 1.0, 1e-6);
    // Both heat capacities stay in J/(kg K), the unit of IF97_R, so nothing is divided by 1e3.
    EXPECT_NEAR(cp5_pT(10.0, 1500) - cv5_pT(10.0, 1500), IF97_R, 1e-3);
}

TEST(RegionEquations, SaturationLine)
{
    struct Case {
        double T, p;
    };
    // Pressures are in MPa in both tables; ps_T returns Pa and Ts_p takes Pa.
    constexpr Case ps[] = {{300, 0.353658941e-2}, {500, 0.263889776e1}, {600, 0.123443146e2}};
    for (const auto& c : ps) ExpectRel(c.p, ps_T(c.T) / 1e6, Rel, "ps");
    constexpr Case Ts[] = {{0.372755919e3, 0.1}, {0.453035632e3, 1}, {0.584149488e3, 10}};
    for (const auto& c : Ts) ExpectRel(c.T, Ts_p(c.p * 1e6), Rel, "Ts");

    EXPECT_NEAR(ps_T(273.15), 611.2127, 1e-4);
    EXPECT_NEAR(ps_T(273.16), 611.657, 1e-3);
    EXPECT_NEAR(ps_T(IF97_Tc), IF97_pc, 1.0);
    // 647.1 K is 4 mK above the critical temperature of 647.096 K. Zero means that no saturation
    // state exists.
    EXPECT_EQ(ps_T(647.1), 0.0);
    EXPECT_NEAR(Ts_p(IF97_pc), IF97_Tc, 1e-4);
    // The cut-off is sharp: the critical pressure itself still gives a temperature, and 0.1 Pa
    // more gives zero.
    EXPECT_EQ(Ts_p(22064000.1), 0.0);
}

TEST(RegionEquations, B23Boundary)
{
    // One boundary point is checked in both directions. The boundary rises by about 0.1 MPa/K
    // here, so 0.1 Pa and 1e-6 K are equally strict.
    EXPECT_NEAR(pB23_T(623.15), 16.5291643e6, 0.1);
    EXPECT_NEAR(TB23_p(0.165291643e8), 623.15, 1e-6);
}
