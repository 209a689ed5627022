// The ideal-gas part of the reduced Helmholtz energy, phi_o(delta, tau), as
// tables of term kinds.  Each kind adds its value and its scaled derivatives
// (THelmholzTerms) in one pass; only the lead terms depend on delta.
#pragma once

#include "HelmholzTerms.h"

#include <span>

namespace kx {

// ln delta + a1 + a2 tau: the lead terms of every fluid.
struct TIdealLeadTerms {
    double a1 = 0;
    double a2 = 0;
};

// c ln tau.
struct TLogTauTerm {
    double c = 0;
};

// n tau^t.
struct TTauPowerTerm {
    double n;
    double t;
};

// n ln(1 - exp(-theta tau)): a Planck-Einstein term.
struct TPlanckEinsteinTerm {
    double n;
    double theta;
};

// n ln(c + d exp(theta tau)): the Planck-Einstein form with free constants,
// for terms such as n ln(exp(theta tau) - 1) (c = -1, d = 1) or
// n ln(1 + 2/3 exp(-theta tau)).
struct TGeneralizedPlanckEinsteinTerm {
    double n;
    double c;
    double d;
    double theta;
};

// A fluid's ideal-gas part: the sum of its tables, in this order.
struct TIdealPart {
    TIdealLeadTerms Lead = {};
    TLogTauTerm LogTau = {};
    std::span<const TTauPowerTerm> TauPowers = {};
    std::span<const TPlanckEinsteinTerm> PlanckEinstein = {};
    std::span<const TGeneralizedPlanckEinsteinTerm> GeneralizedPlanckEinstein = {};
};

// phi_o and its scaled derivatives.  A zero delta or tau (ln 0) or a
// logarithm of a non-positive argument raises ArithmeticFault.
THelmholzTerms EvaluateIdeal(const TIdealPart& Part, double Delta, double Tau);

}  // namespace kx
