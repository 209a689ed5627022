// The residual part of the reduced Helmholtz energy, phi_r(delta, tau), as
// tables of term kinds.  Each kind adds its value and its scaled derivatives
// (THelmholzTerms) in one pass; the sums run kind by kind in the order of
// TResidualPart and, within a kind, in table order.
#pragma once

#include "HelmholzTerms.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace kx {

// n delta^d tau^t.
struct TPolynomialTerm {
    double n;
    double d;
    double t;
};

// n tau^t (exp(-delta^l) - 1), l >= 1: vanishes at zero density, so that a
// residual part can carry the density factor exp(-delta^l) on its own.
struct TExpMinusOneTerm {
    double n;
    double t;
    std::int32_t l;
};

// n delta^d tau^t exp(-delta^l), l >= 1.
struct TExponentialTerm {
    double n;
    double d;
    double t;
    std::int32_t l;
};

// n delta^d tau^t exp(-eta (delta - epsilon)^2 - beta (tau - gamma)^2): a
// Gaussian bell-shaped term.  A form written with exp(phi (delta - D)^2)
// and phi < 0 is eta = -phi, epsilon = D (the same for beta).
struct TGaussianTerm {
    double n;
    double d;
    double t;
    double eta;
    double epsilon;
    double beta;
    double gamma;
};

// n Delta^b delta psi, a non-analytic term of the critical region (Span and
// Wagner 1996), with
//   Delta = theta^2 + B ((delta - 1)^2)^a,
//   theta = (1 - tau) + A ((delta - 1)^2)^(1/(2 beta)),
//   psi   = exp(-C (delta - 1)^2 - D (tau - 1)^2).
// Its second derivatives are finite for beta < 1/2 and a > 1 (every
// published term), also on delta = 1 where the textbook forms divide by
// delta - 1.  At the critical point itself (delta = tau = 1) the second
// tau derivative grows without bound.
struct TNonAnalyticTerm {
    double n;
    double a;
    double b;
    double beta;
    double A;
    double B;
    double C;
    double D;
};

// The building blocks of a non-analytic term and its derivatives by delta
// (suffix d) and tau (suffix t), unscaled.  Db = Delta^b.
struct TNonAnalyticBlocks {
    double Theta, Delta, Deltad, Deltadd;
    double Db, Dbd, Dbdd, Dbt, Dbtt, Dbdt;
    double Psi, Psid, Psidd, Psit, Psitt, Psidt;
};

// The blocks at (Delta, Tau).  WithTau false skips the tau derivatives, the
// only ones that do not exist at the critical point: there they raise
// ArithmeticFault.
TNonAnalyticBlocks NonAnalyticBlocks(const TNonAnalyticTerm& Term, double Delta, double Tau, bool WithTau = true);

// The distance function Delta with its derivatives by delta, and the
// factors q^(1/(2 beta) - 1), q^(a - 1) of q = (delta - 1)^2 that they are
// built from: the part of the blocks that terms with equal a, beta, A and B
// share.
struct TNonAnalyticDistance {
    double Theta, Delta, Deltad, Deltadd, Q1, P1;
    double LnDelta;  // ln Delta where Delta > 0, for Delta^b of each term
};
TNonAnalyticDistance NonAnalyticDistance(const TNonAnalyticTerm& Term, double Delta, double Tau);

// phi, d and dd of a term n Delta^b delta psi from Delta^b and psi with
// their derivatives by delta (Db, Dbd, Dbdd; Psi, Psid, Psidd).
TDeltaTerms NonAnalyticDeltaSide(double n, double Delta, double Db, double Dbd, double Dbdd, double Psi, double Psid,
                                 double Psidd);

// The term's phi, d and dd at the temperature of Tau from its shared
// distance function and psi (exp(-C (delta - 1)^2 - D (tau - 1)^2)).
TDeltaTerms NonAnalyticDeltaTerms(const TNonAnalyticTerm& Term, const TNonAnalyticDistance& Distance, double Psi,
                                  double Delta);
// The same with the term's tt = tau^2 d2phi/dtau2 at Tau in TauTau; NaN at
// the critical point (Delta = 0), where tt has no finite value.
TDeltaTerms NonAnalyticDeltaTerms(const TNonAnalyticTerm& Term, const TNonAnalyticDistance& Distance, double Psi,
                                  double Delta, double Tau, double& TauTau);

// The non-analytic term's value and scaled derivatives; WithTau as above
// (false leaves the tau derivatives 0).
THelmholzTerms NonAnalyticTerms(const TNonAnalyticTerm& Term, double Delta, double Tau, bool WithTau);

// A fluid's residual part: the sum of its tables, in this order.
struct TResidualPart {
    std::span<const TPolynomialTerm> Polynomial = {};
    std::span<const TExpMinusOneTerm> ExpMinusOne = {};
    std::span<const TExponentialTerm> Exponential = {};
    std::span<const TGaussianTerm> Gaussian = {};
    std::span<const TNonAnalyticTerm> NonAnalytic = {};
};

// phi_r and its scaled derivatives.  These functions prepare the part's
// evaluation (TResidualPlan) on every call; a fluid keeps one prepared plan.
THelmholzTerms EvaluateResidual(const TResidualPart& Part, double Delta, double Tau);

// The number of temperature factors that ResidualTauFactors stores (every
// term but the non-analytic ones).
std::size_t TauFactorCount(const TResidualPart& Part);

// The temperature factors at Tau, so that a density iteration at fixed
// temperature evaluates only the density factors.
void ResidualTauFactors(const TResidualPart& Part, double Tau, TTauFactors& Factors);

// phi_r, d and dd at the temperature of Factors; the second form with tt in
// TauTau (NaN at the critical point of a non-analytic term).
TDeltaTerms EvaluateResidualAtTau(const TResidualPart& Part, const TTauFactors& Factors, double Delta);
TDeltaTerms EvaluateResidualAtTau(const TResidualPart& Part, const TTauFactors& Factors, double Delta, double& TauTau);

}  // namespace kx
