// Records of the function list after xlAutoOpen, over all families, and
// those the host accepts: every record but the 30 of GAS_SP and two of VP1,
// which have no procedure.
#pragma once

namespace kx::test {

inline constexpr double FunctionCount = 325;
inline constexpr double RegisteredCount = FunctionCount - 32;

}  // namespace kx::test
