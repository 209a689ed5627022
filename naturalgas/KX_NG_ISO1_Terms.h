// The 58 terms of the ISO 20765-1 gas-phase equation and their density
// functions, as compile-time tables: the evaluation reads them as constants
// of the code.
#pragma once

#include <array>
#include <cstddef>

namespace kx::ng {

inline constexpr std::size_t NG_ISO1_TermCount = 58;  // terms n = 1..58
inline constexpr std::size_t NG_ISO1_BTermCount = 18; // terms 1..18 make up B
inline constexpr std::size_t NG_ISO1_FirstCTerm = 12; // zero-based term 13
inline constexpr std::size_t NG_ISO1_BPlainTermCount = 10; // terms 1..18 without q, f, s, w

// One term of the equation: a_n, b_n, c_n, k_n, u_n and the flags g_n, q_n,
// f_n, s_n, w_n.  u_n is a multiple of 1/2; TwoU = 2 u_n lets powers of
// half-integral exponents run by multiplication of a square root.
struct TNG_ISO1_Term {
    double a;
    int b, c, k;
    double u;
    int g, q, f, s, w;
    int TwoU;
};

namespace detail {

constexpr TNG_ISO1_Term Term(double a, int b, int c, int k, double u, int g, int q, int f, int s, int w)
{
    return {a, b, c, k, u, g, q, f, s, w, static_cast<int>(2.0 * u)};
}

}  // namespace detail

// The 58 terms: a_n, b_n, c_n, k_n, u_n, g_n, q_n, f_n, s_n, w_n.
inline constexpr std::array<TNG_ISO1_Term, NG_ISO1_TermCount> NG_ISO1_Terms = {{
    detail::Term(0.1538326, 1, 0, 0, 0.0, 0, 0, 0, 0, 0), // 1
    detail::Term(1.341953, 1, 0, 0, 0.5, 0, 0, 0, 0, 0),  // 2
    detail::Term(-2.998583, 1, 0, 0, 1.0, 0, 0, 0, 0, 0), // 3
    detail::Term(-0.04831228, 1, 0, 0, 3.5, 0, 0, 0, 0, 0), // 4
    detail::Term(0.3757965, 1, 0, 0, -0.5, 1, 0, 0, 0, 0), // 5
    detail::Term(-1.589575, 1, 0, 0, 4.5, 1, 0, 0, 0, 0), // 6
    detail::Term(-0.05358847, 1, 0, 0, 0.5, 0, 1, 0, 0, 0), // 7
    detail::Term(0.88659463, 1, 0, 0, 7.5, 0, 0, 0, 1, 0), // 8
    detail::Term(-0.71023704, 1, 0, 0, 9.5, 0, 0, 0, 1, 0), // 9
    detail::Term(-1.471722, 1, 0, 0, 6.0, 0, 0, 0, 0, 1), // 10
    detail::Term(1.32185035, 1, 0, 0, 12.0, 0, 0, 0, 0, 1), // 11
    detail::Term(-0.78665925, 1, 0, 0, 12.5, 0, 0, 0, 0, 1), // 12
    detail::Term(2.29129e-09, 1, 1, 3, -6.0, 0, 0, 1, 0, 0), // 13
    detail::Term(0.1576724, 1, 1, 2, 2.0, 0, 0, 0, 0, 0), // 14
    detail::Term(-0.4363864, 1, 1, 2, 3.0, 0, 0, 0, 0, 0), // 15
    detail::Term(-0.04408159, 1, 1, 2, 2.0, 0, 1, 0, 0, 0), // 16
    detail::Term(-0.003433888, 1, 1, 4, 2.0, 0, 0, 0, 0, 0), // 17
    detail::Term(0.03205905, 1, 1, 4, 11.0, 0, 0, 0, 0, 0), // 18
    detail::Term(0.02487355, 2, 0, 0, -0.5, 0, 0, 0, 0, 0), // 19
    detail::Term(0.07332279, 2, 0, 0, 0.5, 0, 0, 0, 0, 0), // 20
    detail::Term(-0.001600573, 2, 1, 2, 0.0, 0, 0, 0, 0, 0), // 21
    detail::Term(0.6424706, 2, 1, 2, 4.0, 0, 0, 0, 0, 0), // 22
    detail::Term(-0.4162601, 2, 1, 2, 6.0, 0, 0, 0, 0, 0), // 23
    detail::Term(-0.06689957, 2, 1, 4, 21.0, 0, 0, 0, 0, 0), // 24
    detail::Term(0.2791795, 2, 1, 4, 23.0, 1, 0, 0, 0, 0), // 25
    detail::Term(-0.6966051, 2, 1, 4, 22.0, 0, 1, 0, 0, 0), // 26
    detail::Term(-0.002860589, 2, 1, 4, -1.0, 0, 0, 1, 0, 0), // 27
    detail::Term(-0.008098836, 3, 0, 0, -0.5, 0, 1, 0, 0, 0), // 28
    detail::Term(3.150547, 3, 1, 1, 7.0, 1, 0, 0, 0, 0),  // 29
    detail::Term(0.007224479, 3, 1, 1, -1.0, 0, 0, 1, 0, 0), // 30
    detail::Term(-0.7057529, 3, 1, 2, 6.0, 0, 0, 0, 0, 0), // 31
    detail::Term(0.5349792, 3, 1, 2, 4.0, 1, 0, 0, 0, 0), // 32
    detail::Term(-0.07931491, 3, 1, 3, 1.0, 1, 0, 0, 0, 0), // 33
    detail::Term(-1.418465, 3, 1, 3, 9.0, 1, 0, 0, 0, 0), // 34
    detail::Term(-5.99905e-17, 3, 1, 4, -13.0, 0, 0, 1, 0, 0), // 35
    detail::Term(0.1058402, 3, 1, 4, 21.0, 0, 0, 0, 0, 0), // 36
    detail::Term(0.03431729, 3, 1, 4, 8.0, 0, 1, 0, 0, 0), // 37
    detail::Term(-0.007022847, 4, 0, 0, -0.5, 0, 0, 0, 0, 0), // 38
    detail::Term(0.02495587, 4, 0, 0, 0.0, 0, 0, 0, 0, 0), // 39
    detail::Term(0.04296818, 4, 1, 2, 2.0, 0, 0, 0, 0, 0), // 40
    detail::Term(0.7465453, 4, 1, 2, 7.0, 0, 0, 0, 0, 0), // 41
    detail::Term(-0.2919613, 4, 1, 2, 9.0, 0, 1, 0, 0, 0), // 42
    detail::Term(7.294616, 4, 1, 4, 22.0, 0, 0, 0, 0, 0), // 43
    detail::Term(-9.936757, 4, 1, 4, 23.0, 0, 0, 0, 0, 0), // 44
    detail::Term(-0.005399808, 5, 0, 0, 1.0, 0, 0, 0, 0, 0), // 45
    detail::Term(-0.2432567, 5, 1, 2, 9.0, 0, 0, 0, 0, 0), // 46
    detail::Term(0.04987016, 5, 1, 2, 3.0, 0, 1, 0, 0, 0), // 47
    detail::Term(0.003733797, 5, 1, 4, 8.0, 0, 0, 0, 0, 0), // 48
    detail::Term(1.874951, 5, 1, 4, 23.0, 0, 1, 0, 0, 0), // 49
    detail::Term(0.002168144, 6, 0, 0, 1.5, 0, 0, 0, 0, 0), // 50
    detail::Term(-0.6587164, 6, 1, 2, 5.0, 1, 0, 0, 0, 0), // 51
    detail::Term(0.000205518, 7, 0, 0, -0.5, 0, 1, 0, 0, 0), // 52
    detail::Term(0.009776195, 7, 1, 2, 4.0, 0, 0, 0, 0, 0), // 53
    detail::Term(-0.02048708, 8, 1, 1, 7.0, 1, 0, 0, 0, 0), // 54
    detail::Term(0.01557322, 8, 1, 2, 3.0, 0, 0, 0, 0, 0), // 55
    detail::Term(0.006862415, 8, 1, 2, 0.0, 1, 0, 0, 0, 0), // 56
    detail::Term(-0.001226752, 9, 1, 2, 1.0, 0, 0, 0, 0, 0), // 57
    detail::Term(0.002850908, 9, 1, 2, 0.0, 0, 1, 0, 0, 0), // 58
}};

// The density terms 13..58 grouped by their density function
// D_n = rhor^b_n exp(-c_n rhor^k_n): the terms of a group differ only in
// their temperature factors, so a density costs 24 such functions, not 46.
struct TNG_ISO1_DensityGroup {
    int b, c, k;  // k = 0 where c = 0: the exponential factor is then exp(-rhor^0 0) = 1
    // b, c k and k + 1 as doubles for the evaluation.
    double B, CK, KPlus1;
};

struct TNG_ISO1_DensityGroups {
    std::size_t Count;
    std::array<TNG_ISO1_DensityGroup, NG_ISO1_TermCount> Group;
    std::array<std::size_t, NG_ISO1_TermCount> Of;  // the group of term n, n >= 13
    // The terms 13..58 group by group, in term order within each group:
    // group g has Terms[First[g]] up to Terms[First[g + 1]] (exclusive).
    std::array<std::size_t, NG_ISO1_TermCount - NG_ISO1_FirstCTerm> Terms;
    std::array<std::size_t, NG_ISO1_TermCount + 1> First;
};

namespace detail {

constexpr TNG_ISO1_DensityGroups BuildDensityGroups()
{
    TNG_ISO1_DensityGroups d{};
    for (std::size_t n = NG_ISO1_FirstCTerm; n < NG_ISO1_TermCount; ++n) {
        const TNG_ISO1_Term& t = NG_ISO1_Terms[n];
        const int k = t.c ? t.k : 0;
        const TNG_ISO1_DensityGroup g{t.b, t.c, k, double(t.b), double(t.c * k), double(k + 1)};
        std::size_t i = 0;
        while (i < d.Count && !(d.Group[i].b == g.b && d.Group[i].c == g.c && d.Group[i].k == g.k)) ++i;
        if (i == d.Count) d.Group[d.Count++] = g;
        d.Of[n] = i;
    }
    std::size_t m = 0;
    for (std::size_t g = 0; g < d.Count; ++g) {
        d.First[g] = m;
        for (std::size_t n = NG_ISO1_FirstCTerm; n < NG_ISO1_TermCount; ++n)
            if (d.Of[n] == g) d.Terms[m++] = n;
    }
    d.First[d.Count] = m;
    return d;
}

}  // namespace detail

inline constexpr TNG_ISO1_DensityGroups NG_ISO1_DensityGroups = detail::BuildDensityGroups();

}  // namespace kx::ng
