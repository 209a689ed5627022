// Bisection to the last bit between a point where a test holds and one
// where it does not, for the Lee-Kesler searches that follow a branch or
// an edge of the answered range.
#pragma once

namespace kx::gas_lk {

// Narrows In (Holds(In)) and Out (!Holds(Out)) to neighbouring doubles.
template <class Test>
void BisectToLastBit(double& In, double& Out, Test&& Holds)
{
    for (;;) {
        const double mid = 0.5 * (In + Out);
        if (mid == In || mid == Out) return;
        (Holds(mid) ? In : Out) = mid;
    }
}

}  // namespace kx::gas_lk
