// The reduced Helmholtz energy of a fluid and its derivatives, as every
// term kind returns them.
#pragma once

#include "PowerSet.h"

namespace kx {

// phi(delta, tau) and its derivatives, each scaled by its variables:
// d = delta dphi/ddelta, dd = delta^2 d2phi/ddelta2, t = tau dphi/dtau,
// tt = tau^2 d2phi/dtau2, dt = delta tau d2phi/ddelta dtau.  In this form
// every relation of the model reads without a division, and a zero density
// gives zero residual contributions instead of 0/0.
struct THelmholzTerms {
    double phi = 0, d = 0, dd = 0, t = 0, tt = 0, dt = 0;
};

// The part of THelmholzTerms that an iteration at fixed temperature needs.
struct TDeltaTerms {
    double phi = 0, d = 0, dd = 0;
};

// Temperature factors of a residual part, computed once per temperature so
// that a density iteration only evaluates the density factors.  Tau is
// always set; Factor[i] holds the temperature factor of the i-th term with
// one (see ResidualTauFactors), and Powers the powers of Tau they are made
// of, as the residual part's TPowerSet places them.
struct TTauFactors {
    static constexpr int Capacity = 64;
    double Tau = 0;
    double Factor[Capacity];
    double Powers[TPowerSet::Size];
};

}  // namespace kx
