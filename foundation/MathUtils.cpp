#include "MathUtils.h"

namespace kx {

void RaiseArithmeticFault(const char* what) { throw ArithmeticFault(what); }

double IntPower(double x, std::int64_t n)
{
    const bool reciprocal = n < 0;
    // Magnitude as unsigned, so that INT64_MIN does not overflow.
    std::uint64_t m = reciprocal ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    double r = 1.0;
    if (m <= 64) {
        for (; m > 0; --m) r *= x;
    } else {
        // Only reached by exponents far beyond any correlation's; squaring
        // keeps the cost bounded and the result overflows or underflows alike.
        double b = x;
        while (m > 0) {
            if (m & 1u) r *= b;
            b *= b;
            m >>= 1u;
        }
    }
    return reciprocal ? Divide(1.0, Checked(r)) : Checked(r);
}

double Power(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) RaiseArithmeticFault("power of a non-finite number");
    if (y == std::trunc(y) && std::fabs(y) < 9.2e18) return IntPower(x, static_cast<std::int64_t>(y));
    if (x == 0.0) return 0.0;
    if (x < 0.0) RaiseArithmeticFault("fractional power of a negative number");
    return Exp(y * std::log(x));
}

}  // namespace kx
