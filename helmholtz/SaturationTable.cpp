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

// Lagrange weights on the nodes 0..3 at t (in steps from the first).
TSaturationNode TSaturationTable::At(double s) const
{
    const int last = static_cast<int>(nodes_.size()) - 1;
    const int i0 = std::clamp(static_cast<int>(s / step_) - 1, 0, last - 3);
    const double t = s / step_ - i0;
    const double w[4] = {-(t - 1) * (t - 2) * (t - 3) / 6, t * (t - 2) * (t - 3) / 2, -t * (t - 1) * (t - 3) / 2,
                         t * (t - 1) * (t - 2) / 6};
    TSaturationNode r;
    for (int k = 0; k < 4; ++k) {
        const TSaturationNode& n = nodes_[i0 + k];
        r.LnDeltaL += w[k] * n.LnDeltaL;
        r.LnDeltaV += w[k] * n.LnDeltaV;
        r.LnPi += w[k] * n.LnPi;
    }
    return r;
}

// ln pi falls from the critical point (node 0) to the triple point: the
// interval by bisection over the nodes, then regula falsi on the cubic,
// which is monotonic between nodes.
double TSaturationTable::TauAtLnPi(double LnPi) const
{
    const int last = static_cast<int>(nodes_.size()) - 1;
    double s = 0;
    if (!(LnPi < nodes_[0].LnPi)) {
        s = 0;
    } else if (!(LnPi > nodes_[last].LnPi)) {
        s = last * step_;
    } else {
        int lo = 0, hi = last;  // LnPi(lo) > LnPi >= LnPi(hi)
        while (hi - lo > 1) {
            const int mid = (lo + hi) / 2;
            (nodes_[mid].LnPi > LnPi ? lo : hi) = mid;
        }
        double a = lo * step_, b = hi * step_, fa = nodes_[lo].LnPi - LnPi, fb = nodes_[hi].LnPi - LnPi;
        s = a;
        for (int i = 0; i < InverseSteps && fa != fb; ++i) {
            s = a - fa * (b - a) / (fb - fa);
            const double f = At(s).LnPi - LnPi;
            if (std::fabs(f) < InverseTolerance) break;
            if ((f > 0) == (fa > 0)) {
                a = s;
                fa = f;
            } else {
                b = s;
                fb = f;
            }
        }
    }
    return critical_.Tau / (1 - s * s);
}

}  // namespace kx
