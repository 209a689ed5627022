// Building blocks of the auxiliary saturation equations of the refrigerants:
// sums of powers of theta = 1 - T/Tcr, the logarithmic saturation
// temperature and the straight line that carries an equation from its
// switch temperature to the critical point.  Fractional powers of a negative
// theta (above Tcr) raise ArithmeticFault through Power.
#pragma once

#include "HelmholzFluidObject.h"
#include "MathUtils.h"

#include <span>

namespace kx::aux {

// n theta^e.
struct TThetaTerm {
    double n;
    double e;
};

// theta = 1 - (t + dta)/(Tcr + dta) of the fluid.
inline double Theta(const THelmholzFluid& Fluid, double t)
{
    return 1 - (t + Fluid.dta) / (Fluid.Tcr_ + Fluid.dta);
}

// Sum of n theta^e in table order.
inline double Sum(double theta, std::span<const TThetaTerm> Terms)
{
    double s = 0;
    for (const TThetaTerm& term : Terms) s += term.n * Power(theta, term.e);
    return s;
}

// pref exp(sum / (1 - theta)): the saturation pressure correlations.
inline double ReducedPressure(double theta, double pref, std::span<const TThetaTerm> Terms)
{
    return pref * Exp(1 / (1 - theta) * Sum(theta, Terms));
}

// (Tnum + dta)/(a + b L + c L^2) - 273.15 with L = ln(p/pref): the
// saturation temperature correlations.
struct TLogTemperature {
    double pref, Tnum, a, b, c;
    double operator()(double p) const
    {
        const double L = Ln(p / pref);
        return Divide(Tnum + THelmholzFluid::dta, a + b * L + c * L * L) - 273.15;
    }
};

// The straight line through (From, Base) that rises by Rise over Span K.
struct TCriticalLine {
    double From, Span;
    double operator()(double t, double Rise, double Base) const { return (t - From) / Span * Rise + Base; }
};

}  // namespace kx::aux
