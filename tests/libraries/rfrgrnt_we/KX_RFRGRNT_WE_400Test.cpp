// The library through its exports: values at 0 °C, messages and codes,
// inversions, agreement with equations of state, hostile inputs.
#include "KX_RFRGRNT_WE_400.h"
#include "KX_RFRGRNT_WE_Functions.h"

#include "HostileInputs.h"
#include "KX_Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>
#include <map>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

extern "C" double R134aEnthalpyFromC(int32_t* ErrorCode);

namespace {

using F0 = double (*)(KX_ShortString*, int32_t, int32_t*);
using F1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);
using F2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

struct Result {
    double value;
    std::int32_t code;
    std::string message;
};

Result Call(F0 f, std::int32_t maxLen = 255)
{
    KX_ShortString m = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    const double v = f(&m, maxLen, &code);
    return {v, code, kx::test::Text(m)};
}

Result Call(F1 f, double a, std::int32_t maxLen = 255)
{
    KX_ShortString m = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    const double v = f(a, &m, maxLen, &code);
    return {v, code, kx::test::Text(m)};
}

Result Call(F2 f, double a, double b, std::int32_t maxLen = 255)
{
    KX_ShortString m = kx::test::DirtyBuffer();
    std::int32_t code = -1;
    const double v = f(a, b, &m, maxLen, &code);
    return {v, code, kx::test::Text(m)};
}

// A value with code 0 and no message.
double Value(const Result& r)
{
    EXPECT_EQ(r.code, 0) << r.message;
    EXPECT_EQ(r.message, "");
    return r.value;
}

// The exports of one fluid that the tables below use.
struct FluidExports {
    const char* name;
    F0 MM, Tc, Pc;
    F1 Psat, Tsat;
    F2 DTX, HTX, STX, HPX, SPX, DPT, HPT, SPT, TPH, XPH, DPH, TPS, XPS, HPS, DPS;
};

#define KX_TEST_FLUID(Fl)                                                                             \
    FluidExports                                                                                      \
    {                                                                                                 \
        #Fl, &KX_##Fl##_WE_MM_, &KX_##Fl##_WE_Tc_, &KX_##Fl##_WE_Pc_, &KX_##Fl##_WE_Psat_,            \
            &KX_##Fl##_WE_Tsat_, &KX_##Fl##_WE_DTX_, &KX_##Fl##_WE_HTX_, &KX_##Fl##_WE_STX_,          \
            &KX_##Fl##_WE_HPX_, &KX_##Fl##_WE_SPX_, &KX_##Fl##_WE_DPT_, &KX_##Fl##_WE_HPT_,           \
            &KX_##Fl##_WE_SPT_, &KX_##Fl##_WE_TPH_, &KX_##Fl##_WE_XPH_, &KX_##Fl##_WE_DPH_,           \
            &KX_##Fl##_WE_TPS_, &KX_##Fl##_WE_XPS_, &KX_##Fl##_WE_HPS_, &KX_##Fl##_WE_DPS_            \
    }

const std::map<std::string, FluidExports>& Fluids()
{
    static const std::map<std::string, FluidExports> fluids = {
        {"NH3", KX_TEST_FLUID(NH3)},     {"R22", KX_TEST_FLUID(R22)},       {"R134a", KX_TEST_FLUID(R134a)},
        {"R123", KX_TEST_FLUID(R123)},   {"R152a", KX_TEST_FLUID(R152a)}};
    return fluids;
}

const FluidExports& Fluid(const std::string& name) { return Fluids().at(name); }

// Every export works on its own fluid's object.
TEST(Exports, ConstantsOfEachFluid)
{
    struct Case {
        const char* fluid;
        double mm, tc, pc;
    };
    const Case cases[] = {{"NH3", 17.0305, 132.25, 113.39},
                          {"R22", 86.469, 96.13, 49.89},
                          {"R134a", 102.032, 101.03, 40.56},
                          {"R123", 152.931, 183.68, 36.62},
                          {"R152a", 66.051, 113.26, 45.17}};
    for (const auto& c : cases) {
        const auto& f = Fluid(c.fluid);
        EXPECT_EQ(Value(Call(f.MM)), c.mm) << c.fluid;
        EXPECT_EQ(Value(Call(f.Tc)), c.tc) << c.fluid;
        EXPECT_EQ(Value(Call(f.Pc)), c.pc) << c.fluid;
    }
}

