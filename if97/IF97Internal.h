// Helpers shared by the units of the water and steam core and not part of
// its interface.
#pragma once

#include <algorithm>
#include <cmath>

namespace kx::if97 {

// A property and its temperature derivative at constant pressure, from one
// evaluation of a region's equation: h with cp, or s with cp/T.
struct ValueSlope {
    double value;
    double slope;
};

ValueSlope HCp1(double p, double T);
ValueSlope SCp1(double p, double T);
ValueSlope HCp2(double p, double T);
ValueSlope SCp2(double p, double T);
ValueSlope HCp5(double p, double T);
ValueSlope SCp5(double p, double T);
ValueSlope PressureSlope3_vT(double v, double T);  // p with (dp/dv) at constant T

// Region-3 h, s and cp at (v, T) with (dv/dT) at constant pressure, from one
// evaluation.
struct Region3IsobarState {
    double h, s, cp, dvdT;
};
Region3IsobarState Region3Isobar_vT(double v, double T);

inline constexpr int NewtonIterations = 100;

// Solves F(T).value = target for T in [lo, hi], where the value rises with
// T and F(T).slope is its derivative: Newton steps from start inside a
// bracket that shrinks with every evaluation, and a bisection whenever a
// step would leave the bracket or the last one did not halve the residual
// (so an oscillating Newton iteration cannot stall).  Returns -1 when
// [lo, hi] does not contain the solution and -2 when it is not found, the
// root solver's failure values.
template <class F>
inline double SolveTemperature(F f, double lo, double hi, double start, double target, double tolerance)
{
    if (!(lo < hi)) return -1.0;
    bool loSeen = false, hiSeen = false;
    double T = std::min(std::max(start, lo), hi);
    if (!std::isfinite(T)) T = 0.5 * (lo + hi);
    double lastResidual = HUGE_VAL;
    for (int i = 0; i < NewtonIterations; ++i) {
        const ValueSlope e = f(T);
        const double r = e.value - target;
        if (std::fabs(r) <= tolerance) return T;
        if (r < 0.0) {
            if (T >= hi) return -1.0;
            lo = T;
            loSeen = true;
        } else {
            if (T <= lo) return -1.0;
            hi = T;
            hiSeen = true;
        }
        const double step = r / e.slope;
        double next = T - step;
        const bool inside = next > lo && next < hi;
        // Converged when a Newton step falls below the solver tolerance of
        // the library (1e-8 relative): region-3 values carry the noise of
        // their volume iteration, which no smaller step can beat.
        if (inside && std::fabs(step) <= 1e-8 * T) return next;
        if (!inside || std::fabs(r) > 0.5 * lastResidual) {
            if (r < 0.0 && !hiSeen)
                next = hi;
            else if (r > 0.0 && !loSeen)
                next = lo;
            else
                next = 0.5 * (lo + hi);
        }
        if (hi - lo <= 1e-10 * hi) return T;
        lastResidual = std::fabs(r);
        T = next;
    }
    return -2.0;
}

// One isotherm of region 3 between two volumes, with the pressures at both
// ends; they do not depend on the pressure sought, so one bracket serves
// every pressure on the isotherm.
struct Region3Bracket {
    double T, v1, v2, p1, p2;
};
Region3Bracket MakeRegion3Bracket(double T, double v1, double v2);

// Volume with p3(v, T) = p inside the bracket, Newton steps from start (0
// for none) kept inside it; -1 when the ends do not bracket p, -2 when not
// converged, the root solver's failure values.
double Region3VolumeRoot(const Region3Bracket& b, double p, double start);

// v3_pT with a start value for the iteration (0 for none): the same bracket
// and so the same root.
double Region3Volume(double p, double T, double start);

// Solves f(x).value = 0 between x1 and x2, where the values f1 and f2 are
// known and f(x).slope is the derivative: Newton steps from start, every
// evaluation narrowing the bracket to the sign change, and a bisection
// whenever a step would leave the bracket or the last one did not halve the
// residual, so the root found is the one the bracket holds.  Converged when
// a step inside the bracket is below stepTolerance, or when the bracket is
// narrower than widthTolerance (where f is too flat for Newton steps).
// Returns -1 when the ends do not bracket a root and -2 when it is not
// found, the root solver's failure values.
template <class F>
double BracketedNewton(F f, double x1, double f1, double x2, double f2, double start, double stepTolerance,
                       double widthTolerance)
{
    if (f1 * f2 > 0.0) return -1.0;
    if (f1 == 0.0) return x1;
    if (f2 == 0.0) return x2;
    double above = f1 > 0.0 ? x1 : x2, below = f1 > 0.0 ? x2 : x1;  // where f > 0, f < 0
    double x = start, lastResidual = HUGE_VAL;
    for (int i = 0; i < NewtonIterations; ++i) {
        if (!(x >= std::min(above, below) && x <= std::max(above, below))) x = 0.5 * (above + below);
        const ValueSlope e = f(x);
        if (e.value == 0.0) return x;
        (e.value > 0.0 ? above : below) = x;
        const double next = x - e.value / e.slope;
        const double lo = std::min(above, below), hi = std::max(above, below);
        // A step below the tolerance may round to x itself, an end of the
        // bracket: the closed bracket accepts it.
        if (next >= lo && next <= hi && std::fabs(next - x) <= stepTolerance) return next;
        if (hi - lo <= widthTolerance) return x;
        x = std::fabs(e.value) > 0.5 * lastResidual ? 0.5 * (lo + hi) : next;
        lastResidual = std::fabs(e.value);
    }
    return -2.0;
}

// Specific volume with (dv/dp) at constant T from the equations of regions
// 1, 2 and 5.
ValueSlope VolumeSlope1(double p, double T);
ValueSlope VolumeSlope2(double p, double T);
ValueSlope VolumeSlope5(double p, double T);

// Saturated volumes of region 3 at T from the equal-area condition.
struct SaturatedVolumes {
    double liquid, vapour;
};
SaturatedVolumes Region3SaturatedVolumes(double T);

// A region-3 volume that the root solver failed on (-1, -2) stops the
// computation: it is never used as a volume.
double SolvedVolume(double v);

}  // namespace kx::if97
