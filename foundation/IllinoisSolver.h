// Root of an increasing function between the ends of a bracket by false
// position with the Illinois modification: when the same end of the bracket
// is kept twice in a row, its distance from the target counts half from
// then on.  Plain false position creeps towards a root with one end fixed,
// worst where f is steep or jumps near that end; the halving pulls the
// estimate over to the other side instead.  A jump of f across Y has no
// root: the search then ends without convergence.
#pragma once

#include <cmath>

namespace kx {

struct TIllinoisSettings {
    double Tolerance;          // the search ends when |f(x) - Y| < Tolerance
    int MaxSteps = 100;        // evaluations of f before giving up
    bool Logarithmic = false;  // interpolate in ln(x + LogOffset) instead of x
    double LogOffset = 0.0;
};

enum class TIllinoisStatus {
    Converged,      // X has |f(X) - Y| < Tolerance
    NoConvergence,  // MaxSteps evaluations without it; X is 0
    Failed          // f reported a failure; X is 0
};

struct TIllinoisResult {
    TIllinoisStatus Status;
    double X;
};

// Solves f(x) = Y for x between XLo and XHi, where f is increasing and YLo =
// f(XLo) <= Y <= YHi = f(XHi).  F is called as F(x, y) -> bool: it sets
// y = f(x) and returns false when f fails at x, which ends the search.
template <class F>
TIllinoisResult SolveIllinois(F&& f, double Y, double XLo, double XHi, double YLo, double YHi,
                              const TIllinoisSettings& S)
{
    int kept = 0;  // > 0: the low end was kept last, < 0: the high end
    for (int step = 1; step <= S.MaxSteps; ++step) {
        const double w = (Y - YLo) / (YHi - YLo);
        double x = S.Logarithmic
            ? (XLo + S.LogOffset) * std::exp(std::log((XHi + S.LogOffset) / (XLo + S.LogOffset)) * w) -
                  S.LogOffset
            : XLo + w * (XHi - XLo);
        if (!(x >= XLo && x <= XHi)) x = (XLo + XHi) / 2;  // also for w undefined
        double y = 0.0;
        if (!f(x, y)) return {TIllinoisStatus::Failed, 0.0};
        if (y < Y) {
            XLo = x;
            YLo = y;
            if (kept < 0) YHi = Y + (YHi - Y) / 2;
            kept = -1;
        } else {
            XHi = x;
            YHi = y;
            if (kept > 0) YLo = Y - (Y - YLo) / 2;
            kept = 1;
        }
        if (std::fabs(y - Y) < S.Tolerance) return {TIllinoisStatus::Converged, x};
    }
    return {TIllinoisStatus::NoConvergence, 0.0};
}

}  // namespace kx
