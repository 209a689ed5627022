// Helpers shared by the units of the water and steam core and not part of
// its interface.
#pragma once

#include "BracketedSolver.h"

#include <algorithm>
#include <cmath>

namespace kx::if97 {

// A property and its temperature derivative at constant pressure, from one
// evaluation of a region's equation: h with cp, or s with cp/T.
using ValueSlope = kx::TValueSlope;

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

// Solves F(T).Value = target for T in [lo, hi] along an isobar, where the
// value rises with T and F(T).Slope is its derivative: Newton steps from
// start inside the bracket, to |value - target| < tolerance.  A Newton step
// below 1e-8 of T also ends it: region-3 values carry the noise of their
// volume iteration, which no smaller step can beat.
template <class F>
TRootResult SolveIsobarTemperature(F f, double lo, double hi, double start, double target, double tolerance)
{
    TBracketSolveSettings s;
    s.Rule = TStepRule::Newton;
    s.ValueTolerance = tolerance;
    s.RelativeStep = 1e-8;
    s.WidthTolerance = 1e-10 * hi;
    s.MaxSteps = NewtonIterations;
    return SolveRisingInBracket(f, target, {lo, hi}, start, s);
}

// A root as the model's interface reports it: -1 when the bracket holds no
// root and -2 when it was not found, the root solver's failure values.
inline double RootOrFailureValue(const TRootResult& r)
{
    if (r.Converged()) return r.Value;
    return r.Status == TRootStatus::NoBracket ? -1.0 : -2.0;
}

// One isotherm of region 3 between two volumes, with the pressures at both
// ends; they do not depend on the pressure sought, so one bracket serves
// every pressure on the isotherm.
struct Region3Bracket {
    double T, v1, v2, p1, p2;
};
Region3Bracket MakeRegion3Bracket(double T, double v1, double v2);

// Volume with p3(v, T) = p inside the bracket, Newton steps from start (0
// for none) kept inside it.
TRootResult Region3VolumeRoot(const Region3Bracket& b, double p, double start);

// v3_pT with a start value for the iteration (0 for none): the same bracket
// and so the same root.
double Region3Volume(double p, double T, double start);

// Solves f(x).Value = 0 between x1 and x2, where the values f1 and f2 are
// known and f(x).Slope is the derivative: Newton steps from start, every
// evaluation narrowing the bracket to the sign change, and a bisection
// whenever a step would leave the bracket or the last one did not halve the
// residual, so the root found is the one the bracket holds.  Converged when
// a step inside the bracket is below stepTolerance, or when the bracket is
// narrower than widthTolerance (where f is too flat for Newton steps).
template <class F>
TRootResult BracketedNewton(F f, double x1, double f1, double x2, double f2, double start, double stepTolerance,
                            double widthTolerance)
{
    if (f1 * f2 > 0.0) return TRootResult::Failure(TRootStatus::NoBracket);
    if (f1 == 0.0) return TRootResult::Root(x1);
    if (f2 == 0.0) return TRootResult::Root(x2);
    double above = f1 > 0.0 ? x1 : x2, below = f1 > 0.0 ? x2 : x1;  // where f > 0, f < 0
    double x = start, lastResidual = HUGE_VAL;
    for (int i = 0; i < NewtonIterations; ++i) {
        if (!(x >= std::min(above, below) && x <= std::max(above, below))) x = 0.5 * (above + below);
        const ValueSlope e = f(x);
        if (e.Value == 0.0) return TRootResult::Root(x);
        (e.Value > 0.0 ? above : below) = x;
        const double next = x - e.Value / e.Slope;
        const double lo = std::min(above, below), hi = std::max(above, below);
        // A step below the tolerance may round to x itself, an end of the
        // bracket: the closed bracket accepts it.
        if (next >= lo && next <= hi && std::fabs(next - x) <= stepTolerance) return TRootResult::Root(next);
        if (hi - lo <= widthTolerance) return TRootResult::Root(x);
        x = std::fabs(e.Value) > 0.5 * lastResidual ? 0.5 * (lo + hi) : next;
        lastResidual = std::fabs(e.Value);
    }
    return TRootResult::Failure(TRootStatus::NoConvergence);
}

// Above IF97_p23 an isobar passes from region 1 to region 3 at 623.15 K,
// where the two equations do not quite meet: region 3's h and s there lie
// above region 1's at some pressures (by up to 30.7 J/kg and
// 0.0422 J/(kg K), at IF97_p23) and below them at others (by up to
// 17.6 J/kg and 0.0355 J/(kg K)).  The side of the boundary that a value of
// h or s names (StateRegion_ph and StateRegion_ps decide by it): region 1
// up to region 1's value there, region 3 from region 3's.  A value between
// them is no state's; it names the boundary state of the region whose value
// is nearer (between is set).  Where region 3's value is the lower, a value
// from it up to region 1's is that of a state of each region, a few
// millikelvin either side of 623.15 K; it names the region-1 state, as
// (p, 623.15 K) does.  At IF97_p23 itself and below, region 1 up to region
// 1's value and 3 above.
struct Side13 {
    int region;  // 1 or 3
    bool between;
};
// The side of h, given region 1's enthalpy h1 at (p, 623.15 K).
Side13 Side13_ph(double p, double h, double h1);

// The boundary state's temperature on a side: 623.15 K itself in region 1,
// the next double above it in region 3.
double Boundary13Temperature(int region);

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

// A region-3 volume that the root solver failed on (-1, -2, or a result
// that did not converge) stops the computation: it is never used as a
// volume.
double SolvedVolume(double v);
inline double SolvedVolume(const TRootResult& v) { return SolvedVolume(v.Converged() ? v.Value : 0.0); }

}  // namespace kx::if97
