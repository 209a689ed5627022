// The correlation model on its own objects: constants and derived limits,
// the six correlations at 0 °C, reduced variables, message rewriting.
#include "AmmoniaObject.h"
#include "KX_Utils.h"
#include "R123Object.h"
#include "R134aObject.h"
#include "R152aObject.h"
#include "R22Object.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <utility>

namespace {

using kx::rfrgrnt::TPureFluid;

const TPureFluid& Fluid(std::string_view name)
{
    static const kx::rfrgrnt::TAmmonia nh3;
    static const kx::rfrgrnt::TR22 r22;
    static const kx::rfrgrnt::TR134a r134a;
    static const kx::rfrgrnt::TR123 r123;
    static const kx::rfrgrnt::TR152a r152a;
    if (name == "NH3") return nh3;
    if (name == "R22") return r22;
    if (name == "R134a") return r134a;
    if (name == "R123") return r123;
    return r152a;
}

// Half a unit of the last digit the fluid tables show.
TEST(PureFluid, DerivedLimitsAsTabulated)
{
    struct Case {
        const char* fluid;
        double PminTSat, PmaxTSat, TsatPMaxV, PsatTminV, H_Max_L, PsatTMinH_L;
        double tolPmin, tolPmax, tolTsat, tolPsatV, tolPsatL;
    };
    const Case cases[] = {
        {"NH3", 0.060942, 113.3926, 97.886, 0.086515, 941.877, 0.060942, 5e-7, 5e-5, 5e-4, 5e-7, 5e-7},
        {"R22", 0.01483, 49.8844, 77.712, 0.081943, 337.123, 0.01483, 5e-6, 5e-5, 5e-4, 5e-7, 5e-6},
        {"R134a", 0.003971, 40.56318, 93.727, 0.042871, 372.219, 0.018237, 5e-7, 5e-6, 5e-4, 5e-7, 5e-7},
        {"R123", 0.0024902, 36.621, 171.3, 0.0024902, 409.076, 0.0024902, 5e-8, 5e-4, 5e-2, 5e-8, 5e-8},
        {"R152a", 0.00065991, 45.1681, 99.876, 0.027796, 439.174, 0.027796, 5e-9, 5e-5, 5e-4, 5e-7, 5e-7},
    };
    for (const auto& c : cases) {
        const auto& f = Fluid(c.fluid);
        SCOPED_TRACE(c.fluid);
        EXPECT_NEAR(f.PminTSat, c.PminTSat, c.tolPmin);
        EXPECT_NEAR(f.PmaxTSat, c.PmaxTSat, c.tolPmax);
        EXPECT_NEAR(f.TsatPMaxV, c.TsatPMaxV, c.tolTsat);
        EXPECT_NEAR(f.PsatTminV, c.PsatTminV, c.tolPsatV);
        EXPECT_NEAR(f.H_Max_L, c.H_Max_L, 0.0005);
        EXPECT_NEAR(f.PsatTMinH_L, c.PsatTMinH_L, c.tolPsatL);
    }
}

// The correlations at 0 °C as the fluid tables give them, to half a unit
// of the last digit shown.
TEST(PureFluid, CorrelationsAtZeroCelsius)
{
    struct Case {
        const char* fluid;
        double pcPrime, psat, tolPsat, dl, tolDl, hl, dv, tolDv, z, hv, tolHv, sv, tolSv, sl, tolSl;
    };
    const Case cases[] = {
        {"NH3", 113.3926, 4.29385, 5e-6, 638.573, 5e-4, 199.9976,
         3.4568, 5e-5, 0.931448, 1462.22, 5e-3, 5.62098, 5e-6, 0.999999, 5e-7},
        {"R22", 49.8844, 4.98186, 5e-6, 1281.58, 5e-3, 199.9998,
         21.2422, 5e-5, 0.892918, 404.982, 5e-4, 1.75044, 5e-6, 1.000004, 5e-7},
        {"R134a", 40.56318, 2.9278, 5e-5, 1294.89, 5e-3, 200.0052,
         14.4277, 5e-5, 0.911675, 398.616, 5e-4, 1.72714, 5e-6, 1.000032, 5e-7},
        {"R123", 36.621, 0.326542, 5e-7, 1525.9, 5e-2, 199.9964,
         2.24256, 5e-6, 0.980503, 381.426, 5e-4, 1.6642, 5e-5, 0.9999838, 5e-8},
        {"R152a", 45.1681, 2.64128, 5e-6, 958.84, 5e-3, 199.9946,
         8.37934, 5e-6, 0.916731, 506.707, 5e-4, 2.12286, 5e-6, 0.999987, 5e-7},
    };
    for (const auto& c : cases) {
        const auto& f = Fluid(c.fluid);
        SCOPED_TRACE(c.fluid);
        std::string m;
        std::int32_t code = -1;
        const double ps = f.Psat(0, m, code);
        EXPECT_NEAR(ps, c.psat, c.tolPsat);
        EXPECT_NEAR(f.DPT_L(0, m, code), c.dl, c.tolDl);
        EXPECT_NEAR(f.HPT_L(0, m, code), c.hl, 5e-5);
        const double dv = f.DPT_V(ps, 0, m, code);
        EXPECT_NEAR(dv, c.dv, c.tolDv);
        EXPECT_NEAR(f.ZDT_V(0, dv, m, code), c.z, 5e-7);
        EXPECT_NEAR(f.HPT_V(ps, 0, m, code), c.hv, c.tolHv);
        EXPECT_NEAR(f.SPT_V(ps, 0, m, code), c.sv, c.tolSv);
        EXPECT_NEAR(f.SPT_L(ps, 0, m, code), c.sl, c.tolSl);
        EXPECT_EQ(m, "");
        EXPECT_EQ(code, 0);
        // At the critical temperature θ = 0: exactly the equation's own
        // critical pressure, which is not Pcritical.
        EXPECT_EQ(f.Psat(f.Tcritical, m, code), c.pcPrime);
        EXPECT_EQ(f.PmaxTSat, c.pcPrime);
        EXPECT_NE(f.PmaxTSat, f.Pcritical);
    }
}

// The two-phase functions combine the saturated-liquid and saturated-vapour
// correlations by mass: v = (1 − X) v' + X v'', h and s likewise; from
// pressure at Tsat(P).  Same arithmetic, so to rounding (1e-14 relative).
TEST(PureFluid, TwoPhaseValuesCombineTheSaturatedStates)
{
    for (const char* name : {"NH3", "R22", "R134a", "R123", "R152a"}) {
        const auto& f = Fluid(name);
        for (const double X : {0.0, 0.3, 1.0}) {
            SCOPED_TRACE(std::string(name) + " X " + std::to_string(X));
            std::string m;
            std::int32_t code = -1;
            struct State {
                double T, P;
                double (TPureFluid::*D)(double, double, std::string&, std::int32_t&) const;
                double (TPureFluid::*H)(double, double, std::string&, std::int32_t&) const;
                double (TPureFluid::*S)(double, double, std::string&, std::int32_t&) const;
                double input;
            };
            const double T = -10.0;
            const double P = 5.0;
            const double Ps = f.Psat(T, m, code);
            const double Ts = f.Tsat(P, m, code);
            const State states[] = {{T, Ps, &TPureFluid::DTX, &TPureFluid::HTX, &TPureFluid::STX, T},
                                    {Ts, P, &TPureFluid::DPX, &TPureFluid::HPX, &TPureFluid::SPX, P}};
            for (const State& s : states) {
                const double dl = f.DPT_L(s.T, m, code), dv = f.DPT_V(s.P, s.T, m, code);
                const double hl = f.HPT_L(s.T, m, code), hv = f.HPT_V(s.P, s.T, m, code);
                const double sl = f.SPT_L(s.P, s.T, m, code), sv = f.SPT_V(s.P, s.T, m, code);
                ASSERT_EQ(m, "");
                const double d = 1.0 / ((1.0 - X) / dl + X / dv);
                const double h = (1.0 - X) * hl + X * hv;
                const double e = (1.0 - X) * sl + X * sv;
                EXPECT_NEAR((f.*s.D)(s.input, X, m, code), d, 1e-14 * d);
                EXPECT_NEAR((f.*s.H)(s.input, X, m, code), h, 1e-14 * std::fabs(h));
                EXPECT_NEAR((f.*s.S)(s.input, X, m, code), e, 1e-14 * std::fabs(e));
                EXPECT_EQ(m, "");
                EXPECT_EQ(code, 0);
            }
        }
    }
}

// The pressure family starts at PsatTminV, where the vapour correlations
// begin; Tsat alone reaches down to PminTSat.
TEST(PureFluid, PressureFamilyStartsAboveTheSaturationRange)
{
    const auto& f = Fluid("NH3");
    const double P = (f.PminTSat + f.PsatTminV) / 2;
    std::string m;
    std::int32_t code = -1;
    EXPECT_GT(f.Tsat(P, m, code), f.TminPsat);
    EXPECT_EQ(code, 0);
    EXPECT_EQ(m, "");
    EXPECT_EQ(f.HPX(P, 0.5, m, code), 0.0);
    EXPECT_EQ(code, 4);
    EXPECT_EQ(m, "KX_NH3_WE_HPX; Pressure lower than minimum value of 0.087 bar(a).");
}

TEST(PureFluid, ReducedVariablesAndGuards)
{
    const auto& f = Fluid("NH3");
    EXPECT_EQ(f.Tr(-273.15), 0.0);
    EXPECT_EQ(f.Dr(0), 0.0);
    EXPECT_EQ(f.Dr(-5), 0.0);
    EXPECT_EQ(f.Theta(f.Tcritical), 0.0);
    EXPECT_DOUBLE_EQ(f.Tr(0), (132.25 + 273.15) / 273.15);
    EXPECT_DOUBLE_EQ(f.Dr(450), 2.0);
    EXPECT_DOUBLE_EQ(f.Pr(113.39), 1.0);
    EXPECT_NEAR(f.R(), 488.217, 5e-4);
    EXPECT_EQ(f.Dc(), 225.0);
}

TEST(PureFluid, AccessorsClearAnEarlierFailure)
{
    const auto& f = Fluid("R152a");
    using Accessor = double (TPureFluid::*)(std::string&, std::int32_t&) const;
    const std::pair<Accessor, double> cases[] = {
        {&TPureFluid::MM, 66.051}, {&TPureFluid::Tc, 113.26}, {&TPureFluid::Pc, 45.17}};
    const std::string stale = "KX_R152a_WE_DTX; stale";
    for (const auto& [accessor, expected] : cases) {
        std::string m = stale;
        std::int32_t code = 7;
        EXPECT_EQ((f.*accessor)(m, code), expected);
        EXPECT_EQ(m, "");
        EXPECT_EQ(code, 0);
    }
}

// Rewrite_ErrorMsg keeps everything after the FIRST ";", where the
// foundation's RewriteErrorMessage keeps only what follows the last.
TEST(PureFluid, RewriteKeepsTextAfterFirstSemicolon)
{
    const auto& f = Fluid("NH3");
    struct Case {
        const char* message;
        const char* function;
        const char* expected;
    };
    const Case cases[] = {
        {"", "TPH", ""},
        {"No Convergence", "VPT", "KX_NH3_WE_VPT;No Convergence"},
        {"A; B; C", "TPH", "KX_NH3_WE_TPH; B; C"},
        {"KX_NH3_WE_XTPH; T (vapour); KX_NH3_WE_TPH_V; H_New during iteration; inner", "TPH",
         "KX_NH3_WE_TPH; T (vapour); KX_NH3_WE_TPH_V; H_New during iteration; inner"},
        {"KX_NH3_WE_DPT; Pressure higher than maximum value of 60.000 bar(a).", "VPT",
         "KX_NH3_WE_VPT; Pressure higher than maximum value of 60.000 bar(a)."},
    };
    for (const auto& c : cases) EXPECT_EQ(f.Rewrite_ErrorMsg(c.message, c.function), c.expected);

    std::string lastOnly = "A; B; C";
    kx::RewriteErrorMessage(lastOnly, 255, "KX_NH3_WE_TPH");
    EXPECT_EQ(lastOnly, "KX_NH3_WE_TPH; C");

    // A long message is cut to 255 characters.
    const std::string rewritten = f.Rewrite_ErrorMsg("x;" + std::string(300, 'y'), "TPH");
    EXPECT_EQ(rewritten.size(), 255u);
    EXPECT_EQ(rewritten.substr(0, 14), "KX_NH3_WE_TPH;");
}

// The vapour functions accept P = 0 in their range check, but the vapour
// density fails on it; ammonia labels that failure "D; ".
TEST(PureFluid, VapourFunctionsAtZeroAndNegativePressure)
{
    struct Case {
        const char* fluid;
        bool entropy;
        double P;
        std::int32_t code;
        const char* message;
    };
    const Case cases[] = {
        {"NH3", false, 0, 1, "KX_NH3_WE_HPT_V; D; KX_NH3_WE_DPT_V; Unknown error."},
        {"NH3", true, 0, 1, "KX_NH3_WE_SPT_V; D; KX_NH3_WE_DPT_V; Unknown error."},
        {"R22", false, 0, 1, "KX_R22_WE_HPT_V; KX_R22_WE_DPT_V; Unknown error."},
        {"R123", true, 0, 1, "KX_R123_WE_SPT_V; KX_R123_WE_DPT_V; Unknown error."},
        {"R134a", false, -1, 4, "KX_R134a_WE_HPT_V; Pressure lower than minimum value of 0.000 bar(a)."},
    };
    for (const auto& c : cases) {
        const auto& f = Fluid(c.fluid);
        std::string m;
        std::int32_t code = 0;
        const double v = c.entropy ? f.SPT_V(c.P, 20, m, code) : f.HPT_V(c.P, 20, m, code);
        EXPECT_EQ(v, 0.0);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(m, c.message);
    }
}

TEST(PureFluid, LiquidSearchOutsideItsRangeRunsToTheLimit)
{
    const auto& f = Fluid("NH3");
    std::string m;
    std::int32_t code = 0;
    EXPECT_EQ(f.TPH_L(5000, m, code), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(m, "KX_NH3_WE_TPH_L; Maximum number of iterations exceeded.");
}

TEST(PureFluid, SaturationTemperatureAtItsLimits)
{
    for (const char* name : {"NH3", "R22", "R134a", "R123", "R152a"}) {
        const auto& f = Fluid(name);
        std::string m;
        std::int32_t code = -1;
        // The range tests are strict: both end points are accepted.
        EXPECT_NEAR(f.Tsat(f.PminTSat, m, code), f.TminPsat, 0.01) << name;
        EXPECT_EQ(code, 0);
        EXPECT_NEAR(f.Tsat(f.PmaxTSat, m, code), f.TmaxPsat, 0.01) << name;
        EXPECT_EQ(code, 0);
    }
    // 0.001 % in pressure is well below 0.001 K here.
    std::string m;
    std::int32_t code = 0;
    EXPECT_NEAR(Fluid("NH3").Tsat(4.2939, m, code), 0.0, 0.001);
}

// Failures that the five fluids' correlations never produce, provoked by
// a made-up fluid: a second virial coefficient so negative that Z < 0 at
// the ideal-gas density, so that the substitution for the vapour density
// alternates without converging; a liquid density of 0; and (second fluid)
// a saturation pressure that overflows.
constexpr kx::rfrgrnt::TTerm BadB[] = {{-1000, 0}};
constexpr kx::rfrgrnt::TTerm Psat7[] = {{-7, 1}};
constexpr kx::rfrgrnt::TTerm PsatOverflow[] = {{5000, 1}};
constexpr kx::rfrgrnt::TTerm ZeroDensity[] = {{0, 0}};
constexpr kx::rfrgrnt::TTerm Enthalpy[] = {{-1, 1}};

constexpr kx::rfrgrnt::TFluidData MadeUp(std::string_view code, std::span<const kx::rfrgrnt::TTerm> psat)
{
    return {.Code = code, .MolarMass = 100, .Tcritical = 100, .Pcritical = 50, .Dcritical = 1,
            .TminPsat = -50, .TmaxPsat = 100, .TminD_L = -50, .TmaxD_L = 90, .TminH_L = -50, .TmaxH_L = 90,
            .TminS_L = -50, .TmaxS_L = 90, .Tmin_V = -50, .Tmax_V = 150, .Pmax_V = 30,
            .PsatCritical = 50, .PsatTerms = psat, .B = BadB, .C = {}, .D = {},
            .IdealH0 = 0, .IdealH1 = 0, .IdealS0 = 0, .IdealSLog = -1, .IdealPowers = {}, .IdealEinstein = {},
            .LiquidDensity = ZeroDensity, .LiquidEnthalpyA = 200, .LiquidEnthalpyB = 0,
            .LiquidEnthalpy = Enthalpy, .VapourDensityLabel = ""};
}

constexpr kx::rfrgrnt::TFluidData Diverging = MadeUp("KX_T_WE", Psat7);
constexpr kx::rfrgrnt::TFluidData Overflowing = MadeUp("KX_U_WE", PsatOverflow);

TEST(PureFluid, MessagesOfInnerFailures)
{
    const TPureFluid t(Diverging);
    const TPureFluid u(Overflowing);
    // Psat(0) = 50·exp(−7θ/(1 − θ)) = 3.85 bar; h'(0) = 200·exp(−θ).
    const double hl0 = 200 * std::exp(-(1 - 273.15 / 373.15));
    using M2 = double (TPureFluid::*)(double, double, std::string&, std::int32_t&) const;
    struct Case {
        const TPureFluid& fluid;
        M2 method;
        double a, b;
        const char* message;
    };
    const Case cases[] = {
        {t, &TPureFluid::DTX, 20, 0.5,
         "KX_T_WE_DTX; D_Sat_V; KX_T_WE_DPT_V; Maximum number of iterations exceeded."},
        {t, &TPureFluid::VTX, 20, 0.5,
         "KX_T_WE_VTX; Psat; KX_T_WE_DTX; D_Sat_V; KX_T_WE_DPT_V; Maximum number of iterations exceeded."},
        {t, &TPureFluid::VPX, 5, 0.5,
         "KX_T_WE_VPX; Psat; KX_T_WE_DPX; D_Sat_V; KX_T_WE_DPT_V; Maximum number of iterations exceeded."},
        {t, &TPureFluid::HPT_V, 1, 20, "KX_T_WE_HPT_V; KX_T_WE_DPT_V; Maximum number of iterations exceeded."},
        {t, &TPureFluid::DPT, 1, 20, "KX_T_WE_DPT; KX_T_WE_DPT_V; Maximum number of iterations exceeded."},
        {t, &TPureFluid::VPT, 1, 20, "KX_T_WE_VPT; KX_T_WE_DPT_V; Maximum number of iterations exceeded."},
        {t, &TPureFluid::VPT, 10, 0, "KX_T_WE_VPT; D equals 0."},
        {t, &TPureFluid::VPH, 10, hl0, "KX_T_WE_VPH; D=0."},
        {t, &TPureFluid::TPH, 1, 1000,
         "KX_T_WE_TPH; H_Max_V; KX_T_WE_HPT; KX_T_WE_HPT_V; KX_T_WE_DPT_V; "
         "Maximum number of iterations exceeded."},
        {u, &TPureFluid::DPT, 10, 20, "KX_U_WE_DPT; Ps;KX_U_WE_PsatT; Unknown error."},
        {u, &TPureFluid::HPT, 10, 20, "KX_U_WE_HPT; Ps;KX_U_WE_PsatT; Unknown error."},
    };
    for (const auto& c : cases) {
        std::string m;
        std::int32_t code = 0;
        EXPECT_EQ((c.fluid.*c.method)(c.a, c.b, m, code), 0.0) << c.message;
        EXPECT_EQ(code, 1) << c.message;
        EXPECT_EQ(m, c.message);
    }
    std::string m;
    std::int32_t code = 0;
    EXPECT_EQ(u.Tsat(10, m, code), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(m, "KX_U_WE_Tsat; Internal calculation error.");
}

}  // namespace

namespace {

// The saturated state at the upper vapour pressure, reached by temperature
// (TsatPMaxV) and by pressure (Pmax_V), is inside every range check, so
// it must give values, and both routes must agree to the accuracy of Tsat
// (0.001 % in pressure, well under 0.001 K).
TEST(PureFluid, SaturationAtTheUpperVapourPressure)
{
    for (const char* name : {"NH3", "R22", "R134a", "R123", "R152a"}) {
        SCOPED_TRACE(name);
        const auto& f = Fluid(name);
        const double P = f.Pmax_V;
        const double T = f.TsatPMaxV;
        std::string m;
        std::int32_t code = -1;
        const auto ok = [&](double v) {
            EXPECT_EQ(m, "");
            EXPECT_EQ(code, 0);
            return v;
        };
        for (const double X : {0.0, 0.5, 1.0}) {
            SCOPED_TRACE(X);
            const double hT = ok(f.HTX(T, X, m, code));
            const double hP = ok(f.HPX(P, X, m, code));
            EXPECT_NEAR(hT, hP, 0.01);
            const double sT = ok(f.STX(T, X, m, code));
            const double sP = ok(f.SPX(P, X, m, code));
            EXPECT_NEAR(sT, sP, 0.00003);
            EXPECT_NEAR(ok(f.XPS(P, sP, m, code)), X, 1e-9);
            EXPECT_NEAR(ok(f.TPS(P, sP, m, code)), T, 0.001);
            EXPECT_NEAR(ok(f.HPS(P, sP, m, code)), hP, 1e-6);
        }
        // Superheated at Pmax_V, and compressed liquid just below Tsat.
        const double sv = ok(f.SPX(P, 1.0, m, code));
        EXPECT_GT(ok(f.TPS(P, sv + 0.01, m, code)), T);
        EXPECT_GT(ok(f.SPT(P, T - 0.0001, m, code)), 0.0);
    }
}

// The vapour functions keep their pressure limit: a saturation pressure
// clearly above Pmax_V still fails the liquid entropy.
TEST(PureFluid, LiquidEntropyAboveTheUpperVapourPressureFails)
{
    const auto& f = Fluid("R134a");
    std::string m;
    std::int32_t code = 0;
    EXPECT_EQ(f.SPT_L(0, f.TmaxS_L, m, code), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(m, "KX_R134a_WE_SPT_L; H_Sat_V; KX_R134a_WE_HPT_V; "
                 "Pressure higher than maximum value of 35.000 bar(a).");
    EXPECT_EQ(f.STX(f.TsatPMaxV + 0.001, 1, m, code), 0.0);
    EXPECT_EQ(code, 3);
}

}  // namespace

namespace {

// Tsat evaluates Psat only next to the solution; it must still take every
// step of the plain bisection on Psat and return the very same midpoint.
double BisectedTsat(const TPureFluid& f, double P)
{
    double lo = f.TminPsat;
    double hi = f.TmaxPsat;
    for (int n = 1; n <= 100; ++n) {
        const double mid = (lo + hi) / 2.0;
        std::string m;
        std::int32_t code = 0;
        const double ps = f.Psat(mid, m, code);
        if (P < ps)
            hi = mid;
        else
            lo = mid;
        if (std::fabs(ps - P) / P * 100.0 < 0.001) return mid;
    }
    return 0.0;
}

TEST(PureFluid, SaturationTemperatureIsThePlainBisection)
{
    for (const char* name : {"NH3", "R22", "R134a", "R123", "R152a"}) {
        SCOPED_TRACE(name);
        const auto& f = Fluid(name);
        const double lnLow = std::log(f.PminTSat);
        const double lnHigh = std::log(f.PmaxTSat);
        constexpr int Steps = 3000;
        int differing = 0;
        for (int i = 0; i <= Steps; ++i) {
            const double P = i == 0 ? f.PminTSat
                           : i == Steps ? f.PmaxTSat
                                        : std::exp(lnLow + (lnHigh - lnLow) * i / Steps);
            std::string m;
            std::int32_t code = -1;
            if (f.Tsat(P, m, code) != BisectedTsat(f, P) || code != 0) ++differing;
        }
        EXPECT_EQ(differing, 0);
        EXPECT_EQ(f.TsatPMaxV, BisectedTsat(f, f.Pmax_V));
    }
}

// The four temperature searches stop where the property meets its target
// to the search tolerance, inside their bracket, alone and through the
// phase decisions.
TEST(PureFluid, TemperatureSearchesMeetTheirTolerance)
{
    for (const char* name : {"NH3", "R22", "R134a", "R123", "R152a"}) {
        SCOPED_TRACE(name);
        const auto& f = Fluid(name);
        std::string m;
        std::int32_t code = -1;
        int misses = 0;
        const auto near = [&](double value, double target, double tolerance) {
            if (!(std::fabs(value - target) < tolerance) || code != 0) ++misses;
        };
        for (int i = 0; i <= 12; ++i) {
            // From just above the lowest vapour pressure, where Tsat may lie
            // below Tmin_V within its tolerance, to just below Pmax_V.
            const double P = 1.02 * f.PsatTminV * std::pow(0.95 * f.Pmax_V / f.PsatTminV, i / 12.0);
            const double Ts = f.Tsat(P, m, code);
            for (int j = 1; j <= 12; ++j) {
                const double Tv = Ts + (f.Tmax_V - Ts) * j / 13.0;
                const double hv = f.HPT_V(P, Tv, m, code);
                const double sv = f.SPT_V(P, Tv, m, code);
                near(f.HPT_V(P, f.TPH_V(P, hv, m, code), m, code), hv, 1e-6);
                near(f.SPT_V(P, f.TPS_V(P, sv, m, code), m, code), sv, 1e-7);
                near(f.HPT_V(P, f.TPH(P, hv, m, code), m, code), hv, 1e-6);
                near(f.SPT_V(P, f.TPS(P, sv, m, code), m, code), sv, 1e-7);
                const double Tl = f.Tmin_V + (Ts - f.Tmin_V) * j / 13.0;
                const double hl = f.HPT_L(Tl, m, code);
                const double sl = f.SPT_L(P, Tl, m, code);
                near(f.HPT_L(f.TPH_L(hl, m, code), m, code), hl, 1e-6);
                near(f.SPT_L(P, f.TPS_L(P, sl, m, code), m, code), sl, 1e-6);
                near(f.HPT_L(f.TPH(P, hl, m, code), m, code), hl, 1e-6);
                near(f.SPT_L(P, f.TPS(P, sl, m, code), m, code), sl, 1e-6);
            }
        }
        EXPECT_EQ(misses, 0);
    }
}

}  // namespace
