#include "ResidualTermKinds.h"

#include "ResidualPlan.h"

#include "MathUtils.h"

#include <cmath>
#include <limits>

namespace kx {

namespace {

// Power(x, y) (x >= 0) with ln x at hand, so that several powers of one base
// take one logarithm: the same value as Power.
double PowerWithLog(double x, double LnX, double y)
{
    if (y == std::trunc(y) || x == 0.0) return Power(x, y);
    return Exp(y * LnX);
}

double LnOrZero(double x) { return x > 0 ? std::log(x) : 0; }

// A factor's first and second derivatives by tau.
struct TTauDerivatives {
    double t, tt;
};

// Delta^b by tau, from Db1 = Delta^(b-1) and Db2 = Delta^(b-2):
// dDelta/dtau = -2 theta and d2Delta/dtau2 = 2.
TTauDerivatives DeltaPowerByTau(double b, double Theta, double Db1, double Db2)
{
    return {-2 * Theta * b * Db1, 2 * b * Db1 + 4 * Theta * Theta * b * (b - 1) * Db2};
}

// psi = exp(-C (delta - 1)^2 - D (tau - 1)^2) by tau, with s = tau - 1.
TTauDerivatives PsiByTau(const TNonAnalyticTerm& Term, double s, double Psi)
{
    return {-2 * Term.D * s * Psi, 2 * Term.D * (2 * Term.D * s * s - 1) * Psi};
}

// Delta^b with Db1 = Delta^(b-1), Db2 = Delta^(b-2) and its derivatives by
// delta, from the distance function (Delta > 0).
struct TDistancePower {
    double Db, Db1, Db2, Dbd, Dbdd;
};

TDistancePower DistancePower(double b, const TNonAnalyticDistance& g)
{
    TDistancePower p{};
    p.Db = PowerWithLog(g.Delta, g.LnDelta, b);
    p.Db1 = p.Db / g.Delta;
    p.Db2 = p.Db1 / g.Delta;
    p.Dbd = b * p.Db1 * g.Deltad;
    p.Dbdd = b * (p.Db1 * g.Deltadd + (b - 1) * p.Db2 * g.Deltad * g.Deltad);
    return p;
}

// tt of n Delta^b delta psi from Delta^b and psi with their derivatives by tau.
double NonAnalyticTauTau(double n, double Delta, double Tau, double Db, const TTauDerivatives& DbTau, double Psi,
                         const TTauDerivatives& PsiTau)
{
    return Tau * Tau * n * Delta * (PsiTau.tt * Db + 2 * PsiTau.t * DbTau.t + Psi * DbTau.tt);
}

// NonAnalyticDeltaTerms, with tt where TauTau is given.  Delta = 0 only on
// delta = 1 at the critical temperature, where Delta^b and its derivatives
// by delta vanish.
TDeltaTerms DeltaTermsAtTau(const TNonAnalyticTerm& Term, const TNonAnalyticDistance& Distance, double Psi,
                            double Delta, double Tau, double* TauTau)
{
    const double r = Delta - 1, q = r * r;
    TDistancePower p{};
    if (Distance.Delta > 0) {
        p = DistancePower(Term.b, Distance);
        if (TauTau != nullptr)
            *TauTau = NonAnalyticTauTau(Term.n, Delta, Tau, p.Db, DeltaPowerByTau(Term.b, Distance.Theta, p.Db1, p.Db2),
                                        Psi, PsiByTau(Term, Tau - 1, Psi));
    } else if (TauTau != nullptr) {
        *TauTau = std::numeric_limits<double>::quiet_NaN();
    }
    return NonAnalyticDeltaSide(Term.n, Delta, p.Db, p.Dbd, p.Dbdd, Psi, -2 * Term.C * r * Psi,
                                2 * Term.C * (2 * Term.C * q - 1) * Psi);
}

}  // namespace

// The non-analytic term's value and scaled derivatives from its blocks.
THelmholzTerms NonAnalyticTerms(const TNonAnalyticTerm& term, double Delta, double Tau, bool WithTau)
{
    const TNonAnalyticBlocks b = NonAnalyticBlocks(term, Delta, Tau, WithTau);
    const double n = term.n, psiPlus = b.Psi + Delta * b.Psid;
    const TDeltaTerms side = NonAnalyticDeltaSide(n, Delta, b.Db, b.Dbd, b.Dbdd, b.Psi, b.Psid, b.Psidd);
    THelmholzTerms s{.phi = side.phi, .d = side.d, .dd = side.dd};
    if (WithTau) {
        s.t = Tau * n * Delta * (b.Psit * b.Db + b.Psi * b.Dbt);
        s.tt = NonAnalyticTauTau(n, Delta, Tau, b.Db, {b.Dbt, b.Dbtt}, b.Psi, {b.Psit, b.Psitt});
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
TNonAnalyticDistance NonAnalyticDistance(const TNonAnalyticTerm& Term, double Delta, double Tau)
{
    const double r = Delta - 1, q = r * r, h = 0.5 / Term.beta;
    TNonAnalyticDistance o{};
    const double lnq = LnOrZero(q);
    o.Q1 = PowerWithLog(q, lnq, h - 1);
    o.P1 = PowerWithLog(q, lnq, Term.a - 1);
    o.Theta = (1 - Tau) + Term.A * q * o.Q1;
    o.Delta = o.Theta * o.Theta + Term.B * q * o.P1;
    const double ATheta2b = Term.A * o.Theta * 2 / Term.beta;
    o.Deltad = r * (ATheta2b * o.Q1 + 2 * Term.B * Term.a * o.P1);
    o.Deltadd = ATheta2b * (2 * h - 1) * o.Q1 + 2 * Term.B * Term.a * (2 * Term.a - 1) * o.P1
              + 2 * (Term.A / Term.beta) * (Term.A / Term.beta) * q * o.Q1 * o.Q1;
    o.LnDelta = LnOrZero(o.Delta);
    return o;
}

TDeltaTerms NonAnalyticDeltaSide(double n, double Delta, double Db, double Dbd, double Dbdd, double Psi, double Psid,
                                 double Psidd)
{
    const double psiPlus = Psi + Delta * Psid;
    return {.phi = n * Db * Delta * Psi,
            .d = Delta * n * (Db * psiPlus + Delta * Psi * Dbd),
            .dd = Delta * Delta * n * (Db * (2 * Psid + Delta * Psidd) + 2 * Dbd * psiPlus + Delta * Psi * Dbdd)};
}

TDeltaTerms NonAnalyticDeltaTerms(const TNonAnalyticTerm& Term, const TNonAnalyticDistance& Distance, double Psi,
                                  double Delta)
{
    return DeltaTermsAtTau(Term, Distance, Psi, Delta, 0, nullptr);
}

TDeltaTerms NonAnalyticDeltaTerms(const TNonAnalyticTerm& Term, const TNonAnalyticDistance& Distance, double Psi,
                                  double Delta, double Tau, double& TauTau)
{
    return DeltaTermsAtTau(Term, Distance, Psi, Delta, Tau, &TauTau);
}

TNonAnalyticBlocks NonAnalyticBlocks(const TNonAnalyticTerm& Term, double Delta, double Tau, bool WithTau)
{
    const double r = Delta - 1, q = r * r, s = Tau - 1;
    const TNonAnalyticDistance g = NonAnalyticDistance(Term, Delta, Tau);
    const double Q1 = g.Q1;
    TNonAnalyticBlocks o{};
    o.Theta = g.Theta;
    o.Delta = g.Delta;
    o.Deltad = g.Deltad;
    o.Deltadd = g.Deltadd;

    // Delta^b and its derivatives.  Delta = 0 only at the critical point,
    // where the first derivatives and the second by delta tend to 0 and the
    // second by tau has no finite value.
    const double b = Term.b;
    if (o.Delta > 0) {
        const TDistancePower p = DistancePower(b, g);
        o.Db = p.Db;
        o.Dbd = p.Dbd;
        o.Dbdd = p.Dbdd;
        const TTauDerivatives Dbtau = DeltaPowerByTau(b, o.Theta, p.Db1, p.Db2);
        o.Dbt = Dbtau.t;
        o.Dbtt = Dbtau.tt;
        o.Dbdt = -Term.A * b * 2 / Term.beta * p.Db1 * r * Q1 - 2 * o.Theta * b * (b - 1) * p.Db2 * o.Deltad;
    } else if (WithTau) {
        RaiseArithmeticFault("non-analytic term at the critical point");
    }

    o.Psi = std::exp(-Term.C * q - Term.D * s * s);
    o.Psid = -2 * Term.C * r * o.Psi;
    o.Psidd = 2 * Term.C * (2 * Term.C * q - 1) * o.Psi;
    const TTauDerivatives psiTau = PsiByTau(Term, s, o.Psi);
    o.Psit = psiTau.t;
    o.Psitt = psiTau.tt;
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

TDeltaTerms EvaluateResidualAtTau(const TResidualPart& Part, const TTauFactors& Factors, double Delta, double& TauTau)
{
    return TResidualPlan(Part).EvaluateAtTau(Factors, Delta, TauTau);
}

}  // namespace kx
