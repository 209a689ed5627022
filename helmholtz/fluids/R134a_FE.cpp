/*
 * Supplies the R134a constants and the ideal and residual Helmholtz terms to the common base
 * class, and adds four explicit saturation formulas that do not use those terms. Pse, dsle and
 * dsve switch from a correlation in theta to a straight line at 100 °C. tse has a formula of its
 * own in pressure with no such switch, so tse(Pse(t)) need not return exactly t.
 */
#include "R134a_FE.h"

#include "AuxiliarySaturation.h"

namespace kx {

namespace {

constexpr THelmholzConstants R134aConstants{
    .Code = "KX_R134a_FE",
    .MM_ = 102.032,
    .R_ = 0.081488856,
    .Ac_ = 0.32684,
    .Tc_ = 101.03,
    .Tcr_ = 101.03,
    .Tc_Max_ = 100,
    .Pc_ = 40.5659,
    .Hc_ = 388.95,
    .Pcr_ = 40.5659,
    .Dcr_ = 508,
    .Tt_ = -103.3,
    .Pt_ = 0.00389564,
    .Pmin = 0.00389564,
    .Pmax = 700,
    .Tmax = 181.85,
    .Dmax = 0,
    .Pmax_Dmax = 0,
    // Pse deviates from the saturation pressure by up to half of this.
    .PseBand = 0.04,
};

// Residual part: 8 polynomial terms, then 13 exponential terms.
constexpr TPolynomialTerm R134aPolynomial[] = {
    {0.05586817, 2, -0.5},
    {0.498223, 1, 0},
    {0.02458698, 3, 0},
    {0.0008570145, 6, 0},
    {0.0004788584, 6, 1.5},
    {-1.800808, 1, 1.5},
    {0.2671641, 1, 2},
    {-0.04781652, 2, 2},
};
// A row n, d, t, c stands for n delta^d tau^t exp(-delta^c). At delta = tau = 1 the last row gives
// -0.0001285458 / e, about -0.0000473.
constexpr TExponentialTerm R134aExponential[] = {
    {0.01423987, 5, 1, 1},
    {0.3324062, 2, 3, 1},
    {-0.007485907, 2, 5, 1},
    {0.0001017263, 4, 1, 2},
    {-0.5184567, 1, 5, 2},
    {-0.08692288, 4, 5, 2},
    {0.2057144, 1, 6, 2},
    {-0.005000457, 2, 10, 2},
    {0.0004603262, 4, 10, 2},
    {-0.003497836, 1, 10, 3},
    {0.006995038, 5, 18, 3},
    {-0.01452184, 3, 22, 3},
    {-0.0001285458, 10, 50, 4},
};
// Ideal part: ln delta + a1 + a2 tau + c0 ln tau + b1 tau^(-1/2) + b2 tau^(-3/4).
constexpr TTauPowerTerm R134aIdealPowers[] = {
    {-9.723916, -0.5},
    {-3.92717, -0.75},
};

constexpr THelmholzModel R134aModel{
    .Ideal = {.Lead = {.a1 = -1.019535, .a2 = 9.047135}, .LogTau = {-1.629789}, .TauPowers = R134aIdealPowers},
    .Residual = {.Polynomial = R134aPolynomial, .Exponential = R134aExponential},
};

// Auxiliary saturation equations; from 100 °C straight lines to the critical
// point (101.03 °C).
constexpr aux::TCriticalLine Line{100, 1.03};
constexpr aux::TThetaTerm PressureTerms[] = {{-7.7057291, 1}, {2.4186313, 1.5}, {-2.1848312, 2}, {-3.4530733, 4}};
constexpr aux::TLogTemperature Temperature{40.56318, 101.03, 0.997475, -0.145994, -0.00167232};
// 1.0 / 3 has to stay a floating division: 1 / 3 would be 0 and turn the power into a constant.
constexpr aux::TThetaTerm LiquidTerms[] = {{885.538, 1.0 / 3}, {482.517, 2.0 / 3}, {192.157, 3.25}};
constexpr aux::TThetaTerm VapourTerms[] = {{-3.302839, 0.3333}, {5.922844, 0.5}, {-9.011844, 0.6667},
                                           {-13.652539, 2.25}, {-54.881903, 5.5}};

}  // namespace

TR134a_FE::TR134a_FE(TBuildVariant Variant) : THelmholzFluid(R134aConstants, R134aModel, Variant) {}

double TR134a_FE::Pse(double t) const
{
    if (t >= Line.From) return Line(t, 0.8418, 39.7241);
    // 40.56318 bar is the reducing pressure of this correlation and of Temperature; it is not Pc_
    // (40.5659), and the terms belong with it.
    return aux::ReducedPressure(aux::Theta(*this, t), 40.56318, PressureTerms);
}

double TR134a_FE::tse(double p) const { return Temperature(p); }

double TR134a_FE::dsle(double t) const
{
    if (t >= Line.From) return Line(t, -134.07, 651.51);
    return 518.236 + aux::Sum(aux::Theta(*this, t), LiquidTerms);
}

double TR134a_FE::dsve(double t) const
{
    if (t >= Line.From) return Line(t, 144.59, 372.85);
    // 517.44 is also where both density lines end, 651.51 - 134.07 and 372.85 + 144.59, so the
    // three change only together. Dcr_ is a different value, 508.
    return 517.44 * Exp(aux::Sum(aux::Theta(*this, t), VapourTerms));
}

}  // namespace kx
