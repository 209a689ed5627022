// Exact rational arithmetic for the figures of the documentation: a
// printed decimal as the rational it writes, and the test that a printed
// figure is an exact value rounded once to the digits it shows.
#pragma once

#include <gmpxx.h>

#include <string>

namespace kx::test {

// The rational a decimal text writes: "-6.61e-08", "35.3828", "0.0254".
inline mpq_class Decimal(const std::string& Text)
{
    const std::size_t e = Text.find_first_of("eE");
    const std::string mantissa = Text.substr(0, e);
    const long exponent = e == std::string::npos ? 0 : std::stol(Text.substr(e + 1));
    const std::size_t point = mantissa.find('.');
    std::string digits = mantissa;
    long scale = exponent;
    if (point != std::string::npos) {
        digits.erase(point, 1);
        scale -= static_cast<long>(mantissa.size() - point - 1);
    }
    if (!digits.empty() && digits[0] == '+') digits.erase(0, 1);
    mpq_class value(mpz_class(digits, 10));
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, static_cast<unsigned long>(scale < 0 ? -scale : scale));
    if (scale < 0) value /= power;
    else value *= power;
    value.canonicalize();
    return value;
}

// Half a unit in the last digit that Text shows.
inline mpq_class HalfLastDigit(const std::string& Text)
{
    const std::size_t e = Text.find_first_of("eE");
    const std::string mantissa = Text.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::size_t decimals = point == std::string::npos ? 0 : mantissa.size() - point - 1;
    std::string unit = "5e" + std::to_string((e == std::string::npos ? 0 : std::stol(Text.substr(e + 1))) -
                                             static_cast<long>(decimals) - 1);
    return Decimal(unit);
}

// An exact value, or the interval that holds one that no rational writes
// (an expression of pi).
struct ExactValue {
    mpq_class Low;
    mpq_class High;

    // A value is the interval of that value alone; implicit, so that a
    // rational expression stands where an exact value is asked for.
    template <class T, class U>
    ExactValue(const __gmp_expr<T, U>& Value) : Low(Value), High(Value)  // NOLINT(google-explicit-constructor)
    {
    }
    ExactValue(const mpq_class& Lo, const mpq_class& Hi) : Low(Lo), High(Hi) {}
};

// True when every value of Value rounds to Printed: Printed is the value
// rounded once to the digits it shows.
inline bool RoundsTo(const ExactValue& Value, const std::string& Printed)
{
    const mpq_class p = Decimal(Printed);
    const mpq_class h = HalfLastDigit(Printed);
    return abs(Value.Low - p) <= h && abs(Value.High - p) <= h;
}

// pi to 40 decimals, below and above.
inline ExactValue Pi()
{
    return {Decimal("3.1415926535897932384626433832795028841971"),
            Decimal("3.1415926535897932384626433832795028841972")};
}

}  // namespace kx::test
