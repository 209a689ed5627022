/*
 * Holds the numbers of three hydrogen variants and the one set of saturation formulas they share.
 * For each variant, constants, term tables and auxiliary numbers are constant objects; its small
 * final class passes them through THydrogenFluid, which gives constants and model to
 * THelmholzFluid and keeps a reference to the auxiliaries. The curves then take their coefficients
 * from that reference and the critical values from the base class. A variant's tables belong
 * together, because tau, delta and theta are reduced by its own critical point.
 */
#include "H2_FE.h"

#include "MathUtils.h"

namespace kx {

namespace {

// Residual part of every variant: terms 1-7 polynomial, 8 and 9
// exponential (l = 1), 10-14 Gaussian, where the published
// exp(phi (delta - D)^2 + beta (tau - gamma)^2) with phi, beta < 0 reads
// eta = -phi, epsilon = D and beta = -beta.  Ideal part:
// ln delta + a1 + a2 tau + 1.5 ln tau + sum v_i ln(1 - exp(-u_i tau)).

// --- para-hydrogen ---

constexpr THelmholzConstants H2pConstants{
    .Code = "KX_H2p_FE",
    .MM_ = 2.01588,
    .R_ = 4.124488,
    .Ac_ = -0.218,
    .Tc_ = -240.212,
    .Tcr_ = -240.212,
    .Tc_Max_ = -241.5,
    .Pc_ = 12.858,
    .Hc_ = 295.63,
    .Pcr_ = 12.858,
    .Dcr_ = 31.323,
    .Tt_ = -259.347,
    .Pt_ = 0.07041,
    .Pmin = 0.07041,
    .Pmax = 20000,
    .Tmax = 1000 - T0,
    // States that are none (cv < 0) from 2,351.2 bar, up to -218.45 °C at Pmax.
    .UnstablePmin = 2300,
    .UnstableTmax = -213,
};

// The tau exponents are fractional, so the terms need a positive tau. The second row, 0.01 delta^4
// tau, has the highest power of delta and gains weight at high compression: at delta = 3 it is
// 0.81 tau.
constexpr TPolynomialTerm H2pPolynomial[] = {
    {-7.33375, 1, 0.6855},
    {0.01, 4, 1},
    {2.60375, 1, 1},
    {4.66279, 1, 0.489},
    {0.68239, 2, 0.774},
    {-1.47078, 2, 1.133},
    {0.135801, 3, 1.386},
};
constexpr TExponentialTerm H2pExponential[] = {
    {-1.05327, 1, 1.619, 1},
    {0.328239, 3, 1.162, 1},
};
// Unlike the narrow Gaussian terms of argon, these are broad and act far from the critical point.
// In the third row eta is 0.0634 around epsilon = 1.28, so at delta = 3 the density factor is
// still exp(-0.188), about 0.83.
constexpr TGaussianTerm H2pGaussian[] = {
    {-0.0577833, 2, 3.96, 1.7437, 1.5487, 0.194, 0.8048},
    {0.0449743, 1, 5.276, 0.5516, 0.1785, 0.2019, 1.5248},
    {0.0703464, 3, 0.99, 0.0634, 1.28, 0.0301, 0.6648},
    {-0.0401766, 1, 6.791, 2.1341, 0.6319, 0.2383, 0.6832},
    {0.11951, 1, 3.19, 1.777, 1.7104, 0.3253, 1.493},
};
// Each row is v, u, with u a temperature divided by this variant's critical one: 15.1497 times
// 32.938 K is 499 K. A change of Tcr_ would therefore require new u values. The v reach 50 in size
// but cancel to a sum of 2.5002, so no row can be altered alone.
constexpr TPlanckEinsteinTerm H2pPlanckEinstein[] = {
    {4.30256, 15.1496751472},
    {13.0289, 25.0925982148},
    {-47.7365, 29.4735563787},
    {50.0013, 35.4059141417},
    {-18.6261, 40.724998482},
    {0.993973, 163.7925799988},
    {0.536078, 309.2173173842},
};

constexpr THelmholzModel H2pModel{
    .Ideal = {.Lead = {.a1 = -1.4485891134, .a2 = 1.884521239}, .LogTau = {1.5}, .PlanckEinstein = H2pPlanckEinstein},
    .Residual = {.Polynomial = H2pPolynomial, .Exponential = H2pExponential, .Gaussian = H2pGaussian},
};

// Initialised by position, so the order must follow the members of THydrogenAuxiliaries; two
// swapped numbers would still compile. The rows are Pse, tse, the switch temperature, dsle below
// and above it, then dsve below and above it.
constexpr THydrogenAuxiliaries H2pAuxiliaries{
    -4.87767, 1.03359, 0.82668, 2.65, -0.129412, 7.4,
    -0.001625, -0.02753, -0.2109, 0.0003585,
    30,
    1.0256, -0.9394, 2.5835,
    -0.6875, 38.587, -484.9,
    -28.126, 19.449, -11.05, -0.1617,
    0.6735, -38.446, 558.12,
};

// --- normal hydrogen ---

constexpr THelmholzConstants H2Constants{
    .Code = "KX_H2_FE",
    .MM_ = 2.01588,
    .R_ = 4.124488,
    .Ac_ = -0.218,
    .Tc_ = -240.005,
    .Tcr_ = -240.005,
    .Tc_Max_ = -241.005,
    .Pc_ = 12.964,
    .Hc_ = 298.16,
    .Pcr_ = 12.964,
    .Dcr_ = 31.262,
    .Tt_ = -259.193,
    .Pt_ = 0.0736,
    .Pmin = 0.0736,
    .Pmax = 20000,
    .Tmax = 1000 - T0,
    // States that are none (cv < 0) from 2,244.8 bar, up to -218.12 °C at Pmax.
    .UnstablePmin = 2200,
    .UnstableTmax = -213,
};

constexpr TPolynomialTerm H2Polynomial[] = {
    {-6.93643, 1, 0.6844},
    {0.01, 4, 1},
    {2.1101, 1, 0.989},
    {4.52059, 1, 0.489},
    {0.732564, 2, 0.803},
    {-1.34086, 2, 1.1444},
    {0.130985, 3, 1.409},
};
constexpr TExponentialTerm H2Exponential[] = {
    {-0.777414, 1, 1.754, 1},
    {0.351944, 3, 1.311, 1},
};
constexpr TGaussianTerm H2Gaussian[] = {
    {-0.0211716, 2, 4.187, 1.685, 1.506, 0.171, 0.7164},
    {0.0226312, 1, 5.646, 0.489, 0.156, 0.2245, 1.3444},
    {0.032187, 3, 0.791, 0.103, 1.736, 0.1304, 1.4517},
    {-0.0231752, 1, 7.249, 2.506, 0.67, 0.2785, 0.7204},
    {0.0557346, 1, 2.986, 1.607, 1.662, 0.3967, 1.5445},
};
// The u are reduced by the critical temperature of normal hydrogen, 33.145 K, so rows cannot be
// exchanged with the para table.
constexpr TPlanckEinsteinTerm H2PlanckEinstein[] = {
    {1.616, 16.0205159149},
    {-0.4117, 22.6580178006},
    {-0.792, 60.0090511389},
    {0.758, 74.9434303817},
    {1.217, 206.9392065168},
};

constexpr THelmholzModel H2Model{
    .Ideal = {.Lead = {.a1 = -1.4579856475, .a2 = 1.888076782}, .LogTau = {1.5}, .PlanckEinstein = H2PlanckEinstein},
    .Residual = {.Polynomial = H2Polynomial, .Exponential = H2Exponential, .Gaussian = H2Gaussian},
};

// The density parabolas turn at about 30.6 K (liquid) and 30.7 K (vapour), just under the switch
// temperature of 31 K. Above it the liquid density falls and the vapour density rises, as they
// should; a lower switch temperature could bring in the wrong side of a parabola.
constexpr THydrogenAuxiliaries H2Auxiliaries{
    -4.89789, 0.988558, 0.349689, 2, 0.499356, 2.85,
    -0.001621, -0.02754, -0.211, 0.0001357,
    31,
    1.0354, -0.9035, 2.5524,
    -2.355, 144.07, -2151.6,
    -28.114, 19.385, -11.009, -0.1645,
    2.278, -139.93, 2161.5,
};

// --- ortho-hydrogen ---

constexpr THelmholzConstants H2oConstants{
    .Code = "KX_H2o_FE",
    .MM_ = 2.01588,
    .R_ = 4.124488,
    .Ac_ = -0.218,
    .Tc_ = -239.93,
    .Tcr_ = -239.93,
    .Tc_Max_ = -241.005,
    .Pc_ = 13.1065,
    .Hc_ = 299.97,
    .Pcr_ = 13.1065,
    .Dcr_ = 31.136,
    .Tt_ = -259.142,
    .Pt_ = 0.07461,
    .Pmin = 0.07461,
    .Pmax = 20000,
    .Tmax = 1000 - T0,
    // States that are none (cv < 0) from 2,053 bar, up to -204.18 °C at Pmax.
    .UnstablePmin = 2000,
    .UnstableTmax = -199,
};

constexpr TPolynomialTerm H2oPolynomial[] = {
    {-6.83148, 1, 0.7333},
    {0.01, 4, 1},
    {2.11505, 1, 1.1372},
    {4.38353, 1, 0.5136},
    {0.211292, 2, 0.5638},
    {-1.00939, 2, 1.6248},
    {0.142086, 3, 1.829},
};
constexpr TExponentialTerm H2oExponential[] = {
    {-0.87696, 1, 2.404, 1},
    {0.804927, 3, 2.105, 1},
};
constexpr TGaussianTerm H2oGaussian[] = {
    {-0.710775, 2, 4.1, 1.169, 0.6366, 0.4555, 1.5444},
    {0.0639688, 1, 7.658, 0.894, 0.3876, 0.4046, 0.6627},
    {0.0710858, 3, 1.259, 0.04, 0.9437, 0.0869, 0.763},
    {-0.087654, 1, 7.589, 2.072, 0.3976, 0.4415, 0.6587},
    {0.647088, 1, 3.946, 1.306, 0.9626, 0.5743, 1.4327},
};
constexpr TPlanckEinsteinTerm H2oPlanckEinstein[] = {
    {2.54151, 25.7676098736},
    {-2.3661, 43.4677904877},
    {1.00365, 66.044551475},
    {1.22447, 209.7531607465},
};

// With 1.5 on ln tau, cv/R starts from the monatomic value at low temperature, and the
// Planck-Einstein terms add the internal contributions as it rises.
constexpr THelmholzModel H2oModel{
    .Ideal = {.Lead = {.a1 = -1.4675442336, .a2 = 1.8845068862}, .LogTau = {1.5}, .PlanckEinstein = H2oPlanckEinstein},
    .Residual = {.Polynomial = H2oPolynomial, .Exponential = H2oExponential, .Gaussian = H2oGaussian},
};

constexpr THydrogenAuxiliaries H2oAuxiliaries{
    -4.88684, 1.0531, 0.856947, 2.7, -0.185355, 6.2,
    -0.001638, -0.0276, -0.211, 0.0002898,
    31,
    1.028, -0.9242, 2.5892,
    -1.996, 121.46, -1795.8,
    -27.382, 18.706, -10.851, -0.1566,
    1.8775, -114.73, 1765.4,
};

}  // namespace

// aux_ is a reference, so the auxiliaries must outlive the fluid. The three sets used here have
// static storage and do.
THydrogenFluid::THydrogenFluid(const THelmholzConstants& Constants, const THelmholzModel& Model,
                               const THydrogenAuxiliaries& Auxiliaries, TBuildVariant Variant)
    : THelmholzFluid(Constants, Model, Variant), aux_(Auxiliaries)
{
}

// The three constructors differ only in the tables they name. As constants these are initialised
// at compile time, so a fluid may be built during the static initialisation of another unit.
TH2p_FE::TH2p_FE(TBuildVariant Variant) : THydrogenFluid(H2pConstants, H2pModel, H2pAuxiliaries, Variant) {}
TH2_FE::TH2_FE(TBuildVariant Variant) : THydrogenFluid(H2Constants, H2Model, H2Auxiliaries, Variant) {}
TH2o_FE::TH2o_FE(TBuildVariant Variant) : THydrogenFluid(H2oConstants, H2oModel, H2oAuxiliaries, Variant) {}

// --- Auxiliary saturation equations (theta = 1 - T/Tc) ----------------------

double THydrogenFluid::Pse(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    // For para-hydrogen at theta = 0.25 (24.7 K) the exponent is -1.4257 and the pressure 3.09
    // bar. Above Tcr_ the fractional powers of a negative theta raise ArithmeticFault.
    return Pcr_
         * Exp((aux_.a1 * th + aux_.a2 * Power(th, 1.5) + aux_.a3 * Power(th, aux_.e3) + aux_.a4 * Power(th, aux_.e4))
               / (1 - th));
}

double THydrogenFluid::tse(double p) const
{
    const double x = Ln(p / Pcr_);
    // At Pcr_ x is 0 and f is c0, which puts the result slightly below Tcr_, by 0.012 K for
    // para-hydrogen. At 3.09 bar f is 0.2498 against the theta of 0.25 in Pse.
    const double f = ((aux_.c3 * x + aux_.c2) * x + aux_.c1) * x + aux_.c0;
    return (1 - f) * (Tcr_ + dta) - 273.15;
}

double THydrogenFluid::dsle(double t) const
{
    const double T = t + dta;
    // The switch comes before theta is formed, so the square root below never sees a negative
    // theta, and temperatures above Tcr_ get the parabola's value instead of a fault. Tb itself
    // belongs to the theta form. The two forms do not join exactly: for para-hydrogen at 30 K they
    // give 53.67 and 53.96 kg/m3.
    if (T > aux_.Tb) return (aux_.q2 * T + aux_.q1) * T + aux_.q0;
    const double th = 1 - T / (Tcr_ + dta);
    return Dcr_ * (aux_.e0 + aux_.e1 * th + aux_.e2 * Power(th, 0.5));
}

double THydrogenFluid::dsve(double t) const
{
    const double T = t + dta;
    // Uses the same switch temperature as dsle, so both densities change form together. The
    // parabola does not end at Dcr_: for para-hydrogen it gives 22.5 kg/m3 at Tcr_, where the
    // liquid one gives 40.2.
    if (T > aux_.Tb) return (aux_.r2 * T + aux_.r1) * T + aux_.r0;
    const double th = 1 - T / (Tcr_ + dta);
    // A cubic in theta by Horner's rule, with whole powers only. For para-hydrogen at 30 K theta
    // is 0.0892, the exponent -1.0126 and the density 11.4 kg/m3.
    return Dcr_ * Exp(((aux_.g3 * th + aux_.g2) * th + aux_.g1) * th + aux_.g0);
}

}  // namespace kx
