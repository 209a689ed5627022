// The inversions from enthalpy and entropy of every Helmholtz fluid through
// its library's exports: round trips over seeded random states (anywhere in
// the range, within 1e-3 K of saturation and of the critical point), the
// phase that XPH and XPS give against TsatP, states at the cold end of the
// saturation curve, states next to the critical point where the enthalpy
// rises steeply, and states that the equation
// gives with cp, cv or dP/dD not above zero, which are no states.
#include "FluidLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

using namespace kx::test;

// Uniform in [0, 1) from the generator's bits, the same on every platform.
double Uniform(std::mt19937_64& g) { return static_cast<double>(g() >> 11) * 0x1.0p-53; }

// |a - b| within Relative of b, or of Floor where |b| is smaller.
bool Close(double a, double b, double Relative, double Floor)
{
    return std::fabs(a - b) <= Relative * std::max(std::fabs(b), Floor);
}

// A state of the round trips and what the fluid's own functions give there.
struct State {
    double P, T, H, S;
};

// The outcome of one inversion over all its states.
struct Tally {
    int Solved = 0, Failed = 0;
};

class RoundTrips : public ::testing::TestWithParam<FluidLibrary> {
protected:
    const FluidLibrary& f = GetParam();
    double Tc = Call(f.Tc).Value, Pc = Call(f.Pc).Value, Tt = Call(f.Tt).Value, Pt = Call(f.Pt).Value;
    // The saturation curve starts at the equation's pressure at Tt, a
    // little above or below Pt.
    double Ptriple = Call(f.PsatT, Tt).Value;

    // Next to the critical point a temperature cannot be pinned by the
    // enthalpy or entropy to 1e-6 K: there only the value must match.
    bool AwayFromCriticalPoint(const State& s) const
    {
        return std::fabs(s.T - Tc) > 1 || std::fabs(s.P / Pc - 1) > 0.02;
    }

    // A failure is code 1, never a range code: every state lies in range.
    void CountFailure(Tally& t, const Result& r, const State& s, const char* What)
    {
        ++t.Failed;
        EXPECT_EQ(r.Code, 1) << What << " P=" << s.P << " T=" << s.T << " " << r.Message;
    }

    // T(P, Y(P, T)), Y = H or S: a code-0 answer is a state with that value,
    // the state itself away from the critical point; below Pc its phase
    // (XPH, XPS) lies on the side of TsatP that its temperature does.
    void Inversion(const State& s, bool ByEntropy, Tally& t)
    {
        const double Y = ByEntropy ? s.S : s.H;
        const Result T = Call(ByEntropy ? f.TPS : f.TPH, s.P, Y);
        const char* what = ByEntropy ? "TPS" : "TPH";
        if (T.Code != 0) return CountFailure(t, T, s, what);
        ++t.Solved;
        const Result back = Call(ByEntropy ? f.SPT : f.HPT, s.P, T.Value);
        ASSERT_EQ(back.Code, 0) << what << " P=" << s.P << " T=" << s.T << " gave " << T.Value << ": " << back.Message;
        EXPECT_TRUE(Close(back.Value, Y, 1e-6, ByEntropy ? 1e-3 : 1))
            << what << " P=" << s.P << " T=" << s.T << " gave " << T.Value << " with " << back.Value << ", not " << Y;
        if (AwayFromCriticalPoint(s)) {
            EXPECT_NEAR(T.Value, s.T, 1e-6) << what << " P=" << s.P;
        }
        if (s.P < Ptriple || s.P >= Pc) return;
        const Result Ts = Call(f.TsatP, s.P), X = Call(ByEntropy ? f.XPS : f.XPH, s.P, Y);
        ASSERT_EQ(Ts.Code, 0) << Ts.Message;
        ASSERT_EQ(X.Code, 0) << X.Message;
        if (T.Value != Ts.Value) {
            EXPECT_EQ(X.Value, T.Value < Ts.Value ? 0 : 1)
                << what << " P=" << s.P << " T=" << T.Value << " Ts=" << Ts.Value;
        }
    }

