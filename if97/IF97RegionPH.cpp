// Region of a state given by (p, h) or (p, s), decided by comparing h or s
// with fitted boundary curves.  Region 4 here is the whole wet-steam area.
#include "KX_WS_IF97_Lib_Root.h"

#include "IF97RegionFits.h"

#include <cmath>

namespace kx::if97 {

namespace {

// Horner form of sum c_k z^k, k = 1 .. n.
double PowerSeries(const double* c, int n, double z)
{
    double sum = 0.0;
    for (int k = n - 1; k >= 0; --k) sum = (sum + c[k]) * z;
    return sum;
}

double Evaluate(const fit::BoundaryFit& f, double p)
{
    double y = f.c + PowerSeries(f.a, f.na, p);
    if (f.nb > 0) y += PowerSeries(f.b, f.nb, std::log(p));
    if (f.nd > 0) y += PowerSeries(f.d, f.nd, 1.0 / p);
    return y;
}

constexpr double pTriple = 611.657;  // Pa: below it no liquid exists

bool OutsidePressure(double p) { return !(p >= 1e-8) || !(p <= IF97_pMax); }

}  // namespace

int Region_ph(double p, double h)
{
    if (OutsidePressure(p)) return RegionOutside;
    if (p < pTriple) {
        if (h < Evaluate(fit::H0low, p)) return RegionOutside;
        if (h < Evaluate(fit::H25, p)) return 2;
        if (h > Evaluate(fit::H5max, p)) return RegionOutside;
        return 5;
    }
    if (p < IF97_p23) {
        if (h < Evaluate(fit::H1min, p)) return RegionOutside;
        if (h < Evaluate(fit::Hsat1, p)) return 1;
        if (h < Evaluate(fit::Hsat2, p)) return 4;
        if (h < Evaluate(fit::H25, p)) return 2;
        if (h > Evaluate(fit::H5max, p)) return RegionOutside;
        if (p > IF97_p5Max) return RegionOutside;
        return 5;
    }
    if (h < Evaluate(fit::H1min, p)) return RegionOutside;
    if (h < Evaluate(fit::H13, p)) return 1;
    if (h < Evaluate(fit::H3B23, p)) return 3;
    if (h > Evaluate(fit::H25, p)) return RegionOutside;
    return 2;
}

int Region_ps(double p, double s)
{
    if (OutsidePressure(p)) return RegionOutside;
    if (p < pTriple) {
        if (s < Evaluate(fit::S0low, p)) return RegionOutside;
        if (s < Evaluate(fit::S25, p)) return 2;
        if (s > Evaluate(fit::S5max, p)) return RegionOutside;
        return 5;
    }
    if (p < IF97_p23) {
        if (s < Evaluate(fit::S1min, p)) return RegionOutside;
        if (s < Evaluate(fit::Ssat1, p)) return 1;
        if (s < Evaluate(fit::Ssat2, p)) return 4;
        if (p < IF97_p5Max) {
            if (s < Evaluate(fit::S25, p)) return 2;
            if (s > Evaluate(fit::S5max, p)) return RegionOutside;
            return 5;
        }
        if (s > Evaluate(fit::S2max, p)) return RegionOutside;
        return 2;
    }
    if (s < Evaluate(fit::S1min, p)) return RegionOutside;
    if (s < Evaluate(fit::S13, p)) return 1;
    if (s < Evaluate(fit::S3B23, p)) return 3;
    if (s > Evaluate(fit::S2max, p)) return RegionOutside;
    return 2;
}

}  // namespace kx::if97
