/*
 * Describes refrigerant R134a to the shared pure-fluid model purely by data. Coefficients go into
 * term arrays, the arrays into one constant TFluidData record, and the constructor passes the
 * record to the base class. Unlike a fluid with Planck-Einstein terms, this one gives its
 * ideal-gas part by powers alone and leaves IdealEinstein empty.
 */
#include "R134aObject.h"

namespace kx::rfrgrnt {

namespace {

// Ideal-gas coefficients.
constexpr double a0 = 1.019535, a1 = 9.047135;
// Compressibility coefficients.
constexpr double b1 = 0.2201286, b2 = -1.267402, b3 = -0.3084991, b4 = -0.0003546135;
constexpr double c1 = 0.01387313, c2 = 0.3353155;
constexpr double d1 = -0.06356633, d2 = 0.08120353, d3 = -0.03699965;
// m1 is the constant part: it enters I_h as it is and I_s less 1, here -1.629789. m2 and m3 belong
// to powers τ^(−n) and take the factors 1/(n + 1) and 1/n, which for n = 0.5 are 2/3 and 2.
constexpr double m1 = -0.629789, m2 = 7.292937, m3 = 5.154411;

constexpr TTerm PsatTerms[] = {{-7.7057291, 1}, {2.4186313, 1.5}, {-2.1848312, 2}, {-3.4530733, 4}};
constexpr TTerm B[] = {{b1, -0.5}, {b2, 1.75}, {b3, 4}, {b4, 12}};
constexpr TTerm C[] = {{c1, -0.25}, {c2, 2.5}};
constexpr TTerm D[] = {{d1, 3.5}, {d2, 12}, {d3, 20}};
// I_h = m1 + a1·τ + (2/3)·m2·τ^(−0.5) + (4/7)·m3·τ^(−0.75)
// I_s = a0 + (m1 − 1)(1 − ln τ) + 2·m2·τ^(−0.5) + (4/3)·m3·τ^(−0.75)
constexpr TIdealPowerTerm IdealPowers[] = {{-0.5, 2.0 / 3.0 * m2, 2 * m2},
                                           {-0.75, 4.0 / 7.0 * m3, 4.0 / 3.0 * m3}};
constexpr TTerm LiquidDensity[] = {{518.236, 0}, {885.538, 1.0 / 3.0}, {482.517, 2.0 / 3.0}, {192.157, 3.25}};
constexpr TTerm LiquidEnthalpy[] = {
    {-0.534728, 0.5}, {-1.757777, 1.25}, {-0.928326, 3}, {-2.666564, 4}, {-30.8257, 10}};

// Limits are per property: saturation pressure reaches the critical 101.03 °C, but the liquid fits
// stop at 99.85.
constexpr TFluidData R134a{
    .Code = "KX_R134a_WE",
    .MolarMass = 102.032,
    .Tcritical = 101.03,
    .Pcritical = 40.56,
    .Dcritical = 508,
    .TminPsat = -103.3,
    .TmaxPsat = 101.03,
    .TminD_L = -88.15,
    .TmaxD_L = 99.85,
    .TminH_L = -88.15,
    .TmaxH_L = 99.85,
    .TminS_L = -88.15,
    .TmaxS_L = 99.85,
    .Tmin_V = -78.15,
    .Tmax_V = 181.85,
    .Pmax_V = 35,
    .PsatCritical = 40.56318,
    .PsatTerms = PsatTerms,
    .B = B,
    .C = C,
    .D = D,
    .IdealH0 = m1,
    .IdealH1 = a1,
    .IdealS0 = a0,
    .IdealSLog = m1 - 1,
    .IdealPowers = IdealPowers,
    .IdealEinstein = {},
    .LiquidDensity = LiquidDensity,
    .LiquidEnthalpyA = 384.07,
    .LiquidEnthalpyB = 0,
    .LiquidEnthalpy = LiquidEnthalpy,
    .VapourDensityLabel = "",
};

}  // namespace

TR134a::TR134a() : TPureFluid(R134a) {}

}  // namespace kx::rfrgrnt
