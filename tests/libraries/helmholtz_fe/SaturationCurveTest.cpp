// The saturation curve of every Helmholtz fluid library through its
// exports: the saturation temperature is the inverse of the saturation
// pressure from the triple point to the critical point, the band above the
// highest iterated temperature (Tc_Max_) included; every temperature it
// answers has the pressure asked for; and in the band the two-phase
// functions report code 1 while just below it they answer.
//
// The curve is the iterated saturation state up to Tc_Max_ and the
// auxiliary pressure above it.  The two pieces need not meet at Tc_Max_:
// where the auxiliary pressure starts higher (R32, R123, ...), the
// pressures between are reached by no temperature and take Tc_Max_; where
// it starts lower (NH3, R22, Ar, ortho-hydrogen, R1234yf), the pressures
// between are reached on both sides and take the iterated state, the
// equation's own, below Tc_Max_.
//
// At the cold end the curve starts at the equation's saturation pressure at
// the triple temperature Tt, which lies a little above or below the
// published triple pressure Pt: below that end the saturation temperature
// would lie below Tt, and the functions of pressure report the range
// instead.
#include "FluidLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

using namespace kx::test;

// The round trip holds to 1e-6 K (it is about 1e-10 K); a temperature's
// pressure is matched to 1e-9 of itself.
constexpr double RoundTripTol = 1e-6;  // K
constexpr double PressureTol = 1e-9;   // relative

double Ok(Fn1 fn, double A)
{
    const Result r = Call(fn, A);
    EXPECT_EQ(r.Code, 0) << r.Message << " at " << A;
    return r.Value;
}

double Ok(Fn0 fn)
{
    const Result r = Call(fn);
    EXPECT_EQ(r.Code, 0) << r.Message;
    return r.Value;
}

// Temperatures from the triple to the critical point: an even grid, the
// last millikelvin below the critical point, either side of Tc_Max_ and
// across the band above it.
std::vector<double> CurveTemperatures(const FluidLibrary& f)
{
    const double Tt = Ok(f.Tt), Tc = Ok(f.Tc);
    std::vector<double> T;
    constexpr int Grid = 150;
    for (int i = 0; i < Grid; ++i) T.push_back(Tt + (Tc - Tt) * i / Grid);
    for (const double below : {1e-3, 1e-4, 1e-5, 1e-6, 0.0}) T.push_back(Tc - below);
    for (const double d : {-1e-2, -1e-3, -1e-4, -1e-6, -1e-9, 0.0, 1e-9, 1e-6, 1e-4, 1e-3})
        if (f.TcMax + d <= Tc) T.push_back(f.TcMax + d);
    for (const double x : {0.1, 0.25, 0.5, 0.75, 0.9}) T.push_back(f.TcMax + x * (Tc - f.TcMax));
    return T;
}

TEST(SaturationCurve, TemperatureOfTheSaturationPressureIsTheTemperature)
{
    for (const FluidLibrary& f : FluidLibraries) {
        SCOPED_TRACE(f.Code);
        const double topIterated = Ok(f.PsatT, f.TcMax);
        for (const double T : CurveTemperatures(f)) {
            SCOPED_TRACE(testing::Message() << "T=" << T);
            const double P = Ok(f.PsatT, T);
            const Result Ts = Call(f.TsatP, P);
            ASSERT_EQ(Ts.Code, 0) << Ts.Message << " P=" << P;
            // Whatever it answers is a temperature of that pressure.
            EXPECT_NEAR(Ok(f.PsatT, Ts.Value) / P, 1, PressureTol);
            if (T > f.TcMax && P <= topIterated) {
                // The auxiliary pressure starts below the iterated one at
                // Tc_Max_: the iterated state has this pressure too.
                EXPECT_LE(Ts.Value, f.TcMax);
            } else {
                EXPECT_NEAR(Ts.Value, T, RoundTripTol);
            }
        }
    }
}

