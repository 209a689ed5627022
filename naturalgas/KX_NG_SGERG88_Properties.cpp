// The property functions declared in KX_NG_SGERG88_Properties.h (unit KX_NG_SGERG88_Lib).
#include "KX_NG_SGERG88_Properties.h"

#include "KX_Constants.h"
#include "KX_NG_VirialGasRoot.h"
#include "KX_Utils.h"
#include "MathUtils.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace kx::ng {

namespace {

constexpr std::string_view Library = "KX_NG_SGERG88A";
constexpr std::string_view FunctionName = "ZPT";

// Error codes that have no shared code: the inputs, then a gas they
// contradict.
constexpr std::int32_t ecDensityLow = 140;
constexpr std::int32_t ecDensityHigh = 141;
constexpr std::int32_t ecCO2Low = 142;
constexpr std::int32_t ecCO2High = 143;
constexpr std::int32_t ecH2Low = 146;
constexpr std::int32_t ecH2High = 147;
constexpr std::int32_t ecCalorificValueLow = 149;
constexpr std::int32_t ecCalorificValueHigh = 150;
constexpr std::int32_t ecInconsistentGas = 153;

constexpr double AirNormalDensity = 1.292923;      // kg/m3 at 0 °C, 1.01325 bar
constexpr double RatioCOtoH2 = 0.0964;
constexpr double Vm0 = 22.414097276091784;         // dm3/mol, 8.31451 * 273.15 / 101.325
constexpr double TNormal = 273.15;                 // K, calorific-value loop
constexpr double GasConstant = 0.0831451;          // bar dm3/(mol K)
constexpr double HsMolarH2 = 285.83;               // kJ/mol
constexpr double HsMolarCO = 282.98;               // kJ/mol
constexpr double MolarMassN2 = 28.0135;            // g/mol
constexpr double MolarMassCO2 = 44.01;
constexpr double MolarMassH2 = 2.0159;
constexpr double MolarMassCO = 28.01;
constexpr double StartH = 1000.0;                  // kJ/mol
constexpr double StartB = -0.065;                  // dm3/mol
constexpr int MaxPasses = 20;
constexpr double PressureTolerance = 1e-5;         // bar, Z loop and gas root

// The lowest derived nitrogen fraction answered.  The calorific-value loop
// leaves the fractions within 5e-6 of the model gas's (1e-6 kg/m3 of normal
// density, 1e-4 MJ/m3 of Hs), but the model itself gives a real gas free of
// nitrogen a fraction down to about -0.01: the molar mass of its equivalent
// hydrocarbon is a straight line in H, and it ties CO to H2 (-0.0008 for
// methane, -0.009 for 10 % H2 without CO in 20 % ethane).  Below twice that,
// Hs, d, xCO2 and xH2 contradict each other.
constexpr double NitrogenMin = -0.02;

// a0 + a1 T + a2 T^2, T in K.
struct TQuadratic {
    double a0, a1, a2;
    constexpr double operator()(double T) const { return a0 + (a1 + a2 * T) * T; }
};

// Second virial coefficients (dm3/mol): the equivalent hydrocarbon's
// quadratic in H, the pure and the fitted cross terms.
enum : std::size_t { bH0, bH1, bH2, B22, B33, B44, B55, B14, B15, B23, BCount };
constexpr std::array<TQuadratic, BCount> BTable = {{
    {-0.425468, 0.002865, -4.62073e-6},
    {8.77118e-4, -5.56281e-6, 8.8151e-9},
    {-8.24747e-7, 4.31436e-9, -6.08319e-12},
    {-0.1446, 7.4091e-4, -9.1195e-7},
    {-0.86834, 0.0040376, -5.1657e-6},
    {-0.00110596, 8.13385e-5, -9.8722e-8},
    {-0.13082, 6.0254e-4, -6.443e-7},
    {-0.052128, 2.7157e-4, -2.5e-7},
    {-0.068729, -2.39381e-6, 5.18195e-7},
    {-0.339693, 0.00161176, -2.04429e-6},
}};

// Third virial coefficients (dm6/mol2).
enum : std::size_t { cH0, cH1, cH2, C222, C333, C444, C115, C223, C233, CCount };
constexpr std::array<TQuadratic, CCount> CTable = {{
    {-0.302488, 0.00195861, -3.16302e-6},
    {6.46422e-4, -4.22876e-6, 6.88157e-9},
    {-3.32805e-7, 2.2316e-9, -3.67713e-12},
    {0.0078498, -3.9895e-5, 6.1187e-8},
    {0.0020513, 3.4888e-5, -8.3703e-8},
    {0.00104711, -3.64887e-6, 4.67095e-9},
    {0.00736748, -2.76578e-5, 3.43051e-8},
    {0.00552066, -1.68609e-5, 1.57169e-8},
    {0.00358783, 8.06674e-6, -3.25798e-8},
}};

// Mole fractions of CH, N2, CO2, H2, CO.
struct TFractions {
    double x1 = 0, x2 = 0, x3 = 0, x4 = 0, x5 = 0;
};

double CubeRoot(double x) { return Power(x, 1.0 / 3.0); }

double Bmix(double T, double H, const TFractions& x)
{
    const auto B = [T](std::size_t i) { return BTable[i](T); };
    const double B11 = B(bH0) + (B(bH1) + B(bH2) * H) * H;
    const double b22 = B(B22), b33 = B(B33);
    const double B12 = (0.72 + 1.875e-5 * (320.0 - T) * (320.0 - T)) * (B11 + b22) / 2.0;
    const double B13 = -0.865 * Sqrt(B11 * b33);
    constexpr double B24 = 0.012;
    return x.x1 * x.x1 * B11 + 2.0 * x.x1 * x.x2 * B12 + 2.0 * x.x1 * x.x3 * B13
           + 2.0 * x.x1 * x.x4 * B(B14) + 2.0 * x.x1 * x.x5 * B(B15) + x.x2 * x.x2 * b22
           + 2.0 * x.x2 * x.x3 * B(B23) + 2.0 * x.x2 * x.x4 * B24 + x.x3 * x.x3 * b33
           + x.x4 * x.x4 * B(B44) + x.x5 * x.x5 * B(B55);
}

double Cmix(double T, double H, const TFractions& x)
{
    const auto C = [T](std::size_t i) { return CTable[i](T); };
    const double C111 = C(cH0) + (C(cH1) + C(cH2) * H) * H;
    const double c222 = C(C222), c333 = C(C333), c444 = C(C444);
    const double f = 0.92 + 0.0013 * (T - 270.0);
    const double C112 = f * CubeRoot(C111 * C111 * c222);
    const double C122 = f * CubeRoot(C111 * c222 * c222);
    const double C113 = 0.92 * CubeRoot(C111 * C111 * c333);
    const double C133 = 0.92 * CubeRoot(C111 * c333 * c333);
    const double C114 = 1.2 * CubeRoot(C111 * C111 * c444);
    const double C123 = 1.1 * CubeRoot(C111 * c222 * c333);
    const double x1 = x.x1, x2 = x.x2, x3 = x.x3;
    return x1 * x1 * x1 * C111 + 3.0 * x1 * x1 * x2 * C112 + 3.0 * x1 * x1 * x3 * C113
           + 3.0 * x1 * x1 * x.x4 * C114 + 3.0 * x1 * x1 * x.x5 * C(C115)
           + 3.0 * x1 * x2 * x2 * C122 + 6.0 * x1 * x2 * x3 * C123 + 3.0 * x1 * x3 * x3 * C133
           + x2 * x2 * x2 * c222 + 3.0 * x2 * x2 * x3 * C(C223) + 3.0 * x2 * x3 * x3 * C(C233)
           + x3 * x3 * x3 * c333 + x.x4 * x.x4 * x.x4 * c444;
}

// Normal density (kg/m3) of the model gas whose hydrocarbon has the molar
// calorific value H (kJ/mol), at the molar density n (mol/dm3); sets x1 so
// that the gas has the calorific value Hs, and x2 as the remainder.
double NormalDensity(double H, double n, double Hs, TFractions& x)
{
    const double MolarMassCH = 0.021062199 * H - 2.709328;
    x.x1 = Divide(Divide(Hs - (HsMolarH2 * x.x4 + HsMolarCO * x.x5) * n, H), n);
    x.x2 = 1.0 - x.x1 - x.x3 - x.x4 - x.x5;
    return Checked(n * (x.x1 * MolarMassCH + MolarMassN2 * x.x2 + MolarMassCO2 * x.x3
                        + MolarMassH2 * x.x4 + MolarMassCO * x.x5));
}

// Secant iteration on H for the target normal density.  The fractions kept
// are those of the last evaluation at the H before the final step.
bool SolveCalorificValue(double RhoN, double n, double Hs, double& H, TFractions& x)
{
    for (int pass = 1; pass <= MaxPasses; ++pass) {
        TFractions probe = x;
        const double rhoPlus = NormalDensity(H + 1.0, n, Hs, probe);
        const double rho = NormalDensity(H, n, Hs, x);
        H += Divide(RhoN - rho, rhoPlus - rho);
        if (std::fabs(RhoN - rho) < 1e-6) return true;
    }
    return false;
}

// Z and the pressure it gives at the molar volume V; true where that
// pressure lies within PressureTolerance of P.
bool PressureMatches(double P, double RT, double B, double C, double V, double& Z)
{
    Z = 1.0 + Divide(B, V) + Divide(C, V * V);
    const double Pcalc = Divide(RT * Z, V);
    return std::fabs(Pcalc - P) < PressureTolerance;
}

// Molar volume by successive substitution in the virial equation, from the
// ideal gas corrected by B; false when the pressure does not settle within
// MaxPasses.
bool SubstituteZ(double P, double RT, double B, double C, double& Z)
{
    double V = Divide(RT, P) + B;
    for (int pass = 1; pass <= MaxPasses; ++pass) {
        const double bv = Divide(B, V);
        const double cv = Divide(C, V * V);
        V = (1.0 + bv + cv) * RT / P;
        if (PressureMatches(P, RT, B, C, V, Z)) return true;
    }
    return false;
}

// Z at the gas root of the virial equation.  Cold: taken only where the
// substitution fails.
[[gnu::cold]] bool GasRootZ(double P, double RT, double B, double C, double& Z)
{
    const TRootResult rho = VirialGasRootDensity(P, RT, B, C, PressureTolerance);
    return rho.Converged() && PressureMatches(P, RT, B, C, Divide(1.0, rho.Value), Z);
}

// Near the root each pass of the substitution scales the error by
// -(B/V + 2C/V^2)/Z.  In rich gas at low temperature and high pressure (Z
// about 0.2 to 0.6) that factor reaches 0.5 to beyond 1 in size: 20 passes
// leave the pressure unsettled, or the passes swing ever wider.  Z is then
// that of the gas root of the same equation.
bool SolveZ(double P, double TK, double B, double C, double& Z)
{
    // B/V and C/V^2 lie below 1e-100 here, far below the rounding of 1:
    // Z is 1, where the substitution's volume RT/P would overflow (below
    // some 1e-307 bar).
    constexpr double IdealGasBelow = 1e-100;  // bar(a)
    if (P < IdealGasBelow) [[unlikely]] {
        Z = 1.0;
        return true;
    }
    const double RT = GasConstant * TK;
    return SubstituteZ(P, RT, B, C, Z) || GasRootZ(P, RT, B, C, Z);
}

// The input checks in the order they run; inputs numbered as in the call
// (P, T, Hs, d, xCO2, xH2).
constexpr kx::TInputCheck InputChecks[] = {
    {0, {kx::TLimit::BelowOrAt, 0.0, "Pressure", "bar(a)", ecPressureLow}},
    {0, {kx::TLimit::Above, 120.0, "Pressure", "bar(a)", ecPressureHigh}},
    {1, {kx::TLimit::Below, -10.0, "Temperature", "\xB0" "C", ecTemperatureLow}},
    {1, {kx::TLimit::Above, 65.0, "Temperature", "\xB0" "C", ecTemperatureHigh}},
    {3, {kx::TLimit::Below, 0.55, "d", "-", ecDensityLow}},
    {3, {kx::TLimit::Above, 0.9, "d", "-", ecDensityHigh}},
    {4, {kx::TLimit::Below, 0.0, "xCO2", "mol%", ecCO2Low}},
    {4, {kx::TLimit::Above, 30.0, "xCO2", "mol%", ecCO2High}},
    {5, {kx::TLimit::Below, 0.0, "xH2", "mol%", ecH2Low}},
    {5, {kx::TLimit::Above, 10.0, "xH2", "mol%", ecH2High}},
    {2, {kx::TLimit::Below, 20.0, "Hs", "MJ/m3", ecCalorificValueLow}},
    {2, {kx::TLimit::Above, 48.0, "Hs", "MJ/m3", ecCalorificValueHigh}},
};

bool InputFails(double P, double T, double Hs, double d, double xCO2, double xH2,
                std::string& Message, std::int32_t& Code)
{
    const double inputs[] = {P, T, Hs, d, xCO2, xH2};
    return kx::AnyRangeFails(InputChecks, inputs, Library, FunctionName, Message, Code);
}

// The hydrocarbon fraction needs no such test: Hs at least 20 MJ/m3 leaves
// x1 above 0.26 everywhere in the ranges.
// The derived nitrogen in mol% as the message shows it: rounded once, to
// three decimals, or where those would show the cut itself (-2.000 for
// -2.0000197), to as many more as show the figure below it.  A fraction
// below NitrogenMin is below the cut also in per cent, so 17 decimals, more
// than the double holds, always do.
std::string NitrogenFigure(double PerCent)
{
    constexpr double Cut = 100.0 * NitrogenMin;
    int decimals = 3;
    for (char buffer[400]; decimals < 17; ++decimals) {
        const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, PerCent, std::chars_format::fixed, decimals);
        double shown = 0.0;
        if (ec == std::errc{} && std::from_chars(buffer, end, shown).ec == std::errc{} && shown < Cut) break;
    }
    return kx::FormatFixed(PerCent, decimals);
}

