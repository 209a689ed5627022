// Records of the function list after xlAutoOpen, over all families (the
// 325 of water, gas, flue gas, solar and the core, the 824 of the pure
// fluids and aqueous mixtures, the 15 of the process family and the 20 of
// flow metering), and those the host accepts: every record but the 30 of
// GAS_SP and two of VP1, which have no procedure.
#pragma once

namespace kx::test {

inline constexpr double FunctionCount = 325 + 824 + 15 + 20;
inline constexpr double RegisteredCount = FunctionCount - 32;

}  // namespace kx::test