TEST(Exports, CallableFromC)
{
    std::int32_t code = -1;
    const double h = R134aEnthalpyFromC(&code);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(h, Value(Call(KX_R134a_WE_HPT_, 5.0, 50.0)));
    // Superheated vapour, above the saturated-vapour enthalpy at 5 bar.
    EXPECT_GT(h, Value(Call(KX_R134a_WE_HPX_, 5.0, 1.0)));
}

// Values at 0 °C as the fluid tables give them, to half a unit of the last
// digit shown.
TEST(Exports, ValuesAtZeroCelsius)
{
    struct Case {
        const char* what;
        double value, expected, tolerance;
    };
    const Case cases[] = {
        {"KX_NH3_WE_Psat_(0)", Value(Call(KX_NH3_WE_Psat_, 0)), 4.29385, 5e-6},
        {"KX_R22_WE_DTX_(0, 1)", Value(Call(KX_R22_WE_DTX_, 0, 1)), 21.2422, 5e-5},
        {"KX_R134a_WE_HTX_(0, 1)", Value(Call(KX_R134a_WE_HTX_, 0, 1)), 398.616, 5e-4},
        {"KX_R123_WE_STX_(0, 0)", Value(Call(KX_R123_WE_STX_, 0, 0)), 0.9999838, 5e-8},
        {"KX_R152a_WE_DTX_(0, 0)", Value(Call(KX_R152a_WE_DTX_, 0, 0)), 958.84, 5e-3},
    };
    for (const auto& c : cases) EXPECT_NEAR(c.value, c.expected, c.tolerance) << c.what;
}

// The IIR reference state: h' = 200 kJ/kg and s' = 1 kJ/kgK at 0 °C,
// which the liquid correlations meet within 0.006 kJ/kg and 0.00004 kJ/kgK.
TEST(Exports, ReferenceStateOfAllFluids)
{
    for (const auto& [name, f] : Fluids()) {
        EXPECT_NEAR(Value(Call(f.HTX, 0, 0)), 200.0, 0.006) << name;
        EXPECT_NEAR(Value(Call(f.STX, 0, 0)), 1.0, 0.00004) << name;
    }
}

TEST(Exports, MessagesByteForByte)
{
    struct Case {
        const char* what;
        Result result;
        std::int32_t code;
        const char* message;
    };
    const double nan = std::nan("");
    const Case cases[] = {
        {"NH3 TPH below the liquid pressure", Call(KX_NH3_WE_TPH_, 0.05, 200), 4,
         "KX_NH3_WE_TPH; Pressure lower than minimum value of 0.061 bar(a)."},
        {"NH3 DTX X above 1", Call(KX_NH3_WE_DTX_, 0, 1.0001), 7,
         "KX_NH3_WE_DTX; Vapour Fraction higher than maximum value of 1.000 -."},
        {"NH3 DTX X below 0", Call(KX_NH3_WE_DTX_, 0, -0.0001), 6,
         "KX_NH3_WE_DTX; Vapour Fraction lower than minimum value of 0.000 -."},
        {"NH3 DTX above TsatPMaxV", Call(KX_NH3_WE_DTX_, 98, 0.5), 3,
         "KX_NH3_WE_DTX; Temperature higher than maximum value of 97.886 \xB0" "C."},
        {"R134a DPT below the liquid pressure", Call(KX_R134a_WE_DPT_, 0.01, 20), 4,
         "KX_R134a_WE_DPT; Pressure lower than minimum value of 0.018 bar(a)."},
        {"R134a VPT renames DPT's message", Call(KX_R134a_WE_VPT_, 0.01, 20), 4,
         "KX_R134a_WE_VPT; Pressure lower than minimum value of 0.018 bar(a)."},
        {"NH3 DPT at TmaxH_L takes the vapour path", Call(KX_NH3_WE_DPT_, 110, 126.85), 5,
         "KX_NH3_WE_DPT; Pressure higher than maximum value of 60.000 bar(a)."},
        {"NH3 VPT at TmaxH_L", Call(KX_NH3_WE_VPT_, 110, 126.85), 5,
         "KX_NH3_WE_VPT; Pressure higher than maximum value of 60.000 bar(a)."},
        {"NH3 SPH checks Pmax_V first", Call(KX_NH3_WE_SPH_, 80, 199.9976), 5,
         "KX_NH3_WE_SPH; Pressure higher than maximum value of 60.000 bar(a)."},
        {"NH3 TPH nests the saturated-vapour failure", Call(KX_NH3_WE_TPH_, 0.07, 1400), 1,
         "KX_NH3_WE_TPH; H_Sat_V; KX_NH3_WE_HPX; Pressure lower than minimum value of 0.087 bar(a)."},
        {"NH3 VPH renames the nested failure", Call(KX_NH3_WE_VPH_, 0.07, 1400), 1,
         "KX_NH3_WE_VPH; H_Sat_V; KX_NH3_WE_HPX; Pressure lower than minimum value of 0.087 bar(a)."},
        {"R22 Psat reports as PsatT", Call(KX_R22_WE_Psat_, -110), 2,
         "KX_R22_WE_PsatT; Temperature lower than minimum value of -103.150 \xB0" "C."},
        {"R22 Tsat reports as TsatP", Call(KX_R22_WE_Tsat_, 60), 5,
         "KX_R22_WE_TsatP; Pressure higher than maximum value of 49.884 bar(a)."},
        {"R123 SPT below the vapour temperature", Call(KX_R123_WE_SPT_, 1, -80), 2,
         "KX_R123_WE_SPT; Temperature lower than minimum value of -73.150 \xB0" "C."},
        {"R152a HPX below PsatTminV", Call(KX_R152a_WE_HPX_, 0.01, 0.5), 4,
         "KX_R152a_WE_HPX; Pressure lower than minimum value of 0.028 bar(a)."},
        {"R134a VTX checks under its own name", Call(KX_R134a_WE_VTX_, -80, 0.5), 2,
         "KX_R134a_WE_VTX; Temperature lower than minimum value of -78.150 \xB0" "C."},
        {"NaN fails the first check", Call(KX_NH3_WE_HPT_, nan, 0), 4,
         "KX_NH3_WE_HPT; Pressure lower than minimum value of 0.061 bar(a)."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.value, 0.0) << c.what;
        EXPECT_EQ(c.result.code, c.code) << c.what;
        EXPECT_EQ(c.result.message, c.message) << c.what;
    }
}

