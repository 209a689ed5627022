// Region of a state given by (p, h) or (p, s), decided by comparing h or s
// with fitted boundary curves.  Region 4 here is the whole wet-steam area.
// The fits are accurate to a few J/kg or a fraction of a J/(kg K); where that
// decides, at the ends of the range and between regions 2 and 5, the exact
// equations decide instead.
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

namespace {

// A fit and the band beyond its error (and beyond the step between the
// region 2 and 5 equations at 1073.15 K) in which the equations decide.
struct FitBand {
    const fit::BoundaryFit& fit;
    double band;
};

// h or s from the region equations at (p, T), with the fits that divide the
// regions they reach.
struct Property {
    double (*byRegion)(double, double);  // by Region_pT
    double (*region1)(double, double);
    double (*region2)(double, double);
    double (*region5)(double, double);
    double (*saturated)(double, double);  // region 4 at (p, x)
    FitBand liquid, vapour, at25;
};

double HByRegion(double p, double T) { return h_pT(-1, p, T); }

const Property Enthalpy{HByRegion, h1_pT, h2_pT, h5_pT, h4_px, {fit::Hsat1, 50.0}, {fit::Hsat2, 140.0},
                        {fit::H25, 25.0}};
const Property Entropy{s_pT, s1_pT, s2_pT, s5_pT, s4_px, {fit::Ssat1, 0.07}, {fit::Ssat2, 0.41}, {fit::S25, 0.5}};

bool Near(double p, double y, const FitBand& f) { return std::fabs(y - Evaluate(f.fit, p)) < f.band; }

// What a value in user units, converted back and forth, may differ by.
double Rounding(double y) { return 1e-12 * std::fabs(y); }

// Below 1 Pa the fit of s at 1073.15 K leaves its error band.
constexpr double pFit25Entropy = 1.0;

// Region 2 or 5 up to 10 MPa.  The two equations differ slightly at
// 1073.15 K: a value between them belongs to that temperature, which region
// 2 gives.
int Region25(double p, double y, const Property& f)
{
    if (p > IF97_p5Max) return 2;
    const double y2 = f.region2(p, IF97_T25);
    if (y <= y2 + Rounding(y2) || y < f.region5(p, IF97_T25)) return 2;
    return 5;
}

// Liquid, wet steam or vapour below the pressure of the 623.15 K isotherm.
int SaturationSide(double p, double y, const Property& f)
{
    if (y <= f.saturated(p, 0.0)) return 1;
    if (y < f.saturated(p, 1.0)) return 4;
    return Region25(p, y, f);
}

// The region by the equations themselves, for p, y inside the range from
// 273.15 K to the highest temperature at p (to rounding of the ends).
int ExactRegion(double p, double y, const Property& f)
{
    if (!(p > 0.0) || !(p <= IF97_pMax)) return RegionOutside;
    const double top = p <= IF97_p5Max ? IF97_T5Max : IF97_T25;
    const double yLow = f.byRegion(p, IF97_T0), yTop = f.byRegion(p, top);
    if (!(y >= yLow - Rounding(yTop)) || !(y <= yTop + Rounding(yTop))) return RegionOutside;
    if (p >= IF97_p23) {
        if (y <= f.region1(p, IF97_T13)) return 1;
        if (y < f.region2(p, TB23_p(p))) return 3;
        return 2;
    }
    // Below the saturation pressure at 273.15 K only vapour exists.
    return Region_pT(p, IF97_T0) == 2 ? Region25(p, y, f) : SaturationSide(p, y, f);
}

int StateRegion(int fitted, double p, double y, const Property& f)
{
    if (fitted == RegionOutside) return ExactRegion(p, y, f);
    const bool twoPhase = p >= pTriple && p < IF97_p23;
    if (twoPhase && ((fitted != 2 && fitted != 5 && Near(p, y, f.liquid)) || (fitted != 1 && Near(p, y, f.vapour))))
        return SaturationSide(p, y, f);
    if ((fitted == 2 || fitted == 5) && p <= IF97_p5Max &&
        ((&f == &Entropy && p < pFit25Entropy) || Near(p, y, f.at25)))
        return Region25(p, y, f);
    return fitted;
}

}  // namespace

int StateRegion_ph(double p, double h) { return StateRegion(Region_ph(p, h), p, h, Enthalpy); }
int StateRegion_ps(double p, double s) { return StateRegion(Region_ps(p, s), p, s, Entropy); }

}  // namespace kx::if97
