#include "R123_FE.h"

#include "AuxiliarySaturation.h"

namespace kx {

namespace {

constexpr THelmholzConstants R123Constants{
    .Code = "KX_R123_FE",
    .MM_ = 152.931,
    .R_ = 0.05436782,
    .Ac_ = 0.28192,
    .Tc_ = 183.68,
    .Tcr_ = 183.681,
    .Tc_Max_ = 182,
    .Pc_ = 36.6178,
    .Hc_ = 437.39,
    .Pcr_ = 36.6178,
    .Dcr_ = 550,
    .Tt_ = -107.15,
    .Pt_ = 4.203e-05,
    .Pmin = 4.203e-05,
    .Pmax = 400,
    .Tmax = 251.85,
    .Dmax = 1774,
    .Pmax_Dmax = 32.112497,
    // Pse deviates from the saturation pressure by up to half of this.
    .PseBand = 0.04,
};

// Residual part: 19 polynomial terms, then 3 terms n tau^t (exp(-delta^2) - 1)
// and 15 terms n delta^d tau^t exp(-delta^2).  Terms 22 and 25 of the
// published list share their coefficient; both count.
constexpr TPolynomialTerm R123Polynomial[] = {
    {-0.28437940866, 1, 0},
    {5.9392806273, 1, 0.5},
    {-9.3656031448, 1, 1},
    {4.1666076029, 1, 2},
    {-1.7402327901, 1, 3},
    {0.17701988347, 2, 0},
    {-1.5472167313, 2, 1},
    {1.6182047558, 2, 2},
    {2.8890349365, 2, 3},
    {-0.11849385247, 3, 0},
    {1.3095224158, 3, 1},
    {-1.1730808165, 3, 2},
    {-0.12812510167, 4, 1},
    {-0.078608704212, 5, 2},
    {-0.081600014077, 5, 3},
    {0.053645082587, 6, 2},
    {-0.0068007783859, 7, 2},
    {0.0070126369723, 7, 3},
    {-0.00090176179589, 8, 3},
};
constexpr TExpMinusOneTerm R123ExpMinusOne[] = {
    {10.024260419, 3, 2},
    {0.28060780091, 4, 2},
    {-0.020681663555, 5, 2},
};
constexpr TExponentialTerm R123Exponential[] = {
    {7.9892347527, 2, 3, 2},
    {-0.54797182413, 2, 4, 2},
    {-0.020681663555, 2, 5, 2},
    {2.4914256043, 4, 3, 2},
    {-0.27398591206, 4, 4, 2},
    {0.23600169709, 4, 5, 2},
    {0.54052783233, 6, 3, 2},
    {-0.060045729028, 6, 4, 2},
    {0.078667232362, 6, 5, 2},
    {0.070808526299, 8, 3, 2},
    {-0.015011432257, 8, 4, 2},
    {0.0018220502133, 8, 5, 2},
    {0.0031497826875, 10, 3, 2},
    {0.0078445481067, 10, 4, 2},
    {0.00036441004265, 10, 5, 2},
};
// Ideal part: ln delta + a1 + a2 tau + c0 ln tau + b1/tau + b2/tau^2 + b3/tau^3.
constexpr TTauPowerTerm R123IdealPowers[] = {
    {-11.1159955, -1},
    {1.94308183, -2},
    {-0.22430542, -3},
};

constexpr THelmholzModel R123Model{
    .Ideal = {.Lead = {.a1 = -13.23249393, .a2 = 10.94800494}, .LogTau = {1.046009}, .TauPowers = R123IdealPowers},
    .Residual = {.Polynomial = R123Polynomial, .ExpMinusOne = R123ExpMinusOne, .Exponential = R123Exponential},
};

// Auxiliary saturation equations: the pressure above 182 °C, the liquid
// density from 182 °C on straight lines to the critical point (183.68 °C).
constexpr aux::TCriticalLine Line{182, 1.68};
constexpr aux::TThetaTerm PressureTerms[] = {{-7.44755268, 1}, {2.22205828, 1.5}, {-1.90007722, 2},
                                             {-3.19471827, 4}, {-1.29982316, 6.5}};
constexpr aux::TLogTemperature Temperature{36.6178, 183.68, 0.998336, -0.149934, -0.00161615};
constexpr aux::TThetaTerm LiquidTerms[] = {{2.03212541, 0.355}, {0.615138615, 2.0 / 3}, {-0.780309375, 1},
                                           {0.953698023, 4.0 / 3}};
// The vapour's compressibility: f = 1 + theta^0.355 (sum of c_k Tr^k).
constexpr double VapourExponent = 0.355;
constexpr double VapourPolynomial[] = {19.3645723, -61.8013768, 68.0458573, -26.4760176};

}  // namespace

TR123_FE::TR123_FE(TBuildVariant Variant) : THelmholzFluid(R123Constants, R123Model, Variant) {}

double TR123_FE::Pse(double t) const
{
    if (t > Line.From) return Line(t, 0.9851, 35.6327);
    const double th = aux::Theta(*this, t);
    return 36.618 * Exp(aux::Sum(th, PressureTerms) / (1 - th));
}

double TR123_FE::tse(double p) const { return Temperature(p); }

double TR123_FE::dsle(double t) const
{
    if (t >= Line.From) return Line(t, -162.6, 712.6);
    return Dcr_ * (1 + aux::Sum(aux::Theta(*this, t), LiquidTerms));
}

double TR123_FE::dsve(double t) const
{
    const double Ps = Pse(t);
    const double th = aux::Theta(*this, t), Tr = 1 - th;
    const double f = 1 + Power(th, VapourExponent)
                       * (VapourPolynomial[0] + Tr * (VapourPolynomial[1] + Tr * (VapourPolynomial[2]
                                                                                   + Tr * VapourPolynomial[3])));
    const double Tcrk = Tcr_ + dta;
    const double Zc = Pcr_ * 100 / (R_ * Tcrk * Dcr_);
    const double Z = 1 + f * (Ps / Pcr_) * (Tcrk / (t + dta)) * (Zc - 1);
    return Divide(Divide(Ps * 100, R_ * (t + dta)), Z);
}

std::optional<double> TR123_FE::Tmin_Dmax(double P) const
{
    return TemperatureAtDmax(P, (7.46484e-6 * P + 0.0410857) * P - 108.483);
}

}  // namespace kx