// Enthalpy and entropy limits come from the correlations: code and text up
// to the limit.
TEST(Exports, EnthalpyAndEntropyLimits)
{
    struct Case {
        Result result;
        std::int32_t code;
        const char* prefix;
    };
    const Case cases[] = {
        {Call(KX_NH3_WE_TPH_, 10, -500), 8, "KX_NH3_WE_TPH; Enthalpy lower than minimum value of "},
        {Call(KX_NH3_WE_XPH_, 10, 5000), 9, "KX_NH3_WE_XPH; Enthalpy higher than maximum value of "},
        {Call(KX_NH3_WE_TPS_, 10, -5), 10, "KX_NH3_WE_TPS; Entropy lower than minimum value of "},
        {Call(KX_R22_WE_TPS_, 10, 50), 11, "KX_R22_WE_TPS; Entropy higher than maximum value of "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.result.code, c.code) << c.result.message;
        EXPECT_EQ(c.result.value, 0.0);
        EXPECT_EQ(c.result.message.rfind(c.prefix, 0), 0u) << c.result.message;
    }
}

// The message is cut to the low eight bits of MaxLen; the failure stays a
// failure with MaxLen 0.
TEST(Exports, MessageCutToMaxLen)
{
    const std::string full = "KX_NH3_WE_DTX; Vapour Fraction higher than maximum value of 1.000 -.";
    for (const std::int32_t maxLen : {0, 1, 10, 255, 256, 300}) {
        const Result r = Call(KX_NH3_WE_DTX_, 0, 1.0001, maxLen);
        EXPECT_EQ(r.code, 7) << maxLen;
        EXPECT_EQ(r.value, 0.0);
        EXPECT_EQ(r.message, full.substr(0, kx::EffectiveMaxLen(maxLen))) << maxLen;
    }
}

