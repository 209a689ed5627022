/*
 * Describes R152a to the common Helmholtz base class and gives the saturation curve by separate
 * explicit formulas. Pse is one correlation for all temperatures. The densities leave theirs for
 * straight lines at 113 °C, and tse leaves its own for a quadratic above 44 bar. The switches are
 * independent, one testing temperature and the other pressure, and tse is not derived from Pse, so
 * the two are not exact inverses.
 */
#include "R152a_FE.h"

#include "AuxiliarySaturation.h"

namespace kx {

namespace {

constexpr THelmholzConstants R152aConstants{
    .Code = "KX_R152a_FE",
    .MM_ = 66.051,
    .R_ = 0.12587956,
    .Ac_ = 0.2805,
    .Tc_ = 113.26,
    .Tcr_ = 113.26,
    .Tc_Max_ = 113.17,
    .Pc_ = 45.1652,
    .Hc_ = 479.81,
    .Pcr_ = 45.1652,
    .Dcr_ = 368,
    .Tt_ = -118.5,
    .Pt_ = 0.00065991,
    .Pmin = 0.00065991,
    .Pmax = 300,
    .Tmax = 161.85,
    .Dmax = 0,
    .Pmax_Dmax = 0,
};

// Residual part: 7 polynomial terms, then 12 exponential terms.
constexpr TPolynomialTerm R152aPolynomial[] = {
    {0.355226, 1, 0},
    {-1.42566, 1, 1.5},
    {-0.04631621, 1, 3},
    {0.06903546, 1.5, -0.5},
    {0.0197571, 3, -0.5},
    {0.0007486977, 6, -0.5},
    {0.0004642204, 6, 1.5},
};
// The third number of a row, the power of tau, may be fractional (12.5 below), so it cannot be
// held as an integer.
constexpr TExponentialTerm R152aExponential[] = {
    {-0.2603396, 1, 3, 1},
    {-0.07624212, 1, 4, 1},
    {0.2233522, 3, 3, 1},
    {0.01992515, 4, 2, 1},
    {0.344904, 1, 4, 2},
    {-0.4963849, 1, 5, 2},
    {0.1290719, 1, 6, 2},
    {0.000976079, 8, 5, 2},
    {0.005066545, 2, 12.5, 3},
    {-0.0140202, 3, 25, 3},
    {0.005169918, 5, 20, 3},
    {0.0002679087, 6, 25, 3},
};
// Ideal part: ln delta + a1 + a2 tau - ln tau + b1 tau^(-1/4) + b2 tau^(-2) + b3 tau^(-4).
constexpr TTauPowerTerm R152aIdealPowers[] = {
    {-20.78887, -0.25},
    {-0.6539092, -2},
    {0.03342831, -4},
};

constexpr THelmholzModel R152aModel{
    .Ideal = {.Lead = {.a1 = 10.87227, .a2 = 6.839515}, .LogTau = {-1}, .TauPowers = R152aIdealPowers},
    .Residual = {.Polynomial = R152aPolynomial, .Exponential = R152aExponential},
};

// Auxiliary saturation equations; the densities from 113 °C on straight
// lines to the critical point (113.26 °C), the pressure by its correlation
// up to Tcr_.  Above 44 bar the saturation temperature is a quadratic.
constexpr aux::TCriticalLine Line{113, 0.26};
constexpr double QuadraticTemperatureAbove = 44;
constexpr aux::TThetaTerm PressureTerms[] = {{-7.4284069, 1}, {1.8245044, 1.5}, {-3.4110761, 2.5},
                                             {2.3252755, 3}, {-3.5077925, 4.25}};
constexpr aux::TLogTemperature Temperature{45.1681, 113.26, 0.997312, -0.151088, -0.00146623};
constexpr aux::TThetaTerm LiquidTerms[] = {{358.397, 1.0 / 3}, {594.808, 1.0 / 2}, {114.02, 7.0 / 3}};
constexpr aux::TThetaTerm VapourTerms[] = {{-3.030414, 0.3333}, {5.775173, 0.5}, {-9.147946, 0.6667},
                                           {-12.281872, 2.25}, {-51.012339, 5.5}};

}  // namespace

TR152a_FE::TR152a_FE(TBuildVariant Variant) : THelmholzFluid(R152aConstants, R152aModel, Variant) {}

double TR152a_FE::Pse(double t) const
{
    // 45.1681 bar goes with these terms and with Temperature; Pc_ is 45.1652, and putting it here
    // would shift the whole curve.
    return aux::ReducedPressure(aux::Theta(*this, t), 45.1681, PressureTerms);
}

double TR152a_FE::tse(double p) const
{
    // Gives 111.88 °C at 44 bar and 53.9871 + 65.4209 - 6.1535 = 113.25 °C at 45.1652 bar, close
    // to the critical 113.26 °C. Exactly 44 bar still goes to Temperature, as does a NaN, which
    // fails the comparison.
    if (p > QuadraticTemperatureAbove) return 53.9871 + 1.44848 * p - 0.00301659 * p * p;
    return Temperature(p);
}

double TR152a_FE::dsle(double t) const
{
    // The line ends at 432.97 - 73.65 = 359.32 kg/m3, the same as 299.38 + 59.94 in dsve, so
    // liquid and vapour meet at the critical point.
    if (t >= Line.From) return Line(t, -73.65, 432.97);
    return 392.236 + aux::Sum(aux::Theta(*this, t), LiquidTerms);
}

double TR152a_FE::dsve(double t) const
{
    if (t >= Line.From) return Line(t, 59.94, 299.38);
    // The factor is the common end value of the two density lines, not Dcr_ (368).
    return 359.32 * Exp(aux::Sum(aux::Theta(*this, t), VapourTerms));
}

}  // namespace kx
