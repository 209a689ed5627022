// Region of a state given by (p, h) or (p, s), decided by comparing h or s
// with fitted boundary curves.  Region 4 here is the whole wet-steam area.
// The fits are accurate to some 70 J/kg or 0.2 J/(kg K) (and worse for s at
// 1073.15 K below 1 Pa); where that could decide, at the ends of the range,
// at the saturation line, between regions 1 and 3 and between regions 2 and
// 5, StateRegion_ph and StateRegion_ps let the equations themselves decide.
#include "KX_WS_IF97_Lib_Root.h"

#include "IF97Internal.h"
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

constexpr double pTriple = 611.657;  // Pa: below it no liquid exists

bool OutsidePressure(double p) { return !(p >= 1e-8) || !(p <= IF97_pMax); }

// Which fit a value came close to, within the fit's error.
enum class Near { none, saturation, at13, at25 };

// The fits at one pressure, ln p and 1/p computed once, comparing a value y
// with them and noting where the comparison lies within a fit's error band.
class FitComparison {
public:
    FitComparison(double p, double y) : p_(p), y_(y), lnp_(std::log(p)), inverse_(1.0 / p) {}

    double Evaluate(const fit::BoundaryFit& f) const
    {
        double v = f.c + PowerSeries(f.a, f.na, p_);
        if (f.nb > 0) v += PowerSeries(f.b, f.nb, lnp_);
        if (f.nd > 0) v += PowerSeries(f.d, f.nd, inverse_);
        return v;
    }
    bool Below(const fit::BoundaryFit& f) const { return y_ < Evaluate(f); }
    bool Above(const fit::BoundaryFit& f) const { return y_ > Evaluate(f); }
    // As Below, noting a value within band of the fit.
    bool Below(const fit::BoundaryFit& f, double band, Near which)
    {
        const double v = Evaluate(f);
        if (std::fabs(y_ - v) < band && near_ == Near::none) near_ = which;
        return y_ < v;
    }
    Near near() const { return near_; }

private:
    double p_, y_, lnp_, inverse_;
    Near near_ = Near::none;
};

// Bands beyond the fits' errors (and beyond the step between the region 2
// and 5 equations at 1073.15 K).
constexpr double HSat1Band = 50.0, HSat2Band = 140.0, H13Band = 350.0, H25Band = 25.0;  // J/kg
constexpr double SSat1Band = 0.07, SSat2Band = 0.41, S13Band = 0.6, S25Band = 0.5;      // J/(kg K)
// Below 1 Pa the fit of s at 1073.15 K leaves its band: the equations
// decide every state there.
constexpr double pFit25Entropy = 1.0;

struct Fitted {
    int region;
    Near near;
};

Fitted FittedRegion_ph(double p, double h)
{
    if (OutsidePressure(p)) return {RegionOutside, Near::none};
    FitComparison f(p, h);
    const auto done = [&f](int region) { return Fitted{region, f.near()}; };
    if (p < pTriple) {
        if (f.Below(fit::H0low)) return done(RegionOutside);
        if (f.Below(fit::H25, H25Band, Near::at25)) return done(2);
        if (f.Above(fit::H5max)) return done(RegionOutside);
        return done(5);
    }
    if (p < IF97_p23) {
        if (f.Below(fit::H1min)) return done(RegionOutside);
        if (f.Below(fit::Hsat1, HSat1Band, Near::saturation)) return done(1);
        if (f.Below(fit::Hsat2, HSat2Band, Near::saturation)) return done(4);
        if (f.Below(fit::H25, H25Band, Near::at25)) return done(2);
        if (f.Above(fit::H5max)) return done(RegionOutside);
        if (p > IF97_p5Max) return done(RegionOutside);
        return done(5);
    }
    if (f.Below(fit::H1min)) return done(RegionOutside);
    if (f.Below(fit::H13, H13Band, Near::at13)) return done(1);
    if (f.Below(fit::H3B23)) return done(3);
    if (f.Above(fit::H25)) return done(RegionOutside);
    return done(2);
}

