// Small numerical helpers shared by every library, and the checked
// arithmetic that stands in for trapping floating-point faults.
//
// The property methods treat a division by zero, an overflow or an invalid
// operation (logarithm or square root of a negative number, logarithm of
// zero, a fractional power of a negative number) as a failure of the whole
// computation.  C++ arithmetic does not trap, so every operation that a
// computation relies on to stop goes through one of the helpers below; they
// throw kx::ArithmeticFault, which the exported function turns into code 1.
// Underflow and loss of precision are not faults.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>

namespace kx {

class ArithmeticFault : public std::runtime_error {
public:
    explicit ArithmeticFault(const char* what) : std::runtime_error(what) {}
};

// Cold: every caller takes this path only on a fault.
[[noreturn, gnu::cold]] void RaiseArithmeticFault(const char* what);

inline void ExchangeDoubles(double& a, double& b) noexcept
{
    const double t = a;
    a = b;
    b = t;
}

inline double Max2(double a, double b) noexcept { return b > a ? b : a; }
inline double Min2(double a, double b) noexcept { return b < a ? b : a; }
inline double Max3(double a, double b, double c) noexcept { return Max2(Max2(a, b), c); }

// A value that must be finite to go on: NaN or infinity is an invalid
// operation or an overflow that happened upstream.
inline double Checked(double x)
{
    if (!std::isfinite(x)) RaiseArithmeticFault("non-finite intermediate");
    return x;
}

inline double Divide(double a, double b)
{
    if (b == 0.0) RaiseArithmeticFault("division by zero");
    return Checked(a / b);
}

inline double Ln(double x)
{
    if (!(x > 0.0) || !std::isfinite(x)) RaiseArithmeticFault("logarithm of a non-positive number");
    return std::log(x);
}

// ln(a/b); where a/b would be subnormal, and so short of digits (a
// pressure over a reference near the smallest double), ln a - ln b.
inline double LnRatio(double a, double b)
{
    const double r = a / b;
    return r >= std::numeric_limits<double>::min() ? Ln(r) : Ln(a) - Ln(b);
}

inline double Log10(double x) { return Ln(x) / 2.302585092994045684; }

inline double Sqrt(double x)
{
    if (!(x >= 0.0) || !std::isfinite(x)) RaiseArithmeticFault("square root of a negative number");
    return std::sqrt(x);
}

inline double Exp(double x)
{
    const double e = std::exp(x);
    if (!std::isfinite(e)) RaiseArithmeticFault("exponential overflow");
    return e;
}

// a / b / c, or a / c / b where a / b alone overflows (a volume over a
// tiny pressure, then a unit factor): the quotient whenever a double holds
// it.  Not checked: an infinite result is the caller's to refuse.
inline double DivideInTurn(double a, double b, double c)
{
    const double q = a / b / c;
    return std::isfinite(q) ? q : a / c / b;
}

// x^n for an integral n by repeated multiplication (x^0 = 1, a negative n
// gives the reciprocal, a negative x is allowed).
double IntPower(double x, std::int64_t n);

// The power function of the property libraries: integral y by repeated
// multiplication; otherwise 0^y = 0 and x^y = exp(y ln x) for x > 0; a
// negative x with a fractional y is a fault.
double Power(double x, double y);

}  // namespace kx
