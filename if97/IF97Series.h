// One pass over a table of terms n x^I y^J that yields the sum and its first
// and second partial derivatives together.  The powers of x and y are formed
// once per call by repeated multiplication and shared by all terms.
#pragma once

#include "IF97Coefficients.h"

#include <cstddef>

namespace kx::if97 {

struct SeriesDerivatives {
    double f = 0.0;    // sum
    double fx = 0.0;   // d/dx
    double fxx = 0.0;  // d2/dx2
    double fy = 0.0;   // d/dy
    double fyy = 0.0;  // d2/dy2
    double fxy = 0.0;  // d2/dxdy
};

namespace detail {

template <std::size_t N>
constexpr int MinI(const coef::Term (&t)[N])
{
    int m = t[0].I;
    for (const auto& e : t) m = e.I < m ? e.I : m;
    return m;
}
template <std::size_t N>
constexpr int MaxI(const coef::Term (&t)[N])
{
    int m = t[0].I;
    for (const auto& e : t) m = e.I > m ? e.I : m;
    return m;
}
template <std::size_t N>
constexpr int MinJ(const coef::Term (&t)[N])
{
    int m = t[0].J;
    for (const auto& e : t) m = e.J < m ? e.J : m;
    return m;
}
template <std::size_t N>
constexpr int MaxJ(const coef::Term (&t)[N])
{
    int m = t[0].J;
    for (const auto& e : t) m = e.J > m ? e.J : m;
    return m;
}

// x^k for k = Lo .. Hi, stored at index k - Lo.
template <int Lo, int Hi>
struct Powers {
    double p[Hi - Lo + 1];
    explicit Powers(double x)
    {
        constexpr int zero = -Lo;  // index of x^0 (Lo <= 0 always holds here)
        p[zero] = 1.0;
        for (int k = zero + 1; k <= Hi - Lo; ++k) p[k] = p[k - 1] * x;
        if constexpr (Lo < 0) {
            const double r = 1.0 / x;
            for (int k = zero - 1; k >= 0; --k) p[k] = p[k + 1] * r;
        }
    }
    double operator[](int k) const { return p[k - Lo]; }
};

constexpr int Lower(int m) { return (m - 2) < 0 ? (m - 2) : 0; }
constexpr int Upper(int m) { return m > 0 ? m : 0; }

}  // namespace detail

// Sum of n x^I y^J over Table with all first and second derivatives.
template <const auto& Table>
SeriesDerivatives EvaluateSeries(double x, double y)
{
    constexpr int loI = detail::Lower(detail::MinI(Table)), hiI = detail::Upper(detail::MaxI(Table));
    constexpr int loJ = detail::Lower(detail::MinJ(Table)), hiJ = detail::Upper(detail::MaxJ(Table));
    const detail::Powers<loI, hiI> X(x);
    const detail::Powers<loJ, hiJ> Y(y);
    SeriesDerivatives d;
    for (const auto& t : Table) {
        const double xI = X[t.I], yJ = Y[t.J];
        d.f += t.n * xI * yJ;
        if (t.I != 0) {
            const double nI = t.n * t.I, xI1 = X[t.I - 1];
            d.fx += nI * xI1 * yJ;
            if (t.I != 1) d.fxx += nI * (t.I - 1) * X[t.I - 2] * yJ;
            if (t.J != 0) d.fxy += nI * t.J * xI1 * Y[t.J - 1];
        }
        if (t.J != 0) {
            const double nJ = t.n * t.J;
            d.fy += nJ * xI * Y[t.J - 1];
            if (t.J != 1) d.fyy += nJ * (t.J - 1) * xI * Y[t.J - 2];
        }
    }
    return d;
}

// Sum of n x^I y^J only (the backward equations need no derivatives).
template <const auto& Table>
double EvaluateSum(double x, double y)
{
    constexpr int loI = detail::Lower(detail::MinI(Table)), hiI = detail::Upper(detail::MaxI(Table));
    constexpr int loJ = detail::Lower(detail::MinJ(Table)), hiJ = detail::Upper(detail::MaxJ(Table));
    const detail::Powers<loI, hiI> X(x);
    const detail::Powers<loJ, hiJ> Y(y);
    double f = 0.0;
    for (const auto& t : Table) f += t.n * X[t.I] * Y[t.J];
    return f;
}

}  // namespace kx::if97
