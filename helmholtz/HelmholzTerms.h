// The reduced Helmholtz energy of a fluid and its derivatives, and the sum
// over polynomial and exponential terms that most fluids build their
// residual part from.
#pragma once

#include <cstdint>
#include <span>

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
// always set; Factor[i] holds what a fluid stores per term.
struct TTauFactors {
    static constexpr int Capacity = 64;
    double Tau = 0;
    double Factor[Capacity];
};

// n delta^d tau^t for l = 0 (polynomial term), times exp(-delta^l) for
// l >= 1 (exponential term).
struct TPolyExpTerm {
    double n;
    double d;
    double t;
    std::int32_t l;
};

// Sum over the terms in table order, value and all derivatives in one pass.
THelmholzTerms SumPolyExpTerms(std::span<const TPolyExpTerm> Terms, double Delta, double Tau);

// Factor[i] := n_i tau^t_i.
void PolyExpTauFactors(std::span<const TPolyExpTerm> Terms, double Tau, TTauFactors& Factors);

// The sum at the temperature of Factors: phi, d and dd only.
TDeltaTerms SumPolyExpTermsAtTau(std::span<const TPolyExpTerm> Terms, const TTauFactors& Factors,
                                 double Delta);

}  // namespace kx
