#include "R32_FE.h"

#include "AuxiliarySaturation.h"

namespace kx {

namespace {

constexpr THelmholzConstants R32Constants{
    .Code = "KX_R32_FE",
    .MM_ = 52.024,
    .R_ = 0.15981991,
    .Ac_ = 0.271,
    .Tc_ = 78.105,
    .Tcr_ = 78.105,
    .Tc_Max_ = 77.9,
    .Pc_ = 57.826,
    .Hc_ = 414.15,
    .Pcr_ = 57.82,
    .Dcr_ = 424,
    .Tt_ = -136.81,
    .Pt_ = 0.00048,
    .Pmin = 0.00048,
    .Pmax = 700,
    .Tmax = 161.85,
    .Dmax = 0,
    .Pmax_Dmax = 0,
    // Pse deviates from the saturation pressure by up to half of this.
    .PseBand = 0.05,
};

// Residual part: 8 polynomial terms, then 11 exponential terms.
constexpr TPolynomialTerm R32Polynomial[] = {
    {1.046634, 1, 0.25},
    {-0.5451165, 2, 1},
    {-0.002448595, 5, -0.25},
    {-0.04877002, 1, -1},
    {0.03520158, 1, 2},
    {0.00162275, 3, 2},
    {2.377225e-05, 8, 0.75},
    {0.029149, 4, 0.25},
};
constexpr TExponentialTerm R32Exponential[] = {
    {0.003386203, 4, 18, 4},
    {-0.004202444, 4, 26, 3},
    {0.0004782025, 8, -1, 1},
    {-0.005504323, 3, 25, 4},
    {-0.02418396, 5, 1.75, 1},
    {0.4209034, 1, 4, 2},
    {-0.4616537, 1, 5, 2},
    {-1.200513, 3, 1, 1},
    {-2.59155, 1, 1.5, 1},
    {-1.400145, 2, 1, 1},
    {0.8263017, 3, 0.5, 1},
};
// Ideal part: ln delta + a1 + a2 tau + c0 ln tau + sum b_k ln(1 - exp(-c_k tau)).
constexpr TPlanckEinsteinTerm R32PlanckEinstein[] = {
    {1.160761, 2.2718538},
    {2.645151, 11.914421},
    {5.794987, 5.1415638},
    {1.129475, 32.768217},
};

constexpr THelmholzModel R32Model{
    .Ideal = {.Lead = {.a1 = -8.258096, .a2 = 6.353098}, .LogTau = {3.004486}, .PlanckEinstein = R32PlanckEinstein},
    .Residual = {.Polynomial = R32Polynomial, .Exponential = R32Exponential},
};

// Auxiliary saturation equations; from 75.73 °C straight lines to the
// critical point.  Below -50 °C the vapour is an ideal gas at the auxiliary
// pressure.
constexpr aux::TCriticalLine Line{75.73, 2.375};
constexpr double IdealVapourBelow = -50;
constexpr aux::TThetaTerm PressureTerms[] = {{-7.44892, 1}, {1.6886, 1.5}, {-1.908, 2.5}, {-2.81, 5}};
constexpr aux::TLogTemperature Temperature{57.826, 78.105, 0.997389, -0.150585, -0.00133953};
constexpr aux::TThetaTerm LiquidTerms[] = {{434.55, 0.25}, {1296.53, 2.0 / 3}, {-777.49, 1}, {366.84, 5.0 / 3}};
constexpr aux::TThetaTerm VapourTerms[] = {{-1.969, 1.0 / 3}, {-2.0222, 2.0 / 3}, {-6.7409, 4.0 / 3},
                                           {-27.479, 11.0 / 3}};
constexpr double MinimumTemperatureAbovePc = -109;

}  // namespace

TR32_FE::TR32_FE(TBuildVariant Variant) : THelmholzFluid(R32Constants, R32Model, Variant) {}

double TR32_FE::Pse(double t) const
{
    if (t >= Line.From) return Line(t, 2.826, 55);
    return aux::ReducedPressure(aux::Theta(*this, t), 57.8116, PressureTerms);
}

double TR32_FE::tse(double p) const { return Temperature(p); }

double TR32_FE::dsle(double t) const
{
    if (t >= Line.From) return Line(t, -166.01, 590.01);
    return 424 + aux::Sum(aux::Theta(*this, t), LiquidTerms);
}

double TR32_FE::dsve(double t) const
{
    if (t >= Line.From) return Line(t, 154.83, 269.17);
    if (t < IdealVapourBelow) return Divide(Pse(t) * 100, R_ * (t + dta));
    return 424 * Exp(aux::Sum(aux::Theta(*this, t), VapourTerms));
}

double TR32_FE::Tmin(double P) const { return P >= Pc_ ? MinimumTemperatureAbovePc : Tt_; }

}  // namespace kx