// The pressures from the lowest to the highest that PsatT answers: TsatP
// answers each with a temperature between the triple and the critical
// point whose saturation pressure it is, except inside an upward step at
// Tc_Max_, where no temperature has it and the answer is Tc_Max_.
TEST(SaturationCurve, SaturationPressureOfTheTemperatureIsThePressure)
{
    for (const FluidLibrary& f : FluidLibraries) {
        SCOPED_TRACE(f.Code);
        const double Tt = Ok(f.Tt), Tc = Ok(f.Tc);
        const double lowest = Ok(f.PsatT, Tt), highest = Ok(f.PsatT, Tc);
        const double stepFrom = Ok(f.PsatT, f.TcMax);
        const double stepTo = f.TcMax < Tc ? Ok(f.PsatT, std::nextafter(f.TcMax, Tc)) : stepFrom;
        std::vector<double> pressures;
        constexpr int Grid = 150;
        for (int i = 0; i <= Grid; ++i) pressures.push_back(lowest * std::pow(highest / lowest, double(i) / Grid));
        for (const double x : {0.0, 0.01, 0.5, 0.99, 1.0}) pressures.push_back(stepFrom + x * (stepTo - stepFrom));
        for (const double P : pressures) {
            SCOPED_TRACE(testing::Message() << "P=" << P);
            const Result Ts = Call(f.TsatP, P);
            ASSERT_EQ(Ts.Code, 0) << Ts.Message;
            EXPECT_GE(Ts.Value, Tt);
            EXPECT_LE(Ts.Value, Tc);
            if (stepFrom < P && P < stepTo)
                EXPECT_NEAR(Ts.Value, f.TcMax, 1e-12);
            else
                EXPECT_NEAR(Ok(f.PsatT, Ts.Value) / P, 1, PressureTol);
        }
    }
}

// Where the auxiliary pressure starts above the iterated one at Tc_Max_,
// the pressures between take Tc_Max_; where it starts below, a pressure
// just above Tc_Max_ takes the iterated state, which has it too (ortho-
// hydrogen 0.3 mK below -241.005 °C for -241.005 °C plus 1e-6 K).
TEST(SaturationCurve, StepAtTheHighestIteratedTemperature)
{
    for (const FluidLibrary& f : FluidLibraries) {
        SCOPED_TRACE(f.Code);
        if (f.Step == TCurveStep::Meets) {
            EXPECT_EQ(f.TcMax, Ok(f.Tc));
            continue;
        }
        const double at = Ok(f.PsatT, f.TcMax), above = Ok(f.PsatT, std::nextafter(f.TcMax, 1e3));
        if (f.Step == TCurveStep::StepsUp) {
            ASSERT_GT(above, at);
            EXPECT_NEAR(Ok(f.TsatP, (at + above) / 2), f.TcMax, 1e-12);
        } else {
            ASSERT_LT(above, at);
            const double P = Ok(f.PsatT, f.TcMax + 1e-6);
            const double Ts = Ok(f.TsatP, P);
            EXPECT_LT(Ts, f.TcMax);
            EXPECT_GT(Ts, f.TcMax - 1e-3);
            EXPECT_NEAR(Ok(f.PsatT, Ts) / P, 1, PressureTol);
        }
    }
}

// The calls first reported wrong, with values of the fluids' auxiliary
// equations: R123's pressure above 182 °C is the straight line
// 35.6327 + (t - 182)/1.68 x 0.9851 bar, R152a's ends at 45.1681 bar at
// 113.26 °C; R32's iterated pressure at 77.9 °C lies below its straight
// line there.
double R123Line(double t) { return 35.6327 + (t - 182) / 1.68 * 0.9851; }
double R123LineInverse(double p) { return 182 + (p - 35.6327) * 1.68 / 0.9851; }

struct CurveCase {
    Fn1 Function;
    double Argument, Expected, Tol;
};

const CurveCase ReportedCalls[] = {
    {KX_R123_FE_TsatP_, 35.64, R123LineInverse(35.64), 1e-9},
    {KX_R123_FE_TsatP_, 35.6330, R123LineInverse(35.6330), 1e-9},
    {KX_R123_FE_TsatP_, 35.6410, R123LineInverse(35.6410), 1e-9},
    {KX_R123_FE_PsatT_, 182.0125, R123Line(182.0125), 1e-12},
    // Inside R32's step (57.5739 to 57.5821 bar).
    {KX_R32_FE_TsatP_, 57.575, 77.9, 1e-12},
    {KX_R32_FE_TsatP_, 57.582, 77.9, 1e-12},
    {KX_R152a_FE_TsatP_, 45.1681, 113.26, 1e-9},
    {KX_R152a_FE_PsatT_, 113.26, 45.1681, 1e-12},
};

