// The stable states of an isobar where the equation also gives states that
// are none (cv or dP/dD not above zero): the intervals they form.
//
// Next to the triple point at thousands of bar, in the solid's place, the
// equations of hydrogen and nitrogen give such states over a band of
// temperature; on some isobars stable states lie below and above the band
// (para-hydrogen from about 2,352 to 2,486 bar), on others a stable island
// lies inside it (ortho-hydrogen from about 2,201 to 2,216 bar).  The
// enthalpy and the entropy rise along each interval but may fall across a
// band, so each interval is searched for its own values.
#include "HelmholzFluidObject.h"

#include <cmath>
#include <limits>

namespace kx {

namespace {

// Spacing of the samples, K.  A band or an island narrower than this is
// found where the margin between three samples turns towards zero: the
// margin (cv / R there) changes over kelvins.  Twice this spacing still
// finds every band and island of the hydrogens; three times it does not.
constexpr double ScanStep = 1.0;
// Width, K, to which the turn of the margin is searched for a state of the
// other stability.
constexpr double TurnResolution = 1e-4;
// 1 / golden ratio.
constexpr double GoldenSection = 0.6180339887498949;
// Width, K, to which an edge is searched: its state's value then lies far
// closer to the edge's than the tolerance of the inversions.
constexpr double EdgeResolution = 1e-9;
// Evaluations of that search at most (false position, halving where it
// stalls).
constexpr int EdgeSteps = 100;

// Whether the margin at B lies nearer zero than at A and C on both sides.
bool TurnsTowardsZero(const TIsobarPoint& A, const TIsobarPoint& B, const TIsobarPoint& C)
{
    const double sign = B.Stable ? -1 : 1;
    return sign * (B.Margin - A.Margin) > 0 && sign * (B.Margin - C.Margin) > 0;
}

}  // namespace

TIsobarPoint THelmholzFluid::IsobarPointOrNone(bool ByEntropy, double P, double T) const
{
    try {
        return IsobarPoint(ByEntropy, P, T);
    } catch (...) {
        return {T, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::quiet_NaN(), false};
    }
}

TIsobarPoint THelmholzFluid::StabilityEdge(bool ByEntropy, double P, TIsobarPoint A, TIsobarPoint B) const
{
    TIsobarPoint s = A.Stable ? A : B, u = A.Stable ? B : A;
    // False position on the margin (Illinois: an end kept twice in a row
    // counts half from then on), halving where the margin is not known;
    // the stability of each state decides its side.
    double ms = s.Margin, mu = u.Margin;
    int kept = 0;  // > 0: the state that is not stable was kept last
    for (int i = 0; i < EdgeSteps && std::fabs(s.T - u.T) > EdgeResolution; ++i) {
        const double lo = Min2(s.T, u.T), hi = Max2(s.T, u.T);
        const double mid = lo + 0.5 * (hi - lo);
        double t = ms > 0 && mu <= 0 ? s.T + (u.T - s.T) * (ms / (ms - mu)) : mid;
        if (!(t > lo && t < hi)) t = mid;
        const TIsobarPoint p = IsobarPointOrNone(ByEntropy, P, t);
        if (p.Stable) {
            s = p;
            ms = p.Margin;
            if (kept > 0) mu /= 2;
            kept = 1;
        } else {
            u = p;
            mu = p.Margin;
            if (kept < 0) ms /= 2;
            kept = -1;
        }
    }
    return s;
}

std::optional<TIsobarPoint> THelmholzFluid::HiddenCrossing(bool ByEntropy, double P, const TIsobarPoint& A,
                                                         const TIsobarPoint& B, const TIsobarPoint& C) const
{
    // Golden-section search of [A, C] for the turn (towards zero: a maximum
    // where the states are not stable, a minimum where they are), ending
    // at the first state of the other stability.
    const double sign = B.Stable ? -1 : 1;
    auto better = [&](const TIsobarPoint& x, const TIsobarPoint& y) { return sign * x.Margin > sign * y.Margin; };
    double lo = A.T, hi = C.T;
    auto at = [&](double t) { return IsobarPointOrNone(ByEntropy, P, t); };
    TIsobarPoint x1 = at(hi - GoldenSection * (hi - lo));
    if (x1.Stable != B.Stable) return x1;
    TIsobarPoint x2 = at(lo + GoldenSection * (hi - lo));
    if (x2.Stable != B.Stable) return x2;
    while (hi - lo > TurnResolution) {
        TIsobarPoint* fresh = nullptr;
        if (better(x1, x2)) {
            hi = x2.T;
            x2 = x1;
            x1 = at(hi - GoldenSection * (hi - lo));
            fresh = &x1;
        } else {
            lo = x1.T;
            x1 = x2;
            x2 = at(lo + GoldenSection * (hi - lo));
            fresh = &x2;
        }
        if (fresh->Stable != B.Stable) return *fresh;
    }
    return std::nullopt;
}

std::vector<TStableInterval> THelmholzFluid::StableIntervals(bool ByEntropy, double P, double Lo, double Hi) const
{
    std::vector<TStableInterval> intervals;
    TIsobarPoint start;  // of the interval that is open
    auto cross = [&](const TIsobarPoint& a, const TIsobarPoint& b) {
        const TIsobarPoint edge = StabilityEdge(ByEntropy, P, a, b);
        if (a.Stable)
            intervals.push_back({start.T, edge.T, start.Y, edge.Y});
        else
            start = edge;
    };

    // Samples from Lo up to the top of the region of such states, on from
    // there while the states are none, then Hi.
    const double top = Min2(Hi, Max2(Lo, UnstableTmax));
    TIsobarPoint before{}, last = IsobarPointOrNone(ByEntropy, P, Lo);
    bool twoBefore = false;
    if (last.Stable) start = last;
    for (double t = Lo; t < Hi;) {
        t = t < top ? Min2(t + ScanStep, top) : last.Stable ? Hi : Min2(t + ScanStep, Hi);
        const TIsobarPoint p = IsobarPointOrNone(ByEntropy, P, t);
        if (p.Stable != last.Stable) {
            cross(last, p);
        } else if (twoBefore && before.Stable == p.Stable && t <= top && TurnsTowardsZero(before, last, p)) {
            // A band or an island may lie between three samples of the
            // same stability where the margin turns towards zero.
            if (const auto q = HiddenCrossing(ByEntropy, P, before, last, p)) {
                cross(before, *q);
                cross(*q, p);
                // The next turn is looked for from p on, after these edges.
                twoBefore = false;
                before = last = p;
                continue;
            }
        }
        twoBefore = true;
        before = last;
        last = p;
    }
    if (last.Stable) intervals.push_back({start.T, last.T, start.Y, last.Y});
    return intervals;
}

}  // namespace kx
