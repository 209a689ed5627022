// The property functions declared in KX_NG_AGANX19_Properties.h (unit KX_NG_AGANX19_Lib).
#include "KX_NG_AGANX19_Properties.h"

#include "KX_Constants.h"
#include "KX_Utils.h"
#include "MathUtils.h"

namespace kx::ng {

namespace {

constexpr std::string_view Library = "KX_NG_AGANX19";
constexpr std::string_view FunctionName = "ZPT";

// Each composition input has its own low and high code, so a caller can tell which limit was
// broken without reading the text.
constexpr std::int32_t ecDensityLow = 140;
constexpr std::int32_t ecDensityHigh = 141;
constexpr std::int32_t ecCO2Low = 142;
constexpr std::int32_t ecCO2High = 143;
constexpr std::int32_t ecN2Low = 144;
constexpr std::int32_t ecN2High = 145;

constexpr std::string_view OutsideRegionsText =
    "Reduced pressure or temperature outside the range of the method.";

constexpr double BarToPsi = 14.50376;
constexpr double KelvinToRankine = 1.8;
constexpr double RankineOffset = 459.67;
constexpr double AtmosphereInPsi = 14.7;

// Shares of the reduced temperature in the high-temperature regions (s) and
// the low-temperature regions (r).
double S(double tau) { return tau - 1.09; }
double R(double tau) { return 1.09 - tau; }

// Used for tau from 1.09 upwards, so s is never negative and its root is real.
double E1(double tau, double pi)
{
    const double s = S(tau);
    const double rs = Sqrt(s);
    const double w = 2.17 + 1.4 * rs - pi;
    return 1.0 - 0.00075 * Power(pi, 2.3) * Exp(-20.0 * s) - 0.0011 * rs * pi * pi * w * w;
}

// At tau = 1.09 r is 0 and this reduces to 1 - 0.00075 pi^2.3, the same value E1 has there, so the
// regions join without a step.
double E2(double tau, double pi)
{
    const double r = R(tau);
    const double r2 = r * r;
    return 1.0 - 0.00075 * Power(pi, 2.3) * (2.0 - Exp(-20.0 * r))
           - 1.317 * r2 * r2 * pi * (1.69 - pi * pi);
}

// E3 for Exponent 1.25, E4 for 1.25 + 80 (0.88 - tau)^2.
double E34(double tau, double pi, double Exponent)
{
    // The factor (pi - 1.3) removes the polynomial term at pi = 1.3. E2 loses its last term at the
    // same place, since 1.69 is 1.3 squared, so both agree on that border.
    const double r = R(tau);
    const double r2 = r * r, r3 = r2 * r, r4 = r2 * r2;
    const double poly = 200.0 * r4 * r2 - 0.03249 * r + 2.0167 * r2 - 18.028 * r3 + 42.844 * r4;
    return 1.0 - 0.00075 * Power(pi, 2.3) * (2.0 - Exp(-20.0 * r))
           + 0.455 * poly * (pi - 1.3) * (1.69 * Power(2.0, Exponent) - pi * pi);
}

double E3(double tau, double pi) { return E34(tau, pi, 1.25); }

double E4(double tau, double pi)
{
    // d is 0 at tau = 0.88, where E4 equals E3; at tau = 0.84 the exponent has grown to 1.25 + 80
    // * 0.0016 = 1.378.
    const double d = 0.88 - tau;
    return E34(tau, pi, 1.25 + 80.0 * d * d);
}

// Quartic in tau with the coefficients c0..c4.
double Quartic(double tau, double c0, double c1, double c2, double c3, double c4)
{
    return c0 + tau * (c1 + tau * (c2 + tau * (c3 + tau * c4)));
}

double U(double tau, double pi)
{
    // Every term carries the factor q, so U is 0 at pi = 2 and regions 5 to 8 start from the
    // values of the regions below them.
    const double q = pi - 2.0;
    return q * (Quartic(tau, 1.7172, -2.33123, -1.56796, 3.47644, -1.28603)
                + q * (Quartic(tau, 0.016299, -0.028094, 0.48782, -0.728221, 0.27839)
                       + q * (Quartic(tau, -0.35978, 0.51419, 0.16453, -0.52216, 0.19687)
                              + q * Quartic(tau, 0.075255, -0.10573, -0.058598, 0.14416,
                                            -0.054533))));
}

double V(double tau, double pi)
{
    const double q = pi - 2.0;
    // t enters squared, so V and its slope in tau are both 0 at 1.32, where region 8 takes over
    // from region 7.
    const double t = tau - 1.32;
    return t * t * q * (3.0 - q * (1.483 + q * (0.1 - 0.0833 * q)));
}

// The input checks in the order they run; inputs numbered as in the call
// (P, T, Dr, xCO2, xN2).
constexpr kx::TInputCheck InputChecks[] = {
    {0, {kx::TLimit::Below, 1.0, "Pressure", "bar(a)", ecPressureLow}},
    {0, {kx::TLimit::Above, 350.0, "Pressure", "bar(a)", ecPressureHigh}},
    {1, {kx::TLimit::Below, -40.0, "Temperature", "\xB0" "C", ecTemperatureLow}},
    {1, {kx::TLimit::Above, 115.0, "Temperature", "\xB0" "C", ecTemperatureHigh}},
    {2, {kx::TLimit::Below, 0.554, "Dr", "-", ecDensityLow}},
    {2, {kx::TLimit::Above, 1.0, "Dr", "-", ecDensityHigh}},
    {3, {kx::TLimit::Below, 0.0, "xCO2", "mol%", ecCO2Low}},
    {3, {kx::TLimit::Above, 15.0, "xCO2", "mol%", ecCO2High}},
    {4, {kx::TLimit::Below, 0.0, "xN2", "mol%", ecN2Low}},
    {4, {kx::TLimit::Above, 15.0, "xN2", "mol%", ecN2High}},
};

bool InputFails(double P, double T, double Dr, double xCO2, double xN2, std::string& Message,
                std::int32_t& Code)
{
    // The order must match the number that opens each row of InputChecks, or a limit is applied to
    // the wrong input.
    const double inputs[] = {P, T, Dr, xCO2, xN2};
    return kx::AnyRangeFails(InputChecks, inputs, Library, FunctionName, Message, Code);
}

}  // namespace

// The borders are half-open so that a point belongs to one region only: tau = 0.9 with pi = 1.3 is
// region 3, not 2, and tau = 1.32 with pi = 2 is region 8, not 7. Anything outside gives 0, and so
// does NaN, because every comparison with it is false.
int NX19Region(double tau, double pi) noexcept
{
    const bool lowPi = pi > 0.0 && pi < 1.3;
    const bool midPi = pi >= 1.3 && pi < 2.0;
    const bool highPi = pi >= 2.0 && pi <= 5.0;
    if (tau >= 1.09 && tau <= 1.4 && pi > 0.0 && pi < 2.0) return 1;
    if (tau >= 0.84 && tau < 1.09 && lowPi) return 2;
    if (tau >= 0.88 && tau < 1.09 && midPi) return 3;
    if (tau >= 0.84 && tau < 0.88 && midPi) return 4;
    if (tau >= 0.84 && tau < 0.88 && highPi) return 5;
    if (tau >= 0.88 && tau < 1.09 && highPi) return 6;
    if (tau >= 1.09 && tau < 1.32 && highPi) return 7;
    if (tau >= 1.32 && tau <= 1.4 && highPi) return 8;
    return 0;
}

// The 0 returned outside the regions is a marker and not a value of E, so callers test NX19Region
// first, as AGANX19_Z does.
double NX19E(double tau, double pi)
{
    // Above pi = 2 the function continues from its value at pi = 2.
    switch (NX19Region(tau, pi)) {
    case 1: return E1(tau, pi);
    case 2: return E2(tau, pi);
    case 3: return E3(tau, pi);
    case 4: return E4(tau, pi);
    case 5: return E4(tau, 2.0) - U(tau, pi);
    case 6: return E3(tau, 2.0) - U(tau, pi);
    case 7: return E1(tau, 2.0) - U(tau, pi);
    case 8: return E1(tau, 2.0) - U(tau, pi) - V(tau, pi);
    default: return 0.0;
    }
}

double AGANX19_Z(double P, double T, double Dr, double xCO2, double xN2, std::string& Message,
                 std::int32_t& Code)
{
    if (InputFails(P, T, Dr, xCO2, xN2, Message, Code)) return 0.0;

    // Adjusted pressure (psi) and temperature (°F) of the gas, then the
    // reduced variables of the method.
    const double TK = T + T0;
    const double Pk = 100.0 * P;
    // Both factors are about 1 for Dr = 0.6 without CO2 and N2: 160.8 - 4.332 = 156.468 here, and
    // 99.15 + 127.14 = 226.29 for FT.
    const double Fp = Divide(156.47, 160.8 - 7.22 * Dr + xCO2 - 0.392 * xN2);
    const double FT = Divide(226.29, 99.15 + 211.9 * Dr - xCO2 - 1.681 * xN2);
    const double padj = BarToPsi * Pk * Fp / 100.0;
    const double Tadj = KelvinToRankine * TK * FT - RankineOffset;
    const double pi = (padj + AtmosphereInPsi) / 1000.0;
    // The offset taken off in Tadj is added back, so tau is 1.8 * TK * FT / 500; TK = 288.15 with
    // FT = 1 gives 1.03734.
    const double tau = (Tadj + RankineOffset) / 500.0;

    // Outside the regions the correction function is not defined; going on
    // with E = 0 would give a compressibility factor that is off by orders
    // of magnitude.
    if (NX19Region(tau, pi) == 0) {
        // Inputs that pass their own limits can still end here: P = 350 with Dr = 0.6 and no CO2
        // or N2 gives pi of about 5.09, above the upper limit of 5.
        Message.assign(AGANX19_ZPT_Name).append("; ").append(OutsideRegionsText);
        Code = ecUnknown;
        return 0.0;
    }

    const double t2 = tau * tau;
    const double m = Divide(0.0330378, t2) - Divide(0.0221323, t2 * tau)
                     + Divide(0.0161353, t2 * t2 * tau);
    const double n = Divide(Divide(0.265827, t2) + Divide(0.0457697, t2 * t2)
                                - Divide(0.133185, tau),
                            m);
    const double pi2 = pi * pi;
    const double B = Divide(3.0 - m * n * n, 9.0 * m * pi2);
    const double E = NX19E(tau, pi);
    // E enters the result only through b, so the choice of region affects nothing else.
    const double b = Divide(9.0 * n - 2.0 * m * n * n * n, 54.0 * m * pi2 * pi)
                     - Divide(E, 2.0 * m * pi2);
    // D is the cube root from the closed solution of a cubic: x = B / D - D satisfies x^3 + 3 B x
    // + 2 b = 0, and the next line uses that x.
    const double D = Power(b + Sqrt(b * b + B * B * B), 1.0 / 3.0);
    const double Fpv = Divide(Sqrt(Divide(B, D) - D + Divide(n, 3.0 * pi)),
                              1.0 + Divide(0.00132, Power(tau, 3.25)));
    // Fpv enters as an inverse square, so Fpv = 1.05 gives a factor of about 0.907.
    return Divide(1.0, Fpv * Fpv);
}

}  // namespace kx::ng
