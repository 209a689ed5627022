#include "KX_GAS_LK_BranchVolume.h"

#include "KX_GAS_LK_Bisection.h"
#include "KX_GAS_LK_Isotherm.h"

#include <cmath>

namespace kx::gas_lk {

namespace {

// Steps of 2 % in volume along a branch: narrow enough that no loop of the
// isotherm between two steps goes unseen, except next to a spinodal, where
// the extremum is then located exactly.
constexpr double MarchFactor = 1.02;
constexpr int MaxMarchSteps = 4000;

// How far the branch still lies on the side of its start at V: Pr(V) - Pr
// for the liquid (which comes from high pressure), Pr - Pr(V) for the gas.
class TBranchWalk {
public:
    TBranchWalk(const TLKFluid& Fluid, double Tr, double Pr, TBranch Branch)
        : iso_(Fluid, Tr), Pr_(Pr), liquid_(Branch == TBranch::Liquid)
    {
    }

    double Margin(double V) const
    {
        const double excess = iso_.Pr(V) - Pr_;
        return liquid_ ? excess : -excess;
    }

    // A volume on the start side: far into the repulsive wall for the
    // liquid, beyond the ideal-gas volume for the gas.
    double StartVolume() const
    {
        double V = liquid_ ? iso_.F.Vl / 4 : 2 * iso_.Tr / Pr_;
        for (int k = 0; k < 60 && !(Margin(V) > 0); ++k) V = liquid_ ? V / 2 : V * 2;
        return V;
    }

    double Step(double V) const { return liquid_ ? V * MarchFactor : V / MarchFactor; }

    // The least margin between a and b (golden section): the spinodal's
    // distance from the pressure.
    double LeastMargin(double a, double b, double& at) const
    {
        const double r = (std::sqrt(5.0) - 1) / 2;
        double c = b - r * (b - a), d = a + r * (b - a);
        double fc = Margin(c), fd = Margin(d);
        for (int k = 0; k < 200 && c != d; ++k) {
            if (fc < fd) {
                b = d;
                d = c;
                fd = fc;
                c = b - r * (b - a);
                fc = Margin(c);
            } else {
                a = c;
                c = d;
                fc = fd;
                d = a + r * (b - a);
                fd = Margin(d);
            }
            if (fc <= 0 || fd <= 0) break;
        }
        at = fc < fd ? c : d;
        return fc < fd ? fc : fd;
    }

    // The root between In (margin > 0) and Out (margin <= 0), to the last bit.
    double Bisect(double In, double Out) const
    {
        BisectToLastBit(In, Out, [this](double V) { return Margin(V) > 0; });
        return Out;
    }

private:
    const TIsotherm iso_;
    double Pr_;
    bool liquid_;
};

}  // namespace

bool LK_BranchVolume(const TLKFluid& Fluid, double Tr, double Pr, TBranch Branch, double& Vr)
{
    const TBranchWalk walk(Fluid, Tr, Pr, Branch);
    double before = walk.StartVolume();
    double V = before;
    double m = walk.Margin(V);
    if (!(m > 0)) return false;
    for (int k = 0; k < MaxMarchSteps; ++k) {
        const double next = walk.Step(V);
        const double mNext = walk.Margin(next);
        if (!(mNext > 0)) {
            Vr = walk.Bisect(V, next);
            return true;
        }
        if (mNext > m) {
            // The branch turned back between before and next: its spinodal
            // lies there, and the root only if the margin dips to 0.
            double at = 0;
            if (!(walk.LeastMargin(before, next, at) <= 0)) return false;
            Vr = walk.Bisect(before, at);
            return true;
        }
        before = V;
        V = next;
        m = mNext;
    }
    return false;
}

}  // namespace kx::gas_lk
