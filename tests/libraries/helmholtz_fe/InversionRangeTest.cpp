// The range of the (P, h) and (P, s) inversions of every Helmholtz fluid
// through its library's exports: the enthalpy and entropy that HPT and SPT
// give at the ends of an isobar (its lowest state, Tmax) are in range and
// answer their temperatures, values beyond them fail with the range's code
// and message; and on the isobars of the hydrogens whose stable states form
// two intervals of temperature, the states of both intervals come back.
#include "FluidLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace kx::test;

// The lowest temperature at P at which HPT answers, to the last bit: Tt
// where it answers there, else found by steps of 0.1 K up from Tt and
// halving (the lowest state may lie on a density ceiling, at a lowest
// temperature of the fluid above Pc, or at the lowest stable state).
double LowestAnswered(const FluidLibrary& f, double P)
{
    double hi = Call(f.Tt).Value;
    if (Call(f.HPT, P, hi).Code == 0) return hi;
    double lo = hi;
    while (Call(f.HPT, P, hi).Code != 0) {
        lo = hi;
        hi += 0.1;
        if (hi > f.Tmax) return NAN;
    }
    for (double mid = lo + (hi - lo) / 2; mid > lo && mid < hi; mid = lo + (hi - lo) / 2)
        (Call(f.HPT, P, mid).Code == 0 ? hi : lo) = mid;
    return hi;
}

// The number a range message quotes as its limit (six significant digits).
double QuotedLimit(const std::string& Message)
{
    const auto at = Message.find("value of ");
    if (at == std::string::npos) return NAN;
    std::string number = Message.substr(at + 9);
    std::replace(number.begin(), number.end(), ',', '.');
    return std::stod(number);
}

// One inversion with the forward function that gives its input, and the
// quantity, unit and codes of its range messages.
struct Inversion {
    const char* Name;
    Fn2 FluidLibrary::*Function;
    Fn2 FluidLibrary::*Forward;
    const char* Quantity;
    const char* Unit;
    int LowCode, HighCode;
};
constexpr Inversion Inversions[] = {
    {"TPH", &FluidLibrary::TPH, &FluidLibrary::HPT, "Enthalpy", "kJ/kg", 8, 9},
    {"TPS", &FluidLibrary::TPS, &FluidLibrary::SPT, "Entropy", "kJ/kgK", 10, 11},
};

// T(P, Y(P, T)) answers a state with the value Y (to 1e-8 of it), at T to
// 1e-6 K, or where the isobar is nearly flat (next to the lowest stable
// state of a hydrogen its cp falls to 1e-6 kJ/(kg K)) to the temperature
// that such a difference of the value makes.  Cold, where more than one
// state has the value, the colder is the answer.
void ExpectComesBack(const FluidLibrary& f, const Inversion& inv, double P, double T, bool ColderMayAnswer = false)
{
    const Result Y = Call(f.*inv.Forward, P, T);
    ASSERT_EQ(Y.Code, 0) << inv.Name << " P=" << P << " T=" << T << ": " << Y.Message;
    const Result back = Call(f.*inv.Function, P, Y.Value);
    ASSERT_EQ(back.Code, 0) << inv.Name << " P=" << P << " T=" << T << ": " << back.Message;
    const Result value = Call(f.*inv.Forward, P, back.Value);
    ASSERT_EQ(value.Code, 0) << inv.Name << " P=" << P << " T=" << T << " gave " << back.Value << ": " << value.Message;
    const double tolerance = 1e-8 * std::max(std::fabs(Y.Value), 1.0);
    EXPECT_NEAR(value.Value, Y.Value, tolerance) << inv.Name << " P=" << P << " T=" << T << " gave " << back.Value;
    if (ColderMayAnswer && back.Value < T) return;
    const double dT = 1e-4, slope = (Call(f.*inv.Forward, P, T + dT).Value - Y.Value) / dT;
    EXPECT_NEAR(back.Value, T, 1e-6 + tolerance / slope) << inv.Name << " P=" << P;
}

// Y beyond an end by 1e-6 of it fails with the range's code, and the
// message quotes that end.
void ExpectBeyondEndFails(const FluidLibrary& f, const Inversion& inv, double P, double End, bool Low)
{
    const double Y = End + (Low ? -1e-6 : 1e-6) * std::max(std::fabs(End), 1.0);
    const Result r = Call(f.*inv.Function, P, Y);
    EXPECT_EQ(r.Code, Low ? inv.LowCode : inv.HighCode) << inv.Name << " P=" << P << ": " << r.Message;
    EXPECT_EQ(r.Value, 0);
    const std::string head = std::string(f.Code) + "_" + inv.Name + "; " + inv.Quantity
                           + (Low ? " lower than minimum value of " : " higher than maximum value of ");
    EXPECT_EQ(r.Message.rfind(head, 0), 0u) << r.Message;
    EXPECT_NEAR(QuotedLimit(r.Message), End, 1e-5 * std::fabs(End) + 1e-3) << r.Message;
    EXPECT_EQ(r.Message.substr(r.Message.size() - std::string(inv.Unit).size() - 2), std::string(" ") + inv.Unit + ".");
}

// Each end of the isobar, the lowest state HPT answers and Tmax, gives
// values that invert to it; 1e-6 beyond them the range ends.
class RangeEnds : public ::testing::TestWithParam<FluidLibrary> {};

