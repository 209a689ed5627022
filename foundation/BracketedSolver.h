// The root of a function that rises with x, inside a bracket [Lo, Hi]: the
// temperature at which the enthalpy or the entropy along an isobar takes a
// given value, in every library.
//
// Every evaluation narrows the bracket to the side of the target it falls
// on.  The next point is a step of the chosen rule (Newton with the slope
// the function returns, or the secant through the last two points) where
// that step stays inside the bracket and is at most half the step before;
// otherwise false position between the bracket's ends with the Illinois
// modification (an end kept twice in a row counts its distance from the
// target half from then on, so one far end cannot stall the search), in x
// or in ln(x + LogOffset).  An end whose value is not known yet is taken
// itself before any interpolation needs it; an end that lies on the wrong
// side of the target means there is no root in the bracket.
//
// The stopping rule is the caller's: the value within ValueTolerance of the
// target, a step no longer than StepTolerance, or a bracket narrower than
// WidthTolerance, within at most MaxSteps evaluations; the last two may also
// ask for the value within ResidualTolerance.  A bracket with no number left
// inside it ends the search: at a root where the value lies within a
// residual tolerance that is asked for, else without one (the function
// jumps across the target there).  With the rule FalsePosition the search
// is false position (Illinois) alone.
#pragma once

#include "RootResult.h"

#include <cmath>
#include <limits>

