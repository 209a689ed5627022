// The evaluation of a residual part, prepared once from its tables.
#pragma once

#include "PowerSet.h"
#include "ResidualTermKinds.h"

#include <cstddef>
#include <span>
#include <vector>

namespace kx {

// Every distinct power of delta and tau, and every distinct exp(-delta^l),
// is evaluated once per call and shared by the terms; the constants of
// each term's derivatives (d (d - 1), t (t - 1), ...) are precomputed.
// The sums run in the order of TResidualPart and of its tables, and the
// temperature factors (TTauFactors) are stored in that order.  Immutable
// after construction; the tables must outlive the plan.
class TResidualPlan {
public:
    explicit TResidualPlan(const TResidualPart& Part);

    THelmholzTerms Evaluate(double Delta, double Tau) const;
    // The same at the temperature of Factors, from its powers of tau: equal
    // to Evaluate(Delta, Factors.Tau) to the bit.
    THelmholzTerms Evaluate(double Delta, const TTauFactors& Factors) const;
    std::size_t TauFactorCount() const { return factorCount_; }
    void TauFactors(double Tau, TTauFactors& Factors) const;
    TDeltaTerms EvaluateAtTau(const TTauFactors& Factors, double Delta) const;
    // The same with tt = tau^2 d2phi/dtau2 (the residual part's share of
    // cv, -tt R) in TauTau, in the same pass.
    TDeltaTerms EvaluateAtTau(const TTauFactors& Factors, double Delta, double& TauTau) const;

private:
    // Indices: di and ti into the powers of delta and tau, li into the
    // density exponentials.
    struct TPolynomial {
        double n, d, dd1, t, tt1;
        int di, ti;
    };
    struct TExpMinusOne {
        double n, lm1, t, tt1;
        int li, ti;
    };
    struct TExponential {
        double n, d, l, t, tt1;
        int di, li, ti;
    };
    struct TGaussian {
        double n, d, t, eta, epsilon, beta, gamma;
        int di, ti;
    };
    // exp(-delta^l) for one l; MinusOne: expm1(-delta^l) is needed as well.
    struct TDensityExponential {
        double l;
        int pi;
        bool MinusOne;
    };
    struct TExponentials;

    THelmholzTerms Evaluate(double Delta, double Tau, const double* TauPowers) const;
    template <bool WithTauTau>
    TDeltaTerms AtTau(const TTauFactors& Factors, double Delta, double& TauTau) const;
    int AddDensityExponential(std::int32_t l, bool MinusOne);
    void Exponentials(const double* DeltaPowers, TExponentials& e) const;

    TPowerSet delta_{false}, tau_{true};
    std::vector<TDensityExponential> exponentials_;
    std::vector<TPolynomial> polynomial_;
    std::vector<TExpMinusOne> expMinusOne_;
    std::vector<TExponential> exponential_;
    std::vector<TGaussian> gaussian_;
    // A non-analytic term and whether it shares the distance function
    // (equal a, beta, A, B) or psi (equal C, D) with the term before it.
    struct TNonAnalytic {
        const TNonAnalyticTerm* term;
        bool SameDistance, SamePsi;
    };
    std::span<const TNonAnalyticTerm> nonAnalytic_;
    std::vector<TNonAnalytic> nonAnalyticShared_;
    std::size_t factorCount_ = 0;
};

}  // namespace kx
