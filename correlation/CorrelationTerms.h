// The sums of powers that every correlation of the model is built from,
// with the powers as the correlations take them.
#pragma once

#include "MathUtils.h"
#include "PureFluidObject.h"

#include <cmath>
#include <cstdint>
#include <span>

namespace kx::rfrgrnt {

// x^y: an integral y by repeated multiplication, otherwise 0^y = 0 and
// exp(y·ln x) with ln x given (a negative x is then an arithmetic fault).
inline double TermPower(double x, double lnx, double y)
{
    if (y == std::trunc(y)) return IntPower(x, static_cast<std::int64_t>(y));
    if (x == 0.0) return 0.0;
    if (x < 0.0) RaiseArithmeticFault("fractional power of a negative number");
    return Exp(y * lnx);
}

inline double LnOrZero(double x) { return x > 0.0 ? std::log(x) : 0.0; }

// Σ a·x^t over the terms.
inline double SumOfPowers(std::span<const TTerm> Terms, double x)
{
    const double lnx = LnOrZero(x);
    double sum = 0.0;
    for (const auto& term : Terms) sum += term.Coefficient * TermPower(x, lnx, term.Exponent);
    return Checked(sum);
}

}  // namespace kx::rfrgrnt
