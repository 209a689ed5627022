// One pass over a table of terms n x^I y^J that yields the sum and its first
// and second partial derivatives together.  The powers of x and y are formed
// once per call by repeated multiplication and shared by all terms.
#pragma once

#include "IF97Coefficients.h"

#include <cstddef>
#include <iterator>
#include <utility>

namespace kx::if97 {

// Which sums a caller needs; the others are left 0.
enum SeriesPart : unsigned {
    NeedF = 1,
    NeedFx = 2,
    NeedFxx = 4,
    NeedFy = 8,
    NeedFyy = 16,
    NeedFxy = 32,
    NeedAll = 63,
};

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

// x^k for k = Lo .. Hi, stored at index k - Lo.  The loops run over
// constant bounds and are unrolled, so every power is a register product.
template <int Lo, int Hi>
struct Powers {
    double p[Hi - Lo + 1];
    // x^k = x^(k/2) x^(k - k/2): a chain of log2(k) products instead of k,
    // which keeps the multiplier busy rather than waiting on each result.
    explicit Powers(double x)
    {
        constexpr int zero = -Lo;  // index of x^0 (Lo <= 0 always holds here)
        p[zero] = 1.0;
        if constexpr (Hi >= 1) p[zero + 1] = x;
        Fill<2>(std::make_integer_sequence<int, (Hi >= 2 ? Hi - 1 : 0)>{}, +1);
        if constexpr (Lo < 0) {
            p[zero - 1] = 1.0 / x;
            Fill<2>(std::make_integer_sequence<int, (-Lo >= 2 ? -Lo - 1 : 0)>{}, -1);
        }
    }
    double operator[](int k) const { return p[k - Lo]; }

private:
    // p[s k] for k = First, First + 1, ... in the direction s.
    template <int First, int... K>
    void Fill(std::integer_sequence<int, K...>, int s)
    {
        constexpr int zero = -Lo;
        ((p[zero + s * (First + K)] = p[zero + s * ((First + K) / 2)] * p[zero + s * ((First + K) - (First + K) / 2)]),
         ...);
    }
};

constexpr int Lower(int m) { return (m - 2) < 0 ? (m - 2) : 0; }
constexpr int Upper(int m) { return m > 0 ? m : 0; }

}  // namespace detail

namespace detail {

// One term of Table, its exponents known at compile time: the sums take
// their terms in table order, so the results do not depend on the unrolling.
template <const auto& Table, unsigned Need, std::size_t K, class PX, class PY>
inline void AddTerm(const PX& X, const PY& Y, SeriesDerivatives& d)
{
    constexpr int I = Table[K].I, J = Table[K].J;
    constexpr double n = Table[K].n;
    const double xI = X[I], yJ = Y[J];
    if constexpr ((Need & NeedF) != 0) d.f += n * xI * yJ;
    if constexpr (I != 0) {
        constexpr double nI = n * I;
        const double xI1 = X[I - 1];
        if constexpr ((Need & NeedFx) != 0) d.fx += nI * xI1 * yJ;
        if constexpr ((Need & NeedFxx) != 0 && I != 1) d.fxx += nI * (I - 1) * X[I - 2] * yJ;
        if constexpr ((Need & NeedFxy) != 0 && J != 0) d.fxy += nI * J * xI1 * Y[J - 1];
    }
    if constexpr (J != 0) {
        constexpr double nJ = n * J;
        if constexpr ((Need & NeedFy) != 0) d.fy += nJ * xI * Y[J - 1];
        if constexpr ((Need & NeedFyy) != 0 && J != 1) d.fyy += nJ * (J - 1) * xI * Y[J - 2];
    }
}

template <const auto& Table, unsigned Need, class PX, class PY, std::size_t... K>
inline void AddTerms(const PX& X, const PY& Y, SeriesDerivatives& d, std::index_sequence<K...>)
{
    (AddTerm<Table, Need, K>(X, Y, d), ...);
}

template <const auto& Table, class PX, class PY, std::size_t... K>
inline double SumTerms(const PX& X, const PY& Y, std::index_sequence<K...>)
{
    double f = 0.0;
    ((f += Table[K].n * X[Table[K].I] * Y[Table[K].J]), ...);
    return f;
}

template <const auto& Table, class PX, class PY, std::size_t... K>
inline double DifferenceTerms(const PX& A, const PX& B, const PY& Y, std::index_sequence<K...>)
{
    double f = 0.0;
    ((Table[K].I != 0 ? f += Table[K].n * Y[Table[K].J] * (A[Table[K].I] - B[Table[K].I]) : f), ...);
    return f;
}

}  // namespace detail

// Sum of n x^I y^J over Table with the first and second derivatives that
// Need asks for.
template <const auto& Table, unsigned Need = NeedAll>
SeriesDerivatives EvaluateSeries(double x, double y)
{
    constexpr int loI = detail::Lower(detail::MinI(Table)), hiI = detail::Upper(detail::MaxI(Table));
    constexpr int loJ = detail::Lower(detail::MinJ(Table)), hiJ = detail::Upper(detail::MaxJ(Table));
    const detail::Powers<loI, hiI> X(x);
    const detail::Powers<loJ, hiJ> Y(y);
    SeriesDerivatives d;
    detail::AddTerms<Table, Need>(X, Y, d, std::make_index_sequence<std::size(Table)>{});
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
    return detail::SumTerms<Table>(X, Y, std::make_index_sequence<std::size(Table)>{});
}

// Sum of n (a^I - b^I) y^J over Table: the difference of the sums at x = a
// and x = b, in which the terms without x cancel exactly.
template <const auto& Table>
double EvaluateDifference(double a, double b, double y)
{
    constexpr int loI = detail::Lower(detail::MinI(Table)), hiI = detail::Upper(detail::MaxI(Table));
    constexpr int loJ = detail::Lower(detail::MinJ(Table)), hiJ = detail::Upper(detail::MaxJ(Table));
    const detail::Powers<loI, hiI> A(a), B(b);
    const detail::Powers<loJ, hiJ> Y(y);
    return detail::DifferenceTerms<Table>(A, B, Y, std::make_index_sequence<std::size(Table)>{});
}

}  // namespace kx::if97
