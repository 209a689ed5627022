#include "ResidualTermKinds.h"

#include "MathUtils.h"

#include <cmath>

namespace kx {

namespace {

constexpr int PowerTableSize = 17;

// delta^k for k = 0 .. 16, so that integral density exponents cost a load.
struct TDeltaPowers {
    double p[PowerTableSize];
    explicit TDeltaPowers(double Delta)
    {
        // Short dependency chains: every power is at most four products away.
        p[0] = 1;
        p[1] = Delta;
        p[2] = Delta * Delta;
        p[3] = p[2] * Delta;
        p[4] = p[2] * p[2];
        for (int k = 5; k < 8; ++k) p[k] = p[4] * p[k - 4];
        p[8] = p[4] * p[4];
        for (int k = 9; k < PowerTableSize; ++k) p[k] = p[8] * p[k - 8];
    }
    double operator()(double Delta, double d) const
    {
        if (d >= 0 && d < PowerTableSize) {
            const int k = static_cast<int>(d);
            if (k == d) return p[k];
        }
        return Power(Delta, d);
    }
};

// tau^t: integral and half-integral exponents up to 32 by products and one
// square root, any other by exp(t ln tau).
class TTauPowers {
public:
    explicit TTauPowers(double Tau) : tau_(Tau), sqrtTau_(Sqrt(Tau))
    {
        p_[0] = 1;
        p_[1] = Tau;
        for (int k = 2; k <= MaxPower; ++k) p_[k] = p_[k / 2] * p_[k - k / 2];
    }
    double operator()(double t) const
    {
        const double twice = 2 * t;
        if (std::fabs(twice) <= 2 * MaxPower) {
            const int k2 = static_cast<int>(twice);
            if (k2 == twice) {
                const int n = k2 >= 0 ? k2 / 2 : -((-k2 + 1) / 2);  // floor(t)
                const double integral = n >= 0 ? p_[n] : 1 / p_[-n];
                return (k2 - 2 * n) != 0 ? integral * sqrtTau_ : integral;
            }
        }
        return std::exp(t * std::log(tau_));
    }

private:
    static constexpr int MaxPower = 32;
    double tau_, sqrtTau_;
    double p_[MaxPower + 1];
};

// exp(-delta^l) and l delta^l, evaluated once per distinct l.
class TDeltaExponentials {
public:
    explicit TDeltaExponentials(const TDeltaPowers& Powers) : powers_(Powers) {}
    void Get(double Delta, std::int32_t l, double& E, double& lDl)
    {
        if (l >= 0 && l < PowerTableSize) {
            if (!known_[l]) {
                lDl_[l] = l * powers_(Delta, l);
                e_[l] = std::exp(-powers_(Delta, l));
                known_[l] = true;
            }
            E = e_[l];
            lDl = lDl_[l];
            return;
        }
        const double Dl = Power(Delta, l);
        E = std::exp(-Dl);
        lDl = l * Dl;
    }

private:
    const TDeltaPowers& powers_;
    bool known_[PowerTableSize] = {};
    double e_[PowerTableSize];
    double lDl_[PowerTableSize];
};

// The density side of a term, v times its density factor, with
// k = delta d(ln f)/d delta and kk = delta^2 f''/f for the density factor f.
void AddDeltaSide(TDeltaTerms& s, double v, double k, double kk)
{
    s.phi += v;
    s.d += v * k;
    s.dd += v * kk;
}

// A whole term v whose density factor gives delta f'/f = k and
// delta^2 f''/f = kk, with tau^t its only temperature factor.
void AddTerm(THelmholzTerms& s, double v, double k, double kk, double t)
{
    s.phi += v;
    s.d += v * k;
    s.dd += v * kk;
    s.t += v * t;
    s.tt += v * t * (t - 1);
    s.dt += v * t * k;
}

// Density side of an exponential term: with k = d - l delta^l,
// delta f'/f = k and delta^2 f''/f = k (k - 1) - l^2 delta^l.
struct TExponentialSide {
    double E, k, kk;
};

TExponentialSide ExponentialSide(TDeltaExponentials& exponentials, double Delta, const TExponentialTerm& term)
{
    double E, lDl;
    exponentials.Get(Delta, term.l, E, lDl);
    const double k = term.d - lDl;
    return {E, k, k * (k - 1) - term.l * lDl};
}

// Density side of tau^t (exp(-delta^l) - 1): delta f' = -l delta^l e,
// delta^2 f'' = -l delta^l e ((l - 1) - l delta^l); returned unnormalized
// since f vanishes at zero density.
struct TExpMinusOneSide {
    double f, df, ddf;
};

TExpMinusOneSide ExpMinusOneSide(const TDeltaPowers& powers, double Delta, const TExpMinusOneTerm& term)
{
    const double Dl = powers(Delta, term.l), e = std::exp(-Dl), lDle = term.l * Dl * e;
    return {std::expm1(-Dl), -lDle, -lDle * ((term.l - 1) - term.l * Dl)};
}

// Density side of a Gaussian term: with k = d - 2 eta delta (delta - epsilon),
// delta f'/f = k and delta^2 f''/f = k^2 - d - 2 eta delta^2.
struct TGaussianSide {
    double k, kk;
};

TGaussianSide GaussianSide(double Delta, const TGaussianTerm& term)
{
    const double k = term.d - 2 * term.eta * Delta * (Delta - term.epsilon);
    return {k, k * k - term.d - 2 * term.eta * Delta * Delta};
}

// The non-analytic term's value and scaled derivatives from its blocks.
THelmholzTerms NonAnalyticTerms(const TNonAnalyticTerm& term, double Delta, double Tau, bool WithTau)
{
    const TNonAnalyticBlocks b = NonAnalyticBlocks(term, Delta, Tau, WithTau);
    const double n = term.n, psiPlus = b.Psi + Delta * b.Psid;
    THelmholzTerms s;
    s.phi = n * b.Db * Delta * b.Psi;
    s.d = Delta * n * (b.Db * psiPlus + Delta * b.Psi * b.Dbd);
    s.dd = Delta * Delta * n
         * (b.Db * (2 * b.Psid + Delta * b.Psidd) + 2 * b.Dbd * psiPlus + Delta * b.Psi * b.Dbdd);
    if (WithTau) {
        s.t = Tau * n * Delta * (b.Psit * b.Db + b.Psi * b.Dbt);
        s.tt = Tau * Tau * n * Delta * (b.Psitt * b.Db + 2 * b.Psit * b.Dbt + b.Psi * b.Dbtt);
        s.dt = Delta * Tau * n
             * (b.Db * (b.Psit + Delta * b.Psidt) + Delta * b.Dbd * b.Psit + b.Dbt * psiPlus
                + Delta * b.Psi * b.Dbdt);
    }
    return s;
}

}  // namespace

// With r = delta - 1, q = r^2, h = 1/(2 beta), Q1 = q^(h-1) and P1 = q^(a-1):
//   dDelta/ddelta   = r (A theta (2/beta) Q1 + 2 B a P1),
//   d2Delta/ddelta2 = A theta (2/beta)(2h - 1) Q1 + 2 B a (2a - 1) P1 + 2 (A/beta)^2 q Q1^2,
// the usual forms with the factor 1/r and the powers q^(h-2), q^(a-2)
// multiplied out, so that delta = 1 is an ordinary point.
TNonAnalyticBlocks NonAnalyticBlocks(const TNonAnalyticTerm& Term, double Delta, double Tau, bool WithTau)
{
    const double r = Delta - 1, q = r * r, s = Tau - 1, h = 0.5 / Term.beta;
    const double Q1 = Power(q, h - 1), P1 = Power(q, Term.a - 1);
    TNonAnalyticBlocks o{};
    o.Theta = (1 - Tau) + Term.A * q * Q1;
    o.Delta = o.Theta * o.Theta + Term.B * q * P1;
    const double ATheta2b = Term.A * o.Theta * 2 / Term.beta;
    o.Deltad = r * (ATheta2b * Q1 + 2 * Term.B * Term.a * P1);
    o.Deltadd = ATheta2b * (2 * h - 1) * Q1 + 2 * Term.B * Term.a * (2 * Term.a - 1) * P1
              + 2 * (Term.A / Term.beta) * (Term.A / Term.beta) * q * Q1 * Q1;

    // Delta^b and its derivatives.  Delta = 0 only at the critical point,
    // where the first derivatives and the second by delta tend to 0 and the
    // second by tau has no finite value.
    const double b = Term.b;
    if (o.Delta > 0) {
        o.Db = Power(o.Delta, b);
        const double Db1 = o.Db / o.Delta, Db2 = Db1 / o.Delta;
        o.Dbd = b * Db1 * o.Deltad;
        o.Dbdd = b * (Db1 * o.Deltadd + (b - 1) * Db2 * o.Deltad * o.Deltad);
        o.Dbt = -2 * o.Theta * b * Db1;
        o.Dbtt = 2 * b * Db1 + 4 * o.Theta * o.Theta * b * (b - 1) * Db2;
        o.Dbdt = -Term.A * b * 2 / Term.beta * Db1 * r * Q1 - 2 * o.Theta * b * (b - 1) * Db2 * o.Deltad;
    } else if (WithTau) {
        RaiseArithmeticFault("non-analytic term at the critical point");
    }

    o.Psi = std::exp(-Term.C * q - Term.D * s * s);
    o.Psid = -2 * Term.C * r * o.Psi;
    o.Psidd = 2 * Term.C * (2 * Term.C * q - 1) * o.Psi;
    o.Psit = -2 * Term.D * s * o.Psi;
    o.Psitt = 2 * Term.D * (2 * Term.D * s * s - 1) * o.Psi;
    o.Psidt = 4 * Term.C * Term.D * r * s * o.Psi;
    return o;
}

// Polynomial: delta f'/f = d, delta^2 f''/f = d (d - 1); tau^t gives
// t and t (t - 1) on the temperature side of every kind but the
// Gaussian, whose temperature factor adds -2 beta tau (tau - gamma).
THelmholzTerms EvaluateResidual(const TResidualPart& Part, double Delta, double Tau)
{
    const TDeltaPowers powers(Delta);
    TDeltaExponentials exponentials(powers);
    const TTauPowers tauPowers(Tau);
    THelmholzTerms s;
    for (const TPolynomialTerm& term : Part.Polynomial)
        AddTerm(s, term.n * powers(Delta, term.d) * tauPowers(term.t), term.d, term.d * (term.d - 1), term.t);
    for (const TExpMinusOneTerm& term : Part.ExpMinusOne) {
        const TExpMinusOneSide f = ExpMinusOneSide(powers, Delta, term);
        const double w = term.n * tauPowers(term.t);
        s.phi += w * f.f;
        s.d += w * f.df;
        s.dd += w * f.ddf;
        s.t += w * f.f * term.t;
        s.tt += w * f.f * term.t * (term.t - 1);
        s.dt += w * f.df * term.t;
    }
    for (const TExponentialTerm& term : Part.Exponential) {
        const TExponentialSide f = ExponentialSide(exponentials, Delta, term);
        AddTerm(s, term.n * powers(Delta, term.d) * tauPowers(term.t) * f.E, f.k, f.kk, term.t);
    }
    for (const TGaussianTerm& term : Part.Gaussian) {
        const TGaussianSide f = GaussianSide(Delta, term);
        const double dd = Delta - term.epsilon, dt = Tau - term.gamma;
        const double m = term.t - 2 * term.beta * Tau * dt;
        const double v = term.n * powers(Delta, term.d) * tauPowers(term.t)
                       * std::exp(-term.eta * dd * dd - term.beta * dt * dt);
        s.phi += v;
        s.d += v * f.k;
        s.dd += v * f.kk;
        s.t += v * m;
        s.tt += v * (m * m - term.t - 2 * term.beta * Tau * Tau);
        s.dt += v * m * f.k;
    }
    for (const TNonAnalyticTerm& term : Part.NonAnalytic) {
        const THelmholzTerms a = NonAnalyticTerms(term, Delta, Tau, true);
        s.phi += a.phi;
        s.d += a.d;
        s.dd += a.dd;
        s.t += a.t;
        s.tt += a.tt;
        s.dt += a.dt;
    }
    return s;
}

std::size_t TauFactorCount(const TResidualPart& Part)
{
    return Part.Polynomial.size() + Part.ExpMinusOne.size() + Part.Exponential.size() + Part.Gaussian.size();
}

void ResidualTauFactors(const TResidualPart& Part, double Tau, TTauFactors& Factors)
{
    const TTauPowers tauPowers(Tau);
    Factors.Tau = Tau;
    double* f = Factors.Factor;
    for (const TPolynomialTerm& term : Part.Polynomial) *f++ = term.n * tauPowers(term.t);
    for (const TExpMinusOneTerm& term : Part.ExpMinusOne) *f++ = term.n * tauPowers(term.t);
    for (const TExponentialTerm& term : Part.Exponential) *f++ = term.n * tauPowers(term.t);
    for (const TGaussianTerm& term : Part.Gaussian) {
        const double dt = Tau - term.gamma;
        *f++ = term.n * tauPowers(term.t) * std::exp(-term.beta * dt * dt);
    }
}

TDeltaTerms EvaluateResidualAtTau(const TResidualPart& Part, const TTauFactors& Factors, double Delta)
{
    const TDeltaPowers powers(Delta);
    TDeltaExponentials exponentials(powers);
    TDeltaTerms s;
    const double* f = Factors.Factor;
    for (const TPolynomialTerm& term : Part.Polynomial)
        AddDeltaSide(s, *f++ * powers(Delta, term.d), term.d, term.d * (term.d - 1));
    for (const TExpMinusOneTerm& term : Part.ExpMinusOne) {
        const TExpMinusOneSide e = ExpMinusOneSide(powers, Delta, term);
        const double w = *f++;
        s.phi += w * e.f;
        s.d += w * e.df;
        s.dd += w * e.ddf;
    }
    for (const TExponentialTerm& term : Part.Exponential) {
        const TExponentialSide e = ExponentialSide(exponentials, Delta, term);
        AddDeltaSide(s, *f++ * powers(Delta, term.d) * e.E, e.k, e.kk);
    }
    for (const TGaussianTerm& term : Part.Gaussian) {
        const TGaussianSide g = GaussianSide(Delta, term);
        const double dd = Delta - term.epsilon;
        AddDeltaSide(s, *f++ * powers(Delta, term.d) * std::exp(-term.eta * dd * dd), g.k, g.kk);
    }
    for (const TNonAnalyticTerm& term : Part.NonAnalytic) {
        const THelmholzTerms a = NonAnalyticTerms(term, Delta, Factors.Tau, false);
        s.phi += a.phi;
        s.d += a.d;
        s.dd += a.dd;
    }
    return s;
}

}  // namespace kx
