// SGERG-88 answers every input inside its ranges whose virial equation has a
// gas root, also where the successive substitution for the molar volume
// crawls or swings (rich gas near Z = 0.2-0.6).  The method is evaluated
// here from its printed tables, independently of the library: the virial
// coefficients B and C follow from the calorific-value loops run until they
// settle, and the library's Z must put the equation's pressure on P at the
// equation's largest-volume root.
#include "KX_NG_ISO1_400.h"
#include "KX_NG_VirialGasRoot.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <random>
#include <string>

namespace {

// ---- The method, evaluated from its tables --------------------------------

// c0 + c1 T + c2 T^2, T in K.
struct TempPoly {
    double c0, c1, c2;
    double At(double T) const { return c0 + c1 * T + c2 * T * T; }
};

// Second virial coefficients, dm3/mol.
constexpr TempPoly b0{-0.425468, 0.002865, -4.62073e-6}, b1{8.77118e-4, -5.56281e-6, 8.8151e-9},
    b2{-8.24747e-7, 4.31436e-9, -6.08319e-12}, bN2{-0.1446, 7.4091e-4, -9.1195e-7},
    bCO2{-0.86834, 0.0040376, -5.1657e-6}, bH2{-0.00110596, 8.13385e-5, -9.8722e-8},
    bCO{-0.13082, 6.0254e-4, -6.443e-7}, bCH_H2{-0.052128, 2.7157e-4, -2.5e-7},
    bCH_CO{-0.068729, -2.39381e-6, 5.18195e-7}, bN2_CO2{-0.339693, 0.00161176, -2.04429e-6};
// Third virial coefficients, dm6/mol2.
constexpr TempPoly c0{-0.302488, 0.00195861, -3.16302e-6}, c1{6.46422e-4, -4.22876e-6, 6.88157e-9},
    c2{-3.32805e-7, 2.2316e-9, -3.67713e-12}, cN2{0.0078498, -3.9895e-5, 6.1187e-8},
    cCO2{0.0020513, 3.4888e-5, -8.3703e-8}, cH2{0.00104711, -3.64887e-6, 4.67095e-9},
    cCH_CH_CO{0.00736748, -2.76578e-5, 3.43051e-8}, cN2_N2_CO2{0.00552066, -1.68609e-5, 1.57169e-8},
    cN2_CO2_CO2{0.00358783, 8.06674e-6, -3.25798e-8};

constexpr double R = 0.0831451;                   // bar dm3/(mol K)
constexpr double Vm0 = 8.31451 * 273.15 / 101.325;  // dm3/mol

// Mole fractions of the hydrocarbon, N2, CO2, H2 and CO.
struct Gas {
    double ch, n2, co2, h2, co;
};

double SecondVirial(double T, double H, const Gas& g)
{
    const double bCH = b0.At(T) + b1.At(T) * H + b2.At(T) * H * H;
    const double bCH_N2 = (0.72 + 1.875e-5 * std::pow(320.0 - T, 2)) * (bCH + bN2.At(T)) / 2.0;
    const double bCH_CO2 = -0.865 * std::sqrt(bCH * bCO2.At(T));  // NaN: no real value
    return g.ch * g.ch * bCH + g.n2 * g.n2 * bN2.At(T) + g.co2 * g.co2 * bCO2.At(T)
           + g.h2 * g.h2 * bH2.At(T) + g.co * g.co * bCO.At(T)
           + 2.0 * (g.ch * g.n2 * bCH_N2 + g.ch * g.co2 * bCH_CO2 + g.ch * g.h2 * bCH_H2.At(T)
                    + g.ch * g.co * bCH_CO.At(T) + g.n2 * g.co2 * bN2_CO2.At(T) + g.n2 * g.h2 * 0.012);
}

double ThirdVirial(double T, double H, const Gas& g)
{
    const double cCH = c0.At(T) + c1.At(T) * H + c2.At(T) * H * H;
    const double n2 = cN2.At(T), co2 = cCO2.At(T);
    const auto mean = [](double p) { return std::pow(p, 1.0 / 3.0); };  // NaN for p < 0
    const double f = 0.92 + 0.0013 * (T - 270.0);
    return std::pow(g.ch, 3) * cCH + std::pow(g.n2, 3) * n2 + std::pow(g.co2, 3) * co2
           + std::pow(g.h2, 3) * cH2.At(T)
           + 3.0 * g.ch * g.ch
                 * (g.n2 * f * mean(cCH * cCH * n2) + g.co2 * 0.92 * mean(cCH * cCH * co2)
                    + g.h2 * 1.2 * mean(cCH * cCH * cH2.At(T)) + g.co * cCH_CH_CO.At(T))
           + 3.0 * g.ch * (g.n2 * g.n2 * f * mean(cCH * n2 * n2) + g.co2 * g.co2 * 0.92 * mean(cCH * co2 * co2))
           + 6.0 * g.ch * g.n2 * g.co2 * 1.1 * mean(cCH * n2 * co2)
           + 3.0 * g.n2 * g.co2 * (g.n2 * cN2_N2_CO2.At(T) + g.co2 * cN2_CO2_CO2.At(T));
}

struct Virial {
    double B, C;
    double N2;  // the nitrogen fraction that makes up the model gas
};

// B and C at T (°C) of the model gas with the calorific value Hs (MJ/m3),
// relative density d and the CO2 and H2 contents (mol%): the secant loop on
// the hydrocarbon's molar calorific value H and the loop on the normal
// molar density, each run until it settles.  None where the coefficients
// have no real value.
std::optional<Virial> VirialCoefficients(double T, double Hs, double d, double xCO2, double xH2)
{
    Gas g{0.0, 0.0, xCO2 / 100.0, xH2 / 100.0, 0.0964 * xH2 / 100.0};
    const double target = 1.292923 * d;
    const auto normalDensity = [&](double H, double n, Gas& x) {
        x.ch = (Hs - (285.83 * x.h2 + 282.98 * x.co) * n) / H / n;
        x.n2 = 1.0 - x.ch - x.co2 - x.h2 - x.co;
        return n * (x.ch * (0.021062199 * H - 2.709328) + 28.0135 * x.n2 + 44.01 * x.co2 + 2.0159 * x.h2
                    + 28.01 * x.co);
    };
    double H = 1000.0, n = 1.0 / (Vm0 - 0.065);
    for (int outer = 0;; ++outer) {
        for (int inner = 0;; ++inner) {
            Gas probe = g;
            const double up = normalDensity(H + 1.0, n, probe);
            const double at = normalDensity(H, n, g);
            H += (target - at) / (up - at);
            if (std::fabs(target - at) < 1e-6) break;
            if (inner == 1000) return std::nullopt;
        }
        n = 1.0 / (Vm0 + SecondVirial(273.15, H, g));
        if (std::fabs(Hs - (g.ch * H + 285.83 * g.h2 + 282.98 * g.co) * n) < 1e-4) break;
        if (outer == 1000) return std::nullopt;
    }
    const Virial v{SecondVirial(T + 273.15, H, g), ThirdVirial(T + 273.15, H, g), g.n2};
    if (g.n2 < -0.02) return v;  // refused before B and C are needed
    if (!std::isfinite(v.B) || !std::isfinite(v.C)) return std::nullopt;
    return v;
}

// Whether P(V) = RT/V (1 + B/V + C/V^2) reaches P with dP/dV < 0: always for
// C > 0 (P rises without bound as V shrinks); for C <= 0 where its maximum
// over the density rho = 1/V lies above P.
bool HasGasRoot(double P, double RT, double B, double C)
{
    if (C > 0.0) return true;
    // dP/drho = RT (1 + 2 B rho + 3 C rho^2) = 0 at the maximum.
    const double rho = C == 0.0 ? (B < 0.0 ? -0.5 / B : INFINITY) : (-B - std::sqrt(B * B - 3.0 * C)) / (3.0 * C);
    return !std::isfinite(rho) || RT * rho * (1.0 + B * rho + C * rho * rho) > P;
}

// The subroutine's own Z loop: the number of passes its successive
// substitution needs, or 0 beyond 20.
int SubstitutionPasses(double P, double RT, double B, double C)
{
    double V = RT / P + B;
    for (int pass = 1; pass <= 20; ++pass) {
        V = (1.0 + B / V + C / V / V) * RT / P;
        if (std::fabs(RT / V * (1.0 + B / V + C / V / V) - P) < 1e-5) return pass;
    }
    return 0;
}

// ---- Calls and checks --------------------------------------------------------

struct Input {
    double P, T, Hs, d, xCO2, xH2;
};

std::ostream& operator<<(std::ostream& os, const Input& a)
{
    return os << "(" << a.P << ", " << a.T << ", " << a.Hs << ", " << a.d << ", " << a.xCO2 << ", " << a.xH2 << ")";
}

struct Answer {
    double Z;
    std::int32_t Code;
    std::string Message;
};

Answer Call(const Input& a)
{
    KX_ShortString msg{};
    std::int32_t code = -1;
    const double z = KX_NG_SGERGA_ZPT_(a.P, a.T, a.Hs, a.d, a.xCO2, a.xH2, &msg, 255, &code);
    return {z, code, std::string(msg.Text, msg.Length)};
}

// The answer to an input inside the ranges: code 153 where the model gas
// needs less than -2 mol% nitrogen (no gas has such bulk properties), code 1
// where the equation has no gas root (or no real coefficients), otherwise Z
// at the gas root.  The
// library stops at |P(V) - P| < 1e-5 bar at its own V, of which Z = P V/(RT)
// recovers V only within V |Pcalc - P| / P; at V = Z R T / P the pressure
// may thus miss P by up to 1e-5 (1 + V |dP/dV| / P).
void ExpectGasRootOrFailure(const Input& a)
{
    SCOPED_TRACE(testing::Message() << "SGERGA_ZPT" << a);
    const Answer r = Call(a);
    const double RT = R * (a.T + 273.15);
    const auto v = VirialCoefficients(a.T, a.Hs, a.d, a.xCO2, a.xH2);
    if (v && v->N2 < -0.02) {
        EXPECT_EQ(r.Code, 153);
        EXPECT_EQ(r.Z, 0.0);
        return;
    }
    if (!v || !HasGasRoot(a.P, RT, v->B, v->C)) {
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Z, 0.0);
        return;
    }
    ASSERT_EQ(r.Code, 0) << r.Message;
    const double B = v->B, C = v->C;
    const double V = r.Z * RT / a.P;
    const double dPdV = -RT / (V * V) * (1.0 + 2.0 * B / V + 3.0 * C / (V * V));
    EXPECT_NEAR(RT / V * (1.0 + B / V + C / (V * V)), a.P, 1e-5 * (1.0 + V * std::fabs(dPdV) / a.P));
    EXPECT_LT(dPdV, 0.0);
    // No root at a larger volume: P V^3 - RT V^2 - RT B V - RT C divided by
    // (x - V) leaves P x^2 + (P V - RT) x + (P V^2 - RT V - RT B), whose
    // real roots must lie below V.
    const double q1 = a.P * V - RT, q0 = a.P * V * V - RT * V - RT * B;
    const double disc = q1 * q1 - 4.0 * a.P * q0;
    if (disc >= 0.0) {
        EXPECT_LT((-q1 + std::sqrt(disc)) / (2.0 * a.P), V);
    }
}

