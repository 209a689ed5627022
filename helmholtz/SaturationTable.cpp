#include "SaturationTable.h"

#include <algorithm>
#include <cmath>

namespace kx {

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

}  // namespace kx