    // h(P, s(P, T)) is the enthalpy at (P, T).
    void EnthalpyFromEntropy(const State& s, Tally& t)
    {
        const Result H = Call(f.HPS, s.P, s.S);
        if (H.Code != 0) return CountFailure(t, H, s, "HPS");
        ++t.Solved;
        EXPECT_TRUE(Close(H.Value, s.H, 1e-6, 1)) << "HPS P=" << s.P << " T=" << s.T << ": " << H.Value << ", not " << s.H;
    }
};

TEST_P(RoundTrips, EveryInversionReturnsTheStateAskedFor)
{
    std::mt19937_64 g(std::hash<std::string>{}(f.Name) % 1000003);
    // States anywhere in the range, within 1e-3 K of the saturation
    // temperature at a pressure between the triple and the critical point,
    // and within 1e-3 K and 1e-3 of Pc of the critical point.
    constexpr int PerKind = 400;
    Tally th, ts, hs;
    int states = 0;
    for (int i = 0; i < 3 * PerKind; ++i) {
        double P = 0, T = 0;
        const double u = Uniform(g), v = 2 * Uniform(g) - 1;
        switch (i % 3) {
        case 0:
            P = Pt * std::pow(f.Pmax / Pt, u);
            T = Tt + (f.Tmax - Tt) * (v + 1) / 2;
            break;
        case 1: {
            P = 1.001 * Ptriple * std::pow(Pc / (1.001 * Ptriple), u);
            const Result Ts = Call(f.TsatP, P);
            ASSERT_EQ(Ts.Code, 0) << f.Name << " P=" << P << ": " << Ts.Message;
            T = Ts.Value + 1e-3 * v;
            break;
        }
        default:
            P = Pc * (1 + 1e-3 * (2 * u - 1));
            T = Tc + 1e-3 * v;
        }
        const Result H = Call(f.HPT, P, T), S = Call(f.SPT, P, T);
        if (H.Code != 0 || S.Code != 0) continue;  // out of range (the lowest temperature at P, a density ceiling)
        ++states;
        const State s{P, T, H.Value, S.Value};
        Inversion(s, false, th);
        Inversion(s, true, ts);
        EnthalpyFromEntropy(s, hs);
    }
    // Most states are in range, and only a few inversions next to the
    // critical point find no state.
    EXPECT_GT(states, 3 * PerKind / 2);
    for (const Tally* t : {&th, &ts, &hs}) EXPECT_LE(t->Failed, states / 50) << f.Name;
}

INSTANTIATE_TEST_SUITE_P(AllFluids, RoundTrips, ::testing::ValuesIn(FluidLibraries),
                         [](const auto& info) { return std::string(info.param.Name); });