// ---- Tests -------------------------------------------------------------------

TEST(SgergGasRoot, SlowAndSwingingSubstitutionsAnswerTheGasRoot)
{
    struct Case {
        Input In;
        double Z;  // as the substitution run to the end finds it, NaN where it swings
    };
    const Case cases[] = {
        // 22 and 49 passes of the substitution.
        {{67.5, -10.0, 44.85193, 0.84874, 6.5, 0.0}, 0.546934},
        {{118.736, -4.701, 46.8322, 0.8978, 1.929, 4.195}, 0.403685},
        // The passes swing ever wider about the root.
        {{120.0, -10.0, 48.0, 0.9, 0.0, 0.0}, NAN},
    };
    for (const auto& c : cases) {
        ExpectGasRootOrFailure(c.In);
        if (!std::isnan(c.Z)) {
            EXPECT_NEAR(Call(c.In).Z, c.Z, 1e-6) << c.In;
        }
    }
}

TEST(SgergGasRoot, RandomInputsInsideTheRangesAnswerTheGasRoot)
{
    // Every range, and the rich gases at low temperature and high pressure
    // where the substitution is slow (most of those bulk properties need a
    // negative nitrogen fraction: one in 40 is a gas the gas root answers).
    struct Box {
        Input Lo, Hi;
        int Count;
    };
    const Box boxes[] = {
        {{0.001, -10.0, 20.0, 0.55, 0.0, 0.0}, {120.0, 65.0, 48.0, 0.9, 30.0, 10.0}, 3000},
        {{55.0, -10.0, 38.0, 0.77, 0.0, 0.0}, {120.0, 5.0, 48.0, 0.9, 30.0, 10.0}, 6000},
    };
    std::mt19937 rng(12213);
    int slow = 0;
    for (const auto& b : boxes) {
        for (int i = 0; i < b.Count; ++i) {
            const auto pick = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
            const Input a{pick(b.Lo.P, b.Hi.P),   pick(b.Lo.T, b.Hi.T),       pick(b.Lo.Hs, b.Hi.Hs),
                          pick(b.Lo.d, b.Hi.d),   pick(b.Lo.xCO2, b.Hi.xCO2), pick(b.Lo.xH2, b.Hi.xH2)};
            ExpectGasRootOrFailure(a);
            const auto v = VirialCoefficients(a.T, a.Hs, a.d, a.xCO2, a.xH2);
            if (v && Call(a).Code == 0 && SubstitutionPasses(a.P, R * (a.T + 273.15), v->B, v->C) == 0) ++slow;
        }
    }
    // The table reaches the states answered where 20 passes do not settle.
    EXPECT_GT(slow, 100);
}

