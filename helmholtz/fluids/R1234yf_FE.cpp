/*
 * Supplies the constants, Helmholtz terms and saturation table of R1234yf to the
 * TTabulatedSaturationFluid base, which does the calculating. Saturation comes from the table rows
 * instead of fitted equations, so no saturation methods are written here. The only step of its own
 * is in the constructor, where the build variant decides the acentric factor.
 */
#include "R1234yf_FE.h"

namespace kx {

namespace {

// Tcr_, Pcr_ and Dcr_ appear again in the last saturation row (94.7, 33.822, 475.55 for both
// densities), and Tt_ is the temperature of the first row. Change them together.
constexpr THelmholzConstants R1234yfConstants{
    .Code = "KX_R1234yf_FE",
    .MM_ = 114.04159,
    .R_ = 0.072907367,
    .Ac_ = 0,
    .Tc_ = 94.7,
    .Tcr_ = 94.7,
    .Tc_Max_ = 94.6999,
    .Pc_ = 33.822,
    .Hc_ = 369.55,
    .Pcr_ = 33.822,
    .Dcr_ = 475.55,
    .Tt_ = -53.15,
    .Pt_ = 0.31508,
    .Pmin = 0.31508,
    .Pmax = 300,
    .Tmax = 136.85,
    .Dmax = 0,
    .Pmax_Dmax = 0,
};

// Kept apart from the constants above because only one build variant uses it.
constexpr double LibraryAcentricFactor = 0.276;

// Residual part: 5 polynomial, 5 exponential and 5 Gaussian bell-shaped terms.
constexpr TPolynomialTerm R1234yfPolynomial[] = {
    {0.04592563, 4, 1},
    {1.546958, 1, 0.32},
    {-2.355237, 1, 0.929},
    {-0.4827835, 2, 0.94},
    {0.1758022, 3, 0.38},
};
// Rows are n, d, t, l of n delta^d tau^t exp(-delta^l); l is 1 in the third and fifth rows and 2
// in the others.
constexpr TExponentialTerm R1234yfExponential[] = {
    {-1.210006, 1, 2.28, 2},
    {-0.6177084, 3, 1.76, 2},
    {0.6805262, 2, 0.97, 1},
    {-0.6968555, 2, 2.44, 2},
    {-0.02695779, 7, 1.05, 1},
};
constexpr TGaussianTerm R1234yfGaussian[] = {
    {1.389966, 1, 1.4, 1.02, 0.712, 1.42, 1.13},
    {-0.4777136, 1, 3, 1.336, 0.91, 2.31, 0.67},
    {-0.1975184, 3, 3.5, 1.055, 0.677, 0.89, 0.46},
    {-1.147646, 3, 1, 5.84, 0.718, 80, 1.28},
    {0.0003428541, 2, 3.5, 16.2, 1.64, 108, 1.2},
};
// Ideal part: ln delta + a1 + a2 tau + c ln tau + sum v_i ln(1 - exp(-u_i tau)).
constexpr TPlanckEinsteinTerm R1234yfPlanckEinstein[] = {
    {7.549, 1.9518825608264239},
    {1.537, 2.384123963572108},
    {2.03, 12.138099768927551},
    {7.455, 4.770966426532554},
};
// The model refers to the term tables by name, so a new row is added in its table and needs no
// change here.
constexpr THelmholzModel R1234yfModel{
    .Ideal = {.Lead = {.a1 = -12.837928, .a2 = 8.042605}, .LogTau = {4.944},
              .PlanckEinstein = R1234yfPlanckEinstein},
    .Residual = {.Polynomial = R1234yfPolynomial, .Exponential = R1234yfExponential, .Gaussian = R1234yfGaussian},
};

// Saturation: temperature, pressure, liquid and vapour density.
constexpr TSaturationRow R1234yfSaturation[] = {
    {-53.15, 0.3151, 1326.6, 2.005},
    {-50.0, 0.3742, 1318.4, 2.355},
    {-45.0, 0.4862, 1305.2, 3.007},
    {-40.0, 0.6237, 1291.9, 3.795},
    {-35.0, 0.7904, 1278.3, 4.737},
    {-30.0, 0.9906, 1264.5, 5.855},
    {-25.0, 1.2286, 1250.5, 7.171},
    {-20.0, 1.5092, 1236.3, 8.709},
    {-15.0, 1.8372, 1221.8, 10.496},
    {-10.0, 2.2178, 1207.0, 12.559},
    {-5.0, 2.6563, 1191.8, 14.931},
    {0.0, 3.1582, 1176.3, 17.647},
    {5.0, 3.7293, 1160.4, 20.744},
    {10.0, 4.3753, 1144.0, 24.267},
    {15.0, 5.1026, 1127.2, 28.266},
    {20.0, 5.9172, 1109.9, 32.796},
    {25.0, 6.8258, 1091.9, 37.925},
    {30.0, 7.8351, 1073.3, 43.729},
    {35.0, 8.9521, 1054.0, 50.301},
    {40.0, 10.184, 1033.8, 57.753},
    {45.0, 11.538, 1012.6, 66.223},
    {50.0, 13.023, 990.4, 75.884},
    {55.0, 14.647, 966.7, 86.961},
    {60.0, 16.419, 941.3, 99.754},
    {65.0, 18.348, 913.7, 114.68},
    {70.0, 20.445, 883.2, 132.33},
    {75.0, 22.723, 848.8, 153.67},
    {80.0, 25.194, 809.0, 180.33},
    {81.54, 26.0, 795.1, 188.68},
    {85.22, 28.0, 758.1, 217.39},
    {88.67, 30.0, 714.6, 250.0},
    {91.92, 32.0, 656.9, 303.03},
    {92.7, 32.5, 637.2, 322.58},
    {93.47, 33.0, 612.2, 344.83},
    {94.22, 33.5, 574.0, 384.62},
    {94.3, 33.551, 568.1, 384.25},
    {94.4, 33.619, 559.2, 392.96},
    {94.7, 33.822, 475.55, 475.55},
};
}  // namespace

TR1234yf_FE::TR1234yf_FE(TBuildVariant Variant)
    : TTabulatedSaturationFluid(R1234yfConstants, R1234yfModel, Variant, R1234yfSaturation)
{
    // Runs after the base has been built from the constants, so the base constructor still sees
    // Ac_ = 0 in both variants. Other variants keep that 0.
    if (Variant == TBuildVariant::Library) Ac_ = LibraryAcentricFactor;
}

}  // namespace kx