// A compressed liquid has the saturated-liquid values of its temperature.
TEST(Exports, PhaseDecisionFromPressureAndTemperature)
{
    const double ps = Value(Call(KX_NH3_WE_Psat_, 0));
    // P = Psat(T) exactly is vapour: the liquid test is strict.
    EXPECT_EQ(Value(Call(KX_NH3_WE_DPT_, ps, 0)), Value(Call(KX_NH3_WE_DTX_, 0, 1)));
    for (const double P : {10.0, 50.0}) EXPECT_NEAR(Value(Call(KX_NH3_WE_DPT_, P, 0)), 638.57, 0.005) << P;
    // At TmaxH_L above Psat, HPT still takes the liquid: H_Max_L.
    EXPECT_NEAR(Value(Call(KX_NH3_WE_HPT_, 110, 126.85)), 941.877, 0.0005);
    // The liquid has no upper pressure.
    EXPECT_EQ(Value(Call(KX_R22_WE_HPT_, 1e30, 20)), Value(Call(KX_R22_WE_HTX_, 20, 0)));
}

// For a liquid the temperature follows from the enthalpy alone, even above
// the vapour's pressure limit.
TEST(Exports, LiquidTemperatureFromEnthalpy)
{
    for (const double P : {4.2939, 50.0, 80.0}) {
        EXPECT_NEAR(Value(Call(KX_NH3_WE_TPH_, P, 199.9976)), 0.0, 0.00001) << P;
        EXPECT_EQ(Value(Call(KX_NH3_WE_XPH_, P, 199.9976)), 0.0) << P;
        EXPECT_NEAR(Value(Call(KX_NH3_WE_DPH_, P, 199.9976)), 638.57, 0.005) << P;
    }
}

// Round trips over each fluid's liquid, two-phase and vapour range.  The
// searches stop at 1e-9 K, or at a ten-thousandth of the tolerances of
// 1e-6 kJ/kg, 1e-6 kJ/kgK (liquid) and 1e-7 kJ/kgK (vapour); with cp ≥ 0.6
// kJ/kgK and cp/T ≥ 0.002 kJ/kgK² in these ranges the temperature is then
// within 1e-6 K.
TEST(Exports, InversionRoundTrips)
{
    for (const auto& [name, f] : Fluids()) {
        for (const double T : {-60.0, -30.0, 0.0, 30.0, 60.0}) {
            SCOPED_TRACE(name + " at " + std::to_string(T));
            const double ps = Value(Call(f.Psat, T));
            struct State {
                double P, T, X;
            };
            const State states[] = {{std::min(2 * ps, 35.0), T, 0.0}, {ps, T + 30, 1.0}};
            for (const auto& s : states) {
                const double h = Value(Call(f.HPT, s.P, s.T));
                EXPECT_NEAR(Value(Call(f.TPH, s.P, h)), s.T, 1e-6);
                EXPECT_EQ(Value(Call(f.XPH, s.P, h)), s.X);
                const double entropy = Value(Call(f.SPT, s.P, s.T));
                EXPECT_NEAR(Value(Call(f.TPS, s.P, entropy)), s.T, 1e-6);
                EXPECT_EQ(Value(Call(f.XPS, s.P, entropy)), s.X);
            }
            // Two-phase: X and Tsat back from the mixture's h and s.
            const double ts = Value(Call(f.Tsat, ps));
            EXPECT_NEAR(Value(Call(f.XPH, ps, Value(Call(f.HPX, ps, 0.3)))), 0.3, 1e-9);
            EXPECT_EQ(Value(Call(f.TPH, ps, Value(Call(f.HPX, ps, 0.3)))), ts);
            EXPECT_NEAR(Value(Call(f.XPS, ps, Value(Call(f.SPX, ps, 0.3)))), 0.3, 1e-9);
            // The saturated-vapour enthalpy itself is two-phase with X = 1.
            EXPECT_EQ(Value(Call(f.XPH, ps, Value(Call(f.HPX, ps, 1)))), 1.0);
            EXPECT_EQ(Value(Call(f.TPH, ps, Value(Call(f.HPX, ps, 1)))), ts);
        }
    }
}

// Next to the saturated-liquid enthalpy the liquid test (by the liquid
// temperature of H) and the two-phase fraction (by Tsat(P)) meet: the
// state is liquid, saturated liquid or a mixture, never a negative vapour
// fraction, and its density is defined.
TEST(Exports, NoNegativeVapourFractionNextToSaturatedLiquid)
{
    for (const auto& [name, f] : Fluids()) {
        const double pmin = Value(Call(f.Psat, -60));
        for (double P = pmin; P < 30; P *= 1.6) {
            const double hl = Value(Call(f.HPX, P, 0));
            for (int k = -10; k <= 10; ++k) {
                const double H = hl + 0.0002 * k;
                SCOPED_TRACE(name + " P " + std::to_string(P) + " H " + std::to_string(H));
                EXPECT_GE(Value(Call(f.XPH, P, H)), 0.0);
                EXPECT_GT(Value(Call(f.DPH, P, H)), 0.0);
            }
        }
    }
}