TEST_P(RangeEnds, ValuesAtTheEndsAnswerTheirTemperatures)
{
    const FluidLibrary& f = GetParam();
    for (const double P : {1.0, 10.0, 100.0, f.Pmax / 2, f.Pmax}) {
        SCOPED_TRACE(testing::Message() << "P=" << P);
        const double Tl = LowestAnswered(f, P);
        ASSERT_FALSE(std::isnan(Tl));
        for (const Inversion& inv : Inversions) {
            ExpectComesBack(f, inv, P, Tl);
            ExpectComesBack(f, inv, P, f.Tmax);
            ExpectBeyondEndFails(f, inv, P, Call(f.*inv.Forward, P, Tl).Value, true);
            ExpectBeyondEndFails(f, inv, P, Call(f.*inv.Forward, P, f.Tmax).Value, false);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AllFluids, RangeEnds, ::testing::ValuesIn(FluidLibraries),
                         [](const auto& info) { return std::string(info.param.Name); });

// Far above their ranges the hydrogens' equations give states that are
// none next to the triple point: the lowest stable state lies above Tt
// (para-hydrogen at 2,510 bar at -253.949 °C, normal hydrogen at 5,000 bar
// at -241.685 °C, ortho-hydrogen at 2,210 bar at -257.445 °C), and so does
// nitrogen's at 22,000 bar (-203.010 °C).  Its values are the range's start.
TEST(RangeEnds, LowestStableStatesOfTheHydrogensAndNitrogen)
{
    const struct {
        const char* Name;
        double P, T;  // the lowest stable state to 1e-3 K
    } cases[] = {
        {"H2p", 2510, -253.949}, {"H2", 5000, -241.685}, {"H2o", 2210, -257.445}, {"H2o", 5000, -235.306},
        {"N2", 22000, -203.010},
    };
    for (const auto& c : cases) {
        const FluidLibrary& f = *std::find_if(std::begin(FluidLibraries), std::end(FluidLibraries),
                                              [&](const FluidLibrary& l) { return std::string(l.Name) == c.Name; });
        SCOPED_TRACE(testing::Message() << c.Name << " P=" << c.P);
        const double Tl = LowestAnswered(f, c.P);
        EXPECT_NEAR(Tl, c.T, 1e-3);
        for (const Inversion& inv : Inversions) {
            ExpectComesBack(f, inv, c.P, Tl);
            ExpectBeyondEndFails(f, inv, c.P, Call(f.*inv.Forward, c.P, Tl).Value, true);
        }
    }
}

// Para-hydrogen from about 2,352 to 2,486 bar and ortho-hydrogen from
// about 2,201 to 2,216 bar: the stable states of an isobar form two
// intervals of temperature, with states that are none between them (and,
// for ortho-hydrogen, below the lower one).  Every state of either interval
// inverts to itself by its enthalpy and by its entropy, and HPS gives its
// enthalpy; a value between the two intervals' values (the upper end of the
// lower interval and the lower end of the upper one) belongs to no stable
// state, and the inversions say so as the functions of (P, T) do.
// From about 2,434 bar the upper interval of para-hydrogen starts at a
// lower value than the lower one ends at: a value of both intervals answers
// the colder state.
struct TwoIntervals {
    const char* Name;
    double P;
    bool Overlap;
};

void PrintTo(const TwoIntervals& c, std::ostream* os) { *os << c.Name << " at " << c.P << " bar"; }

class StableIntervals : public ::testing::TestWithParam<TwoIntervals> {};

TEST_P(StableIntervals, EveryStateOfBothIntervalsComesBack)
{
    const TwoIntervals& c = GetParam();
    const FluidLibrary& f = *std::find_if(std::begin(FluidLibraries), std::end(FluidLibraries),
                                          [&](const FluidLibrary& l) { return std::string(l.Name) == c.Name; });
    // The temperatures HPT answers from Tt to 8 K above it, every 0.01 K,
    // as runs: two, the upper one on to the end.
    const double Tt = Call(f.Tt).Value, step = 0.01;
    std::vector<std::vector<double>> runs;
    bool inRun = false;
    for (int i = 0; i <= 800; ++i) {
        const double T = Tt + i * step;
        const bool answered = Call(f.HPT, c.P, T).Code == 0;
        if (answered && !inRun) runs.emplace_back();
        if (answered) runs.back().push_back(T);
        inRun = answered;
    }
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_TRUE(inRun);

    for (const auto& run : runs)
        for (const double T : run) {
            SCOPED_TRACE(testing::Message() << "T=" << T);
            for (const Inversion& inv : Inversions) ExpectComesBack(f, inv, c.P, T, c.Overlap);
            if (c.Overlap) continue;
            const Result H = Call(f.HPS, c.P, Call(f.SPT, c.P, T).Value);
            ASSERT_EQ(H.Code, 0) << H.Message;
            EXPECT_NEAR(H.Value, Call(f.HPT, c.P, T).Value, 1e-8 * std::fabs(H.Value));
        }
    if (c.Overlap) return;
    // Halfway between the values at the lower interval's last state and
    // the upper one's first.
    for (const Inversion& inv : Inversions) {
        const double Y = (Call(f.*inv.Forward, c.P, runs[0].back()).Value
                          + Call(f.*inv.Forward, c.P, runs[1].front()).Value)
                       / 2;
        const Result r = Call(f.*inv.Function, c.P, Y);
        EXPECT_EQ(r.Code, 1) << inv.Name << ": " << r.Message;
        EXPECT_EQ(r.Message, std::string(f.Code) + "_" + inv.Name + "; " + NotStableText);
    }
}

INSTANTIATE_TEST_SUITE_P(Hydrogens, StableIntervals,
                         ::testing::Values(TwoIntervals{"H2p", 2400, false}, TwoIntervals{"H2p", 2430, false},
                                           TwoIntervals{"H2p", 2460, true}, TwoIntervals{"H2o", 2205, false},
                                           TwoIntervals{"H2o", 2210, false}, TwoIntervals{"H2o", 2215, false}),
                         [](const auto& info) {
                             return std::string(info.param.Name) + "_"
                                  + std::to_string(static_cast<int>(info.param.P));
                         });

}  // namespace