[[gnu::cold]] double InconsistentGas(const TFractions& x, std::string& Message, std::int32_t& Code)
{
    Message.assign(SGERG88A_ZPT_Name)
        .append("; Inconsistent gas data: nitrogen ")
        .append(NitrogenFigure(100.0 * x.x2))
        .append(" mol%.");
    Code = ecInconsistentGas;
    return 0.0;
}

double NoConvergence(std::string& Message, std::int32_t& Code)
{
    Message.assign(SGERG88A_ZPT_Name).append("; No convergence.");
    Code = ecUnknown;
    return 0.0;
}

}  // namespace

double SGERG88_Z(double P, double T, double Hs, double d, double xCO2, double xH2,
                 std::string& Message, std::int32_t& Code)
{
    if (InputFails(P, T, Hs, d, xCO2, xH2, Message, Code)) return 0.0;

    TFractions x;
    x.x3 = xCO2 / 100.0;
    x.x4 = xH2 / 100.0;
    x.x5 = RatioCOtoH2 * x.x4;
    const double RhoN = AirNormalDensity * d;
    double H = StartH;
    double n = 1.0 / (Vm0 + StartB);

    // Calorific value and normal density fix H, x1 and x2 together: the
    // normal molar density depends on B at 0 °C, which depends on both.
    bool settled = false;
    for (int pass = 1; pass <= MaxPasses && !settled; ++pass) {
        if (!SolveCalorificValue(RhoN, n, Hs, H, x)) return NoConvergence(Message, Code);
        n = Divide(1.0, Vm0 + Bmix(TNormal, H, x));
        const double HsCalc = (x.x1 * H + HsMolarH2 * x.x4 + HsMolarCO * x.x5) * n;
        settled = std::fabs(Hs - HsCalc) < 1e-4;
    }
    if (!settled) return NoConvergence(Message, Code);
    if (x.x2 < NitrogenMin) return InconsistentGas(x, Message, Code);

    const double TK = T + T0;
    double Z = 0.0;
    if (!SolveZ(P, TK, Bmix(TK, H, x), Cmix(TK, H, x), Z)) return NoConvergence(Message, Code);
    return Z;
}

}  // namespace kx::ng
