// Records of the function list after xlAutoOpen, over all families.
#pragma once

namespace kx::test {

inline constexpr double FunctionCount = 124;

}  // namespace kx::test
