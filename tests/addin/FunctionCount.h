// Records of the function list after xlAutoOpen, over all families, and
// those the host accepts: every record but the 30 of GAS_SP, which have no
// procedure.
#pragma once

namespace kx::test {

inline constexpr double FunctionCount = 299;
inline constexpr double RegisteredCount = FunctionCount - 30;

}  // namespace kx::test