// ---------------------------------------------------------------------------
// One phase for a state in every function: the (P, T) functions call a
// state liquid when P exceeds Psat(T), and the inversions find it there.

// The vapour limits of each fluid (Parts 6.111 to 6.115): °C, °C, bar.
struct VapourRange {
    double Tmin_V, Tmax_V, Pmax_V;
};

const std::map<std::string, VapourRange> VapourRanges = {{"NH3", {-73.15, 176.85, 60}},
                                                         {"R22", {-83.15, 176.85, 35}},
                                                         {"R134a", {-78.15, 181.85, 35}},
                                                         {"R123", {-73.15, 206.85, 30}},
                                                         {"R152a", {-83.15, 161.85, 35}}};

// The value of a call, or nothing where it fails.
template <class... A>
std::optional<double> Try(A... args)
{
    const Result r = Call(args...);
    return r.code == 0 ? std::optional<double>(r.value) : std::nullopt;
}

// The temperature at which the exported Psat meets P, bisected to the last
// bit from [Lo, Hi] (Psat(Lo) < P ≤ Psat(Hi)): the phase boundary, found
// without the library's saturation temperature.
double BoundaryTemperature(const FluidExports& f, double P, double Lo, double Hi)
{
    for (double mid = 0.5 * (Lo + Hi); mid > Lo && mid < Hi; mid = 0.5 * (Lo + Hi))
        (Value(Call(f.Psat, mid)) < P ? Lo : Hi) = mid;
    return Lo;
}

// Pressures drawn log-uniformly (seeded) from just above the saturation
// pressure at Tmin_V to Pmax_V: the (P, S) functions' range.
struct VapourPressures {
    double Lo, Hi;
    VapourPressures(const FluidExports& f, const VapourRange& range)
        : Lo(1.0001 * Value(Call(f.Psat, range.Tmin_V))), Hi(range.Pmax_V)
    {
    }
    double operator()(std::mt19937_64& random) const
    {
        return Lo * std::pow(Hi / Lo, std::uniform_real_distribution<double>(0.0, 1.0)(random));
    }
};

constexpr double RoundTripKelvin = 1e-6;
constexpr double RoundTripRelative = 1e-6;

// |a − b| within RoundTripRelative of |b|, or of 1 where |b| is below 1
// (enthalpies pass through 0 in the liquid of ammonia).
void ExpectRelative(double a, double b, const char* what)
{
    EXPECT_LE(std::fabs(a - b), RoundTripRelative * std::max(std::fabs(b), 1.0)) << what << " " << a << " " << b;
}

// At a state (P, T) that the (P, T) functions accept: they agree on its
// phase, P > Psat(T) up to Tc being liquid (a liquid has the saturated-liquid
// values of its temperature, where those are defined), and the (P, H) and
// (P, S) functions give it back: T (except next to the critical
// temperature, where CheckT is false), the vapour fraction of its phase,
// h from s and the density.
void ExpectOnePhase(const FluidExports& f, double P, double T, bool CheckT)
{
    const bool liquid = T <= Value(Call(f.Tc)) && P > Value(Call(f.Psat, T));
    const double h = Value(Call(f.HPT, P, T));
    const double s = Value(Call(f.SPT, P, T));
    const double d = Value(Call(f.DPT, P, T));
    if (const auto hl = Try(f.HTX, T, 0.0)) {
        EXPECT_EQ(h == *hl, liquid) << "HPT";
    }
    if (const auto sl = Try(f.STX, T, 0.0)) {
        EXPECT_EQ(s == *sl, liquid) << "SPT";
    }
    if (const auto dl = Try(f.DTX, T, 0.0)) {
        EXPECT_EQ(std::fabs(d - *dl) <= 1e-12 * d, liquid) << "DPT";
    }
    const double phaseX = liquid ? 0.0 : 1.0;
    EXPECT_EQ(Value(Call(f.XPH, P, h)), phaseX);
    EXPECT_EQ(Value(Call(f.XPS, P, s)), phaseX);
    if (CheckT) {
        EXPECT_NEAR(Value(Call(f.TPH, P, h)), T, RoundTripKelvin);
        EXPECT_NEAR(Value(Call(f.TPS, P, s)), T, RoundTripKelvin);
    }
    ExpectRelative(Value(Call(f.HPS, P, s)), h, "h from s");
    ExpectRelative(Value(Call(f.DPH, P, h)), d, "D from h");
    ExpectRelative(Value(Call(f.DPS, P, s)), d, "D from s");
}

