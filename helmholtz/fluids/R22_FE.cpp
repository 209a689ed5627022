/*
 * Hands the R22 constants and Helmholtz terms to the common base class and overrides its
 * saturation functions with explicit formulas, none of which calls another. Pse, dsle and dsve
 * turn the temperature into theta and feed it to their term lists, or use straight lines near the
 * critical point. tse works from pressure by a single formula.
 */
#include "R22_FE.h"

#include "AuxiliarySaturation.h"

namespace kx {

namespace {

// Designated initialisers must follow the order in which THelmholzConstants declares its members,
// so an added value goes in at its place, not simply at the end. Tmax is 525 K less T0, which puts
// it in °C like the other temperatures.
constexpr THelmholzConstants R22Constants{
    .Code = "KX_R22_FE",
    .MM_ = 86.469,
    .R_ = 0.09615596,
    .Ac_ = 0.22082,
    .Tc_ = 96.13,
    .Tcr_ = 96.13,
    .Tc_Max_ = 96,
    .Pc_ = 49.8856,
    .Hc_ = 367.49,
    .Pcr_ = 49.89,
    .Dcr_ = 520,
    .Tt_ = -157.42,
    .Pt_ = 3.68e-06,
    .Pmin = 3.68e-06,
    .Pmax = 2000,
    .Tmax = 525 - T0,
    .Dmax = 0,
    .Pmax_Dmax = 0,
    // Pse deviates from the saturation pressure by up to half of this.
    .PseBand = 0.13,
};

// Residual part: 8 polynomial terms, then 14 exponential terms.
constexpr TPolynomialTerm R22Polynomial[] = {
    {0.2959920181, 1, 0},
    {-1.151392173, 1, 1.5},
    {0.5259746924, 2, 0},
    {-0.6644393736, 2, 0.5},
    {0.1723481086, 2, 1.5},
    {-0.0001158525163, 5, 3},
    {0.0003803104348, 7, 0},
    {4.119291557e-06, 8, 2.5},
};
constexpr TExponentialTerm R22Exponential[] = {
    {-0.2267374456, 1, 2.5, 1},
    {0.01433024764, 3, 3.5, 1},
    {-0.1392978451, 4, 1.5, 1},
    {-0.1172221416, 5, -0.5, 1},
    {0.2003394173, 5, 0, 1},
    {-0.2097857448, 1, 4, 2},
    {0.01284497611, 1, 6, 2},
    {0.001724693488, 9, 4, 2},
    {-0.0005663447308, 10, 2, 2},
    {1.485459957e-05, 12, 2, 2},
    {-0.0005691734346, 1, 12, 3},
    {0.008341057068, 3, 15, 3},
    {-0.02526287501, 3, 18, 3},
    {0.001185506149, 6, 36, 4},
};
// Ideal part: ln delta + a1 + a2 tau + c0 ln tau + sum b_k ln(1 - exp(-c_k tau)).
constexpr TPlanckEinsteinTerm R22PlanckEinstein[] = {
    {3.9321463, 4.82421333},
    {1.1007467, 11.392964},
    {1.8712909, 2.82862148},
    {2.2270666, 1.55580861},
};

constexpr THelmholzModel R22Model{
    .Ideal = {.Lead = {.a1 = -11.882967, .a2 = 8.092478}, .LogTau = {3.0067158}, .PlanckEinstein = R22PlanckEinstein},
    .Residual = {.Polynomial = R22Polynomial, .Exponential = R22Exponential},
};

// Auxiliary saturation equations; from 96 °C straight lines to the critical
// point (96.13 °C), the pressure only above 96 °C.
constexpr aux::TCriticalLine Line{96, 0.13};
constexpr aux::TThetaTerm PressureTerms[] = {{-7.1394518, 1}, {2.1352753, 1.5}, {-1.7610879, 2}, {-3.016996, 4.25}};
constexpr aux::TLogTemperature Temperature{49.8856, 96.13, 0.999568, -0.155766, -0.00138996};
// Large terms of opposite sign: at theta = 0.25 the first gives 1159.6 and the second -515.0, so
// the coefficients change only as a set.
constexpr aux::TThetaTerm LiquidTerms[] = {{2319.228, 1.0 / 2}, {-1297.809, 2.0 / 3}, {382.565, 4.0 / 3},
                                           {65.957, 13.0 / 3}};
constexpr aux::TThetaTerm VapourTerms[] = {{-4.008809, 0.3333}, {9.553529, 0.5}, {-12.3693, 0.6667},
                                           {-9.344011, 2.25}, {-56.032629, 5.5}};

}  // namespace

TR22_FE::TR22_FE(TBuildVariant Variant) : THelmholzFluid(R22Constants, R22Model, Variant) {}

double TR22_FE::Pse(double t) const
{
    // The line ends at 49.7609 + 0.1247 = 49.8856 bar, which is Pc_ and not Pcr_ (49.89). The
    // densities test with >= instead, so at exactly 96 °C they are on their lines while the
    // pressure still comes from the correlation.
    if (t > Line.From) return Line(t, 0.1247, 49.7609);
    return aux::ReducedPressure(aux::Theta(*this, t), 49.8844, PressureTerms);
}

// Temperature is built on 49.8856 bar where Pse uses 49.8844, so a pressure from Pse need not give
// back the same temperature.
double TR22_FE::tse(double p) const { return Temperature(p); }

double TR22_FE::dsle(double t) const
{
    if (t >= Line.From) return Line(t, -63.61, 583.61);
    return 563.604 + aux::Sum(aux::Theta(*this, t), LiquidTerms);
}

double TR22_FE::dsve(double t) const
{
    if (t >= Line.From) return Line(t, 62.56, 457.44);
    // 520 is Dcr_ and also the end of both lines, 583.61 - 63.61 and 457.44 + 62.56.
    return 520 * Exp(aux::Sum(aux::Theta(*this, t), VapourTerms));
}

}  // namespace kx
