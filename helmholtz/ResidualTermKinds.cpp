#include "ResidualTermKinds.h"

#include "ResidualPlan.h"

#include "MathUtils.h"

#include <cmath>

namespace kx {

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

// A plan is built per call here; a fluid keeps its own (THelmholzFluid).
THelmholzTerms EvaluateResidual(const TResidualPart& Part, double Delta, double Tau)
{
    return TResidualPlan(Part).Evaluate(Delta, Tau);
}

std::size_t TauFactorCount(const TResidualPart& Part)
{
    return Part.Polynomial.size() + Part.ExpMinusOne.size() + Part.Exponential.size() + Part.Gaussian.size();
}

void ResidualTauFactors(const TResidualPart& Part, double Tau, TTauFactors& Factors)
{
    TResidualPlan(Part).TauFactors(Tau, Factors);
}

TDeltaTerms EvaluateResidualAtTau(const TResidualPart& Part, const TTauFactors& Factors, double Delta)
{
    return TResidualPlan(Part).EvaluateAtTau(Factors, Delta);
}

}  // namespace kx