// States between the phase boundary and Tsat(P), which meets its pressure
// only to 0.001 %: there a test of T against Tsat(P) and one of P against
// Psat(T) disagree.  Above: Tsat(P) above the boundary, the state vapour;
// below: Tsat(P) below it, the state liquid.
TEST(Exports, OnePhaseInTheBandNextToSaturation)
{
    struct Case {
        const char* fluid;
        double P, T;
        bool liquid;
    };
    const Case cases[] = {
        {"NH3", 0.39905862410223963, -50.389209932791715, false},
        {"NH3", 2, -18.847859689071612, false},
        {"NH3", 1, -33.588358500195788, true},
        {"R22", 3, -14.662080918627286, false},
        {"R22", 2, -25.178480398936408, true},
        {"R134a", 2, -10.069530467178726, false},
        {"R134a", 8, 31.324753981329039, true},
        {"R123", 2, 48.047433677732293, true},
        {"R152a", 2, -7.5002730736387999, false},
        {"R152a", 1, -24.315140606310749, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.fluid) + " at " + std::to_string(c.P) + " bar, " + std::to_string(c.T) + " C");
        const auto& f = Fluid(c.fluid);
        ASSERT_EQ(c.P > Value(Call(f.Psat, c.T)), c.liquid);
        // Within 1e-4 K of the boundary, on the stated side.
        const double Tb = BoundaryTemperature(f, c.P, c.T - 0.001, c.T + 0.001);
        EXPECT_LT(std::fabs(c.T - Tb), 1e-4);
        EXPECT_EQ(c.T < Tb, c.liquid);
        ExpectOnePhase(f, c.P, c.T, true);
    }
    // The first state of ammonia: vapour, h = 1390.53 kJ/kg, so its entropy
    // is the saturated vapour's, not the liquid's 0.08686 kJ/kgK.
    const double P = 0.39905862410223963, T = -50.389209932791715;
    EXPECT_NEAR(Value(Call(KX_NH3_WE_HPT_, P, T)), 1390.53, 0.005);
    EXPECT_NEAR(Value(Call(KX_NH3_WE_SPT_, P, T)), Value(Call(KX_NH3_WE_SPX_, P, 1)), 1e-5);
    // That liquid entropy lies between the saturated liquid at the boundary
    // and at Tsat(P): no liquid state has it, and it is answered as the
    // saturated liquid, h = -26.43 kJ/kg.
    const double sl = 0.086859792518569456;
    EXPECT_EQ(Value(Call(KX_NH3_WE_XPS_, P, sl)), 0.0);
    EXPECT_NEAR(Value(Call(KX_NH3_WE_HPS_, P, sl)), Value(Call(KX_NH3_WE_HPX_, P, 0)), 1e-9);
    EXPECT_NEAR(Value(Call(KX_NH3_WE_HPS_, P, sl)), -26.43, 0.005);
}

// Random states of every fluid (seeded), a third within 1e-3 K of the
// phase boundary, a third within 1e-3 K of the critical temperature and a
// third across the vapour range, at pressures up to Pmax_V.
TEST(Exports, RoundTripsOverRandomStates)
{
    std::mt19937_64 random(20250307);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const auto& [name, f] : Fluids()) {
        SCOPED_TRACE(name);
        const auto& range = VapourRanges.at(name);
        const VapourPressures pressure(f, range);
        const double tc = Value(Call(f.Tc));
        int tested[3] = {0, 0, 0};
        for (int i = 0; i < 600; ++i) {
            const double P = pressure(random);
            const int kind = i % 3;
            const double offset = (2 * unit(random) - 1) * 1e-3;
            const double T = kind == 0   ? BoundaryTemperature(f, P, range.Tmin_V, tc) + offset
                             : kind == 1 ? tc + offset
                                         : range.Tmin_V + (range.Tmax_V - range.Tmin_V) * unit(random);
            if (!Try(f.HPT, P, T) || !Try(f.SPT, P, T) || !Try(f.DPT, P, T)) continue;
            SCOPED_TRACE("P " + std::to_string(P) + " T " + std::to_string(T));
            ExpectOnePhase(f, P, T, std::fabs(T - tc) > 0.01);
            ++tested[kind];
        }
        // The forward functions accept nearly all of them.
        for (const int n : tested) EXPECT_GT(n, 150);
    }
}

