/*
 * Describes oxygen by constant tables for the THelmholzTransportFluid base and adds saturation
 * estimates, the density factors of the single residual terms and the viscosity. Uk, Ukd and Ukdd
 * look up their exponent through DensityExponent in the same model the base was built with, so
 * they follow the tables. DVPT and KVPT give TransportPT their limits and a function of density
 * that ends in DVDT, which adds residual terms to the dilute-gas value of DV0.
 */
#include "O2_FE.h"

#include "MathUtils.h"

#include <cmath>
#include <stdexcept>

namespace kx {

namespace {

// Tc_ and Tcr_ are equal, so the saturation equations need no extra line up to the critical point:
// at Tcr_ theta is 0, Pse gives Pcr_ and both densities give Dcr_.
constexpr THelmholzConstants O2Constants{
    .Code = "KX_O2_FE",
    .MM_ = 31.9988,
    .R_ = 0.2598328,
    .Ac_ = 0.025,
    .Tc_ = -118.569,
    .Tcr_ = -118.569,
    .Tc_Max_ = -118.584,
    .Pc_ = 50.43,
    .Hc_ = 32.4853,
    .Pcr_ = 50.43,
    .Dcr_ = 436.144,
    .Tt_ = -218.789,
    .Pt_ = 0.0014633,
    .Pmin = 0.0014633,
    .Pmax = 800,
    .Tmax = 300 - T0,
};

// Residual part: terms 1..13 have the density factor 1 (l = 0), terms
// 14..32 exp(-delta^l).
constexpr TPolynomialTerm O2Polynomial[] = {
    {0.3983768749, 1, 0},
    {-1.846157454, 1, 1.5},
    {0.4183473197, 1, 2.5},
    {0.02370620711, 2, -0.5},
    {0.09771730573, 2, 1.5},
    {0.03017891294, 2, 2},
    {0.02273353212, 3, 0},
    {0.01357254086, 3, 1},
    {-0.04052698943, 3, 2.5},
    {0.0005454628515, 6, 0},
    {0.0005113182277, 7, 2},
    {2.953466883e-07, 7, 5},
    {-8.687645072e-05, 8, 2},
};
// Rows are n, d, t, l. Terms 14 to 24 have l = 2, terms 25 to 32 l = 4; the row order fixes the
// term numbers that Uk and its derivatives take.
constexpr TExponentialTerm O2Exponential[] = {
    {-0.2127082589, 1, 5, 2},
    {0.08735941958, 1, 6, 2},
    {0.127550919, 2, 3.5, 2},
    {-0.09067701064, 2, 5.5, 2},
    {-0.03540084206, 3, 3, 2},
    {-0.03623278059, 3, 7, 2},
    {0.0132769929, 5, 6, 2},
    {-0.0003254111865, 6, 8.5, 2},
    {-0.008313582932, 7, 4, 2},
    {0.002124570559, 8, 6.5, 2},
    {-0.0008325206232, 10, 5.5, 2},
    {-2.626173276e-05, 2, 22, 4},
    {0.002599581482, 3, 11, 4},
    {0.009984649663, 3, 18, 4},
    {0.002199923153, 4, 11, 4},
    {-0.02591350486, 4, 23, 4},
    {-0.1259630848, 5, 17, 4},
    {0.1478355637, 5, 18, 4},
    {-0.01011251078, 5, 23, 4},
};

// Ideal part: ln delta + c1 tau^1.5 + c2 ln tau + c3 tau^-2
// + c4 ln(exp(c6 tau) - 1) + c5 ln(1 + 2/3 exp(-c7 tau)) - 14.69352 tau - 14.70273896.
constexpr TTauPowerTerm O2IdealPowers[] = {{-0.000740775, 1.5}, {-6.6493e-05, -2}};
constexpr TGeneralizedPlanckEinsteinTerm O2IdealExponentials[] = {
    {1.01258, -1, 1, 14.5066},
    {-0.944365, 1, 2.0 / 3, -74.9148},
};

constexpr THelmholzModel O2Model{
    .Ideal = {.Lead = {.a1 = -14.70273896, .a2 = -14.69352},
              .LogTau = {2.50042},
              .TauPowers = O2IdealPowers,
              .GeneralizedPlanckEinstein = O2IdealExponentials},
    .Residual = {.Polynomial = O2Polynomial, .Exponential = O2Exponential},
};

// Viscosity of Lemmon and Jacobsen (2004) (epsilon/k = 118.5 K,
// sigma = 0.3428 nm, reduced by 154.581 K and 13.63 mol/dm3; it reproduces
// that correlation's check values to their printed digits): collision
// integral b0..b4 of the dilute gas, and residual terms
// N tau^t delta^d exp(-s delta^l), s the sign of l.
constexpr double CollisionB[] = {0.431, -0.4623, 0.08406, 0.005341, -0.00331};

// One row of the residual viscosity; l = 0 marks a term without the exponential factor.
struct TViscosityTerm {
    double N, t;
    std::int32_t d, l;
};
constexpr TViscosityTerm ViscosityTerms[] = {
    {17.67, 0.05, 1, 0},
    {0.4042, 0, 5, 0},
    {0.0001077, 2.1, 12, 0},
    {0.351, 0, 8, 1},
    {-13.67, 0.5, 1, 2},
};

}  // namespace

TO2_FE::TO2_FE(TBuildVariant Variant) : THelmholzTransportFluid(O2Constants, O2Model, Variant) {}

// --- Auxiliary saturation equations (theta = 1 - T/Tc) ----------------------

double TO2_FE::Pse(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Pcr_
         * Exp((-6.043938 * th + 1.175627 * Power(th, 1.5) - 0.994086 * Power(th, 3) - 3.456781 * Power(th, 7)
                + 3.361499 * Power(th, 9))
               / (1 - th));
}

double TO2_FE::tse(double p) const
{
    const double x = Ln(p / Pcr_);
    // f is theta = 1 - T/Tc as a quartic in ln(p/Pcr). Its constant term is not 0, so at p = Pcr_
    // the result lies about 0.03 K below Tcr_.
    const double f = (((-5.34795e-5 * x - 0.00169731) * x - 0.0223775) * x - 0.171404) * x + 0.000186313;
    return (1 - f) * (Tcr_ + dta) - 273.15;
}

double TO2_FE::dsle(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_
         * (1 + 1.507678 * Power(th, 1.0 / 3) + 0.85810805 * Power(th, 2.0 / 3) + 0.19035504 * Power(th, 3));
}

double TO2_FE::dsve(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_
         * Exp(-1.498431 * Power(th, 1.0 / 3) - 2.116826 * Power(th, 2.0 / 3) - 0.905713 * th
               - 5.65999 * Power(th, 5.0 / 3) - 18.90964 * Power(th, 4) - 53.780774 * Power(th, 9));
}

// --- Density factors of the residual terms ------------------------------------

int TO2_FE::DensityExponent(int k) const
{
    // Terms count from 1, polynomial ones first: k = 14 reads Exponential[0] and gives 2, k = 25
    // reads Exponential[11] and gives 4. Any k outside 1 to 32 throws.
    const auto& part = Model().Residual;
    const int polynomial = static_cast<int>(part.Polynomial.size());
    if (k >= 1 && k <= polynomial) return 0;
    if (k > polynomial && k <= polynomial + static_cast<int>(part.Exponential.size()))
        return part.Exponential[k - polynomial - 1].l;
    throw std::out_of_range("oxygen has residual terms 1 to 32");
}

// With s the sign of l: U = exp(-s delta^l), U' = -s l delta^(l-1) U,
// U'' = -s l ((l-1) delta^(l-2) U + delta^(l-1) U').
double TO2_FE::Uk(double Delta, int k) const
{
    const int l = DensityExponent(k);
    return l == 0 ? 1 : std::exp(-(l > 0 ? 1 : -1) * IntPower(Delta, l));
}

double TO2_FE::Ukd(double Delta, int k) const
{
    const int l = DensityExponent(k);
    if (l == 0) return 0;
    return -(l > 0 ? 1 : -1) * l * IntPower(Delta, l - 1) * Uk(Delta, k);
}

double TO2_FE::Ukdd(double Delta, int k) const
{
    const int l = DensityExponent(k);
    if (l == 0) return 0;
    // The l = 0 terms have returned above and the smallest other l is 2, so the exponent l - 2
    // does not go negative. For k = 14 and delta = 1: U = 0.368, U' = -0.736, U'' = -2 (0.368 -
    // 0.736) = 0.736.
    return -(l > 0 ? 1 : -1) * l * ((l - 1) * IntPower(Delta, l - 2) * Uk(Delta, k) + IntPower(Delta, l - 1) * Ukd(Delta, k));
}

// --- Viscosity -----------------------------------------------------------------

double TO2_FE::DV0(double T) const
{
    // At 118.5 K the logarithm is 0 and the collision integral is exp(0.431) = 1.539, which gives
    // about 9.09 µPa s.
    const double TK = T + 273.15, lnTs = Ln(TK / 118.5);
    double lnOmega = 0, lnPower = 1;
    for (const double b : CollisionB) {
        lnOmega += b * lnPower;
        lnPower *= lnTs;
    }
    return 0.0266958 * Sqrt(TK * MM_) / (0.3428 * 0.3428 * std::exp(lnOmega));
}

double TO2_FE::DVDT(double D, double T) const
{
    // 13.63 mol/dm3 times MM_ is 436.14 kg/m3, so delta is dimensionless for D in kg/m3.
    const double delta = D / 13.63 / MM_, tau = Divide(154.581, T + 273.15);
    double residual = 0;
    for (const TViscosityTerm& v : ViscosityTerms) {
        // For l = 0 the sign s must be 0: the exponential is then 1, whereas s = 1 would scale the
        // term by exp(-1).
        const double s = v.l > 0 ? 1 : (v.l < 0 ? -1 : 0);
        residual += v.N * Power(tau, v.t) * IntPower(delta, v.d) * std::exp(-s * IntPower(delta, v.l));
    }
    // Each residual term has d of at least 1 and vanishes at D = 0, which leaves DV0. Both parts
    // are in µPa s.
    return (DV0(T) + residual) * 1e-6;
}

double TO2_FE::DVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return TransportPT("DVPT", {Pt_, Pmax, Tt_, Tmax}, P, T, ErrorMsg, ErrorCode,
                       [&](double D) { return DVDT(D, T); });
}

double TO2_FE::KVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    // The fifth limit, 830 kg/m3, bounds the density here; DVPT sets no such bound.
    return TransportPT("KVPT", {Pt_, Pmax, Tt_, Tmax, 830}, P, T, ErrorMsg, ErrorCode,
                       [&](double D) { return Divide(DVDT(D, T), D); });
}

}  // namespace kx
