#include "IdealTermKinds.h"

#include "MathUtils.h"

#include <cmath>

namespace kx {

// With x = theta tau, every Planck-Einstein form f(x) = n ln(c + d e^x)
// gives tau df/dtau = n x d e^x / (c + d e^x) and
// tau^2 d2f/dtau2 = n x^2 c d e^x / (c + d e^x)^2.
THelmholzTerms EvaluateIdeal(const TIdealPart& Part, double Delta, double Tau)
{
    const double lnTau = Ln(Tau);
    THelmholzTerms o;
    o.phi = Ln(Delta) + Part.Lead.a1 + Part.Lead.a2 * Tau + Part.LogTau.c * lnTau;
    o.d = 1;
    o.dd = -1;
    o.t = Part.Lead.a2 * Tau + Part.LogTau.c;
    o.tt = -Part.LogTau.c;
    for (const TTauPowerTerm& term : Part.TauPowers) {
        const double v = term.n * std::exp(term.t * lnTau);
        o.phi += v;
        o.t += v * term.t;
        o.tt += v * term.t * (term.t - 1);
    }
    for (const TPlanckEinsteinTerm& term : Part.PlanckEinstein) {
        // 1 - e^-x as -expm1(-x): exact also where theta tau is small.
        const double x = term.theta * Tau, oneMinusE = -std::expm1(-x);
        const double q = std::exp(-x) / oneMinusE;  // e^-x / (1 - e^-x)
        o.phi += term.n * Ln(oneMinusE);
        o.t += term.n * x * q;
        o.tt -= term.n * x * x * q * (1 + q);
    }
    for (const TGeneralizedPlanckEinsteinTerm& term : Part.GeneralizedPlanckEinstein) {
        const double x = term.theta * Tau, de = term.d * std::exp(x), sum = term.c + de;
        const double q = Divide(de, sum);
        o.phi += term.n * Ln(sum);
        o.t += term.n * x * q;
        o.tt += term.n * x * x * q * term.c / sum;
    }
    return o;
}

}  // namespace kx
