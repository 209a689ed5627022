/*
 * Supplies the constants of refrigerant R152a to the common pure-fluid model. Term arrays built
 * from named coefficients feed one constant TFluidData record, which the constructor gives to the
 * base class. The ideal-gas part consists of power terms and integration constants, with no
 * constant heat-capacity term.
 */
#include "R152aObject.h"

namespace kx::rfrgrnt {

namespace {

// Ideal-gas coefficients.
constexpr double a0 = -10.87227, a1 = 6.839515;
// Compressibility coefficients.
constexpr double b1 = 0.35155006, b2 = -1.621686, b3 = -0.42912696, b4 = 0.23550549;
constexpr double c1 = 0.37846507, c2 = 0.09713719, c3 = -0.01425093;
constexpr double d1 = -0.0741118, d2 = 0.06161657, d3 = -0.05413642;
// All three belong to powers here, so IdealH0 is 0 and IdealSLog is 0 − 1 = -1. A power τ^(−n)
// takes the factors 1/(n + 1) for I_h and 1/n for I_s: n = 0.25 gives 0.8 and 4.
constexpr double m1 = 6.496522, m2 = 3.923455, m3 = -0.668566;

constexpr TTerm PsatTerms[] = {
    {-7.4284069, 1}, {1.8245044, 1.5}, {-3.4110761, 2.5}, {2.3252755, 3}, {-3.5077925, 4.25}};
constexpr TTerm B[] = {{b1, 0.25}, {b2, 1.75}, {b3, 5.5}, {b4, 6}};
constexpr TTerm C[] = {{c1, 1.25}, {c2, 9}, {c3, 15}};
constexpr TTerm D[] = {{d1, -1}, {d2, 15}, {d3, 20}};
// I_h = a1·τ + 0.8·m1·τ^(−0.25) + (1/3)·m2·τ^(−2) + 0.2·m3·τ^(−4)
// I_s = a0 − (1 − ln τ) + 4·m1·τ^(−0.25) + 0.5·m2·τ^(−2) + 0.25·m3·τ^(−4)
constexpr TIdealPowerTerm IdealPowers[] = {
    {-0.25, 0.8 * m1, 4 * m1}, {-2, 1.0 / 3.0 * m2, 0.5 * m2}, {-4, 0.2 * m3, 0.25 * m3}};
constexpr TTerm LiquidDensity[] = {{392.236, 0}, {358.397, 1.0 / 3.0}, {594.808, 0.5}, {114.02, 7.0 / 3.0}};
constexpr TTerm LiquidEnthalpy[] = {
    {-0.3102657, 1.0 / 3.0}, {-1.716059, 1}, {-1.350532, 2}, {-5.466153, 4}, {-108.53673, 10}};

// C++20 requires designated initializers in the order in which TFluidData declares its fields, so
// moving a line can stop the build.
constexpr TFluidData R152a{
    .Code = "KX_R152a_WE",
    .MolarMass = 66.051,
    .Tcritical = 113.26,
    .Pcritical = 45.17,
    .Dcritical = 368,
    .TminPsat = -118.5,
    .TmaxPsat = 113.26,
    .TminD_L = -83.15,
    .TmaxD_L = 109.85,
    .TminH_L = -83.15,
    .TmaxH_L = 109.85,
    .TminS_L = -83.15,
    .TmaxS_L = 109.85,
    .Tmin_V = -83.15,
    .Tmax_V = 161.85,
    .Pmax_V = 35,
    .PsatCritical = 45.1681,
    .PsatTerms = PsatTerms,
    .B = B,
    .C = C,
    .D = D,
    .IdealH0 = 0,
    .IdealH1 = a1,
    .IdealS0 = a0,
    .IdealSLog = -1,
    .IdealPowers = IdealPowers,
    .IdealEinstein = {},
    .LiquidDensity = LiquidDensity,
    .LiquidEnthalpyA = 475.45,
    .LiquidEnthalpyB = 0,
    .LiquidEnthalpy = LiquidEnthalpy,
    .VapourDensityLabel = "",
};

}  // namespace

TR152a::TR152a() : TPureFluid(R152a) {}

}  // namespace kx::rfrgrnt
