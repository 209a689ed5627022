/*
 * Supplies the argon numbers to the shared Helmholtz machinery and adds four explicit saturation
 * curves. The tables are constant expressions gathered in one model, which the constructor hands
 * to THelmholzFluid together with the constants. The curves read just the critical values and the
 * temperature offset, so they solve nothing, change no state and can be called in any order.
 * Temperatures go in and come out in °C, pressures in bar; inside, the formulas work in K.
 */
#include "Ar_FE.h"

#include "MathUtils.h"

namespace kx {

namespace {

// Pmin stays 0: a pressure of 0 passes the range check (and then has no
// density to solve for).
constexpr THelmholzConstants ArConstants{
    .Code = "KX_Ar_FE",
    .MM_ = 39.948,
    .R_ = 0.2081333,
    .Ac_ = 0.001,
    .Tc_ = -122.463,
    .Tcr_ = -122.463,
    .Tc_Max_ = -122.47,
    .Pc_ = 48.63,
    .Hc_ = -159.46,
    .Pcr_ = 48.63,
    .Dcr_ = 535.6,
    .Tt_ = -189.3442,
    .Pt_ = 0.68891,
    .Pmin = 0,
    .Pmax = 10000,
    .Tmax = 700 - T0,
};

// Residual part: 12 polynomial, 25 exponential and 4 Gaussian terms.
constexpr TPolynomialTerm ArPolynomial[] = {
    {0.088722304990011, 1, 0},
    {0.70514805167298, 1, 0.25},
    {-1.682011565409, 1, 1},
    {-0.14909014431486, 1, 2.75},
    {-0.1202480460094, 1, 4},
    {-0.12164978798599, 2, 0},
    {0.40035933626752, 2, 0.25},
    {-0.27136062699129, 2, 0.75},
    {0.24211924579645, 2, 2.75},
    {0.005788958318557, 3, 0},
    {-0.041097335615341, 3, 2},
    {0.024710761541614, 4, 0.75},
};
// Each row reads n, d, t, l for n delta^d tau^t exp(-delta^l); the first is -0.3218 delta tau^3
// exp(-delta). The rows are grouped by rising l, from 1 to 4.
constexpr TExponentialTerm ArExponential[] = {
    {-0.32181391750702, 1, 3, 1},
    {0.33230017695794, 1, 3.5, 1},
    {0.031019986287345, 3, 1, 1},
    {-0.030777086002437, 4, 2, 1},
    {0.093891137419581, 4, 4, 1},
    {-0.090643210682031, 5, 3, 1},
    {-0.00045778349276654, 7, 0, 1},
    {-8.2659729025197e-05, 10, 0.5, 1},
    {0.00013013415603147, 10, 1, 1},
    {-0.011397840001996, 2, 1, 2},
    {-0.024455169960535, 2, 7, 2},
    {-0.064324067175955, 4, 5, 2},
    {0.058889471093674, 4, 6, 2},
    {-0.00064933552112965, 8, 6, 2},
    {-0.013889862158435, 3, 10, 3},
    {0.4048983929691, 5, 13, 3},
    {-0.38612519594749, 5, 14, 3},
    {-0.18817142332233, 6, 11, 3},
    {0.15977647596482, 6, 14, 3},
    {0.053985518513856, 7, 8, 3},
    {-0.028953417958014, 7, 14, 3},
    {-0.013025413381384, 8, 6, 3},
    {0.0028948696775778, 9, 7, 3},
    {-0.0022647134304796, 5, 24, 4},
    {0.0017616456196368, 6, 22, 4},
};
// The columns after the exponents are eta, epsilon, beta and gamma. With eta = 20 and epsilon = 1
// a term acts near the critical density alone: at delta = 0.5 its density factor is already
// exp(-5), about 0.007.
constexpr TGaussianTerm ArGaussian[] = {
    {0.0058552454482774, 2, 3, 20, 1, 250, 1.11},
    {-0.69251908270028, 1, 1, 20, 1, 375, 1.14},
    {1.5315490030516, 2, 0, 20, 1, 300, 1.17},
    {-0.0027380447449783, 3, 0, 20, 1, 225, 1.11},
};

// Ideal part of a monatomic gas: ln delta + a1 + a2 tau + 1.5 ln tau.
constexpr THelmholzModel ArModel{
    .Ideal = {.Lead = {.a1 = 8.31666243, .a2 = -4.94651164}, .LogTau = {1.5}},
    .Residual = {.Polynomial = ArPolynomial, .Exponential = ArExponential, .Gaussian = ArGaussian},
};

}  // namespace

TAr_FE::TAr_FE(TBuildVariant Variant) : THelmholzFluid(ArConstants, ArModel, Variant) {}

// --- Auxiliary saturation equations (theta = 1 - T/Tc) ----------------------

double TAr_FE::Pse(double t) const
{
    // At Tcr theta is 0 and the result is Pcr_. Above Tcr theta is negative and the power 1.5
    // raises ArithmeticFault.
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    // For theta = 0.25 (113.0 K) the sum is -1.3479, divided by 0.75 it is -1.797, and the
    // pressure is 8.06 bar.
    return Pcr_
         * Exp(1 / (1 - th)
               * (-5.9409785 * th + 1.35538888 * Power(th, 1.5) - 0.46497607 * Power(th, 2)
                  - 1.5399043 * Power(th, 4.5)));
}

double TAr_FE::tse(double p) const
{
    const double L = Ln(p / Pcr_);
    // A separate fit, not the exact inverse of Pse: 8.06 bar gives back theta = 0.25006. At Pcr_ L
    // is 0 but the constant term stays, so the result lies 0.043 K above Tcr_.
    return (Tcr_ + dta) * (1 - (-0.00028431 + L * (-0.176003 + L * (-0.0230555 - 0.00146448 * L)))) - 273.15;
}

double TAr_FE::dsle(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    // The exponents need a floating-point numerator, since 2 / 3 in integers would be 0. For theta
    // = 0.25 the exponent is 0.823 and the density about 1220 kg/m3.
    return Dcr_
         * Exp(1.5004262 * Power(th, 0.334) - 0.3138129 * Power(th, 2.0 / 3) + 0.086461622 * Power(th, 7.0 / 3)
               - 0.041477525 * Power(th, 4));
}

double TAr_FE::dsve(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_
         * Exp(Divide(Tcr_ + dta, t + dta)
               * (-1.70695656 * Power(th, 0.345) - 4.02739448 * Power(th, 5.0 / 6) + 1.55177558 * th
                  - 2.30683228 * Power(th, 13.0 / 3)));
}

}  // namespace kx