TEST(SaturationCurve, ReportedCalls)
{
    for (const CurveCase& c : ReportedCalls) {
        const Result r = Call(c.Function, c.Argument);
        EXPECT_EQ(r.Code, 0) << r.Message;
        EXPECT_NEAR(r.Value, c.Expected, c.Tol) << c.Argument;
    }
    // R152a's curve ends above its critical pressure (45.1652 bar): TsatP
    // takes every pressure of the curve and refuses only beyond it.
    const Result beyond = Call(KX_R152a_FE_TsatP_, 45.17);
    EXPECT_EQ(beyond.Code, 5);
    EXPECT_EQ(beyond.Message, "KX_R152a_FE_TsatP; Pressure higher than maximum value of 45.168 bar(a).");
    EXPECT_EQ(Call(KX_R152a_FE_HPX_, 45.17, 0.5).Code, 5);
}

// The range message of a pressure below the curve's cold end P3, in the
// form of every range message: the bound with three decimals.
std::string BelowColdEnd(const FluidLibrary& f, const char* Function, double P3)
{
    char bound[32];
    std::snprintf(bound, sizeof bound, "%.3f", P3);
    return std::string(f.Code) + "_" + Function + "; Pressure lower than minimum value of " + bound + " bar(a).";
}

// The equation's saturation pressure at Tt lies within 1.5 % of the
// published Pt (ortho-hydrogen's 1.3 % above it the farthest).  From it up
// TsatP answers a temperature not below Tt whose pressure is the one asked
// for, Tt itself at the end (also one rounding below it, as a conversion
// of units may leave it); below it, Pt included where Pt lies lower,
// TsatP and the (P, X) functions report the range with that end (code 4),
// never a temperature below Tt.
TEST(SaturationCurve, ColdEndIsTheSaturationPressureAtTheTripleTemperature)
{
    for (const FluidLibrary& f : FluidLibraries) {
        SCOPED_TRACE(f.Code);
        const double Tt = Ok(f.Tt), Pt = Ok(f.Pt), P3 = Ok(f.PsatT, Tt);
        EXPECT_NEAR(P3 / Pt, 1, 0.015);
        for (const double P : {P3, std::nextafter(P3, 0.0)}) {
            const Result Ts = Call(f.TsatP, P);
            ASSERT_EQ(Ts.Code, 0) << Ts.Message;
            EXPECT_GE(Ts.Value, Tt);
            EXPECT_NEAR(Ts.Value, Tt, 1e-9);
        }
        std::vector<double> pressures = {Pt, (Pt + P3) / 2};
        for (const double x : {-1e-3, -1e-6, 1e-9, 1e-6, 1e-3, 1e-2}) pressures.push_back(P3 * (1 + x));
        // Across both ends, 2 % either side.
        const double low = 0.98 * std::min(Pt, P3), high = 1.02 * std::max(Pt, P3);
        for (int i = 0; i <= 40; ++i) pressures.push_back(low + (high - low) * i / 40);
        for (const double P : pressures) {
            SCOPED_TRACE(testing::Message() << "P=" << P);
            const Result Ts = Call(f.TsatP, P), H = Call(f.HPX, P, 0.5);
            if (P < P3) {
                EXPECT_EQ(Ts.Code, 4);
                EXPECT_EQ(Ts.Value, 0);
                EXPECT_EQ(Ts.Message, BelowColdEnd(f, "TsatP", P3));
                EXPECT_EQ(H.Code, 4);
                EXPECT_EQ(H.Message, BelowColdEnd(f, "HPX", P3));
                continue;
            }
            ASSERT_EQ(Ts.Code, 0) << Ts.Message;
            EXPECT_GE(Ts.Value, Tt);
            EXPECT_NEAR(Ok(f.PsatT, Ts.Value) / P, 1, PressureTol);
            EXPECT_EQ(H.Code, 0) << H.Message;
        }
    }
}