Fitted FittedRegion_ps(double p, double s)
{
    if (OutsidePressure(p)) return {RegionOutside, Near::none};
    FitComparison f(p, s);
    const auto done = [&f](int region) { return Fitted{region, f.near()}; };
    const double band25 = p < pFit25Entropy ? HUGE_VAL : S25Band;
    if (p < pTriple) {
        if (f.Below(fit::S0low)) return done(RegionOutside);
        if (f.Below(fit::S25, band25, Near::at25)) return done(2);
        if (f.Above(fit::S5max)) return done(RegionOutside);
        return done(5);
    }
    if (p < IF97_p23) {
        if (f.Below(fit::S1min)) return done(RegionOutside);
        if (f.Below(fit::Ssat1, SSat1Band, Near::saturation)) return done(1);
        if (f.Below(fit::Ssat2, SSat2Band, Near::saturation)) return done(4);
        if (p < IF97_p5Max) {
            if (f.Below(fit::S25, band25, Near::at25)) return done(2);
            if (f.Above(fit::S5max)) return done(RegionOutside);
            return done(5);
        }
        if (f.Above(fit::S2max)) return done(RegionOutside);
        return done(2);
    }
    if (f.Below(fit::S1min)) return done(RegionOutside);
    if (f.Below(fit::S13, S13Band, Near::at13)) return done(1);
    if (f.Below(fit::S3B23)) return done(3);
    if (f.Above(fit::S2max)) return done(RegionOutside);
    return done(2);
}

// h or s from the region equations at (p, T).
struct Property {
    double (*byRegion)(double, double);  // by Region_pT
    double (*region1)(double, double);
    double (*region2)(double, double);
    double (*region3)(double, double);
    double (*region5)(double, double);
    double (*saturated)(double, double);  // region 4 at (p, x)
    double gap13;  // region 3's value at 623.15 K lies less than this above region 1's
};

double HByRegion(double p, double T) { return h_pT(-1, p, T); }

// The largest steps from region 1 up to region 3 at 623.15 K are 30.7 J/kg
// and 0.0422 J/(kg K), at IF97_p23.
constexpr Property Enthalpy{HByRegion, h1_pT, h2_pT, h3_pT, h5_pT, h4_px, 40.0};
constexpr Property Entropy{s_pT, s1_pT, s2_pT, s3_pT, s5_pT, s4_px, 0.05};

Side13 Side13Of(double p, double y, double y1, const Property& f)
{
    if (y <= y1) return {1, false};
    if (!(p > IF97_p23) || y >= y1 + f.gap13) return {3, false};
    const double y3 = f.region3(p, IF97_T13);
    if (y >= y3) return {3, false};
    return {y - y1 <= y3 - y ? 1 : 3, true};
}

// What a value in user units, converted back and forth, may differ by.
double Rounding(double y) { return 1e-12 * std::fabs(y); }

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
        if (Side13Of(p, y, f.region1(p, IF97_T13), f).region == 1) return 1;
        if (y < f.region2(p, TB23_p(p))) return 3;
        return 2;
    }
    // Below the saturation pressure at 273.15 K only vapour exists.
    return Region_pT(p, IF97_T0) == 2 ? Region25(p, y, f) : SaturationSide(p, y, f);
}

int StateRegion(Fitted fitted, double p, double y, const Property& f)
{
    if (fitted.region == RegionOutside) return ExactRegion(p, y, f);
    switch (fitted.near) {
    case Near::saturation:
        return SaturationSide(p, y, f);
    case Near::at13:
        return Side13Of(p, y, f.region1(p, IF97_T13), f).region;
    case Near::at25:
        return Region25(p, y, f);
    default:
        return fitted.region;
    }
}

}  // namespace

int Region_ph(double p, double h) { return FittedRegion_ph(p, h).region; }
int Region_ps(double p, double s) { return FittedRegion_ps(p, s).region; }

int StateRegion_ph(double p, double h) { return StateRegion(FittedRegion_ph(p, h), p, h, Enthalpy); }
int StateRegion_ps(double p, double s) { return StateRegion(FittedRegion_ps(p, s), p, s, Entropy); }

Side13 Side13_ph(double p, double h, double h1) { return Side13Of(p, h, h1, Enthalpy); }

double Boundary13Temperature(int region)
{
    return region == 1 ? IF97_T13 : std::nextafter(IF97_T13, IF97_T25);
}

}  // namespace kx::if97
