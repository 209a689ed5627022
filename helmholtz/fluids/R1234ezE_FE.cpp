#include "R1234ezE_FE.h"

namespace kx {

namespace {

constexpr THelmholzConstants R1234ezEConstants{
    .Code = "KX_R1234ezE_FE",
    .MM_ = 114.0416,
    .R_ = 0.07290727331079185,  // 8.3144621 / MM_
    .Ac_ = 0,
    .Tc_ = 109.363,
    .Tcr_ = 109.363,
    .Tc_Max_ = 109.362,
    .Pc_ = 36.349,
    .Hc_ = 0,  // the equation's own, set by the constructor
    .Pcr_ = 36.349,
    .Dcr_ = 489.238,
    .Tt_ = -104.53,
    .Pt_ = 0.0021858,
    .Pmin = 0.0021858,
    .Pmax = 1000,
    .Tmax = 146.85,
    .Dmax = 0,
    .Pmax_Dmax = 0,
    // Pse deviates from the saturation pressure by up to half of this.
    .PseBand = 0.12,
};

// Residual part: 5 polynomial, 5 exponential and 6 Gaussian bell-shaped terms.
constexpr TPolynomialTerm R1234zeEPolynomial[] = {
    {0.03982797, 4, 1},
    {1.812227, 1, 0.223},
    {-2.537512, 1, 0.755},
    {-0.5333254, 2, 1.24},
    {0.1677031, 3, 0.44},
};
constexpr TExponentialTerm R1234zeEExponential[] = {
    {-1.323801, 1, 2, 2},
    {-0.6694654, 3, 2.2, 2},
    {0.8072718, 2, 1.2, 1},
    {-0.7740229, 2, 1.5, 2},
    {-0.01843846, 7, 0.9, 1},
};
constexpr TGaussianTerm R1234zeEGaussian[] = {
    {1.407916, 1, 1.33, 1, 0.728, 1.21, 0.943},
    {-0.4237082, 1, 1.75, 1.61, 0.87, 1.37, 0.642},
    {-0.2270068, 3, 2.11, 1.24, 0.855, 0.98, 0.59},
    {-0.805213, 3, 1, 9.34, 0.79, 171, 1.2},
    {0.00994318, 2, 1.5, 5.78, 1.3, 47.4, 1.33},
    {-0.008798793, 1, 1, 3.08, 0.71, 15.4, 0.64},
};
// Ideal part: ln delta + a1 + a2 tau + c ln tau + sum v_i ln(1 - exp(-u_i tau)).
constexpr TPlanckEinsteinTerm R1234zeEPlanckEinstein[] = {
    {9.3575, 1.3411308896691092},
    {10.717, 5.155380340014588},
};
constexpr THelmholzModel R1234ezEModel{
    .Ideal = {.Lead = {.a1 = -12.558347537, .a2 = 8.7912297624}, .LogTau = {3},
              .PlanckEinstein = R1234zeEPlanckEinstein},
    .Residual = {.Polynomial = R1234zeEPolynomial, .Exponential = R1234zeEExponential,
                 .Gaussian = R1234zeEGaussian},
};

// Saturation: temperature, pressure, liquid and vapour density.
constexpr TSaturationRow R1234zeESaturation[] = {
    {-104.53, 0.002187, 1511.3, 0.0178},
    {-100.0, 0.003653, 1500.1, 0.02895},
    {-90.0, 0.01019, 1475.5, 0.07638},
    {-80.0, 0.02502, 1450.8, 0.1781},
    {-70.0, 0.05527, 1425.9, 0.37488},
    {-60.0, 0.1117, 1400.8, 0.72439},
    {-50.0, 0.2092, 1375.3, 1.3029},
    {-40.0, 0.3675, 1349.5, 2.206},
    {-30.0, 0.6109, 1323.2, 3.5495},
    {-20.0, 0.9687, 1296.3, 5.4702},
    {-10.0, 1.4743, 1268.6, 8.1287},
    {0.0, 2.1655, 1240.0, 11.713},
    {10.0, 3.0836, 1210.3, 16.448},
    {20.0, 4.2735, 1179.3, 22.604},
    {30.0, 5.7833, 1146.5, 30.521},
    {40.0, 7.6646, 1111.5, 40.637},
    {50.0, 9.9722, 1073.9, 53.544},
    {60.0, 12.765, 1032.5, 70.088},
    {70.0, 16.109, 986.2, 91.57},
    {80.0, 20.077, 932.6, 120.226},
    {90.0, 24.756, 867.2, 160.57},
    {100.0, 30.261, 777.3, 225.021},
    {102.0, 31.476, 753.1, 244.008},
    {104.0, 32.733, 724.8, 267.122},
    {105.0, 33.379, 708.3, 280.999},
    {106.0, 34.036, 689.3, 297.225},
    {107.0, 34.707, 666.6, 317.061},
    {108.0, 35.39, 637.0, 343.514},
    {108.5, 35.738, 616.7, 361.904},
    {109.0, 36.09, 586.5, 389.666},
    {109.1, 36.161, 577.4, 398.092},
    {109.2, 36.232, 565.7, 409.084},
    {109.25, 36.268, 557.9, 416.451},
    {109.3, 36.304, 547.2, 426.634},
    {109.363, 36.349, 489.238, 489.238},
};
}  // namespace

// The critical enthalpy decides between liquid-like and vapour-like states
// above the critical pressure; it is this equation's enthalpy at its
// critical point (about 396 kJ/kg in the reference state of the ideal part).
TR1234ezE_FE::TR1234ezE_FE(TBuildVariant Variant)
    : TTabulatedSaturationFluid(R1234ezEConstants, R1234ezEModel, Variant, R1234zeESaturation)
{
    Hc_ = HDT(Dcr_, Tcr_);
}

}  // namespace kx