// Enthalpies and entropies next to the saturated values, where the band
// between Tsat(P) and the boundary lies: a liquid or vapour answer lies on
// its side of the boundary and has the value asked for, a saturated answer
// is at Tsat(P), and a two-phase one mixes the saturated values to it.
TEST(Exports, InversionsNextToSaturationStayOnTheirSide)
{
    std::mt19937_64 random(4242);
    std::uniform_real_distribution<double> unit(0.0, 1.0);
    for (const auto& [name, f] : Fluids()) {
        SCOPED_TRACE(name);
        const VapourPressures pressure(f, VapourRanges.at(name));
        for (int i = 0; i < 400; ++i) {
            const double P = pressure(random);
            const double ts = Value(Call(f.Tsat, P));
            const bool enthalpy = i % 2 == 0;
            const double x = (i / 2) % 2;
            // A few times the band's width in h (kJ/kg) or s (kJ/kgK).
            const double Y = Value(Call(enthalpy ? f.HPX : f.SPX, P, x)) +
                             (2 * unit(random) - 1) * (enthalpy ? 2e-3 : 1e-5);
            SCOPED_TRACE(std::string(enthalpy ? "H " : "S ") + std::to_string(Y) + " at " + std::to_string(P));
            const double X = Value(Call(enthalpy ? f.XPH : f.XPS, P, Y));
            const double T = Value(Call(enthalpy ? f.TPH : f.TPS, P, Y));
            if (X > 0.0 && X < 1.0) {
                EXPECT_EQ(T, ts);
                EXPECT_NEAR(Value(Call(enthalpy ? f.HPX : f.SPX, P, X)), Y, 1e-9 * std::fabs(Y));
            } else if (T != ts) {
                EXPECT_EQ(P >= Value(Call(f.Psat, T)), X == 0.0);
                EXPECT_NEAR(Value(Call(enthalpy ? f.HPT : f.SPT, P, T)), Y, enthalpy ? 1e-6 : 1e-8);
            }
        }
    }
}

// Saturation states against fundamental equations of state (IIR
// reference state), -40 to 60 °C.  The correlations were fitted to within
// a few 0.1 % of pressure and density and a fraction of 1 kJ/kg; R22 and
// R152a are checked against other equations than the ones they were
// fitted to.  Entropy: the enthalpy tolerance over the absolute
// temperature (s' = s'' − Δh/T), 1 kJ/kg / 250 K.
TEST(Exports, SaturationAgainstEquationsOfState)
{
    constexpr double relative = 0.005;
    constexpr double enthalpy = 1.0;
    constexpr double entropy = 0.004;
    std::ifstream in(KX_SATURATION_CHECK_VALUES);
    ASSERT_TRUE(in) << KX_SATURATION_CHECK_VALUES;
    std::string line;
    int rows = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#' || line.rfind("fluid", 0) == 0) continue;
        std::stringstream ss(line);
        std::string name;
        std::getline(ss, name, ',');
        double v[8];
        for (double& x : v) {
            std::string field;
            std::getline(ss, field, ',');
            x = std::stod(field);
        }
        const auto& f = Fluid(name);
        const double T = v[0];
        SCOPED_TRACE(line);
        EXPECT_NEAR(Value(Call(f.Psat, T)) / v[1], 1.0, relative);
        EXPECT_NEAR(Value(Call(f.DTX, T, 0)) / v[2], 1.0, relative);
        EXPECT_NEAR(Value(Call(f.DTX, T, 1)) / v[3], 1.0, relative);
        EXPECT_NEAR(Value(Call(f.HTX, T, 0)), v[4], enthalpy);
        EXPECT_NEAR(Value(Call(f.HTX, T, 1)), v[5], enthalpy);
        EXPECT_NEAR(Value(Call(f.STX, T, 0)), v[6], entropy);
        EXPECT_NEAR(Value(Call(f.STX, T, 1)), v[7], entropy);
        ++rows;
    }
    EXPECT_EQ(rows, 30);
}

