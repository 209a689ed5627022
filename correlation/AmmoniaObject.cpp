/*
 * Defines ammonia purely as data: named coefficients build the term tables, those tables and the
 * validity limits fill one constant record, and the constructor hands that record to TPureFluid,
 * which does the calculating.
 */
#include "AmmoniaObject.h"

namespace kx::rfrgrnt {

namespace {

// Compressibility coefficients.
constexpr double b1 = 0.10607551, b2 = -1.3425522, b3 = -0.18863113, b4 = -0.02513333;
constexpr double c1 = 0.02574382, c2 = 0.40700989, c3 = -0.0460076, c4 = 0.003233546;
constexpr double d1 = 0.02849799;
// Ideal-gas coefficients.
constexpr double m1 = 2.54985, m2 = 4.860791, m3 = -2.746377;
constexpr double a0 = 15.81502, a1 = 4.255726;

// Each pair is a coefficient and its exponent; the fractional exponents rule out a negative
// argument, on which TermPower raises a fault.
constexpr TTerm PsatTerms[] = {{-6.731962, 1},   {-3.5015526, 1.25}, {9.3251383, 1.5},
                               {-6.1478322, 1.75}, {-2.8277491, 4.5}, {2.0853131, 8.5}};
constexpr TTerm B[] = {{b1, -1}, {b2, 2}, {b3, 4.5}, {b4, 7}};
constexpr TTerm C[] = {{c1, -1}, {c2, 4}, {c3, 12}, {c4, 15}};
constexpr TTerm D[] = {{d1, 9}};
// I_h = a1·τ + 1.5·m1·τ^(1/3) + 0.4·m2·τ^(−1.5) + (4/11)·m3·τ^(−1.75)
// I_s = a0 − (1 − ln τ) − 3·m1·τ^(1/3) + (2/3)·m2·τ^(−1.5) + (4/7)·m3·τ^(−1.75)
constexpr TIdealPowerTerm IdealPowers[] = {{1.0 / 3.0, 1.5 * m1, -3 * m1},
                                           {-1.5, 0.4 * m2, 2.0 / 3.0 * m2},
                                           {-1.75, 4.0 / 11.0 * m3, 4.0 / 7.0 * m3}};
// Exponent 0 makes the first term the constant 246.734.
constexpr TTerm LiquidDensity[] = {
    {246.734, 0}, {199.132, 1.0 / 3.0}, {440.676, 0.5}, {229.581, 11.0 / 3.0}, {-593.315, 6}};
constexpr TTerm LiquidEnthalpy[] = {
    {-0.690775, 1.0 / 3.0}, {4.6563165, 2.0 / 3.0}, {-5.4356179, 0.75}, {-1.5824712, 3}, {-100.92339, 18}};

// IdealH0 is 0 because I_h has no constant term, and IdealSLog = -1 is the factor of (1 − ln τ) in
// I_s. Tmax_V (176.85) exceeds TmaxH_L (126.85), so XTPH reuses its upper enthalpy limit as the
// vapour end of the search.
constexpr TFluidData Ammonia{
    .Code = "KX_NH3_WE",
    .MolarMass = 17.0305,
    .Tcritical = 132.25,
    .Pcritical = 113.39,
    .Dcritical = 225,
    .TminPsat = -77.65,
    .TmaxPsat = 132.25,
    .TminD_L = -77.65,
    .TmaxD_L = 126.85,
    .TminH_L = -77.65,
    .TmaxH_L = 126.85,
    .TminS_L = -73.15,
    .TmaxS_L = 126.85,
    .Tmin_V = -73.15,
    .Tmax_V = 176.85,
    .Pmax_V = 60,
    .PsatCritical = 113.3926,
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
    .LiquidEnthalpyA = 1954.61,
    .LiquidEnthalpyB = -800,
    .LiquidEnthalpy = LiquidEnthalpy,
    .VapourDensityLabel = "D; ",
};

}  // namespace

TAmmonia::TAmmonia() : TPureFluid(Ammonia) {}

}  // namespace kx::rfrgrnt
