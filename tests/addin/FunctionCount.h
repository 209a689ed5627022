// Records of the function list after xlAutoOpen, over all families.
#pragma once

namespace kx::test {

inline constexpr double FunctionCount = 85;

}  // namespace kx::test
