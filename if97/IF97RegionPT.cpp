// Region selection from pressure and temperature and the property
// dispatchers that evaluate the selected region's equation.
#include "KX_WS_IF97_Lib_Root.h"

#include "IF97Internal.h"

#include <limits>

namespace kx::if97 {

int Region_pT(double p, double T)
{
    if (!(p > 0.0) || !(p <= IF97_pMax) || !(T >= 273.14999999) || !(T <= IF97_T25)) {
        if (p > 0.0 && p <= IF97_p5Max && T >= IF97_T25 && T <= IF97_T5Max) return 5;
        return RegionOutside;
    }
    if (p <= IF97_p23) {
        if (T > IF97_T13) return 2;
        const double ps = ps_T(T);
        if (p > ps) return 1;
        if (p < ps) return 2;
        return 4;
    }
    if (T <= IF97_T13) return 1;
    if (T < TB23_p(p)) return 3;
    return 2;
}

namespace {

// One property by region: region 4 takes the liquid's function.
template <class F1, class F2, class F3, class F5>
double Dispatch(double p, double T, F1 f1, F2 f2, F3 f3, F5 f5)
{
    switch (Region_pT(p, T)) {
    case 1:
    case 4:
        return f1(p, T);
    case 2:
        return f2(p, T);
    case 3:
        return f3(p, T);
    case 5:
        return f5(p, T);
    default:
        return 0.0;
    }
}

// The region-3 volume feeds the (v, T) equation.
template <double (*F)(double, double)>
double Region3AtPT(double p, double T)
{
    return F(SolvedVolume(v3_pT(p, T)), T);
}

double v3Solved_pT(double p, double T) { return SolvedVolume(v3_pT(p, T)); }

}  // namespace

double h3_pT(double p, double T) { return Region3AtPT<h3_vT>(p, T); }
double s3_pT(double p, double T) { return Region3AtPT<s3_vT>(p, T); }
double cp3_pT(double p, double T) { return Region3AtPT<cp3_vT>(p, T); }
double cv3_pT(double p, double T) { return Region3AtPT<cv3_vT>(p, T); }
double w3_pT(double p, double T) { return Region3AtPT<w3_vT>(p, T); }

double h13_pT(double p, double T)
{
    try {
        return T <= IF97_T13 ? h1_pT(p, T) : h3_pT(p, T);
    } catch (...) {
        return 0.0;
    }
}

double h235_pT(double p, double T)
{
    try {
        if (T > IF97_T25) return h5_pT(p, T);
        if (T <= IF97_T13 || p <= 16529200.0) return h2_pT(p, T);
        if (TB23_p(p) >= T) return h3_pT(p, T);
        return h2_pT(p, T);
    } catch (...) {
        return 0.0;
    }
}

double h_pT(int RegionFlag, double p, double T)
{
    if (RegionFlag == 0) return h13_pT(p, T);
    if (RegionFlag == 1) return h235_pT(p, T);
    return Dispatch(p, T, h1_pT, h2_pT, h3_pT, h5_pT);
}

double s_pT(double p, double T) { return Dispatch(p, T, s1_pT, s2_pT, s3_pT, s5_pT); }
double v_pT(double p, double T) { return Dispatch(p, T, v1_pT, v2_pT, v3Solved_pT, v5_pT); }
double cp_pT(double p, double T) { return Dispatch(p, T, cp1_pT, cp2_pT, cp3_pT, cp5_pT); }
double cv_pT(double p, double T) { return Dispatch(p, T, cv1_pT, cv2_pT, cv3_pT, cv5_pT); }

double w_pT(double p, double T)
{
    // On the saturation line the speed of sound is the vapour's.
    if (Region_pT(p, T) == 4) return w2_pT(p, T);
    return Dispatch(p, T, w1_pT, w2_pT, w3_pT, w5_pT);
}

double kappa_pT(double p, double T)
{
    const int region = Region_pT(p, T);
    if (region == 4 || region == RegionOutside) return 0.0;
    if (region == 3) {
        // One volume serves both the speed of sound and the volume.
        const double v = SolvedVolume(v3_pT(p, T)), w = w3_vT(v, T);
        return w * w / (v * p);
    }
    const double w = w_pT(p, T), v = v_pT(p, T);
    // Past the largest volume steam is the ideal gas: p v = R T.
    const double pv = v < std::numeric_limits<double>::infinity() ? v * p : IF97_R * T;
    return w * w / pv;
}

}  // namespace kx::if97
