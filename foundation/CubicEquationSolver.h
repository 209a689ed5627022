// Real roots of a cubic A3 x^3 + A2 x^2 + A1 x + A0 = 0 (Cardano, with the
// trigonometric form for three real roots).
#pragma once

#include <cstdint>

namespace kx {

// Returns the number of roots written (0, 1 or 3) and stores it in N.  With
// three roots R1 is the largest, R2 the smallest and R3 the middle one.
std::int32_t SolveCubic(double A3, double A2, double A1, double A0,
                        double& R1, double& R2, double& R3, std::int32_t& N);

}  // namespace kx