// The liquid path of the (P, T) functions has no upper pressure limit: an
// infinite pressure is reported as a failure, not answered with the liquid
// state (which it once was, with code 0).
TEST(Exports, InfinitePressureOnTheLiquidPathIsAFailure)
{
    const double inf = std::numeric_limits<double>::infinity();
    for (const auto& [f, name] : {std::pair{&KX_NH3_WE_DPT_, "KX_NH3_WE_DPT"}, {&KX_NH3_WE_HPT_, "KX_NH3_WE_HPT"},
                                   {&KX_R134a_WE_VPT_, "KX_R134a_WE_VPT"}}) {
        const Result r = Call(f, inf, 0.0);
        EXPECT_EQ(r.code, 1) << name;
        EXPECT_EQ(r.value, 0.0) << name;
        EXPECT_EQ(r.message, std::string(name) + "; Unknown error.");
    }
}

// ---------------------------------------------------------------------------
// All 135 exports under hostile inputs.

struct AnyExport {
    std::string name;
    int arity;
    F0 f0;
    F1 f1;
    F2 f2;
};

#define KX_TEST_ENTRY0(Lib, N, R) AnyExport{"KX_" #Lib "_" #N "_", 0, &KX_##Lib##_##N##_, nullptr, nullptr},
#define KX_TEST_ENTRY1(Lib, N, R, Q, A) \
    AnyExport{"KX_" #Lib "_" #N "_", 1, nullptr, &KX_##Lib##_##N##_, nullptr},
#define KX_TEST_ENTRY2(Lib, N, R, Q1, A, Q2, B) \
    AnyExport{"KX_" #Lib "_" #N "_", 2, nullptr, nullptr, &KX_##Lib##_##N##_},
#define KX_TEST_ENTRIES(Lib) \
    KX_RFRGRNT_WE_FUNCTIONS(Lib, KX_TEST_ENTRY0, KX_TEST_ENTRY1, KX_TEST_ENTRY2, KX_TEST_ENTRY2)

const std::vector<AnyExport> AllExports = {KX_RFRGRNT_WE_FLUIDS(KX_TEST_ENTRIES)};

TEST(Exports, HostileInputsNeverLeakNonFiniteOrOverlongResults)
{
    ASSERT_EQ(AllExports.size(), 135u);
    std::vector<double> values = kx::test::HostileDoubles();
    for (const double v : {-50.0, 0.5, 1.5, 2.0, 5.0, 20.0, 50.0, 250.0, 400.0, 1400.0})
        values.push_back(v);
    const auto& maxLens = kx::test::HostileMaxLens();
    std::size_t call = 0;
    for (const auto& e : AllExports) {
        // The message begins with the fluid's code: the export's name up
        // to "_WE".
        const std::string code = e.name.substr(0, e.name.find("_WE_") + 3);
        const std::size_t nA = e.arity >= 1 ? values.size() : 1;
        const std::size_t nB = e.arity == 2 ? values.size() : 1;
        for (std::size_t i = 0; i < nA; ++i) {
            for (std::size_t j = 0; j < nB; ++j) {
                const std::int32_t maxLen = maxLens[call++ % maxLens.size()];
                const Result r = e.arity == 0   ? Call(e.f0, maxLen)
                                 : e.arity == 1 ? Call(e.f1, values[i], maxLen)
                                                : Call(e.f2, values[i], values[j], maxLen);
                const auto where = [&] {
                    return e.name + "(" + std::to_string(values[i]) + ", " + std::to_string(values[j]) +
                           ") MaxLen " + std::to_string(maxLen) + ": " + r.message;
                };
                ASSERT_TRUE(std::isfinite(r.value)) << where();
                ASSERT_TRUE(r.code >= 0 && r.code <= 11) << where();
                ASSERT_LE(r.message.size(), kx::EffectiveMaxLen(maxLen)) << where();
                if (r.code == 0) {
                    ASSERT_TRUE(r.message.empty()) << where();
                } else {
                    ASSERT_EQ(r.value, 0.0) << where();
                    const std::size_t n = std::min(r.message.size(), code.size());
                    ASSERT_EQ(r.message.substr(0, n), code.substr(0, n)) << where();
                    if (kx::EffectiveMaxLen(maxLen) > 0) {
                        ASSERT_FALSE(r.message.empty()) << where();
                    }
                }
            }
        }
    }
}

}  // namespace
