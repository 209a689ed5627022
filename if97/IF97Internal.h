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
ValueSlope HCp3_vT(double v, double T);  // cp from the (v, T) equation
ValueSlope SCp3_vT(double v, double T);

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

// Saturated volumes of region 3 at T from the equal-area condition.
struct SaturatedVolumes {
    double liquid, vapour;
};
SaturatedVolumes Region3SaturatedVolumes(double T);

// A region-3 volume that the root solver failed on (-1, -2) stops the
// computation: it is never used as a volume.
double SolvedVolume(double v);

}  // namespace kx::if97
