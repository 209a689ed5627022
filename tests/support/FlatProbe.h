// One call of a flat function the way a careless caller makes it: the
// message buffer full of garbage, the code set to a garbage value, bytes
// behind the buffer that must stay untouched.  Returns what came back.
#pragma once

#include "KX_ShortString.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace kx::test {

// A flat function with its Double inputs in an array and the caller's
// message triple: double(const double* Inputs, ErrorMsg, MaxLen, ErrorCode).
using TFlatCall = std::function<double(const double*, KX_ShortString*, std::int32_t, std::int32_t*)>;

struct TProbe {
    double Value;
    std::int32_t Code;
    std::string Message;
    bool WroteNoMoreThanMaxLen;  // no byte past the effective MaxLen changed
};

inline constexpr std::int32_t GarbageCode = -12345;
inline constexpr char GarbageByte = '#';

// Calls Function(Inputs) with a dirty buffer of capacity MaxLen; a null
// buffer when NullMessage.
TProbe Probe(const TFlatCall& Function, std::span<const double> Inputs, std::int32_t MaxLen = 255,
             bool NullMessage = false);

}  // namespace kx::test