// At the cold end of the saturation curve, the equation's saturation
// pressure P3 at Tt (a little above or below Pt): from Pt or P3, whichever
// is lower, to just above both, every state in range from Tt up inverts to
// itself.  From P3 up the saturation state decides the phase (a two-phase
// enthalpy gives the saturation temperature); below P3 the saturation
// temperature lies below Tt and every state in range is vapour.  No
// inversion answers a temperature below Tt: an enthalpy below that of the
// lowest state is out of range (code 8), the more so below P3.
TEST(TripleEnd, InversionsAnswerEveryStateInRangeAndNoneBelowTheTriplePoint)
{
    for (const FluidLibrary& f : FluidLibraries) {
        SCOPED_TRACE(f.Code);
        const double Tt = Call(f.Tt).Value, Pt = Call(f.Pt).Value, P3 = Call(f.PsatT, Tt).Value;
        const double above = std::max(Pt, P3);
        for (const double P : {Pt, (Pt + P3) / 2, P3, P3 * (1 + 1e-6), 1.001 * above, 1.5 * above}) {
            SCOPED_TRACE(testing::Message() << "P=" << P);
            if (Call(f.HPT, P, Tt + 1).Code == 4) continue;  // below the fluid's lowest pressure (mostly Pt)
            const Result Ts = Call(f.TsatP, P);
            EXPECT_EQ(Ts.Code, P < P3 ? 4 : 0) << Ts.Message;
            for (const double dT : {1e-3, 0.05, 1.0, 20.0}) {
                const double T = Tt + dT;
                SCOPED_TRACE(testing::Message() << "T=" << T);
                const Result H = Call(f.HPT, P, T), S = Call(f.SPT, P, T);
                ASSERT_EQ(H.Code, 0) << H.Message;
                ASSERT_EQ(S.Code, 0) << S.Message;
                const Result TH = Call(f.TPH, P, H.Value), TS = Call(f.TPS, P, S.Value);
                ASSERT_EQ(TH.Code, 0) << TH.Message;
                ASSERT_EQ(TS.Code, 0) << TS.Message;
                EXPECT_NEAR(TH.Value, T, 1e-6);
                EXPECT_NEAR(TS.Value, T, 1e-6);
                const Result HS = Call(f.HPS, P, S.Value);
                ASSERT_EQ(HS.Code, 0) << HS.Message;
                EXPECT_TRUE(Close(HS.Value, H.Value, 1e-6, 1)) << HS.Value << ", not " << H.Value;
                const bool vapour = Ts.Code != 0 || T > Ts.Value;
                if (Ts.Code == 0 && std::fabs(T - Ts.Value) < 1e-6) continue;
                EXPECT_EQ(Call(f.XPH, P, H.Value).Value, vapour ? 1 : 0);
                EXPECT_EQ(Call(f.XPS, P, S.Value).Value, vapour ? 1 : 0);
            }
            if (Ts.Code == 0) {
                const Result H = Call(f.HPX, P, 0.5);
                ASSERT_EQ(H.Code, 0) << H.Message;
                const Result T = Call(f.TPH, P, H.Value), X = Call(f.XPH, P, H.Value);
                ASSERT_EQ(T.Code, 0) << T.Message;
                EXPECT_NEAR(T.Value, Ts.Value, 1e-9);
                EXPECT_NEAR(X.Value, 0.5, 1e-9);
            }
            // Below the enthalpy of the state at Tt: a two-phase state at Tt
            // where that is vapour, else none.
            const Result low = Call(f.TPH, P, Call(f.HPT, P, Tt).Value - 1);
            if (low.Code == 0) {
                EXPECT_GE(P, P3);
                EXPECT_GE(low.Value, Tt);
            } else {
                EXPECT_EQ(low.Code, 8) << low.Message;
            }
        }
    }
}

// Next to the critical point the enthalpy (entropy) along an isobar rises
// steeply between two temperatures a short step apart: the temperature
// solve ends where the value matches, not where its step is short.  The
// enthalpy of R152a came from 113.26279 °C; the oxygen and R134a states
// have the enthalpies 36.794 and 392.293 kJ/kg at the given entropies.
TEST(NearCriticalInversions, EndWhereTheValueMatches)
{
    const double P = 45.170271523575593, H = 487.89837831591939;
    const Result T = Call(KX_R152a_FE_TPH_, P, H);
    ASSERT_EQ(T.Code, 0) << T.Message;
    EXPECT_NEAR(T.Value, 113.26279, 1e-5);
    EXPECT_NEAR(Call(KX_R152a_FE_HPT_, P, T.Value).Value, H, 1e-8 * H);

    const struct {
        const char* What;
        Fn2 HPS, TPS, HPT, SPT;
        double P, S, H;
    } cases[] = {
        {"O2", KX_O2_FE_HPS_, KX_O2_FE_TPS_, KX_O2_FE_HPT_, KX_O2_FE_SPT_, 50.430150819513074, 4.2284532574247065, 36.794},
        {"R134a", KX_R134a_FE_HPS_, KX_R134a_FE_TPS_, KX_R134a_FE_HPT_, KX_R134a_FE_SPT_, 40.570161041206696,
         1.5692036410693284, 392.293},
    };
    for (const auto& c : cases) {
        const Result H = Call(c.HPS, c.P, c.S), T = Call(c.TPS, c.P, c.S);
        ASSERT_EQ(H.Code, 0) << c.What << ": " << H.Message;
        ASSERT_EQ(T.Code, 0) << c.What << ": " << T.Message;
        EXPECT_NEAR(H.Value, c.H, 1e-3) << c.What;
        EXPECT_NEAR(Call(c.SPT, c.P, T.Value).Value, c.S, 1e-8 * c.S) << c.What;
        EXPECT_NEAR(Call(c.HPT, c.P, T.Value).Value, H.Value, 1e-9 * c.H) << c.What;
    }
}