// Just above the triple temperature the saturation temperature of the
// saturation pressure is the temperature, never below Tt.
TEST(SaturationCurve, RoundTripAtTheTriplePoint)
{
    for (const FluidLibrary& f : FluidLibraries) {
        SCOPED_TRACE(f.Code);
        const double Tt = Ok(f.Tt);
        for (const double above : {0.0, 1e-9, 1e-6, 1e-3, 0.025, 0.1, 1.0}) {
            const double T = Tt + above;
            const Result Ts = Call(f.TsatP, Ok(f.PsatT, T));
            ASSERT_EQ(Ts.Code, 0) << Ts.Message << " T=" << T;
            EXPECT_GE(Ts.Value, Tt);
            EXPECT_NEAR(Ts.Value, T, RoundTripTol);
        }
    }
}

// The call first reported: R152a's equation saturates at 0.00066 bar
// 21 mK below its triple temperature -118.5 °C (its pressure there is
// 0.000662 bar, above the published 0.00065991).
TEST(SaturationCurve, ReportedCallBelowTheColdEnd)
{
    const Result Ts = Call(KX_R152a_FE_TsatP_, 0.00066);
    EXPECT_EQ(Ts.Code, 4);
    EXPECT_EQ(Ts.Value, 0);
    EXPECT_EQ(Ts.Message, "KX_R152a_FE_TsatP; Pressure lower than minimum value of 0.001 bar(a).");
    EXPECT_EQ(Call(KX_R152a_FE_PsatT_, -118.52125).Code, 2);
}

// At 35.64 bar R123 saturates at 182.0124 °C, above Tc_Max_: the library
// has no two-phase state there, and liquid and vapour just either side
// keep their temperature and phase.
TEST(SaturationCurve, StatesAroundTheBandSaturationTemperature)
{
    const double P = 35.64;
    const Result h = Call(KX_R123_FE_HPX_, P, 0.5);
    EXPECT_EQ(h.Code, 1);
    EXPECT_EQ(h.Message, "KX_R123_FE_HPX; Unknown error.");
    for (const double T : {181.9, 182.0, 182.01, 182.015, 182.02}) {
        SCOPED_TRACE(testing::Message() << "T=" << T);
        const Result H = Call(KX_R123_FE_HPT_, P, T);
        ASSERT_EQ(H.Code, 0) << H.Message;
        const Result t = Call(KX_R123_FE_TPH_, P, H.Value);
        ASSERT_EQ(t.Code, 0) << t.Message;
        EXPECT_NEAR(t.Value, T, 1e-6);
        const Result x = Call(KX_R123_FE_XPH_, P, H.Value);
        ASSERT_EQ(x.Code, 0) << x.Message;
        EXPECT_EQ(x.Value, T < R123LineInverse(P) ? 0 : 1);
    }
}

// Between Tc_Max_ and Tc_ the library has no saturated densities: the
// two-phase functions of temperature report code 1 there, those of
// pressure above the pressure at Tc_Max_; just below Tc_Max_ both answer
// the same state.  Nitrogen and carbon dioxide iterate up to Tc_ and have
// no band.
TEST(TwoPhaseBand, FailsAboveTheIteratedSaturationAndAnswersBelow)
{
    for (const FluidLibrary& f : FluidLibraries) {
        SCOPED_TRACE(f.Code);
        const double Tc = Ok(f.Tc);
        const double below = f.TcMax - 1e-3;
        const Result hBelowT = Call(f.HTX, below, 0.5);
        ASSERT_EQ(hBelowT.Code, 0) << hBelowT.Message;
        const Result hBelowP = Call(f.HPX, Ok(f.PsatT, below), 0.5);
        ASSERT_EQ(hBelowP.Code, 0) << hBelowP.Message;
        EXPECT_NEAR(hBelowP.Value, hBelowT.Value, 1e-6 * std::fabs(hBelowT.Value) + 1e-6);
        EXPECT_EQ(Call(f.HTX, f.TcMax, 0.5).Code, 0);
        if (!(Tc > f.TcMax)) {
            EXPECT_EQ(Call(f.HTX, Tc, 0.5).Code, 0);
            continue;
        }
        const double inside = (f.TcMax + Tc) / 2;
        for (const auto& [fn, name] : {std::pair{f.HTX, "_HTX"}, std::pair{f.DTX, "_DTX"}}) {
            const Result r = Call(fn, inside, 0.5);
            EXPECT_EQ(r.Value, 0);
            EXPECT_EQ(r.Code, 1);
            EXPECT_EQ(r.Message, std::string(f.Code) + name + "; Unknown error.");
        }
        const double P = Ok(f.PsatT, inside);
        if (P > Ok(f.PsatT, f.TcMax)) {
            const Result r = Call(f.HPX, P, 0.5);
            EXPECT_EQ(r.Code, 1);
            EXPECT_EQ(r.Message, std::string(f.Code) + "_HPX; Unknown error.");
        }
    }
    const Result r22 = Call(KX_R22_FE_HPX_, 49.8806, 0.5);
    EXPECT_EQ(r22.Code, 1);
    EXPECT_EQ(r22.Message, "KX_R22_FE_HPX; Unknown error.");
}

