// Analytic derivatives of a part of the reduced Helmholtz energy against
// central differences of its own value and first derivatives.
#pragma once

#include "HelmholzTerms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace kx::test {

// Analytic and numerical derivative agree to 1e-7 of the larger of the
// value and 1.
inline void ExpectDerivative(double analytic, double numeric, const char* what)
{
    EXPECT_NEAR(analytic, numeric, 1e-7 * std::max(1.0, std::fabs(numeric))) << what;
}

// f'(x) by the fourth-order central difference with step h: truncation
// error h^4 f^(5)/30, small even for the narrow Gaussian terms (widths
// near 0.05) at h = 1e-4 x.
template <class F>
double CentralDifference(F f, double x, double h)
{
    return (8 * (f(x + h) - f(x - h)) - (f(x + 2 * h) - f(x - 2 * h))) / (12 * h);
}

// Every derivative of one part, unscaled, against central differences of
// the part's value and first derivatives, with steps Step d and Step t.
template <class Part>
void CheckPart(Part part, double d, double t, double Step = 1e-4)
{
    const double hd = Step * d, ht = Step * t;
    auto phi = [&](double dd, double tt) { return part(dd, tt).phi; };
    auto phiD = [&](double dd, double tt) { return part(dd, tt).d / dd; };
    auto phiT = [&](double dd, double tt) { return part(dd, tt).t / tt; };
    auto byDelta = [&](auto f) { return CentralDifference([&](double x) { return f(x, t); }, d, hd); };
    auto byTau = [&](auto f) { return CentralDifference([&](double x) { return f(d, x); }, t, ht); };
    const kx::THelmholzTerms a = part(d, t);
    ExpectDerivative(a.d / d, byDelta(phi), "phi_delta");
    ExpectDerivative(a.t / t, byTau(phi), "phi_tau");
    ExpectDerivative(a.dd / (d * d), byDelta(phiD), "phi_delta_delta");
    ExpectDerivative(a.tt / (t * t), byTau(phiT), "phi_tau_tau");
    ExpectDerivative(a.dt / (d * t), byTau(phiD), "phi_delta_tau");
}

}  // namespace kx::test
