// One value argument of a registered property function.
#pragma once

#include <cstdint>
#include <string>

namespace kx::calc {

struct TKXPropertyFunctionArgument {
    std::string XName;        // the argument's label, "Pressure"
    std::int32_t XUnit = 0;   // its quantity index
};

}  // namespace kx::calc
