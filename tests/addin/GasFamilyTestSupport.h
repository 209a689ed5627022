// Helpers of the family tests: formulas written in UTF-8 become the
// Windows-1252 texts our sheet holds, and library calls give the numbers
// and messages that the wrappers must pass through.
#pragma once

#include "KX_ShortString.h"
#include "KX_Utils.h"

#include <cstdint>
#include <string>
#include <utility>

namespace kx::test {

inline std::string Cp1252(const std::string& Formula)
{
    std::string out;
    for (char c : Formula)
        if (c != '\xC2') out += c;
    return out;
}

// The number and message of one library call f(args..., Msg, 255, &Code).
template <class F, class... A>
std::pair<double, std::string> LibraryCall(F f, A... args)
{
    KX_ShortString msg{};
    std::int32_t code = 0;
    const double v = f(args..., &msg, 255, &code);
    return {v, std::string(ToStringView(msg))};
}

}  // namespace kx::test
