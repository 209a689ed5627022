// Backward equations of IAPWS-IF97: T(p, h) and T(p, s) of regions 1 and 2.
#include "KX_WS_IF97_Lib_Root.h"

#include "IF97Coefficients.h"
#include "IF97Series.h"
#include "MathUtils.h"

#include <algorithm>
#include <cmath>

namespace kx::if97 {

namespace {

constexpr double pTriple = 611.657;  // Pa

// Sum n pi^I s^J of subregion 2a of T(p, s): its exponents I are quarters,
// so pi^I is an integral power of the fourth root of pi.
double FractionalSum(double pi, double s)
{
    const detail::Powers<-6, 6> Q(std::sqrt(std::sqrt(pi)));
    const detail::Powers<-27, 18> S(s);
    double sum = 0.0;
    for (const auto& t : coef::T2aps) sum += t.n * Q[static_cast<int>(4.0 * t.I)] * S[t.J];
    return sum;
}

}  // namespace

// Eq. 11.
double T1_ph(double p, double h)
{
    return EvaluateSum<coef::T1ph>(p / 1e6, h / 2500e3 + 1.0);
}

// Eq. 13.
double T1_ps(double p, double s)
{
    return EvaluateSum<coef::T1ps>(p / 1e6, s / 1e3 + 2.0);
}

// Eq. 20: the 2b/2c boundary.
double pB2bc_h(double h)
{
    const double eta = h / 1e3;
    const auto& n = coef::B2bc;
    return (n[0] + n[1] * eta + n[2] * eta * eta) * 1e6;
}

// Eqs. 22 to 24, kept between the saturation line and 1073.15 K.
double T2_ph(double p, double h)
{
    const double pi = p / 1e6, eta = h / 2000e3;
    double T;
    if (p < 4e6)
        T = EvaluateSum<coef::T2aph>(pi, eta - 2.1);
    else if (pB2bc_h(h) > p)
        T = EvaluateSum<coef::T2bph>(pi - 2.0, eta - 2.6);
    else
        T = EvaluateSum<coef::T2cph>(pi + 25.0, eta - 1.8);
    if (p > pTriple && p < IF97_pc) {
        const double Ts = Ts_p(p);
        if (Ts > T) T = Ts + 1e-8;
    }
    return std::min(T, IF97_T25);
}

// Eqs. 25 to 27; below 611.153 Pa the region-2 equation is inverted instead.
double T2_ps(double p, double s)
{
    if (p < 611.153) return BrentRoot(s2_pT, 2, 273.0, 1073.3, s, p);
    const double pi = p / 1e6;
    if (p < 4e6) return FractionalSum(pi, s / 2e3 - 2.0);
    if (s >= 5850.0) return EvaluateSum<coef::T2bps>(pi, 10.0 - s / 785.3);
    return EvaluateSum<coef::T2cps>(pi, 2.0 - s / 2925.1);
}

}  // namespace kx::if97
