// The gas root declared in KX_NG_VirialGasRoot.h.
#include "KX_NG_VirialGasRoot.h"

#include "BracketedSolver.h"
#include "CubicEquationSolver.h"

#include <algorithm>
#include <cstdint>

namespace kx::ng {

TRootResult VirialGasRootDensity(double P, double RT, double B, double C, double PressureTolerance)
{
    // The n real roots of C rho^3 + B rho^2 + rho - P/RT = 0, ascending in
    // [end - n, end): the solver gives the largest first, then the smallest.
    double r[3];
    std::int32_t n = 0;
    SolveCubic(C, B, 1.0, -P / RT, r[2], r[0], r[1], n);
    const double* end = r + 3;
    const double* gas = std::find_if(end - n, end, [](double x) { return x > 0.0; });
    if (gas == end) return TRootResult::Failure(TRootStatus::NoBracket);

    // The isotherm lies below P from zero density to the gas root and above
    // it up to the next root; with none next, C > 0 keeps it above for good.
    const double hi = gas + 1 < end ? 0.5 * (gas[0] + gas[1]) : 2.0 * gas[0];
    const auto isotherm = [&](double rho) {
        return TValueSlope{RT * rho * (1.0 + (B + C * rho) * rho), RT * (1.0 + (2.0 * B + 3.0 * C * rho) * rho)};
    };
    // Newton from the cubic's root polishes what the closed form loses to
    // cancellation.
    TBracketSolveSettings settings;
    settings.RelativeStep = 1e-14;
    settings.ResidualTolerance = PressureTolerance;
    const TRootResult root = SolveRisingInBracket(isotherm, P, {0.0, hi, 0.0}, gas[0], settings);
    // Where the isotherm only touches P, the state is no stable gas.
    if (root.Converged() && !(isotherm(root.Value).Slope > 0.0)) return TRootResult::Failure(TRootStatus::NoBracket);
    return root;
}

}  // namespace kx::ng