// The gas root itself, on isotherms built from their roots: C (rho - r1)
// (rho - r2) (rho - r3) = C rho^3 + B rho^2 + rho - P/RT.
TEST(VirialGasRoot, LowestDensityAtWhichTheIsothermReachesThePressure)
{
    constexpr double RT = R * 280.0;
    struct Case {
        const char* Name;
        double P, B, C;
        double Rho;  // NaN: no gas root
    };
    const Case cases[] = {
        // Roots 2, 8 and 20 mol/dm3: the gas, the unstable and the dense one.
        {"three positive roots", RT * 320.0 / 216.0, -30.0 / 216.0, 1.0 / 216.0, 2.0},
        // C < 0, roots -5, 3 and 6: the isotherm rises to a maximum and falls.
        {"C < 0 below its maximum", RT * 10.0 / 3.0, 4.0 / 27.0, -1.0 / 27.0, 3.0},
        // The same isotherm peaks at about 4.13 RT.
        {"C < 0 above its maximum", RT * 4.2, 4.0 / 27.0, -1.0 / 27.0, NAN},
    };
    for (const auto& c : cases) {
        const kx::TRootResult r = kx::ng::VirialGasRootDensity(c.P, RT, c.B, c.C, 1e-5);
        if (std::isnan(c.Rho)) {
            EXPECT_FALSE(r.Converged()) << c.Name;
        } else {
            ASSERT_TRUE(r.Converged()) << c.Name;
            EXPECT_NEAR(r.Value, c.Rho, 1e-12 * c.Rho) << c.Name;
        }
    }
}

}  // namespace
