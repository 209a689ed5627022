// Core of the water and steam library: IAPWS-IF97 ("IFC 1997") in SI units.
//
// Pressure p in Pa, temperature T in K, specific enthalpy h in J/kg, entropy
// s and heat capacities in J/(kg K), specific volume v in m3/kg, speed of
// sound w in m/s.  Every function is a plain, stateless function of Doubles.
//
// States that cannot be computed are marked by values, as the callers of
// this layer expect: 0 from a dispatcher outside the formulation or the
// two-phase range, -1 / -2 from the root solver (not bracketed / not
// converged), 173.15 K from the (p, h) and (p, s) inversions outside the
// formulation's range, 0 K from T_ph.  Floating-point faults (division by zero,
// overflow, logarithm or root of a negative number) throw
// kx::ArithmeticFault.
#pragma once

namespace kx::if97 {

inline constexpr double IF97_R = 461.526;         // J/(kg K)
inline constexpr double IF97_MM = 18.015257;      // kg/kmol
inline constexpr double IF97_Tc = 647.096;        // K
inline constexpr double IF97_pc = 22064000.0;     // Pa
inline constexpr double IF97_Tt = 273.16;         // K
inline constexpr double IF97_Pt = 611.213;        // Pa, region-4 pressure at 273.15 K
inline constexpr double IF97_BarToPa = 100000.0;  // Pa per bar
inline constexpr double IF97_T0 = 273.15;         // K
inline constexpr double IF97_T25 = 1073.15;       // K, boundary of regions 2 and 5
inline constexpr double IF97_T5Max = 2273.15;     // K
inline constexpr double IF97_pMax = 100000000.0;  // Pa
inline constexpr double IF97_p5Max = 10000000.0;  // Pa

// Pressure of the B23 boundary at 623.15 K, as the region logic uses it.
inline constexpr double IF97_p23 = 16529164.3;  // Pa
inline constexpr double IF97_T13 = 623.15;      // K

// Bounds on h and s at the ends of the range from (p, h) and (p, s): from
// IF97_Pt up, h and s at 273.15 K (region 1) stay below the first pair (at
// most 95381 J/kg, at 100 MPa, and 0.475 J/(kg K), near 18.9 MPa); at every
// pressure, h and s at 1073.15 K and at the highest temperature stay above
// the second pair (falling with pressure to 3715189 J/kg and
// 6040.48 J/(kg K) at 100 MPa).
inline constexpr double IF97_hT0Below = 1e5;    // J/kg
inline constexpr double IF97_sT0Below = 1.0;    // J/(kg K)
inline constexpr double IF97_hT25Above = 3.7e6;  // J/kg
inline constexpr double IF97_sT25Above = 6.0e3;  // J/(kg K)

inline constexpr const char* IF97_Library = "KX_WS_IF97";

// Region numbers.
inline constexpr int RegionOutside = -10;

// ---- Basic equations (regions 1, 2, 5 from p, T; region 3 from v, T) ----
double v1_pT(double p, double T);
double h1_pT(double p, double T);
double s1_pT(double p, double T);
double cp1_pT(double p, double T);
double cv1_pT(double p, double T);
double w1_pT(double p, double T);

double v2_pT(double p, double T);
double h2_pT(double p, double T);
double s2_pT(double p, double T);
double cp2_pT(double p, double T);
double cv2_pT(double p, double T);
double w2_pT(double p, double T);

double v5_pT(double p, double T);
double h5_pT(double p, double T);
double s5_pT(double p, double T);
double cp5_pT(double p, double T);
double cv5_pT(double p, double T);
double w5_pT(double p, double T);

double p3_vT(double v, double T);
double h3_vT(double v, double T);
double s3_vT(double v, double T);
double cv3_vT(double v, double T);
double cp3_vT(double v, double T);
double w3_vT(double v, double T);

// ---- Saturation line and the B23 boundary ----
// ps_T (0 above IF97_Tc) and Ts_p (0 above IF97_pc): IF97SaturationLine.h
double pB23_T(double T);
double TB23_p(double p);

// ---- Solvers and the region-3 volume ----
using TF2 = double (*)(double, double);
// x between x1 and x2 with F(x, Fixed) = Target (Mode 1) or
// F(Fixed, x) = Target (Mode 2); -1 when not bracketed, -2 when not converged.
double BrentRoot(TF2 F, int Mode, double x1, double x2, double Target, double Fixed);
// x in [a, b] where Mode * F(x, Fixed) is smallest (Mode +1 minimum, -1 maximum).
double GoldenSectionMin(TF2 F, int Mode, double a, double b, double Fixed);
double v3_pT(double p, double T);

// ---- Region selection and properties from p, T ----
int Region_pT(double p, double T);
double h_pT(int RegionFlag, double p, double T);  // -1 automatic, 0 liquid side, 1 vapour side
double h13_pT(double p, double T);
double h235_pT(double p, double T);
double s_pT(double p, double T);
double v_pT(double p, double T);
double cp_pT(double p, double T);
double cv_pT(double p, double T);
double w_pT(double p, double T);
double kappa_pT(double p, double T);
double h3_pT(double p, double T);
double s3_pT(double p, double T);
double cp3_pT(double p, double T);
double cv3_pT(double p, double T);
double w3_pT(double p, double T);

// ---- Saturated and two-phase states ----
double h_px(double p, double x);
double s_px(double p, double x);
double v_px(double p, double x);
double h_Tx(double T, double x);
double s_Tx(double T, double x);
double v_Tx(double T, double x);
// {h_Tx(T, 0), h_Tx(T, 1)} and {s_Tx(T, 0), s_Tx(T, 1)} from one computation
// of the saturated phases.
struct SaturatedValues {
    double liquid, vapour;
};
SaturatedValues h_Tx_ends(double T);
SaturatedValues s_Tx_ends(double T);
double h4_px(double p, double x);
double s4_px(double p, double x);
double v4_px(double p, double x);
double h4_Tx(double T, double x);
double s4_Tx(double T, double x);
double v4_Tx(double T, double x);
double h3_px(double p, double x);
double s3_px(double p, double x);
double v3_px(double p, double x);
double h3_Tx(double T, double x);
double s3_Tx(double T, double x);
double v3_Tx(double T, double x);  // equal-area saturated volumes of region 3
double x4_ph(double p, double h);
double x4_ps(double p, double s);
double x4_Th(double T, double h);
double x4_Ts(double T, double s);
double x3_Th(double T, double h);
double x3_Ts(double T, double s);

// ---- Region determination from (p, h) and (p, s) by boundary fits ----
int Region_ph(double p, double h);
int Region_ps(double p, double s);
// The same, with the exact equations deciding where the fits' error could:
// every state from 273.15 K to the highest temperature at p has a region.
int StateRegion_ph(double p, double h);
int StateRegion_ps(double p, double s);

// ---- Backward equations ----
double T1_ph(double p, double h);
double T1_ps(double p, double s);
double pB2bc_h(double h);
double T2_ph(double p, double h);
double T2_ps(double p, double s);

// ---- Inversions ----
double T1_ph_Solve(double p, double h);
double T1_ps_Solve(double p, double s);
double T5_ph(double p, double h);
double T5_ps(double p, double s);
double T3_ph(double p, double h);
double T3_ps(double p, double s);
double x3_ph(double p, double h);
double x3_ps(double p, double s);
double T_ph_x(double p, double h, double& x);
double T_ps_x(double p, double s, double& x);
double T_ph(double p, double h);  // 0 when it cannot be computed
double T_ps(double p, double s);
double s_ph(double p, double h);
double v_ph(double p, double h);
double h_ps(double p, double s);
double v_ps(double p, double s);
double x_ph(double p, double h);
double x_ps(double p, double s);
double x_Th(double T, double h);
double x_Ts(double T, double s);
double MaxPressure();

// ---- Transport properties ----
double eta_vT(double v, double T);  // uPa s
double eta_pT(double p, double T);  // uPa s
double lambda_pT(double p, double T);  // W/(m K)
double sigma_T(double T);  // N/m

}  // namespace kx::if97

// ps_T and Ts_p, inline.
#include "IF97SaturationLine.h"
