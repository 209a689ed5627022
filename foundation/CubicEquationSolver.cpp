/*
 * Divides the cubic by A3, then lets the sign of the discriminant D choose between three cosine
 * roots and a single root from two cube roots. A zero A3 or an arithmetic fault on the way ends
 * with N = 0.
 */
#include "CubicEquationSolver.h"

#include "MathUtils.h"

#include <cmath>
#include <numbers>

namespace kx {

std::int32_t SolveCubic(double A3, double A2, double A1, double A0,
                        double& R1, double& R2, double& R3, std::int32_t& N)
{
    R1 = R2 = R3 = 0;
    N = 0;
    if (A3 == 0) return 0;
    try {
        const double a2 = Divide(A2, A3), a1 = Divide(A1, A3), a0 = Divide(A0, A3);
        const double Q = (3 * a1 - a2 * a2) / 9;
        const double R = (9 * a2 * a1 - 27 * a0 - 2 * a2 * a2 * a2) / 54;
        const double D = Checked(Q * Q * Q + R * R);
        if (D < 0) {
            const double ratio = Divide(R, Sqrt(-Q * Q * Q));
            if (!(ratio >= -1 && ratio <= 1)) RaiseArithmeticFault("arccos out of domain");
            const double phi = std::acos(ratio);
            const double amplitude = 2 * Sqrt(-Q);
            double roots[3];
            // With phi in [0, pi], the three angles fall in [0, pi/3], [2 pi/3, pi] and [4 pi/3, 5
            // pi/3], which fixes the order largest, smallest, middle. For x^3 - x, phi = pi/2 and
            // the roots are 1, -1, 0.
            for (int k = 0; k < 3; ++k)
                roots[k] = amplitude * std::cos((phi + 2 * std::numbers::pi * k) / 3) - a2 / 3;
            R1 = roots[0];
            R2 = roots[1];
            R3 = roots[2];
            N = 3;
            return 3;
        }
        const double sd = Sqrt(D);
        R1 = Checked(std::cbrt(R + sd) + std::cbrt(R - sd) - a2 / 3);
        N = 1;
        return 1;
    } catch (const ArithmeticFault&) {
        N = 0;
        return 0;
    }
}

}  // namespace kx