// 6.5e-5 bar below Pc_ and above the critical pressure of R1234ze(E)'s
// equation, a library has no saturated densities: the vapour fraction is
// that of the side of TsatP on which the temperature lies.
TEST(NearCriticalInversions, VapourFractionTakesTheSideOfTheSaturationTemperature)
{
    const double P = 36.348935434667268, H = 392.47033136256459;
    const Result T = Call(KX_R1234zeE_FE_TPH_, P, H), Ts = Call(KX_R1234zeE_FE_TsatP_, P);
    const Result X = Call(KX_R1234zeE_FE_XPH_, P, H);
    ASSERT_EQ(T.Code, 0) << T.Message;
    ASSERT_EQ(Ts.Code, 0) << Ts.Message;
    ASSERT_EQ(X.Code, 0) << X.Message;
    ASSERT_NE(T.Value, Ts.Value);
    EXPECT_EQ(X.Value, T.Value > Ts.Value ? 1 : 0);
    // The same state by its entropy.
    const Result S = Call(KX_R1234zeE_FE_SPH_, P, H);
    ASSERT_EQ(S.Code, 0) << S.Message;
    EXPECT_EQ(Call(KX_R1234zeE_FE_XPS_, P, S.Value).Value, X.Value);
}

// Far above their ranges' densities, next to the triple point at thousands
// of bar (where the fluids are solid), the equations of hydrogen and
// nitrogen give heat capacities below zero: cp = -0.444 kJ/(kg K) for
// normal hydrogen at 2500 bar and -259 °C, -67.9 at 20000 bar, -0.269 for
// nitrogen at 22000 bar and -209.99 °C.  Such a state is none of the fluid,
// and every function of pressure and temperature reports it as a failure
// of the state, not of the computation.
TEST(UnstableStates, AreNoValues)
{
    const struct {
        const char* Code;
        NamedFunction Functions[9];
        double P, T;
    } cases[] = {
        {"KX_H2_FE", KX_PT_FUNCTIONS(H2), 2500, -259},
        {"KX_H2_FE", KX_PT_FUNCTIONS(H2), 20000, -259},
        {"KX_N2_FE", KX_PT_FUNCTIONS(N2), 22000, -209.99},
    };
    for (const auto& c : cases)
        for (const NamedFunction& fn : c.Functions) {
            const Result r = Call(fn.Function, c.P, c.T);
            EXPECT_EQ(r.Code, 1) << c.Code << " " << fn.Name << " P=" << c.P;
            EXPECT_EQ(r.Value, 0) << c.Code << " " << fn.Name << " P=" << c.P;
            EXPECT_EQ(r.Message, std::string(c.Code) + "_" + fn.Name + "; " + NotStableText);
        }
    // Warmer, the same pressures give states.
    EXPECT_GT(Call(KX_H2_FE_CpPT_, 2500, -200).Value, 0);
    EXPECT_GT(Call(KX_N2_FE_CpPT_, 22000, 0).Value, 0);
}

// At 2404.3 bar the equation of para-hydrogen has cv < 0 from about -258.5
// to -255.2 °C and its enthalpy falls with temperature over part of that:
// 2194.5375 kJ/kg is its enthalpy at -256.647 °C, and again at -257.419.
// Neither is a state, and TPH returns no temperature of such a state.
TEST(UnstableStates, AreNoInversionResults)
{
    const double P = 2404.3065383912835, H = 2194.5375405784516;
    EXPECT_EQ(Call(KX_H2p_FE_HPT_, P, -256.647159695168).Code, 1);
    EXPECT_EQ(Call(KX_H2p_FE_HPT_, P, -257.4193486095678).Code, 1);
    const Result T = Call(KX_H2p_FE_TPH_, P, H);
    if (T.Code == 0) {
        const Result back = Call(KX_H2p_FE_HPT_, P, T.Value);
        ASSERT_EQ(back.Code, 0) << "TPH gave " << T.Value << ", no state: " << back.Message;
        EXPECT_NEAR(back.Value, H, 1e-6 * H);
    } else {
        EXPECT_EQ(T.Code, 1) << T.Message;
    }
    // The stable states below and above that band invert to themselves.
    for (const double T0 : {-259.0, -250.0}) {
        const Result h = Call(KX_H2p_FE_HPT_, P, T0);
        ASSERT_EQ(h.Code, 0) << h.Message;
        EXPECT_NEAR(Call(KX_H2p_FE_TPH_, P, h.Value).Value, T0, 1e-6);
    }
}

}  // namespace
