// Records of the function list after xlAutoOpen, over all families.
#pragma once

namespace kx::test {

inline constexpr double FunctionCount = 105;

}  // namespace kx::test