namespace kx {

// A value of the function and its derivative; a non-finite Value marks a
// failed evaluation, a non-finite or non-positive Slope an unknown one.
struct TValueSlope {
    double Value;
    double Slope = std::numeric_limits<double>::quiet_NaN();
};

// The bracket and, where known, the function's values at its ends (NaN
// where not).
struct TBracket {
    double Lo, Hi;
    double YLo = std::numeric_limits<double>::quiet_NaN();
    double YHi = std::numeric_limits<double>::quiet_NaN();
};

// The start of a search without a start value of its own.
inline constexpr double NoStart = std::numeric_limits<double>::quiet_NaN();

enum class TStepRule { Newton, Secant, FalsePosition };

struct TBracketSolveSettings {
    TStepRule Rule = TStepRule::Newton;
    double ValueTolerance = 0.0;  // ends at x when |f(x) - Y| < ValueTolerance (or f(x) = Y)
    double StepTolerance = 0.0;   // ends at x + step when a step inside the bracket is no longer
    double RelativeStep = 0.0;    //   than StepTolerance + RelativeStep * |x|
    double WidthTolerance = 0.0;  // ends at x when the bracket is no wider, both sides seen
    // The step and the width stop also need |f(x) - Y| <= ResidualTolerance:
    // where f is far steeper than its slope at x (next to a jump or an
    // unbounded derivative), neither a short step nor a narrow bracket puts
    // f(x) near Y.
    double ResidualTolerance = std::numeric_limits<double>::infinity();
    // A step of the rule is followed by another only where it left at most
    // this fraction of the residual it started from; else false position.
    double Contraction = std::numeric_limits<double>::infinity();
    int MaxSteps = 100;           // evaluations of f
    bool Logarithmic = false;     // interpolate in ln(x + LogOffset) instead of x
    double LogOffset = 0.0;
};

namespace detail {

inline double FalsePosition(double Y, double xLo, double yLo, double xHi, double yHi,
                            const TBracketSolveSettings& S)
{
    const double w = (Y - yLo) / (yHi - yLo);
    const double x = S.Logarithmic
        ? (xLo + S.LogOffset) * std::exp(std::log((xHi + S.LogOffset) / (xLo + S.LogOffset)) * w) - S.LogOffset
        : xLo + w * (xHi - xLo);
    return x >= xLo && x <= xHi ? x : 0.5 * (xLo + xHi);  // also for w undefined
}

}  // namespace detail

// Solves f(x) = Y for x in B, where f rises with x.  f is called as
// f(x) -> TValueSlope (the Slope is used by the rule Newton only).  Start is
// the first point (clamped into the bracket); NaN starts by false position
// between the ends, or at the midpoint where their values are not known.
template <class F>
TRootResult SolveRisingInBracket(F&& f, double Y, TBracket B, double Start, const TBracketSolveSettings& S)
{
    if (!(B.Lo < B.Hi)) return TRootResult::Failure(TRootStatus::NoBracket);
    double lo = B.Lo, hi = B.Hi, yLo = B.YLo, yHi = B.YHi;
    // A side is seen when a point below (above) the target is known.
    bool loSeen = std::isfinite(yLo), hiSeen = std::isfinite(yHi);
    int kept = 0;  // > 0: the low end was kept last, < 0: the high end
    double x = Start;
    if (std::isnan(x))
        x = loSeen && hiSeen ? detail::FalsePosition(Y, lo, yLo, hi, yHi, S) : 0.5 * (lo + hi);
    else
        x = std::fmin(std::fmax(x, lo), hi);
    // The secant's first pair: the high end with the first point.
    double xPrev = B.Hi, rPrev = yHi - Y;
    double lastStep = std::numeric_limits<double>::infinity();
    bool ruled = false;  // x is a step of the rule from xPrev
    bool loTaken = false, hiTaken = false;  // an end is a point of the search, not a given end
    for (int step = 1; step <= S.MaxSteps; ++step) {
        const TValueSlope e = f(x);
        if (!std::isfinite(e.Value)) return TRootResult::Failure(TRootStatus::Failed);
        const double r = e.Value - Y;
        if (r == 0.0 || std::fabs(r) < S.ValueTolerance) return TRootResult::Root(x);
        if (r < 0.0) {
            if (x >= B.Hi) return TRootResult::Failure(TRootStatus::NoBracket);
            lo = x;
            yLo = e.Value;
            loSeen = loTaken = true;
            if (kept < 0) yHi = Y + (yHi - Y) / 2;
            kept = -1;
        } else {
            if (x <= B.Lo) return TRootResult::Failure(TRootStatus::NoBracket);
            hi = x;
            yHi = e.Value;
            hiSeen = hiTaken = true;
            if (kept > 0) yLo = Y - (Y - yLo) / 2;
            kept = 1;
        }
        const bool near = std::fabs(r) <= S.ResidualTolerance;
        if (near && hi - lo <= S.WidthTolerance && loSeen && hiSeen) return TRootResult::Root(x);
        // No number left inside the bracket: the value lies within the
        // residual tolerance where one is asked for, else f jumps across Y.
        const double mid = lo + 0.5 * (hi - lo);
        if (loTaken && hiTaken && !(mid > lo && mid < hi)) {
            if (near && std::isfinite(S.ResidualTolerance)) return TRootResult::Root(x);
            return TRootResult::Failure(TRootStatus::NoConvergence);
        }

        double next = std::numeric_limits<double>::quiet_NaN();
        const bool contracted = !ruled || !(std::fabs(r) > S.Contraction * std::fabs(rPrev));
        if (S.Rule == TStepRule::Newton && e.Slope > 0.0 && contracted)
            next = x - r / e.Slope;
        else if (S.Rule == TStepRule::Secant && contracted)
            next = x - r * (x - xPrev) / (r - rPrev);
        const double move = std::fabs(next - x);
        ruled = next > lo && next < hi && move <= 0.5 * lastStep;
        if (ruled) {
            if (near && move <= S.StepTolerance + S.RelativeStep * std::fabs(x)) return TRootResult::Root(next);
        } else if (!hiSeen) {
            next = B.Hi;
        } else if (!loSeen) {
            next = B.Lo;
        } else {
            next = detail::FalsePosition(Y, lo, yLo, hi, yHi, S);
        }
        lastStep = std::fabs(next - x);
        xPrev = x;
        rPrev = r;
        x = next;
    }
    return TRootResult::Failure(TRootStatus::NoConvergence);
}

}  // namespace kx
