// The region-4 saturation line of IAPWS-IF97 in closed form (eqs. 30 and
// 31).  Inline: the saturation-pressure function is little more than this
// equation, and a call would cost a sizeable part of it.
#pragma once

#include "IF97Coefficients.h"
#include "KX_WS_IF97_Lib_Root.h"
#include "MathUtils.h"

namespace kx::if97 {

// Saturation pressure in Pa at T in K, eq. 30; 0 above the critical
// temperature.
inline double ps_T(double T)
{
    if (T > IF97_Tc) return 0.0;
    const auto& n = coef::Region4;
    const double theta = T + n[8] / (T - n[9]);
    const double A = theta * theta + n[0] * theta + n[1];
    const double B = n[2] * theta * theta + n[3] * theta + n[4];
    const double C = n[5] * theta * theta + n[6] * theta + n[7];
    const double q = 2.0 * C / (-B + Sqrt(B * B - 4.0 * A * C));
    return q * q * q * q * 1.0e6;
}

// Saturation temperature in K at p in Pa, eq. 31; 0 above the critical
// pressure.
inline double Ts_p(double p)
{
    if (p > IF97_pc) return 0.0;
    const auto& n = coef::Region4;
    const double beta = Sqrt(Sqrt(p / 1.0e6));
    const double E = beta * beta + n[2] * beta + n[5];
    const double F = n[0] * beta * beta + n[3] * beta + n[6];
    const double G = n[1] * beta * beta + n[4] * beta + n[7];
    const double D = 2.0 * G / (-F - Sqrt(F * F - 4.0 * E * G));
    return (n[9] + D - Sqrt((n[9] + D) * (n[9] + D) - 4.0 * (n[8] + n[9] * D))) / 2.0;
}

}  // namespace kx::if97
