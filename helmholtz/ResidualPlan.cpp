#include "ResidualPlan.h"

#include <cmath>
#include <stdexcept>

namespace kx {

namespace {

constexpr int MaxDensityExponentials = 32;

// A term v whose density factor gives delta f'/f = k and
// delta^2 f''/f = kk, with tau^t its only temperature factor
// (tt1 = t (t - 1)).
void AddTerm(THelmholzTerms& s, double v, double k, double kk, double t, double tt1)
{
    const double vt = v * t;
    s.phi += v;
    s.d += v * k;
    s.dd += v * kk;
    s.t += vt;
    s.tt += v * tt1;
    s.dt += vt * k;
}

void AddDeltaSide(TDeltaTerms& s, double v, double k, double kk)
{
    s.phi += v;
    s.d += v * k;
    s.dd += v * kk;
}

// The Gaussian's temperature factor f = tau^t exp(-beta (tau - gamma)^2):
// tau f'/f = m = t - 2 beta tau (tau - gamma) and
// tau^2 f''/f = mm = m^2 - t - 2 beta tau^2.
struct TGaussianTauSide {
    double m, mm;
};

TGaussianTauSide GaussianTauSide(double t, double beta, double gamma, double Tau)
{
    const double m = t - 2 * beta * Tau * (Tau - gamma);
    return {m, m * m - t - 2 * beta * Tau * Tau};
}

void Add(THelmholzTerms& s, const THelmholzTerms& a)
{
    s.phi += a.phi;
    s.d += a.d;
    s.dd += a.dd;
    s.t += a.t;
    s.tt += a.tt;
    s.dt += a.dt;
}

}  // namespace

// exp(-delta^l), l delta^l and, where needed, expm1(-delta^l), per distinct l.
struct TResidualPlan::TExponentials {
    double E[MaxDensityExponentials], lDl[MaxDensityExponentials], Em1[MaxDensityExponentials];
};

TResidualPlan::TResidualPlan(const TResidualPart& Part) : nonAnalytic_(Part.NonAnalytic)
{
    for (const TPolynomialTerm& term : Part.Polynomial)
        polynomial_.push_back({term.n, term.d, term.d * (term.d - 1), term.t, term.t * (term.t - 1),
                               delta_.Add(term.d), tau_.Add(term.t)});
    for (const TExpMinusOneTerm& term : Part.ExpMinusOne)
        expMinusOne_.push_back({term.n, term.l - 1.0, term.t, term.t * (term.t - 1), AddDensityExponential(term.l, true),
                                tau_.Add(term.t)});
    for (const TExponentialTerm& term : Part.Exponential)
        exponential_.push_back({term.n, term.d, static_cast<double>(term.l), term.t, term.t * (term.t - 1),
                                delta_.Add(term.d), AddDensityExponential(term.l, false), tau_.Add(term.t)});
    for (const TGaussianTerm& term : Part.Gaussian)
        gaussian_.push_back({term.n, term.d, term.t, term.eta, term.epsilon, term.beta,
                             term.gamma, delta_.Add(term.d), tau_.Add(term.t)});
    factorCount_ = polynomial_.size() + expMinusOne_.size() + exponential_.size() + gaussian_.size();
    const TNonAnalyticTerm* before = nullptr;
    for (const TNonAnalyticTerm& term : Part.NonAnalytic) {
        const bool distance = before != nullptr && before->a == term.a && before->beta == term.beta
                            && before->A == term.A && before->B == term.B;
        const bool psi = before != nullptr && before->C == term.C && before->D == term.D;
        nonAnalyticShared_.push_back({&term, distance, psi});
        before = &term;
    }
}

int TResidualPlan::AddDensityExponential(std::int32_t l, bool MinusOne)
{
    const int pi = delta_.Add(l);
    for (std::size_t i = 0; i < exponentials_.size(); ++i) {
        if (exponentials_[i].pi == pi) {
            exponentials_[i].MinusOne = exponentials_[i].MinusOne || MinusOne;
            return static_cast<int>(i);
        }
    }
    if (exponentials_.size() == MaxDensityExponentials)
        throw std::logic_error("more distinct density exponents l than a residual plan holds");
    exponentials_.push_back({static_cast<double>(l), pi, MinusOne});
    return static_cast<int>(exponentials_.size() - 1);
}

void TResidualPlan::Exponentials(const double* DeltaPowers, TExponentials& e) const
{
    for (std::size_t i = 0; i < exponentials_.size(); ++i) {
        const TDensityExponential& x = exponentials_[i];
        const double Dl = DeltaPowers[x.pi];
        e.E[i] = std::exp(-Dl);
        e.lDl[i] = x.l * Dl;
        if (x.MinusOne) e.Em1[i] = std::expm1(-Dl);
    }
}

// Polynomial: delta f'/f = d, delta^2 f''/f = d (d - 1); tau^t gives t and
// t (t - 1) on the temperature side of every kind but the Gaussian, whose
// temperature factor adds -2 beta tau (tau - gamma).
// Exponential, with k = d - l delta^l: delta f'/f = k and
// delta^2 f''/f = k (k - 1) - l^2 delta^l.
// Exp-minus-one, f = exp(-delta^l) - 1 (vanishing at zero density, so not
// normalized): delta f' = -l delta^l e, delta^2 f'' = -l delta^l e ((l - 1) - l delta^l).
// Gaussian, with k = d - 2 eta delta (delta - epsilon): delta f'/f = k and
// delta^2 f''/f = k^2 - d - 2 eta delta^2.
THelmholzTerms TResidualPlan::Evaluate(double Delta, double Tau) const
{
    double T[TPowerSet::Size];
    tau_.Evaluate(Tau, T);
    return Evaluate(Delta, Tau, T);
}

THelmholzTerms TResidualPlan::Evaluate(double Delta, const TTauFactors& Factors) const
{
    return Evaluate(Delta, Factors.Tau, Factors.Powers);
}

THelmholzTerms TResidualPlan::Evaluate(double Delta, double Tau, const double* T) const
{
    double D[TPowerSet::Size];
    delta_.Evaluate(Delta, D);
    TExponentials e;
    Exponentials(D, e);
    THelmholzTerms s;
    for (const TPolynomial& term : polynomial_)
        AddTerm(s, term.n * D[term.di] * T[term.ti], term.d, term.dd1, term.t, term.tt1);
    for (const TExpMinusOne& term : expMinusOne_) {
        const double w = term.n * T[term.ti], f = e.Em1[term.li], lDle = e.lDl[term.li] * e.E[term.li];
        const double df = -lDle, ddf = -lDle * (term.lm1 - e.lDl[term.li]);
        s.phi += w * f;
        s.d += w * df;
        s.dd += w * ddf;
        s.t += w * f * term.t;
        s.tt += w * f * term.tt1;
        s.dt += w * df * term.t;
    }
    for (const TExponential& term : exponential_) {
        const double lDl = e.lDl[term.li], k = term.d - lDl;
        AddTerm(s, term.n * D[term.di] * T[term.ti] * e.E[term.li], k, k * (k - 1) - term.l * lDl, term.t,
                term.tt1);
    }
    for (const TGaussian& term : gaussian_) {
        const double dd = Delta - term.epsilon, dt = Tau - term.gamma;
        const double k = term.d - 2 * term.eta * Delta * dd, kk = k * k - term.d - 2 * term.eta * Delta * Delta;
        const TGaussianTauSide g = GaussianTauSide(term.t, term.beta, term.gamma, Tau);
        const double v = term.n * D[term.di] * T[term.ti] * std::exp(-term.eta * dd * dd - term.beta * dt * dt);
        s.phi += v;
        s.d += v * k;
        s.dd += v * kk;
        s.t += v * g.m;
        s.tt += v * g.mm;
        s.dt += v * g.m * k;
    }
    for (const TNonAnalyticTerm& term : nonAnalytic_) Add(s, NonAnalyticTerms(term, Delta, Tau, true));
    return s;
}

void TResidualPlan::TauFactors(double Tau, TTauFactors& Factors) const
{
    if (factorCount_ > TTauFactors::Capacity) throw std::logic_error("more terms than TTauFactors holds");
    double* T = Factors.Powers;
    tau_.Evaluate(Tau, T);
    Factors.Tau = Tau;
    double* f = Factors.Factor;
    for (const TPolynomial& term : polynomial_) *f++ = term.n * T[term.ti];
    for (const TExpMinusOne& term : expMinusOne_) *f++ = term.n * T[term.ti];
    for (const TExponential& term : exponential_) *f++ = term.n * T[term.ti];
    for (const TGaussian& term : gaussian_) {
        const double dt = Tau - term.gamma;
        *f++ = term.n * T[term.ti] * std::exp(-term.beta * dt * dt);
    }
}

// Each term's tt is its value times a factor of tau alone: t (t - 1), and
// for the Gaussian mm (GaussianTauSide).
template <bool WithTauTau>
[[gnu::always_inline]] inline TDeltaTerms TResidualPlan::AtTau(const TTauFactors& Factors, double Delta,
                                                             double& TauTau) const
{
    double D[TPowerSet::Size];
    delta_.Evaluate(Delta, D);
    TExponentials e;
    Exponentials(D, e);
    TDeltaTerms s;
    double tt = 0;
    const double* f = Factors.Factor;
    for (const TPolynomial& term : polynomial_) {
        const double v = *f++ * D[term.di];
        AddDeltaSide(s, v, term.d, term.dd1);
        if constexpr (WithTauTau) tt += v * term.tt1;
    }
    for (const TExpMinusOne& term : expMinusOne_) {
        const double w = *f++, lDle = e.lDl[term.li] * e.E[term.li];
        s.phi += w * e.Em1[term.li];
        s.d -= w * lDle;
        s.dd -= w * lDle * (term.lm1 - e.lDl[term.li]);
        if constexpr (WithTauTau) tt += w * e.Em1[term.li] * term.tt1;
    }
    for (const TExponential& term : exponential_) {
        const double lDl = e.lDl[term.li], k = term.d - lDl;
        const double v = *f++ * D[term.di] * e.E[term.li];
        AddDeltaSide(s, v, k, k * (k - 1) - term.l * lDl);
        if constexpr (WithTauTau) tt += v * term.tt1;
    }
    for (const TGaussian& term : gaussian_) {
        const double dd = Delta - term.epsilon;
        const double k = term.d - 2 * term.eta * Delta * dd, kk = k * k - term.d - 2 * term.eta * Delta * Delta;
        const double v = *f++ * D[term.di] * std::exp(-term.eta * dd * dd);
        AddDeltaSide(s, v, k, kk);
        if constexpr (WithTauTau) tt += v * GaussianTauSide(term.t, term.beta, term.gamma, Factors.Tau).mm;
    }
    // Terms that differ only in n and b (as most published ones do) share
    // their distance function and psi.
    TNonAnalyticDistance distance{};
    double psi = 0;
    const double q = (Delta - 1) * (Delta - 1), st = Factors.Tau - 1;
    for (const TNonAnalytic& x : nonAnalyticShared_) {
        const TNonAnalyticTerm& term = *x.term;
        if (!x.SameDistance) distance = NonAnalyticDistance(term, Delta, Factors.Tau);
        if (!x.SamePsi) psi = std::exp(-term.C * q - term.D * st * st);
        double termTT = 0;
        const TDeltaTerms a = WithTauTau ? NonAnalyticDeltaTerms(term, distance, psi, Delta, Factors.Tau, termTT)
                                         : NonAnalyticDeltaTerms(term, distance, psi, Delta);
        s.phi += a.phi;
        s.d += a.d;
        s.dd += a.dd;
        if constexpr (WithTauTau) tt += termTT;
    }
    TauTau = tt;
    return s;
}

TDeltaTerms TResidualPlan::EvaluateAtTau(const TTauFactors& Factors, double Delta) const
{
    double unused = 0;
    return AtTau<false>(Factors, Delta, unused);
}

TDeltaTerms TResidualPlan::EvaluateAtTau(const TTauFactors& Factors, double Delta, double& TauTau) const
{
    return AtTau<true>(Factors, Delta, TauTau);
}

}  // namespace kx