// The README's table of the bands, as printed: "From < T <= To fail" holds
// when the two-phase functions answer at From, fail just above it and at
// To.  The lower pressure is the pressure at Tc_Max_ cut to the five
// decimals printed, so the functions of P answer there and fail 1e-5 bar
// above.  A fluid without a band (From == To, the critical temperature or
// pressure) answers there.
struct PrintedBand {
    const char* Fluid;
    Fn2 DTX, DPX;
    double TFrom, TTo;  // °C
    double PFrom, PTo;  // bar(a)
};

const PrintedBand PrintedBands[] = {
    {"ammonia", KX_NH3_FE_DTX_, KX_NH3_FE_DPX_, 132.2, 132.36, 113.29433, 113.6114},
    {"R22", KX_R22_FE_DTX_, KX_R22_FE_DPX_, 96, 96.13, 49.76092, 49.8856},
    {"R32", KX_R32_FE_DTX_, KX_R32_FE_DPX_, 77.9, 78.105, 57.57392, 57.826},
    {"R123", KX_R123_FE_DTX_, KX_R123_FE_DPX_, 182, 183.68, 35.63257, 36.6178},
    {"R134a", KX_R134a_FE_DTX_, KX_R134a_FE_DPX_, 100, 101.03, 39.72378, 40.5659},
    {"R152a", KX_R152a_FE_DTX_, KX_R152a_FE_DPX_, 113.17, 113.26, 45.08801, 45.1681},
    {"nitrogen", KX_N2_FE_DTX_, KX_N2_FE_DPX_, -146.958, -146.958, 33.958, 33.958},
    {"oxygen", KX_O2_FE_DTX_, KX_O2_FE_DPX_, -118.584, -118.569, 50.39929, 50.43},
    {"carbon dioxide", KX_CO2_FE_DTX_, KX_CO2_FE_DPX_, 30.9782, 30.9782, 73.773, 73.773},
    {"argon", KX_Ar_FE_DTX_, KX_Ar_FE_DPX_, -122.47, -122.463, 48.61667, 48.63},
    {"normal hydrogen", KX_H2_FE_DTX_, KX_H2_FE_DPX_, -241.005, -240.005, 11.19512, 12.964},
    {"para-hydrogen", KX_H2p_FE_DTX_, KX_H2p_FE_DPX_, -241.5, -240.212, 10.63276, 12.858},
    {"ortho-hydrogen", KX_H2o_FE_DTX_, KX_H2o_FE_DPX_, -241.005, -239.93, 11.20260, 13.1065},
    {"R1234yf", KX_R1234yf_FE_DTX_, KX_R1234yf_FE_DPX_, 94.6999, 94.7, 33.822, 33.822},
    {"R1234ze(E)", KX_R1234zeE_FE_DTX_, KX_R1234zeE_FE_DPX_, 109.362, 109.363, 36.34790, 36.349},
};

void ExpectPrintedBand(Fn2 fn, double From, double To, double Step, const char* what)
{
    SCOPED_TRACE(what);
    EXPECT_EQ(Call(fn, From, 0.5).Code, 0) << From;
    if (From == To) return;
    EXPECT_EQ(Call(fn, From + Step, 0.5).Code, 1) << From + Step;
    EXPECT_EQ(Call(fn, To, 0.5).Code, 1) << To;
}

TEST(TwoPhaseBand, PrintedBoundsHold)
{
    for (const PrintedBand& b : PrintedBands) {
        SCOPED_TRACE(b.Fluid);
        ExpectPrintedBand(b.DTX, b.TFrom, b.TTo, 1e-6, "DTX");
        ExpectPrintedBand(b.DPX, b.PFrom, b.PTo, 1e-5, "DPX");
    }
}

}  // namespace
