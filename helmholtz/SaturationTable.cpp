#include "SaturationTable.h"

#include <algorithm>
#include <cmath>

namespace kx {

namespace {

// Regula falsi on ln pi: steps and tolerance (1e-12 in pi relative).
constexpr int InverseSteps = 40;
constexpr double InverseTolerance = 1e-12;

}  // namespace

TSaturationTable::TSaturationTable(const TCriticalPoint& Critical, double Step, std::vector<TSaturationNode> Nodes)
    : critical_(Critical), step_(Step), nodes_(std::move(Nodes))
{
}

// T/Tc = tau_c / tau.
double TSaturationTable::S(double Tau) const
{
    const double x = 1 - critical_.Tau / Tau;
    return x > 0 ? std::sqrt(x) : 0;
}

void TSaturationTable::SetCriticalBand(double S, const TSaturationNode& End)
{
    // A band needs a pressure that falls from the critical point.
    if (!(End.LnPi < nodes_[0].LnPi)) return;
    bandS_ = S;
    bandEnd_ = End;
}

TSaturationNode TSaturationTable::InBand(double s) const
{
    const TSaturationNode& c = nodes_[0];
    const double u = s / bandS_;
    return {.LnDeltaL = c.LnDeltaL + (bandEnd_.LnDeltaL - c.LnDeltaL) * u,
            .LnDeltaV = c.LnDeltaV + (bandEnd_.LnDeltaV - c.LnDeltaV) * u,
            .LnPi = c.LnPi + (bandEnd_.LnPi - c.LnPi) * (u * u)};
}

TSaturationNode TSaturationTable::At(double s) const { return InCriticalBand(s) ? InBand(s) : Cubic(s); }

// Lagrange weights on the nodes i0..i0+3 at t (in steps from i0).
TSaturationTable::TCubicWeights TSaturationTable::Weights(double s) const
{
    const int last = static_cast<int>(nodes_.size()) - 1;
    const int i0 = std::clamp(static_cast<int>(s / step_) - 1, 0, last - 3);
    const double t = s / step_ - i0;
    return {i0,
            {-(t - 1) * (t - 2) * (t - 3) / 6, t * (t - 2) * (t - 3) / 2, -t * (t - 1) * (t - 3) / 2,
             t * (t - 1) * (t - 2) / 6}};
}

TSaturationNode TSaturationTable::Cubic(double s) const
{
    const TCubicWeights c = Weights(s);
    TSaturationNode r;
    for (int k = 0; k < 4; ++k) {
        const TSaturationNode& n = nodes_[c.I0 + k];
        r.LnDeltaL += c.W[k] * n.LnDeltaL;
        r.LnDeltaV += c.W[k] * n.LnDeltaV;
        r.LnPi += c.W[k] * n.LnPi;
    }
    return r;
}

// Cubic(s).LnPi alone, summed in the same order (so to the bit), for the
// inverse, which needs no densities.
double TSaturationTable::CubicLnPi(double s) const
{
    const TCubicWeights c = Weights(s);
    double lnPi = 0;
    for (int k = 0; k < 4; ++k) lnPi += c.W[k] * nodes_[c.I0 + k].LnPi;
    return lnPi;
}

// Regula falsi on the cubic between s = A and B, where ln pi - LnPi is FA
// and FB; A where FA is not above 0.
double TSaturationTable::CubicRoot(double LnPi, double A, double FA, double B, double FB) const
{
    double s = A;
    for (int i = 0; i < InverseSteps && FA > 0 && FA != FB; ++i) {
        s = A - FA * (B - A) / (FB - FA);
        const double f = CubicLnPi(s) - LnPi;
        if (std::fabs(f) < InverseTolerance) break;
        if ((f > 0) == (FA > 0)) {
            A = s;
            FA = f;
        } else {
            B = s;
            FB = f;
        }
    }
    return s;
}

// ln pi falls from the critical point (node 0) to the triple point: the
// interval by bisection over the nodes, then regula falsi on the cubic
// (monotonic between nodes, but next to the critical point, where the
// band stands for it).
double TSaturationTable::TauAtLnPi(double LnPi) const
{
    const int last = static_cast<int>(nodes_.size()) - 1;
    double s = 0;
    if (!(LnPi < nodes_[0].LnPi)) {
        s = 0;
    } else if (bandS_ > 0 && !(LnPi < bandEnd_.LnPi)) {
        const double c = nodes_[0].LnPi;
        s = bandS_ * std::sqrt(std::min(1.0, (c - LnPi) / (c - bandEnd_.LnPi)));
    } else if (!(LnPi > nodes_[last].LnPi)) {
        s = last * step_;
    } else {
        int lo = 0, hi = last;  // LnPi(lo) > LnPi >= LnPi(hi)
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (nodes_[mid].LnPi > LnPi ? lo : hi) = mid;
        }
        const double a = lo * step_, b = hi * step_, fb = nodes_[hi].LnPi - LnPi;
        s = CubicRoot(LnPi, a, nodes_[lo].LnPi - LnPi, b, fb);
        // Below the band's pressure the state lies beyond the band; the
        // cubic need not meet the band's end, nor rise with T next to it.
        if (s < bandS_ && bandS_ < b) s = CubicRoot(LnPi, bandS_, CubicLnPi(bandS_) - LnPi, b, fb);
    }
    return critical_.Tau / (1 - s * s);
}

}  // namespace kx
