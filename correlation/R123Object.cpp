/*
 * Keeps the property coefficients of refrigerant R123 as compile-time tables. Named coefficients
 * are paired with exponents in small term arrays, one TFluidData record gathers the arrays with
 * the critical point and the validity limits, and the constructor hands that record to TPureFluid.
 * The tables are constants, so objects of the class share them.
 */
#include "R123Object.h"

namespace kx::rfrgrnt {

namespace {

// Compressibility coefficients (no third virial order).
constexpr double b1 = 4.636733, b2 = -5.3773427, b3 = -0.54677089;
constexpr double c1 = -2.8206711, c2 = 3.1091167;
// Ideal-gas coefficients.
constexpr double m1 = 2.046009, m2 = 22.231991, m3 = -11.658491, m4 = 2.691665;
// Integration constants: a1 sets the level of I_h and a0 that of I_s, so differences between two
// states do not depend on them.
constexpr double a0 = 13.23249393, a1 = 10.94800494;

constexpr TTerm PsatTerms[] = {{-7.7976657, 1}, {1.5785306, 1.25}, {-1.8326329, 2.75}, {-3.2323211, 4.75}};
constexpr TTerm B[] = {{b1, 0}, {b2, 0.25}, {b3, 3.5}};
constexpr TTerm C[] = {{c1, -0.5}, {c2, -0.25}};
// I_h = m1 + a1·τ + 0.5·m2·τ^(−1) + (1/3)·m3·τ^(−2) + 0.25·m4·τ^(−3)
// I_s = a0 + (m1 − 1)(1 − ln τ) + m2·τ^(−1) + 0.5·m3·τ^(−2) + (1/3)·m4·τ^(−3)
constexpr TIdealPowerTerm IdealPowers[] = {
    {-1, 0.5 * m2, m2}, {-2, 1.0 / 3.0 * m3, 0.5 * m3}, {-3, 0.25 * m4, 1.0 / 3.0 * m4}};
// The fractions must stay in doubles: 1 / 3 is integer division and gives 0, which would make that
// term a second constant beside 542.57.
constexpr TTerm LiquidDensity[] = {
    {542.57, 0}, {1071.622, 1.0 / 3.0}, {141.14, 2.0 / 3.0}, {271.449, 1}, {122.756, 3.25}};
constexpr TTerm LiquidEnthalpy[] = {
    {-0.4063274, 0.5}, {-1.4303573, 1.25}, {-3.0667385, 4}, {2.2587596, 5}, {-6.6670599, 10}};

constexpr TFluidData R123{
    .Code = "KX_R123_WE",
    .MolarMass = 152.931,
    .Tcritical = 183.68,
    .Pcritical = 36.62,
    .Dcritical = 550,
    .TminPsat = -73.15,
    .TmaxPsat = 183.68,
    .TminD_L = -73.15,
    .TmaxD_L = 176.85,
    .TminH_L = -73.15,
    .TmaxH_L = 176.85,
    .TminS_L = -73.15,
    .TmaxS_L = 176.85,
    .Tmin_V = -73.15,
    .Tmax_V = 206.85,
    .Pmax_V = 30,
    .PsatCritical = 36.621,
    .PsatTerms = PsatTerms,
    .B = B,
    .C = C,
    .D = {},
    .IdealH0 = m1,
    .IdealH1 = a1,
    .IdealS0 = a0,
    .IdealSLog = m1 - 1,
    .IdealPowers = IdealPowers,
    .IdealEinstein = {},
    .LiquidDensity = LiquidDensity,
    .LiquidEnthalpyA = 433.14,
    .LiquidEnthalpyB = 0,
    .LiquidEnthalpy = LiquidEnthalpy,
    .VapourDensityLabel = "",
};

}  // namespace

TR123::TR123() : TPureFluid(R123) {}

}  // namespace kx::rfrgrnt
