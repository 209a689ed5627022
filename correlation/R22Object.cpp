/*
 * Provides the data of refrigerant R22 for the pure-fluid model: term arrays, gathered in one
 * constant TFluidData record that the constructor passes to the base class. The ideal-gas part
 * uses Planck-Einstein terms in place of powers, so IdealPowers is empty and IdealEinstein is
 * filled.
 */
#include "R22Object.h"

namespace kx::rfrgrnt {

namespace {

// Ideal-gas coefficients: constant, linear and four Planck-Einstein terms.
constexpr double a0 = 11.882967, a1 = 8.092478;
// Compressibility coefficients.
constexpr double b1 = 0.91600051, b2 = -1.3251568, b3 = -0.87067173, b4 = -0.000557053;
constexpr double c1 = 0.06899598, c2 = 0.20239048;
constexpr double d1 = 0.10077497, d2 = -0.07089631, d3 = -0.0045428931;
// m0 is the constant part, giving IdealSLog = 3.0067158; m1 to m4 weight the Einstein terms and
// pair by index with Vo1 to Vo4.
constexpr double m0 = 4.0067158, m1 = 3.9321463, m2 = 1.1007467, m3 = 1.8712909, m4 = 2.2270666;
constexpr double Vo1 = 4.82421333, Vo2 = 11.392964, Vo3 = 2.82862148, Vo4 = 1.55580861;

constexpr TTerm PsatTerms[] = {{-7.1394518, 1}, {2.1352753, 1.5}, {-1.7610879, 2}, {-3.016996, 4.25}};
constexpr TTerm B[] = {{b1, 0}, {b2, 0.5}, {b3, 2.75}, {b4, 12}};
constexpr TTerm C[] = {{c1, -0.5}, {c2, 2.75}};
constexpr TTerm D[] = {{d1, 12}, {d2, 15}, {d3, 20}};
// I_h = m0 + a1·τ + Σ m_i·Vo_i·τ/(exp(Vo_i·τ) − 1)
// I_s = a0 + (m0 − 1)(1 − ln τ)
//       + Σ m_i·[Vo_i·τ/(exp(Vo_i·τ) − 1) − ln(1 − exp(−Vo_i·τ))]
constexpr TEinsteinTerm IdealEinstein[] = {{m1, Vo1}, {m2, Vo2}, {m3, Vo3}, {m4, Vo4}};
constexpr TTerm LiquidDensity[] = {
    {563.604, 0}, {2319.228, 0.5}, {-1297.809, 2.0 / 3.0}, {382.565, 4.0 / 3.0}, {65.957, 13.0 / 3.0}};
constexpr TTerm LiquidEnthalpy[] = {
    {-0.583474, 0.5}, {-1.4249663, 1.25}, {-1.5071151, 3}, {-3.6045226, 6}, {-20.250411, 12}};

// Liquid entropy starts at -83.15 °C, like the vapour range, while liquid density and enthalpy
// start at -103.15.
constexpr TFluidData R22{
    .Code = "KX_R22_WE",
    .MolarMass = 86.469,
    .Tcritical = 96.13,
    .Pcritical = 49.89,
    .Dcritical = 520,
    .TminPsat = -103.15,
    .TmaxPsat = 96.13,
    .TminD_L = -103.15,
    .TmaxD_L = 91.85,
    .TminH_L = -103.15,
    .TmaxH_L = 91.85,
    .TminS_L = -83.15,
    .TmaxS_L = 91.85,
    .Tmin_V = -83.15,
    .Tmax_V = 176.85,
    .Pmax_V = 35,
    .PsatCritical = 49.8844,
    .PsatTerms = PsatTerms,
    .B = B,
    .C = C,
    .D = D,
    .IdealH0 = m0,
    .IdealH1 = a1,
    .IdealS0 = a0,
    .IdealSLog = m0 - 1,
    .IdealPowers = {},
    .IdealEinstein = IdealEinstein,
    .LiquidDensity = LiquidDensity,
    .LiquidEnthalpyA = 360.93,
    .LiquidEnthalpyB = 0,
    .LiquidEnthalpy = LiquidEnthalpy,
    .VapourDensityLabel = "",
};

}  // namespace

TR22::TR22() : TPureFluid(R22) {}

}  // namespace kx::rfrgrnt
