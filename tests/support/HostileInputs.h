// Inputs that an exported function must survive: every one of them gives
// either a finite value with code 0 or the result 0 with a code and message.
#pragma once

#include "KX_ShortString.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kx::test {

inline const std::vector<double>& HostileDoubles()
{
    static const std::vector<double> values = {
        std::numeric_limits<double>::quiet_NaN(),
        std::numeric_limits<double>::infinity(),
        -std::numeric_limits<double>::infinity(),
        0.0, -0.0, -1.0, -273.15, -1e300, 1e300, 1e-300,
        std::numeric_limits<double>::denorm_min(),
        std::numeric_limits<double>::max(),
        1.0, 25.0, 100.0, 1000.0};
    return values;
}

inline const std::vector<std::int32_t>& HostileMaxLens()
{
    static const std::vector<std::int32_t> values = {0, 1, 10, 255, 256, 266, 300, -1};
    return values;
}

inline std::string Text(const KX_ShortString& s) { return std::string(s.Text, s.Length); }

// A message buffer filled with garbage, so that a function that forgets to
// write the length byte shows it.
inline KX_ShortString DirtyBuffer()
{
    KX_ShortString s;
    s.Length = 200;
    for (auto& c : s.Text) c = '#';
    return s;
}

}  // namespace kx::test
