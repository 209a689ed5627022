// Pressures from ordinary down to the smallest subnormal double and 0, and
// what a gas function must give there: a value within a tolerance, or a
// refusal with its code and message.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kx::test {

inline const std::vector<double>& TinyPressures()
{
    static const std::vector<double> values = {
        1e-3, 1e-10, 1e-50, 1e-100, 1e-149, 1e-151, 1e-200, 1e-250, 1e-300, 1e-305, 1e-307, 1e-308,
        std::numeric_limits<double>::min(), 1e-309, 1e-310, 1e-315, 1e-320,
        std::numeric_limits<double>::denorm_min(), 0.0};
    return values;
}

struct TExpected {
    double Value = 0;
    double Tolerance = 0;  // absolute
    std::int32_t Code = 0;
    std::string Message;
};

inline TExpected Near(double Value, double RelativeTolerance)
{
    return {Value, RelativeTolerance * std::fabs(Value), 0, ""};
}

inline TExpected Refusal(std::int32_t Code, std::string Message) { return {0, 0, Code, std::move(Message)}; }

// The answer an ideal gas has for a quantity computed in long double: the
// value where a normal double holds it, else the refusal of a pressure too
// low.
inline TExpected Representable(long double Exact, double RelativeTolerance, const std::string& Refused)
{
    if (Exact > std::numeric_limits<double>::max() || Exact < std::numeric_limits<double>::min())
        return Refusal(4, Refused + " not representable: pressure too low.");
    return Near(static_cast<double>(Exact), RelativeTolerance);
}

}  // namespace kx::test
