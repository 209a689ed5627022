/*
 * Describes carbon dioxide to the shared Helmholtz fluid class and gives it explicit saturation
 * curves. The term tables are joined into one constant model, which the base class receives with
 * the constants when the fluid is constructed. Unlike argon and hydrogen, the model also carries
 * non-analytic terms, which shape the region around the critical point. The curves are closed
 * formulas in theta or in ln(p/Pcr), independent of the model's terms and of each other.
 */
#include "CO2_FE.h"

#include "MathUtils.h"

namespace kx {

namespace {

// Pmin lies below the triple-point pressure: gas states down to 0.01 bar.
constexpr THelmholzConstants CO2Constants{
    .Code = "KX_CO2_FE",
    .MM_ = 44.0098,
    .R_ = 0.1889241,
    .Ac_ = 0.0938,
    .Tc_ = 30.9782,
    .Tcr_ = 30.9782,
    .Tc_Max_ = 30.9782,
    .Pc_ = 73.773,
    .Hc_ = -174.53,
    .Pcr_ = 73.773,
    .Dcr_ = 467.6,
    .Tt_ = -56.558,
    .Pt_ = 5.1795,
    .Pmin = 0.01,
    .Pmax = 8000,
    .Tmax = 1100 - T0,
};

// Residual part: terms 1-7 polynomial, 8-34 exponential, 35-39 Gaussian,
// 40-42 non-analytic.
constexpr TPolynomialTerm CO2Polynomial[] = {
    {0.38856823203161, 1, 0},
    {2.938547594274, 1, 0.75},
    {-5.5867188534934, 1, 1},
    {-0.76753199592477, 1, 2},
    {0.31729005580416, 2, 0.75},
    {0.54803315897767, 2, 2},
    {0.12279411220335, 3, 0.75},
};
// The last column is the power l of delta in exp(-delta^l), rising from 1 to 6 down the table. The
// last row, for example, is -0.000303 delta^8 tau^14 exp(-delta^6).
constexpr TExponentialTerm CO2Exponential[] = {
    {2.165896154322, 1, 1.5, 1},
    {1.5841735109724, 2, 1.5, 1},
    {-0.23132705405503, 4, 2.5, 1},
    {0.058116916431436, 5, 0, 1},
    {-0.55369137205382, 5, 1.5, 1},
    {0.48946615909422, 5, 2, 1},
    {-0.024275739843501, 6, 0, 1},
    {0.062494790501678, 6, 1, 1},
    {-0.12175860225246, 6, 2, 1},
    {-0.37055685270086, 1, 3, 2},
    {-0.016775879700426, 1, 6, 2},
    {-0.11960736637987, 4, 3, 2},
    {-0.045619362508778, 4, 6, 2},
    {0.035612789270346, 4, 8, 2},
    {-0.0074427727132052, 7, 6, 2},
    {-0.0017395704902432, 8, 0, 2},
    {-0.021810121289527, 2, 7, 3},
    {0.024332166559236, 3, 12, 3},
    {-0.037440133423463, 3, 16, 3},
    {0.14338715756878, 5, 22, 4},
    {-0.13491969083286, 5, 24, 4},
    {-0.02315122505348, 6, 16, 4},
    {0.012363125492901, 7, 24, 4},
    {0.002105832197294, 8, 8, 4},
    {-0.00033958519026368, 10, 2, 4},
    {0.0055993651771592, 4, 28, 5},
    {-0.00030335118055646, 8, 14, 6},
};
// The second and third rows differ only in coefficient and tau exponent, so they act as delta^2
// (26641.57 - 24027.21 tau) under one common exponential. The bracket nearly cancels, to about 212
// at tau = 1.1, so both coefficients need all their digits.
constexpr TGaussianTerm CO2Gaussian[] = {
    {-213.6548868832, 2, 1, 25, 1, 325, 1.16},
    {26641.569149272, 2, 0, 25, 1, 300, 1.19},
    {-24027.212204557, 2, 1, 25, 1, 300, 1.19},
    {-283.41603423999, 3, 3, 15, 1, 275, 1.25},
    {212.47284400179, 3, 3, 20, 1, 275, 1.22},
};
// These terms raise a distance that vanishes at delta = tau = 1 to the power 0.875 or 0.925. A
// power below 1 has an unbounded slope at 0, so derivatives at the critical point itself cannot be
// evaluated like those of the other terms. The last two columns damp the terms away from there: at
// tau = 1.1 the factor 275 leaves exp(-2.75), about 0.064.
constexpr TNonAnalyticTerm CO2NonAnalytic[] = {
    {-0.66642276540751, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275},
    {0.72608632349897, 3.5, 0.925, 0.3, 0.7, 0.3, 10, 275},
    {0.055068668612842, 3, 0.875, 0.3, 0.7, 1, 12.5, 275},
};

// Ideal part: ln delta + a1 + a2 tau + 2.5 ln tau + sum a_i ln(1 - exp(-theta_i tau)).
constexpr TPlanckEinsteinTerm CO2PlanckEinstein[] = {
    {1.99427042, 3.15163}, {0.62105248, 6.1119}, {0.41195293, 6.77708}, {1.04028922, 11.32384}, {0.08327678, 27.08792},
};

// The coefficient 2.5 of ln tau adds a constant 2.5 to cv/R, and the Planck-Einstein terms add the
// part that varies with temperature. a1 and a2 drop out of second derivatives, so they shift the
// zero points of entropy and enthalpy but leave heat capacities alone.
constexpr THelmholzModel CO2Model{
    .Ideal = {.Lead = {.a1 = 8.37304456, .a2 = -3.70454304}, .LogTau = {2.5}, .PlanckEinstein = CO2PlanckEinstein},
    .Residual = {.Polynomial = CO2Polynomial,
                 .Exponential = CO2Exponential,
                 .Gaussian = CO2Gaussian,
                 .NonAnalytic = CO2NonAnalytic},
};

}  // namespace

TCO2_FE::TCO2_FE(TBuildVariant Variant) : THelmholzFluid(CO2Constants, CO2Model, Variant) {}

// --- Auxiliary saturation equations (theta = 1 - T/Tc) ----------------------

double TCO2_FE::Pse(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    // For theta = 0.1 (273.7 K) the sum is -0.6615, divided by 0.9 it is -0.735, and the pressure
    // is 35.4 bar.
    return Pcr_
         * Exp((-7.0602087 * th + 1.9391218 * Power(th, 1.5) - 1.6463597 * Power(th, 2) - 3.2995634 * Power(th, 4))
               / (1 - th));
}

double TCO2_FE::tse(double p) const
{
    const double x = Ln(p / Pcr_);
    // There is no constant term, so at Pcr_ both x and f are 0 and the result is Tcr_. Below Pcr_
    // x is negative and f positive, which lowers the temperature.
    const double f = ((-0.00132413 * x - 0.0194924) * x - 0.151223) * x;
    return (1 - f) * (Tcr_ + dta) - 273.15;
}

double TCO2_FE::dsle(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    // At theta = 0 the result is Dcr_. The exponents 0.34 and 0.5 make the curve infinitely steep
    // there, so a small change of t near Tcr_ moves the density strongly. For theta = 0.1 it is
    // about 924 kg/m3.
    return Dcr_
         * Exp(1.9245108 * Power(th, 0.34) - 0.62385555 * Power(th, 0.5) - 0.32731127 * Power(th, 5.0 / 3)
               + 0.39245142 * Power(th, 11.0 / 6));
}

double TCO2_FE::dsve(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_
         * Exp(Divide(Tcr_ + dta, t + dta)
               * (-1.7074879 * Power(th, 0.34) - 0.8227467 * Power(th, 0.5) - 4.6008549 * th
                  - 10.111178 * Power(th, 7.0 / 3) - 29.742252 * Power(th, 14.0 / 3)));
}

}  // namespace kx
