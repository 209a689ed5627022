#include "KX_NG_ISO1_Equation.h"

#include "BracketedSolver.h"
#include "ForEachIndex.h"
#include "MathUtils.h"

#include <cmath>
#include <limits>
#include <optional>

namespace kx::ng {

namespace {

constexpr double T0Ref = 298.15;  // K
constexpr double Rho0Ref = 101.325 / (NG_ISO1_GasConstant * T0Ref);  // kmol/m3
constexpr double Ln2 = 0.69314718055994530942;

// x^n for a small integral n by squaring; the callers' bases are finite and
// positive.
inline double PowInt(double x, int n)
{
    const bool reciprocal = n < 0;
    unsigned m = static_cast<unsigned>(reciprocal ? -n : n);
    double r = 1.0;
    while (m != 0) {
        if (m & 1u) r *= x;
        x *= x;
        m >>= 1u;
    }
    return reciprocal ? 1.0 / r : r;
}

// x^u_n for a half-integral u_n: powers of sqrt(x).
inline double HalfPower(double sqrtX, const TNG_ISO1_Term& t) { return PowInt(sqrtX, t.TwoU); }

// x^(k/2) for every k the terms use, from sqrt(x) and one division.
// Low <= -4 and High >= 3 bound 2 u_n of the terms that use the table.
template <int Low, int High>
class THalfPowers {
public:
    explicit THalfPowers(double SqrtX)
    {
        // Four interleaved chains (steps of x^2) keep the dependent
        // multiplications short.
        const double x = SqrtX * SqrtX, x2 = x * x;
        const double inverse = 1.0 / SqrtX, inverseX = inverse * inverse, inverseX2 = inverseX * inverseX;
        p_[-Low] = 1.0;
        p_[-Low + 1] = SqrtX;
        p_[-Low + 2] = x;
        p_[-Low + 3] = x * SqrtX;
        p_[-Low - 1] = inverse;
        p_[-Low - 2] = inverseX;
        p_[-Low - 3] = inverseX * inverse;
        p_[-Low - 4] = inverseX2;
        for (int k = 4; k <= High; ++k) p_[k - Low] = p_[k - 4 - Low] * x2;
        for (int k = 5; k <= -Low; ++k) p_[-k - Low] = p_[-k + 4 - Low] * inverseX2;
    }
    double operator()(const TNG_ISO1_Term& t) const { return p_[t.TwoU - Low]; }

private:
    std::array<double, High - Low + 1> p_;
};

// Newton steps on the pressure have converged where the error is within
// the tolerance, or so deep in the quadratic convergence (the error fell by
// 1e-3 or more in the last step) that one more step, at the observed rate
// with a margin of 4, leaves a pressure error worth less than 1e-13 of the
// density Rho (Slope is dP/drho there).
inline bool NewtonConverged(double Rho, double Slope, double LastError, double Error, double Tolerance)
{
    const double last = std::fabs(LastError), now = std::fabs(Error);
    return now < Tolerance || (now < 1e-3 * last && 4.0 * now * now * now <= 1e-13 * Rho * Slope * last * last);
}

}  // namespace

TNG_ISO1_Mixture::TNG_ISO1_Mixture(const TKX_NG_ISO1L_Comp& Comp21)
{
    const TNG_ISO1_PairTables& p = NG_ISO1_Pairs;
    // Only the groups present take part: pairs with a zero fraction add
    // nothing.
    double sumX = 0.0, sumE = 0.0, sumK = 0.0, G = 0.0, Q = 0.0, F = 0.0;
    for (std::size_t i = 0; i < NG_ISO1L_CompCount; ++i) {
        const double xi = Comp21[i] / 100.0;
        x_[i] = xi;
        sumX += xi;
        if (xi == 0.0) continue;
        present_[presentCount_++] = i;
        const TNG_ISO1_Characterisation& c = NG_ISO1_Groups[i];
        molarMass_ += c.M * xi;
        sumE += xi * p.E25[i];
        sumK += xi * p.K25[i];
        G += xi * c.G;
        Q += xi * c.Q;
        F += xi * xi * c.F;
    }
    // A gas needs an amount and a mass.
    if (!(sumX != 0.0) || !(molarMass_ > 0.0)) RaiseArithmeticFault("no gas in the composition");
    // B_n, the pair parts of U^5, K^5 and G in the layout of the pair
    // rows: the common part of every row in one straight sweep over the
    // pairs (no branch, so that it runs on vector registers), then the
    // special terms of the pairs that have them.
    using P = TNG_ISO1_PairTables;
    // U^5, K^5 and G start from their sums over the groups, so that the
    // pairs add to them in the same order as term by term.
    alignas(64) P::Row sum{};
    sum[P::PairU] = sumE * sumE;
    sum[P::PairK] = sumK * sumK;
    sum[P::PairG] = G;
    for (std::size_t a = 0; a < presentCount_; ++a) {
        const std::size_t i = present_[a];
        for (std::size_t c = a; c < presentCount_; ++c) {
            const std::size_t j = present_[c];
            const double xij = x_[i] * x_[j];
            const P::Row& row = p.Pair[i][j];
            for (std::size_t m = 0; m < P::PairCommon; ++m) sum[m] += xij * row[m];
        }
    }
    // The special pairs, in the same order, among the present groups that
    // have any.
    std::array<std::size_t, NG_ISO1L_CompCount> special;
    std::size_t specialCount = 0;
    for (std::size_t a = 0; a < presentCount_; ++a)
        if (p.InSpecialPair[present_[a]]) special[specialCount++] = present_[a];
    for (std::size_t a = 0; a < specialCount; ++a) {
        const std::size_t i = special[a];
        for (std::size_t c = a; c < specialCount; ++c) {
            const std::size_t j = special[c];
            if (!p.Special[i][j]) continue;
            const double xij = x_[i] * x_[j];
            const P::Row& row = p.Pair[i][j];
            for (std::size_t m = P::PairSpecial; m < P::PairSize; ++m) sum[m] += xij * row[m];
        }
    }
    for (std::size_t m = 0; m < NG_ISO1_BTermCount; ++m) bn_[p.BOrder[m]] = sum[P::BPosition(m)];
    const double U5 = sum[P::PairU];
    const double K5 = sum[P::PairK];
    G = sum[P::PairG];
    k_ = Power(K5, 0.2);
    if (!(k_ > 0.0)) RaiseArithmeticFault("size parameter not positive");
    k3_ = k_ * k_ * k_;
    u_ = Power(U5, 0.2);
    if (!(u_ > 0.0)) RaiseArithmeticFault("energy parameter not positive");
    g_ = G;
    q_ = Q;
    f_ = F;
    for (std::size_t n = 0; n < NG_ISO1_FirstCTerm; ++n) cFactor_[n] = 0.0;
    ForEachIndex<NG_ISO1_TermCount - NG_ISO1_FirstCTerm>([&](auto M) {
        constexpr TNG_ISO1_Term t = NG_ISO1_Terms[NG_ISO1_FirstCTerm + decltype(M)::value];
        double c = t.a;
        if constexpr (t.g != 0) c *= G;
        if constexpr (t.q != 0) c *= Q * Q;
        if constexpr (t.f != 0) c *= F;
        cFactor_[NG_ISO1_FirstCTerm + decltype(M)::value] = c;
    });
}

namespace {

// Powers rhor^0..rhor^9 and exp(-rhor^k) for k = 1..4: every density
// function rhor^b exp(-c rhor^k) is a product of two of them.
struct TDensityPowers {
    std::array<double, 10> R;
    std::array<double, 5> E;
    explicit TDensityPowers(double Rhor)
    {
        R[0] = 1.0;
        for (std::size_t b = 1; b < R.size(); ++b) R[b] = R[b - 1] * Rhor;
        E[0] = 1.0;
        for (std::size_t k = 1; k < E.size(); ++k) E[k] = std::exp(-R[k]);
    }
};

using TPressure = TNG_ISO1_Isotherm::TPressure;

constexpr double FineStep = 0.1;         // reduced density: finer than a loop of the isotherm
constexpr double CoarseStep = 0.5;       // reduced density, where the isotherm is plainly regular
constexpr double RootCloseness = 1e-12;  // relative pressure error of a root
constexpr double RootTolerance = 1e-6;   // bar, the substitution's, where rounding allows no less

bool Rising(const TPressure& At) { return At.Slope > 0.0 && std::isfinite(At.Slope) && std::isfinite(At.P); }

}  // namespace

TNG_ISO1_Isotherm::TNG_ISO1_Isotherm(const TNG_ISO1_Mixture& Mix, double Tau) : mix_(Mix), tau_(Tau)
{
    // B_n carries tau^u_n; C*_n tau^u_n = CFactor_n (U tau)^u_n.  The
    // loops run over the compile-time tables, so that every exponent and
    // u_n (u_n - 1) is a constant of the code.
    const THalfPowers<-12, 25> tauU(Sqrt(Tau));  // terms 1..18
    ForEachIndex<NG_ISO1_BTermCount>([&](auto N) {
        constexpr std::size_t n = decltype(N)::value;
        constexpr TNG_ISO1_Term t = NG_ISO1_Terms[n];
        const double bn = Mix.BTerms()[n] * tauU(t);
        B_ += bn;
        BU_ += t.u * bn;
        BUU_ += t.u * (t.u - 1.0) * bn;
    });
    const THalfPowers<-26, 46> reduced(Sqrt(Mix.U() * Tau));  // terms 13..58
    std::array<double, NG_ISO1_TermCount> tn;
    ForEachIndex<NG_ISO1_TermCount - NG_ISO1_FirstCTerm>([&](auto M) {
        constexpr std::size_t n = NG_ISO1_FirstCTerm + decltype(M)::value;
        tn[n] = Mix.CFactors()[n] * reduced(NG_ISO1_Terms[n]);
    });
    // Group by group, each in term order; a group's sums are stored after
    // its last term.
    constexpr const TNG_ISO1_DensityGroups& groups = NG_ISO1_DensityGroups;
    double s0 = 0.0, s1 = 0.0, s2 = 0.0;
    ForEachIndex<NG_ISO1_TermCount - NG_ISO1_FirstCTerm>([&](auto M) {
        constexpr std::size_t m = decltype(M)::value;
        constexpr std::size_t n = groups.Terms[m];
        constexpr TNG_ISO1_Term t = NG_ISO1_Terms[n];
        s0 += tn[n];
        s1 += t.u * tn[n];
        s2 += t.u * (t.u - 1.0) * tn[n];
        constexpr std::size_t g = groups.Of[n];
        if constexpr (m + 1 == groups.First[g + 1]) {
            g0_[g] = s0;
            g1_[g] = s1;
            g2_[g] = s2;
            s0 = s1 = s2 = 0.0;
        }
    });
    ForEachIndex<NG_ISO1_BTermCount - NG_ISO1_FirstCTerm>([&](auto M) {
        constexpr std::size_t n = NG_ISO1_FirstCTerm + decltype(M)::value;
        constexpr TNG_ISO1_Term t = NG_ISO1_Terms[n];
        sT_ += tn[n];
        sTU_ += t.u * tn[n];
        sTUU_ += t.u * (t.u - 1.0) * tn[n];
    });
}

// Each density function D = rhor^b exp(-c rhor^k) with e = b - c k rhor^k
// gives delta dD/ddelta = e D and delta^2 d2D/ddelta2 + 2 delta dD/ddelta =
// (e^2 + b - c k (k + 1) rhor^k) D.
template <bool Full>
TNG_ISO1_Isotherm::TDensitySums TNG_ISO1_Isotherm::Sums(double Rhor) const
{
    const TDensityPowers p(Rhor);
    TDensitySums s{};
    ForEachIndex<NG_ISO1_DensityGroups.Count>([&](auto G) {
        constexpr std::size_t g = decltype(G)::value;
        constexpr TNG_ISO1_DensityGroup f = NG_ISO1_DensityGroups.Group[g];
        const double ckr = f.CK * p.R[f.k];
        const double D = p.R[f.b] * p.E[f.k];
        const double e = f.B - ckr;
        const double tD = g0_[g] * D;
        s.D += e * tD;
        s.DD += (e * e + f.B - ckr * f.KPlus1) * tD;
        if constexpr (Full) {
            const double tUD = g1_[g] * D;
            s.A += tD;
            s.AU += tUD;
            s.AUU += g2_[g] * D;
            s.DT += e * (tD - tUD);
        }
    });
    return s;
}

// DPDT - DPDRho = -rho (B + sum u_n B_n tau^u_n) + rhor (sT + sTU) + the
// density sums DT - DD, each term divided by rho = rhor / K^3 before it is
// summed: D / rhor = rhor^(b - 1) exp(-c rhor^k), finite at rhor = 0 since
// every density term has b >= 1.
double TNG_ISO1_Isotherm::SlopeDifferencePerRho(double Rhor) const
{
    const TDensityPowers p(Rhor);
    double sum = sT_ + sTU_;
    ForEachIndex<NG_ISO1_DensityGroups.Count>([&](auto G) {
        constexpr std::size_t g = decltype(G)::value;
        constexpr TNG_ISO1_DensityGroup f = NG_ISO1_DensityGroups.Group[g];
        static_assert(f.b >= 1, "a density term without a factor rhor");
        const double ckr = f.CK * p.R[f.k];
        const double DPerRhor = p.R[f.b - 1] * p.E[f.k];
        const double e = f.B - ckr;
        sum += (e * (g0_[g] - g1_[g]) - (e * e + f.B - ckr * f.KPlus1) * g0_[g]) * DPerRhor;
    });
    return mix_.K3() * sum - (B_ + BU_);
}

// The substitution's passes can wander over the isotherm before they
// settle, and where they do the last bit of every pass decides where they
// end.  They therefore evaluate Z term by term with the factors
// C*_n = a_n U^u_n G Q^2 F and tau^u_n as separate powers, in the order the
// substitution has always used.
TNG_ISO1_Isotherm::TTermwise::TTermwise(const TNG_ISO1_Mixture& Mix, double Tau)
{
    const double sqrtU = std::sqrt(Mix.U());
    const double sqrtTau = Sqrt(Tau);
    for (std::size_t n = 0; n < NG_ISO1_TermCount; ++n) {
        const TNG_ISO1_Term& t = NG_ISO1_Terms[n];
        const double tauU = HalfPower(sqrtTau, t);
        if (n < NG_ISO1_BTermCount) B += Mix.BTerms()[n] * tauU;
        if (n < NG_ISO1_FirstCTerm) continue;
        double c = t.a * HalfPower(sqrtU, t);
        if (t.g) c *= Mix.G();
        if (t.q) c *= Mix.Q() * Mix.Q();
        if (t.f) c *= Mix.F();
        T[n] = c * tauU;
    }
}

double TNG_ISO1_Isotherm::TTermwise::Z(double Rhor, double K3) const
{
    const TDensityPowers p(Rhor);
    double sumShort = 0.0;  // terms 13..18 also carry -rhor t_n
    double sum = 0.0;
    for (std::size_t n = NG_ISO1_FirstCTerm; n < NG_ISO1_TermCount; ++n) {
        const TNG_ISO1_Term& t = NG_ISO1_Terms[n];
        if (n < NG_ISO1_BTermCount) sumShort += T[n];
        const double D = t.c ? p.R[t.b] * p.E[t.k] : p.R[t.b];
        sum += T[n] * (t.b - t.c * t.k * p.R[t.k]) * D;
    }
    return 1.0 + B * Rhor / K3 - Rhor * sumShort + sum;
}

double TNG_ISO1_Isotherm::Z(double Rhor) const { return TTermwise(mix_, tau_).Z(Rhor, mix_.K3()); }

TNG_ISO1_Isotherm::TPressure TNG_ISO1_Isotherm::Pressure(double Rho) const
{
    const double Rhor = mix_.K3() * Rho;
    const TDensitySums s = Sums<false>(Rhor);
    const double Z = 1.0 + B_ * Rho - Rhor * sT_ + s.D;
    const double dPdRho = 1.0 + 2.0 * B_ * Rho - 2.0 * Rhor * sT_ + s.DD;
    const double RT = NG_ISO1_GasConstant / tau_ / 100.0;  // bar m3/kmol
    return {Rho * RT * Z, RT * dPdRho};
}

// The substitution rho' = g(rho) = rho + rho (P / p(rho) - 1) / 2 has the
// slope g' = 1 - X / 2 at a root, X = rho p' / p.  From the ideal gas it
// moves towards the nearest root without passing it wherever p rises and
// X <= 2 (its step is then no longer than the Newton step), and a root
// with 1/2 <= X <= 2 attracts it at a rate of at most 3/4 per pass.  Newton
// steps from the same start that never pass the root, over which the
// isotherm keeps its curvature (concave below the root, convex above it),
// with a rising pressure and X <= 2 at every step, therefore end at the
// root that the substitution converges to, and the substitution's own
// tests (positive density, rising pressure) hold there.  The curvature is
// tested at the points the steps visit; a loop of the isotherm between the
// ideal gas and the root shows there as a growing slope or a secant outside
// the tangents.  Any other course gives no root and the substitution runs
// instead; where it ends at a point with X < 1/2, the isotherm flattens
// there (near a critical point of the mixture), and the substitution
// contracts at 3/4 per pass or slower.  Where the ideal gas lies within the
// substitution's tolerance, its first pass stops next to the same root,
// which the steps then reach to well within 1e-9 of the density, as they
// do everywhere else.
//
// Next to the critical region of the mixture, or where the isotherm turns
// convex below the root, a step may turn the curvature or pass the root.
// The substitution's passes keep their order wherever
// g' = 1/2 + (P / p) (1 - X) / 2 > 0, that is X < 1 + p / P: from the ideal
// gas they then move monotonically to the first root without passing it.
// Where that holds at every point the steps visited, and X <= 2 at the
// step's end too, such a step still shows where that root lies if the
// pressure rises across it (RisesAcross): a step that stops short of the
// root passes no root, and one that passes it brackets it alone, and
// Newton steps inside the bracket give it.
TNG_ISO1_Isotherm::TNewtonRoot TNG_ISO1_Isotherm::NewtonDensity(double P, double Ideal,
                                                                 const TPressure& AtIdeal) const
{
    constexpr double Tolerance = 1e-6;  // bar, the substitution's
    constexpr double XMin = 0.5, XMax = 2.0;
    constexpr int MaxSubstitutionPasses = 60;
    double rho = Ideal;
    TPressure s = AtIdeal;
    const double error0 = P - s.P;
    if (!std::isfinite(error0)) return {};
    const bool rising = error0 > 0.0;
    const auto flat = [&](double Rho, const TPressure& At) { return Rho * At.Slope < XMin * At.P; };
    // The root Root, judged by the last step's end Rho with the pressure At
    // there.
    const auto root = [&](double Rho, const TPressure& At, double Root) -> TNewtonRoot {
        if (!(At.P > 0.0 && At.Slope > 0.0)) return {};
        const double X = Rho * At.Slope / At.P;
        if (!(X >= XMin && X <= XMax)) return {0.0, X < XMin};
        // Passes the substitution needs at its rate at the root.
        const double rate = std::fabs(1.0 - 0.5 * X);
        // error0 rate^passes < Tolerance within the passes allowed.
        if (std::fabs(error0) / Tolerance * PowInt(rate, MaxSubstitutionPasses) > 1.0) return {};
        return {Root, false};
    };
    // X < 1 + p / P, with p > 0.
    const auto ordered = [&](double Rho, const TPressure& At) { return Rho * At.Slope * P < (P + At.P) * At.P; };
    bool passesOrdered = true;
    for (int step = 0; step < 50; ++step) {
        if (!(s.P > 0.0 && s.Slope > 0.0 && rho * s.Slope <= XMax * s.P)) return {};
        passesOrdered = passesOrdered && ordered(rho, s);
        const double next = rho + (P - s.P) / s.Slope;
        if (!(next > 0.0)) return {};
        const TPressure n = Pressure(next);
        if (!std::isfinite(n.P) || !std::isfinite(n.Slope)) return {};
        const auto none = [&] { return TNewtonRoot{0.0, n.Slope > 0.0 && flat(next, n)}; };
        // The isotherm keeps its curvature over the step: the slope does
        // not grow along the path and the secant lies between the two
        // tangents (up to the rounding of the secant).  A step across a
        // loop of the isotherm breaks this.
        const double secant = (n.P - s.P) / (next - rho);
        const double slack = 1e-15 * (std::fabs(n.P) + std::fabs(s.P)) / std::fabs(next - rho);
        const bool keepsCurvature = n.Slope <= s.Slope + slack && secant <= s.Slope + slack && secant >= n.Slope - slack;
        const double error = P - n.P;
        if (keepsCurvature && NewtonConverged(next, n.Slope, P - s.P, error, Tolerance))
            return root(next, n, next + error / n.Slope);
        const bool passed = (error > 0.0) != rising;
        if (!keepsCurvature || passed) {
            // The step's ends in the order of their densities.
            const double lo = rising ? rho : next, hi = rising ? next : rho;
            const TPressure& atLo = rising ? s : n;
            const TPressure& atHi = rising ? n : s;
            if (!(passesOrdered && next * n.Slope <= XMax * n.P && RisesAcross(lo, atLo, hi, atHi))) return none();
            if (passed) {
                TPressure atLast{};
                // Closer than the gas branch's 1e-12 of P: X may be as low
                // as 1/2 here.
                const TRootResult r =
                    RootInBracket(P, {lo, hi, atLo.P, atHi.P}, next + error / n.Slope, atLast, 1e-14);
                return r.Converged() && Rising(atLast) ? root(r.Value, atLast, r.Value) : TNewtonRoot{};
            }
            // Across the turn the last two errors show no rate of
            // convergence: only the tolerance ends the steps here.
            if (std::fabs(error) < Tolerance) return root(next, n, next + error / n.Slope);
        }
        rho = next;
        s = n;
    }
    return {};
}

// Once the substitution has come within 1e-3 of the pressure, Newton steps
// finish it where the root it is closing in on lies within 1 % of the
// density, the pressure rises with 1/2 <= X <= 7/2 at every step (the
// substitution contracts there at a rate of at most 3/4 per pass, from
// either side) and each step at least halves the pressure error.  The root
// is then the substitution's own, reached well within its 100 passes;
// otherwise the result is 0 and the substitution goes on.
double TNG_ISO1_Isotherm::NewtonFinish(double P, double Rho, const TPressure& AtRho, int Pass) const
{
    constexpr double Tolerance = 1e-6;  // bar
    constexpr double XMin = 0.5, XMax = 3.5;
    constexpr int MaxPasses = 90;
    const auto inRange = [&](double rho, const TPressure& s) {
        return std::isfinite(s.P) && std::isfinite(s.Slope) && s.P > 0.0 && rho * s.Slope >= XMin * s.P &&
               rho * s.Slope <= XMax * s.P;
    };
    TPressure s = AtRho;
    if (!inRange(Rho, s) || Pass > MaxPasses) return 0.0;
    const double error0 = std::fabs(P - s.P);
    double rho = Rho;
    for (int step = 0; step < 8; ++step) {
        const double next = rho + (P - s.P) / s.Slope;
        if (!(std::fabs(next - Rho) <= 0.01 * Rho)) return 0.0;
        const TPressure n = Pressure(next);
        if (!inRange(next, n) || !(std::fabs(P - n.P) <= 0.5 * std::fabs(P - s.P))) return 0.0;
        if (std::fabs(P - n.P) < Tolerance) {
            // error0 rate^passes < Tolerance within the passes left.
            const double rate = std::fabs(1.0 - 0.5 * next * n.Slope / n.P);
            if (error0 / Tolerance * PowInt(rate, MaxPasses - Pass) > 1.0) return 0.0;
            return next + (P - n.P) / n.Slope;
        }
        rho = next;
        s = n;
    }
    return 0.0;
}

// Where the passes of the substitution approach the root from one side,
// every pass keeps the sign of P - p(rho) and moves the density the same
// way; the root they close in on is then the first one on that side, and
// rounding in the pressure moves each pass by a few units in the last
// place without changing where they go.  Such passes run on the grouped
// pressure until NewtonFinish can take over, or until one stops within
// the tolerance, where RootNear finishes it.  A pass that crosses the
// root, a falling isotherm or a density that is not positive gives 0, and
// the substitution then runs on its own from the start.
double TNG_ISO1_Isotherm::MonotoneSubstitution(double P, double Ideal, const TPressure& AtIdeal,
                                               TCrossing& Crossing) const
{
    double rho = Ideal, last = 0.0;
    TPressure atLast{};
    bool below = true;
    double finishAt = 1e-2;
    for (int pass = 1; pass <= 100; ++pass) {
        const TPressure s = pass == 1 ? AtIdeal : Pressure(rho);
        if (!(std::isfinite(s.P) && std::isfinite(s.Slope) && s.P > 0.0 && s.Slope > 0.0)) return 0.0;
        if (pass == 1) below = s.P < P;
        // A pass within the tolerance is where the substitution stops (its
        // own sum of the terms may stop one pass later, next to the same
        // root): Newton steps finish it there.
        if (std::fabs(P - s.P) < 1e-6) return RootNear(P, rho);
        if (!(below ? s.P < P : s.P > P)) {
            if (pass > 1) Crossing = below ? TCrossing{last, rho, atLast, s} : TCrossing{rho, last, s, atLast};
            return 0.0;
        }
        // Newton steps from within 1 % of the pressure, again from within
        // 0.1 % where the first try was refused.
        const double error = std::fabs(P - s.P);
        if (error < finishAt * P) {
            const double root = NewtonFinish(P, rho, s, pass);
            if (root > 0.0 || finishAt < 1e-2) return root;
            finishAt = 1e-3;
        }
        last = rho;
        atLast = s;
        rho += 0.5 * rho * (P / s.P - 1.0);
        if (!(rho > 0.0)) return 0.0;
    }
    return 0.0;
}

double TNG_ISO1_Isotherm::SubstitutionDensity(double P) const
{
    const double K3 = mix_.K3();
    const TTermwise terms(mix_, tau_);
    const auto pressure = [&](double r) {
        return Checked(r * NG_ISO1_GasConstant * terms.Z(K3 * r, K3) / tau_ / 100.0);
    };
    double rho = Divide(P * 100.0 * tau_, NG_ISO1_GasConstant);
    bool finishTried = false;
    for (int pass = 1; pass <= 100; ++pass) {
        const double Pcalc = pressure(rho);
        const double next = Checked(rho + 0.5 * rho * (Divide(P, Pcalc) - 1.0));
        if (std::fabs(P - Pcalc) < 1e-6) {
            // The substitution can also settle on a negative density, or
            // on the branch of the isotherm where the pressure falls as
            // the density rises; neither is a state of the fluid.
            if (rho > 0.0 && next > 0.0 && pressure(rho * (1.0 + 1e-6)) > Pcalc) return RootNear(P, next);
            return 0.0;
        }
        if (!finishTried && rho > 0.0 && std::fabs(P - Pcalc) < 1e-3 * P) {
            finishTried = true;
            const double root = NewtonFinish(P, rho, Pressure(rho), pass);
            if (root > 0.0) return root;
        }
        rho = next;
    }
    return 0.0;
}

namespace {

// The cubic through two points A < B of the isotherm with their pressures
// and slopes, over t = (x - A) / (B - A): its slope dp/dx is
// C0 + C1 t + C2 t^2.
struct TStepCubic {
    double A, Width, PA, PB, C0, C1, C2;
    TStepCubic(double a, const TPressure& AtA, double b, const TPressure& AtB)
        : A(a), Width(b - a), PA(AtA.P), PB(AtB.P)
    {
        const double secant = (AtB.P - AtA.P) / (b - a);
        C2 = 3.0 * (AtA.Slope + AtB.Slope - 2.0 * secant);
        C1 = 6.0 * secant - 4.0 * AtA.Slope - 2.0 * AtB.Slope;
        C0 = AtA.Slope;
    }
    double Slope(double t) const { return C0 + t * (C1 + t * C2); }
    double Pressure(double t) const { return PA + Width * t * (C0 + t * (0.5 * C1 + t * C2 / 3.0)); }
    // Where the slope is least inside (0, 1), or -1 where it is least at
    // an end.
    double Turn() const
    {
        const double t = C2 > 0.0 ? -C1 / (2.0 * C2) : -1.0;
        return t > 0.0 && t < 1.0 ? t : -1.0;
    }
    // The density at which the cubic meets P, to 1e-5 of P, where P lies
    // between the pressures at the ends (the cubic may dip on the way).
    double Crossing(double P) const
    {
        TBracketSolveSettings settings;
        settings.ValueTolerance = 1e-5 * P;
        const auto cubic = [&](double t) { return TValueSlope{Pressure(t), Width * Slope(t)}; };
        return A + Width * SolveRisingInBracket(cubic, P, {0.0, 1.0, PA, PB}, NoStart, settings).Value;
    }
};

// A coarse step of the walk up the isotherm is plainly regular where
// rho p'/p is at least 0.3 at both ends (1 at zero density) and the slope
// of the cubic through them nowhere falls below half the smaller slope at
// the ends: a loop of the isotherm, where the pressure falls, shows first
// as a flattening.
bool RegularStep(double A, const TPressure& AtA, double B, const TPressure& AtB)
{
    constexpr double RegularX = 0.3, RegularSlope = 0.5;
    const double xA = A > 0.0 ? A * AtA.Slope / AtA.P : 1.0;
    const double xB = B * AtB.Slope / AtB.P;
    if (!(xA >= RegularX && xB >= RegularX)) return false;
    const TStepCubic cubic(A, AtA, B, AtB);
    const double t = cubic.Turn();
    return !(t > 0.0) || cubic.Slope(t) >= RegularSlope * Min2(AtA.Slope, AtB.Slope);
}

}  // namespace

double TNG_ISO1_Isotherm::TCrossing::PredictedX(double P) const
{
    if (!(AtLow.P < P && P < AtHigh.P)) return 0.0;
    const TStepCubic cubic(Low, AtLow, High, AtHigh);
    const double rho = cubic.Crossing(P);
    return rho * cubic.Slope((rho - Low) / cubic.Width) / P;
}

// Whether the pressure falls somewhere between A and B, where it rises at
// both: the slope of the cubic through the two points and their slopes
// turns negative inside (the secant lies well below the tangents), and the
// halves of the interval show a falling pressure, down to Width.
bool TNG_ISO1_Isotherm::FallsBetween(double A, const TPressure& AtA, double B, const TPressure& AtB,
                                     double Width) const
{
    const TStepCubic cubic(A, AtA, B, AtB);
    const double t = cubic.Turn();
    if (!(t > 0.0 && cubic.Slope(t) < 0.0)) return false;
    if (B - A <= Width) return false;
    const double mid = 0.5 * (A + B);
    const TPressure atMid = Pressure(mid);
    if (!(atMid.Slope > 0.0) || !(atMid.P > AtA.P) || !(AtB.P > atMid.P)) return true;
    return FallsBetween(A, AtA, mid, atMid, Width) || FallsBetween(mid, atMid, B, AtB, Width);
}

// Whether the pressure rises from A to B, where it rises at both, judged
// as the gas-branch walk judges its steps: whole where the span is plainly
// regular and no wider than the walk's coarse step, else on pieces no wider
// than its fine step, so that no loop of the isotherm hides inside one;
// none may show a fall.  A span of more than MaxPieces such pieces is not
// looked at.
bool TNG_ISO1_Isotherm::RisesAcross(double A, const TPressure& AtA, double B, const TPressure& AtB) const
{
    constexpr int MaxPieces = 4;
    const double K3 = mix_.K3();
    const bool whole = K3 * (B - A) <= CoarseStep && RegularStep(A, AtA, B, AtB);
    const double pieces = whole ? 1.0 : std::ceil(K3 * (B - A) / FineStep);
    if (!Rising(AtA) || !Rising(AtB) || !(pieces >= 1.0 && pieces <= MaxPieces)) return false;
    const int n = static_cast<int>(pieces);
    double a = A;
    TPressure atA = AtA;
    for (int k = 1; k <= n; ++k) {
        const double b = k == n ? B : A + (B - A) * k / n;
        const TPressure atB = k == n ? AtB : Pressure(b);
        if (!Rising(atB) || !(atB.P > atA.P) || FallsBetween(a, atA, b, atB, FineStep / 128.0 / K3)) return false;
        a = b;
        atA = atB;
    }
    return true;
}

// Newton steps inside B from Start, to within Closeness of P, or one step
// more where that step is shorter than 1e-7 of the density: its error is
// then of the order of its square, about 1e-14 of the density.  AtLast
// receives the last evaluation.
TRootResult TNG_ISO1_Isotherm::RootInBracket(double P, const TBracket& B, double Start, TPressure& AtLast,
                                             double Closeness) const
{
    const auto pressure = [&](double r) {
        AtLast = Pressure(r);
        return TValueSlope{AtLast.P, AtLast.Slope};
    };
    TBracketSolveSettings settings;
    settings.ValueTolerance = Closeness * P;
    settings.RelativeStep = 1e-7;
    settings.ResidualTolerance = Max2(1e-6 * P, RootTolerance);
    return SolveRisingInBracket(pressure, P, B, Start, settings);
}

// The substitution stops where the pressure lies within 1e-6 bar of P,
// which leaves the density short of the root by up to 1e-6 bar over
// dp/drho: 1e-4 of it at 0.01 bar, 1e-8 where X is small at 70 bar.  Newton
// steps finish it to the root inside the interval that twice the first one
// spans, where the isotherm rises; elsewhere Rho stays as it is.
double TNG_ISO1_Isotherm::RootNear(double P, double Rho) const
{
    const TPressure at = Pressure(Rho);
    if (!Rising(at)) return Rho;
    const double step = (P - at.P) / at.Slope;
    if (Rho + step == Rho) return Rho;
    const TBracket b = step > 0.0 ? TBracket{Rho, Rho + 2.0 * step, at.P}
                                  : TBracket{Rho + 2.0 * step, Rho, std::numeric_limits<double>::quiet_NaN(), at.P};
    TPressure atLast{};
    const TRootResult r = RootInBracket(P, b, Rho + step, atLast, RootCloseness);
    return r.Converged() && Rising(atLast) ? r.Value : Rho;
}

// Steps up the isotherm from zero density, each the Newton step towards P
// but at most CoarseStep in reduced density while the isotherm is plainly
// regular; from the first step that is not, the walk starts again from
// zero density in steps of at most FineStep.  Where the isotherm
// is concave the tangent lies above it, so such a step ends below P and
// passes no root; a step that spans a turn to convex crosses P at most
// once before it ends above P.  The first step that ends at or above P
// therefore brackets the lowest root alone, and one that approaches P from
// below converges on it.  The pressure must rise at every point and over
// every step on the way: where it falls first, the gas branch of the
// isotherm ends below P, and what lies beyond the loop is a liquid-like
// branch, which a gas-phase equation does not describe (for a pure heavy
// component it gives enthalpies of -1e5 kJ/kg).  The fine step keeps a
// whole loop from fitting inside one step.
TNG_ISO1_Isotherm::TGasBranch TNG_ISO1_Isotherm::GasBranch(double P) const
{
    constexpr double RhorMax = 10.0;  // far beyond any fluid the equation describes
    constexpr int MaxSteps = 300;     // 100 fine steps reach RhorMax
    const double K3 = mix_.K3();
    const double fineStep = FineStep / K3;
    const TPressure atZero{0.0, NG_ISO1_GasConstant / tau_ / 100.0};  // Z = 1 at zero density
    bool coarse = true;
    TGasBranch gas;
    double rho = 0.0;
    TPressure s = atZero;
    for (int steps = 1; steps <= MaxSteps && K3 * rho < RhorMax; ++steps) {
        const double step = (P - s.P) / s.Slope;
        const double next = rho + std::fmin(step, coarse ? CoarseStep / K3 : fineStep);
        const TPressure n = Pressure(next);
        if (coarse && step > fineStep && !(Rising(n) && RegularStep(rho, s, next, n))) {
            // Not plainly regular: the walk starts afresh in fine steps.
            coarse = false;
            gas = {};
            rho = 0.0;
            s = atZero;
            steps = 0;
            continue;
        }
        if (!Rising(n) || !(n.P > s.P) || FallsBetween(rho, s, next, n, FineStep / 128.0 / K3)) return {};
        if (rho > 0.0)
            gas.DensityPerPressure = Max2(gas.DensityPerPressure, next / s.P);
        else
            gas.First = next;
        gas.Top = next;
        gas.AtTop = n;
        if (n.P >= P) {
            // Newton from where the cubic through the step's ends meets P.
            TPressure atLast{};
            const double start = TStepCubic(rho, s, next, n).Crossing(P);
            const TRootResult r = RootInBracket(P, {rho, next, s.P, n.P}, start, atLast, RootCloseness);
            // The last evaluation lies within a Newton step of the root.
            if (!r.Converged() || !Rising(atLast)) return {};
            gas.Rho = r.Value;
            gas.Slope = atLast.Slope;
            return gas;
        }
        // Met from below: the pressure within Closeness, or within the
        // substitution's tolerance where rounding in a steep isotherm leaves
        // no further step.
        const double residual = P - n.P;
        if (residual <= RootCloseness * P || (residual < RootTolerance && residual / n.Slope <= 1e-15 * next)) {
            gas.Rho = next + residual / n.Slope;
            gas.Slope = n.Slope;
            return gas;
        }
        rho = next;
        s = n;
    }
    return {};
}

// The substitution maps rho to g(rho) = rho (1 + P / p(rho)) / 2.  Where
// the isotherm rises and crosses P only at the root rho*, a pass below it
// moves up, to g(rho) = rho / 2 + (P / 2) rho / p(rho), and one above it
// moves down by less than half.  From the ideal-gas density on, the passes
// then stay between min(Ideal, rho* / 2) and max(Ideal, Reach), Reach
// bounding g below rho* by the largest ratio of density to pressure there:
// the walk's, and below its first step, over which it saw the pressure
// rise, the first step's end over the pressure at the low end.  If the
// walk saw that whole range and the isotherm rises on it, the passes can
// stop only next to rho*: whether they settle there (where X = rho*
// p'(rho*) / P < 4, g' = 1 - X / 2 > -1) or swing around it until they run
// out, the density is rho*.
bool TNG_ISO1_Isotherm::SubstitutionConfined(double P, double Ideal, const TGasBranch& Gas) const
{
    if (!(Gas.Rho > 0.0)) return false;
    const double low = Min2(Ideal, 0.5 * Gas.Rho);
    double densityPerPressure = Gas.DensityPerPressure;
    if (low < Gas.First) {
        // The walk's first step showed the pressure rising from zero
        // density to First: between low and First, rho / p(rho) is at most
        // First / p(low).
        const TPressure atLow = Pressure(low);
        if (!(Rising(atLow) && atLow.P > 0.0)) return false;
        densityPerPressure = Max2(densityPerPressure, Gas.First / atLow.P);
    }
    const double reach = Max2(Ideal, 0.5 * (Gas.Rho + P * densityPerPressure));
    if (reach <= Gas.Top) return true;
    const TPressure at = Pressure(reach);
    return Rising(at) && at.P > Gas.AtTop.P &&
           !FallsBetween(Gas.Top, Gas.AtTop, reach, at, FineStep / 128.0 / mix_.K3());
}

double TNG_ISO1_Isotherm::SolveDensity(double P, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    // Where the passes that cross P predict at least this X at the root,
    // they swing around it (g' = 1 - X / 2 < 0) and close in at |1 - X/2|
    // per pass on the term-by-term sum: the gas branch is searched before
    // they run, which costs less than their passes from X = 2 on.  The
    // prediction exceeds X by up to about 0.17 below X = 3.5 and falls
    // short of it by less than 1e-4 above; an error costs time only.
    constexpr double PredictedSlow = 2.0;
    ErrorMsg.clear();
    ErrorCode = 0;
    std::optional<TGasBranch> gas;  // searched at most once
    try {
        // Both fast paths start at the ideal gas, as the substitution does.
        const double ideal = P * 100.0 * tau_ / NG_ISO1_GasConstant;
        const TPressure atIdeal = Pressure(ideal);
        const TNewtonRoot newton = NewtonDensity(P, ideal, atIdeal);
        if (newton.Root > 0.0) return mix_.K3() * newton.Root;
        if (newton.Flat) {
            gas = GasBranch(P);
            if (SubstitutionConfined(P, ideal, *gas)) return mix_.K3() * gas->Rho;
        }
        TCrossing crossing;
        const double monotone = MonotoneSubstitution(P, ideal, atIdeal, crossing);
        if (monotone > 0.0) return mix_.K3() * monotone;
        if (crossing.Found() && crossing.PredictedX(P) >= PredictedSlow) {
            if (!gas) gas = GasBranch(P);
            if (SubstitutionConfined(P, ideal, *gas)) return mix_.K3() * gas->Rho;
        }
        const double substitution = SubstitutionDensity(P);
        if (substitution > 0.0) return mix_.K3() * substitution;
    } catch (...) {
        // The substitution ran away: the root search below decides.
    }
    try {
        if (!gas) gas = GasBranch(P);
        if (gas->Rho > 0.0) return mix_.K3() * gas->Rho;
        ErrorMsg = "No convergence while resolving density.";
        ErrorCode = 68;
    } catch (...) {
        ErrorMsg = "Unknown Error.";
        ErrorCode = 1;
    }
    return 0.0;
}

double TNG_ISO1_Isotherm::IdealCvFloor() const
{
    double floor = 0.0;
    for (const std::size_t* i = mix_.PresentBegin(); i != mix_.PresentEnd(); ++i) {
        const double xi = mix_.X()[*i];
        if (!(xi > 0.0)) return 0.0;
        floor += xi * NG_ISO1_IdealCvFloors[*i];
    }
    return floor;
}

TNG_ISO1_Isotherm::TIdeal TNG_ISO1_Isotherm::Ideal(bool WithAlpha) const
{
    // x ln x only where x is not 0, and hyperbolic terms only where their
    // coefficients are not 0.
    const double tau = tau_;
    TIdeal r{};
    const double lnTau = WithAlpha ? Ln(tau) : 0.0;
    for (const std::size_t* i = mix_.PresentBegin(); i != mix_.PresentEnd(); ++i) {
        const double xi = mix_.X()[*i];
        const TNG_ISO1_IdealGas& c = NG_ISO1_IdealGasCoefficients[*i];
        double p = WithAlpha ? c.N1 + c.N2 * tau + c.B * lnTau + Ln(xi) : 0.0;
        double pt = (c.B - 1.0) / tau + c.N2;
        double ptt = -(c.B - 1.0) / (tau * tau);
        // With m = exp(-2y) - 1 (y = theta tau is about 0.4 or more where
        // the equation applies, so m is no small difference): sinh y = -m e^y / 2,
        // cosh y = (2 + m) e^y / 2, so one exponential (and one logarithm
        // for phi0 itself) give each term with its two derivatives.
        auto sinhTerm = [&](double coef, double theta) {
            if (coef == 0.0 || theta == 0.0) return;
            const double y = theta * tau;
            const double m = std::exp(-2.0 * y) - 1.0;
            if (WithAlpha) p += coef * (y - Ln2 + Ln(-m));            // ln sinh y
            pt += coef * theta * (2.0 + m) / -m;                      // theta coth y
            ptt -= coef * theta * theta * 4.0 * (1.0 + m) / (m * m);  // (theta / sinh y)^2
        };
        auto coshTerm = [&](double coef, double theta) {
            if (coef == 0.0 || theta == 0.0) return;
            const double y = theta * tau;
            const double m = std::exp(-2.0 * y) - 1.0;
            const double c2 = 2.0 + m;
            if (WithAlpha) p -= coef * (y - Ln2 + Ln(c2));              // ln cosh y
            pt -= coef * theta * -m / c2;                               // theta tanh y
            ptt -= coef * theta * theta * 4.0 * (1.0 + m) / (c2 * c2);  // (theta / cosh y)^2
        };
        sinhTerm(c.C, c.D);
        coshTerm(c.E, c.F);
        sinhTerm(c.G, c.H);
        coshTerm(c.I, c.J);
        r.Phi += xi * p;
        r.TauPhiT += xi * pt;
        r.Tau2PhiTT += xi * ptt;
    }
    r.TauPhiT *= tau;
    r.Tau2PhiTT *= tau * tau;
    return r;
}

double TNG_ISO1_Isotherm::IdealCv() const { return -Ideal(false).Tau2PhiTT; }


TNG_ISO1_Derivatives TNG_ISO1_Isotherm::Evaluate(double Rhor, TNG_ISO1_IdealPart IdealPart) const
{
    const double rho = Rhor / mix_.K3();

    // Residual part: B rho from terms 1..18, the density terms 13..58.
    const TDensitySums s = Sums<true>(Rhor);
    TNG_ISO1_Derivatives r{};
    r.Alpha = B_ * rho - Rhor * sT_ + s.A;
    r.TauAlphaT = rho * BU_ - Rhor * sTU_ + s.AU;
    r.Tau2AlphaTT = rho * BUU_ - Rhor * sTUU_ + s.AUU;
    r.Z = 1.0 + B_ * rho - Rhor * sT_ + s.D;
    r.DPDRho = 1.0 + 2.0 * B_ * rho - 2.0 * Rhor * sT_ + s.DD;
    r.DPDT = 1.0 + rho * (B_ - BU_) - Rhor * (sT_ - sTU_) + s.DT;
    if (IdealPart == TNG_ISO1_IdealPart::None) return r;

    const bool all = IdealPart == TNG_ISO1_IdealPart::All;
    const TIdeal ideal = Ideal(all);
    if (all) r.Alpha += ideal.Phi + Ln(rho / Rho0Ref) + Ln(1.0 / tau_ / T0Ref);
    r.TauAlphaT += ideal.TauPhiT;
    r.Tau2AlphaTT += ideal.Tau2PhiTT;
    return r;
}

TNG_ISO1_Derivatives TNG_ISO1_Isotherm::IdealGas(double P, TNG_ISO1_IdealPart IdealPart) const
{
    TNG_ISO1_Derivatives r{};
    r.Z = r.DPDRho = r.DPDT = 1.0;
    if (IdealPart == TNG_ISO1_IdealPart::None) return r;
    const bool all = IdealPart == TNG_ISO1_IdealPart::All;
    const TIdeal ideal = Ideal(all);
    // rho / rho0 = P 100 tau / (R rho0): ln P holds its digits where the
    // density, some 1e-308 kmol/m3 at 1e-306 bar, has lost them.
    if (all)
        r.Alpha = ideal.Phi + Ln(P) + Ln(100.0 * tau_ / (NG_ISO1_GasConstant * Rho0Ref)) + Ln(1.0 / tau_ / T0Ref);
    r.TauAlphaT = ideal.TauPhiT;
    r.Tau2AlphaTT = ideal.Tau2PhiTT;
    return r;
}

}  // namespace kx::ng
