// Saturated and two-phase states.  Below 623.15 K the saturated phases come
// from regions 1 and 2 on the region-4 saturation line; from there to the
// critical point from the region-3 equation, whose saturated volumes satisfy
// the equal-area (Maxwell) condition on its own isotherm.
#include "KX_WS_IF97_Lib_Root.h"

#include "IF97Coefficients.h"
#include "IF97Internal.h"
#include "IF97Series.h"
#include "MathUtils.h"

#include <algorithm>
#include <cmath>

namespace kx::if97 {

namespace {

constexpr double vCritical = 0.003105590062111801;  // 1/322 m3/kg
constexpr int EqualAreaIterations = 100;

double Clamp01(double x) { return std::min(std::max(x, 0.0), 1.0); }

double Mix(double liquid, double vapour, double x) { return liquid + Clamp01(x) * (vapour - liquid); }

// phi(delta', tau) - phi(delta'', tau): the terms without delta cancel.
double HelmholtzDifference(double dL, double dV, double tau)
{
    return coef::Region3LogCoefficient * Ln(dL / dV) + EvaluateDifference<coef::Region3>(dL, dV, tau);
}

}  // namespace

// Saturated volumes of region 3 at T: the pressure at which the isotherm
// cuts off equal areas, started at the region-4 saturation pressure.  The
// brackets of the two phases hold for every pressure on the isotherm, and
// each volume starts from the one of the previous pressure.
SaturatedVolumes Region3SaturatedVolumes(double T)
{
    const double r = 1.0 / T, tau = IF97_Tc / T;
    double vL0, vV0;
    if (T < 642.0) {
        vL0 = 5.2899867 - 9846.51318 * r + 6114579.54 * r * r - 1266327450 * r * r * r;
        vV0 = -7.7504515 + 14462.0552 * r - 9010544.67 * r * r + 1876021160 * r * r * r;
    } else {
        vL0 = GoldenSectionMin(p3_vT, +1, 0.00131, 1.01 * vCritical, T);
        vV0 = GoldenSectionMin(p3_vT, -1, 0.99 * vCritical, 0.015, T);
    }
    const Region3Bracket liquid = MakeRegion3Bracket(T, 0.0016, vL0);
    const Region3Bracket vapour = MakeRegion3Bracket(T, vV0, 0.015);
    double p = ps_T(T), pOld = 0.0;
    double vL = 0.0, vV = 0.0;
    for (int i = 0; i < EqualAreaIterations; ++i) {
        vL = SolvedVolume(Region3VolumeRoot(liquid, p, vL));
        vV = SolvedVolume(Region3VolumeRoot(vapour, p, vV));
        // At the critical temperature both roots are the critical volume and
        // the update would divide by their difference, or by noise of it.
        if (vV - vL <= 1e-7 * vV) RaiseArithmeticFault("saturated phases coincide");
        const double dL = 1.0 / (322.0 * vL), dV = 1.0 / (322.0 * vV);
        pOld = p;
        p = Divide(IF97_R * T * HelmholtzDifference(dL, dV, tau), vV - vL);
        if (!(std::fabs(p - pOld) / p > 1e-6)) return {vL, vV};
    }
    RaiseArithmeticFault("equal-area iteration did not converge");
}

// ---- Regions 1 and 2 on the region-4 line ----

double h4_px(double p, double x)
{
    const double T = Ts_p(p);
    return Mix(h1_pT(p, T), h2_pT(p, T), x);
}
double s4_px(double p, double x)
{
    const double T = Ts_p(p);
    return Mix(s1_pT(p, T), s2_pT(p, T), x);
}
double v4_px(double p, double x)
{
    const double T = Ts_p(p);
    return Mix(v1_pT(p, T), v2_pT(p, T), x);
}
double h4_Tx(double T, double x)
{
    const double p = ps_T(T);
    return Mix(h1_pT(p, T), h2_pT(p, T), x);
}
double s4_Tx(double T, double x)
{
    const double p = ps_T(T);
    return Mix(s1_pT(p, T), s2_pT(p, T), x);
}
double v4_Tx(double T, double x)
{
    const double p = ps_T(T);
    return Mix(v1_pT(p, T), v2_pT(p, T), x);
}

double x4_ph(double p, double h)
{
    const double T = Ts_p(p), hL = h1_pT(p, T);
    return Clamp01((h - hL) / (h2_pT(p, T) - hL));
}
double x4_ps(double p, double s)
{
    const double T = Ts_p(p), sL = s1_pT(p, T);
    return Clamp01((s - sL) / (s2_pT(p, T) - sL));
}
double x4_Th(double T, double h)
{
    const double p = ps_T(T), hL = h1_pT(p, T);
    return Clamp01((h - hL) / (h2_pT(p, T) - hL));
}
double x4_Ts(double T, double s)
{
    const double p = ps_T(T), sL = s1_pT(p, T);
    return Clamp01((s - sL) / (s2_pT(p, T) - sL));
}

// ---- Region 3 ----

double v3_Tx(double T, double x)
{
    const auto v = Region3SaturatedVolumes(T);
    return Mix(v.liquid, v.vapour, x);
}
double v3_px(double p, double x) { return v3_Tx(Ts_p(p), x); }

double h3_Tx(double T, double x)
{
    const auto v = Region3SaturatedVolumes(T);
    return Mix(h3_vT(v.liquid, T), h3_vT(v.vapour, T), x);
}
double s3_Tx(double T, double x)
{
    const auto v = Region3SaturatedVolumes(T);
    return Mix(s3_vT(v.liquid, T), s3_vT(v.vapour, T), x);
}
double h3_px(double p, double x) { return h3_Tx(Ts_p(p), x); }
double s3_px(double p, double x) { return s3_Tx(Ts_p(p), x); }

double x3_Th(double T, double h)
{
    if (T > IF97_Tc) return 1.0;
    if (h_pT(-1, IF97_pc, T) > h) return 0.0;
    const auto v = Region3SaturatedVolumes(T);
    const double hL = h3_vT(v.liquid, T);
    return Clamp01((h - hL) / (h3_vT(v.vapour, T) - hL));
}
double x3_Ts(double T, double s)
{
    if (T > IF97_Tc) return 1.0;
    if (s_pT(IF97_pc, T) > s) return 0.0;
    const auto v = Region3SaturatedVolumes(T);
    const double sL = s3_vT(v.liquid, T);
    return Clamp01((s - sL) / (s3_vT(v.vapour, T) - sL));
}

// ---- Dispatch by pressure or temperature ----

namespace {

bool WetPressure(double p) { return p >= IF97_Pt && p <= IF97_pc; }
bool WetTemperature(double T) { return T >= IF97_T0 && T <= IF97_Tc; }

}  // namespace

double h_px(double p, double x)
{
    if (!WetPressure(p)) return 0.0;
    return p < IF97_p23 ? h4_px(p, x) : h3_px(p, x);
}
double s_px(double p, double x)
{
    if (!WetPressure(p)) return 0.0;
    return p < IF97_p23 ? s4_px(p, x) : s3_px(p, x);
}
double v_px(double p, double x)
{
    if (!WetPressure(p)) return 0.0;
    return p < IF97_p23 ? v4_px(p, x) : v3_px(p, x);
}
double h_Tx(double T, double x)
{
    if (!WetTemperature(T)) return 0.0;
    return T < IF97_T13 ? h4_Tx(T, x) : h3_Tx(T, x);
}
double s_Tx(double T, double x)
{
    if (!WetTemperature(T)) return 0.0;
    return T < IF97_T13 ? s4_Tx(T, x) : s3_Tx(T, x);
}
double v_Tx(double T, double x)
{
    if (!WetTemperature(T)) return 0.0;
    return T < IF97_T13 ? v4_Tx(T, x) : v3_Tx(T, x);
}

namespace {

// y_Tx(T, 0) and y_Tx(T, 1) from one computation of the saturated phases,
// mixed as y_Tx mixes them.
template <double (*F1)(double, double), double (*F2)(double, double), double (*F3)(double, double)>
SaturatedValues SaturatedEnds(double T)
{
    if (!WetTemperature(T)) return {0.0, 0.0};
    double liquid, vapour;
    if (T < IF97_T13) {
        const double p = ps_T(T);
        liquid = F1(p, T);
        vapour = F2(p, T);
    } else {
        const auto v = Region3SaturatedVolumes(T);
        liquid = F3(v.liquid, T);
        vapour = F3(v.vapour, T);
    }
    return {Mix(liquid, vapour, 0.0), Mix(liquid, vapour, 1.0)};
}

}  // namespace

SaturatedValues h_Tx_ends(double T) { return SaturatedEnds<h1_pT, h2_pT, h3_vT>(T); }
SaturatedValues s_Tx_ends(double T) { return SaturatedEnds<s1_pT, s2_pT, s3_vT>(T); }

}  // namespace kx::if97
