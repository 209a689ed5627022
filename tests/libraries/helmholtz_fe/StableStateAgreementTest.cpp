// Next to their triple points at thousands of bar the equations of nitrogen
// and the hydrogens give states that are none (cv or dP/dD not above zero).
// There, through the exports, all the functions of a fluid agree whether a
// state exists: the nine functions of pressure and temperature answer or
// refuse a state together, and the ten functions of pressure and enthalpy
// or entropy answer or refuse a value together, with the state that DPT
// gives; the enthalpy and the entropy of every state are answered.  A
// refusal says why, under the function's own name, never "Unknown error.".
// The isobars are sampled every fraction of a kelvin and, where the answer
// changes between two samples, state by state to the last bit: there cv is
// zero within its rounding, and at about 1e-14 R the functions once took
// different sides.
#include "FluidLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using namespace kx::test;

// What a call reports: its code and its message after "<code>_<name>; "
// (empty where it answers).
struct Outcome {
    std::int32_t Code;
    std::string Text;
    bool operator==(const Outcome&) const = default;
};

void PrintTo(const Outcome& o, std::ostream* os) { *os << o.Code << " \"" << o.Text << "\""; }

struct EdgeFluid {
    const char* Name;
    const char* Code;
    NamedFunction PT[9], PH[5], PS[5];
    Fn0 Tt;
    std::vector<double> Isobars;  // bar
    double Ttop, Step;            // the samples from Tt up to Ttop, °C, every Step K
};

void PrintTo(const EdgeFluid& f, std::ostream* os) { *os << f.Name; }

// The sampled stretch reaches up to where the equations may give states
// that are none (from about 3 to 12 K above the triple point).  The
// isobars include those on which the stable states form two intervals
// (para-hydrogen at 2,400 to 2,460 bar, ortho-hydrogen at 2,205 to 2,215
// bar) and the reproduction's 19,850 bar.
const EdgeFluid EdgeFluids[] = {
    {"N2", "KX_N2_FE", KX_PT_FUNCTIONS(N2), KX_PH_FUNCTIONS(N2), KX_PS_FUNCTIONS(N2), KX_N2_FE_Tt_,
     {19500, 19750, 19850, 20000, 20250, 20500, 20750, 21000, 21500, 22000}, -198, 0.5},
    {"H2", "KX_H2_FE", KX_PT_FUNCTIONS(H2), KX_PH_FUNCTIONS(H2), KX_PS_FUNCTIONS(H2), KX_H2_FE_Tt_,
     {2000, 2100, 2200, 2300, 2400, 2500, 2600}, -213, 1},
    {"H2p", "KX_H2p_FE", KX_PT_FUNCTIONS(H2p), KX_PH_FUNCTIONS(H2p), KX_PS_FUNCTIONS(H2p), KX_H2p_FE_Tt_,
     {2000, 2200, 2300, 2400, 2430, 2460, 2500, 2600}, -213, 1},
    {"H2o", "KX_H2o_FE", KX_PT_FUNCTIONS(H2o), KX_PH_FUNCTIONS(H2o), KX_PS_FUNCTIONS(H2o), KX_H2o_FE_Tt_,
     {2000, 2200, 2205, 2210, 2215, 2400, 2600}, -199, 1},
};

Outcome OutcomeOf(const EdgeFluid& f, const NamedFunction& fn, double A, double B)
{
    const Result r = Call(fn.Function, A, B);
    if (r.Code == 0) {
        EXPECT_TRUE(r.Message.empty()) << fn.Name << ": " << r.Message;
        return {0, ""};
    }
    EXPECT_EQ(r.Value, 0) << fn.Name;
    const std::string head = std::string(f.Code) + "_" + fn.Name + "; ";
    EXPECT_EQ(r.Message.rfind(head, 0), 0u) << r.Message;
    return {r.Code, r.Message.substr(std::min(head.size(), r.Message.size()))};
}

// The functions Functions at (A, B) all report the same outcome; a refusal
// is never an unknown error.  Returns that outcome.
template <std::size_t N>
Outcome ExpectAgreement(const EdgeFluid& f, const NamedFunction (&Functions)[N], double A, double B)
{
    const Outcome first = OutcomeOf(f, Functions[0], A, B);
    for (std::size_t i = 1; i < N; ++i)
        EXPECT_EQ(OutcomeOf(f, Functions[i], A, B), first) << Functions[i].Name << " against " << Functions[0].Name;
    EXPECT_NE(first.Text, "Unknown error.") << Functions[0].Name;
    return first;
}

Result CallNamed(const NamedFunction (&Functions)[9], const char* Name, double P, double T)
{
    for (const NamedFunction& fn : Functions)
        if (std::string(fn.Name) == Name) return Call(fn.Function, P, T);
    ADD_FAILURE() << "no " << Name;
    return {0, -1, ""};
}

// The (P, h) or (P, s) functions at (P, Y) agree; where they answer, their
// temperature is a state that DPT answers and their density is DPT's there.
// Returns their code.
std::int32_t ExpectInversionsAgree(const EdgeFluid& f, const NamedFunction (&Functions)[5], double P, double Y)
{
    SCOPED_TRACE(testing::Message() << Functions[0].Name << " P=" << P << " Y=" << testing::PrintToString(Y));
    const std::int32_t code = ExpectAgreement(f, Functions, P, Y).Code;
    if (code != 0) return code;
    const double T = Call(Functions[0].Function, P, Y).Value, D = Call(Functions[1].Function, P, Y).Value;
    const Result DPT = CallNamed(f.PT, "DPT", P, T);
    EXPECT_EQ(DPT.Code, 0) << "T=" << testing::PrintToString(T) << ": " << DPT.Message;
    EXPECT_EQ(D, DPT.Value) << "T=" << testing::PrintToString(T);
    return code;
}

// The (P, T) functions at (P, T) agree; a refusal is the state's.  Where
// they answer, cv is above zero, the inversions answer the state's own
// enthalpy and entropy, and they agree at those and at their neighbouring
// numbers.  Returns whether the state exists.
bool ExpectAgreementAt(const EdgeFluid& f, double P, double T)
{
    SCOPED_TRACE(testing::Message() << f.Code << " P=" << P << " T=" << testing::PrintToString(T));
    const Outcome state = ExpectAgreement(f, f.PT, P, T);
    if (state.Code != 0) {
        EXPECT_EQ(state, (Outcome{1, NotStableText}));
        return false;
    }
    EXPECT_GT(CallNamed(f.PT, "CvPT", P, T).Value, 0);
    for (const auto& [forward, inversions] : {std::pair{"HPT", &f.PH}, std::pair{"SPT", &f.PS}}) {
        const double Y = CallNamed(f.PT, forward, P, T).Value;
        EXPECT_EQ(ExpectInversionsAgree(f, *inversions, P, Y), 0) << forward << " gave " << testing::PrintToString(Y);
        for (const double y : {std::nextafter(Y, -INFINITY), std::nextafter(Y, INFINITY)})
            ExpectInversionsAgree(f, *inversions, P, y);
    }
    return true;
}

// Between Lo and Hi, where DPT answers at one and not at the other: the two
// neighbouring numbers at which its answer changes, found by halving, and
// the states three numbers on either side of them.  The enthalpy and the
// entropy of the state at the edge that exists, moved by 5e-9 and 2e-8 of
// themselves (inside and outside the tolerance of the inversions), are
// values on which the inversions agree.
void ExpectAgreementAcrossEdge(const EdgeFluid& f, double P, double Lo, double Hi)
{
    const Fn2 DPT = f.PT[0].Function;  // the first of the (P, T) functions
    const bool loExists = Call(DPT, P, Lo).Code == 0;
    for (double mid = Lo + (Hi - Lo) / 2; mid > Lo && mid < Hi; mid = Lo + (Hi - Lo) / 2)
        ((Call(DPT, P, mid).Code == 0) == loExists ? Lo : Hi) = mid;
    double T = Lo;
    for (int i = 0; i < 3; ++i) T = std::nextafter(T, -INFINITY);
    for (int i = 0; i < 8; ++i, T = std::nextafter(T, INFINITY)) ExpectAgreementAt(f, P, T);
    const double edge = loExists ? Lo : Hi;
    for (const auto& [forward, inversions] : {std::pair{"HPT", &f.PH}, std::pair{"SPT", &f.PS}}) {
        const double Y = CallNamed(f.PT, forward, P, edge).Value;
        for (const double shift : {-2e-8, -5e-9, 5e-9, 2e-8})
            ExpectInversionsAgree(f, *inversions, P, Y + shift * std::fabs(Y));
    }
}

class StableStateAgreement : public ::testing::TestWithParam<EdgeFluid> {};

// Along every isobar from Tt up: each sample, and each edge between two
// samples that differ.  The isobars have stable and refused states both.
TEST_P(StableStateAgreement, EveryFunctionAnswersOrRefusesTogether)
{
    const EdgeFluid& f = GetParam();
    const double Tt = Call(f.Tt).Value;
    int exists = 0, refused = 0;
    for (const double P : f.Isobars) {
        double before = Tt;
        bool existed = ExpectAgreementAt(f, P, Tt);
        for (double T = Tt + f.Step; T <= f.Ttop; T += f.Step) {
            const bool e = ExpectAgreementAt(f, P, T);
            (e ? exists : refused)++;
            if (e != existed) ExpectAgreementAcrossEdge(f, P, before, T);
            before = T;
            existed = e;
        }
    }
    EXPECT_GT(exists, 0);
    EXPECT_GT(refused, 0);
}

INSTANTIATE_TEST_SUITE_P(NitrogenAndHydrogens, StableStateAgreement, ::testing::ValuesIn(EdgeFluids),
                         [](const auto& info) { return std::string(info.param.Name); });

// Nitrogen at 19,850 bar, where TPH answered -209.86985658248051 °C for
// 1416.7571461326818 kJ/kg while DPH, SPH and VPH reported an unknown error
// and DPT refused the state that HPT answered (cv 1.45e-14 kJ/(kg K)).  The
// state exists: every function answers it, the inversions with DPT's state.
TEST(StableStateAgreement, NitrogenAt19850Bar)
{
    const EdgeFluid& f = EdgeFluids[0];
    const double P = 19850, H = 1416.7571461326818, T = -209.86985658248051;
    const Result H0 = Call(KX_N2_FE_HPT_, P, T);
    ASSERT_EQ(H0.Code, 0) << H0.Message;
    EXPECT_NEAR(H0.Value, 1416.757146132682, 1e-9);
    for (const NamedFunction& fn : f.PT) {
        const Result r = Call(fn.Function, P, T);
        EXPECT_EQ(r.Code, 0) << fn.Name << ": " << r.Message;
    }
    const Result TPH = Call(KX_N2_FE_TPH_, P, H);
    ASSERT_EQ(TPH.Code, 0) << TPH.Message;
    EXPECT_NEAR(Call(KX_N2_FE_HPT_, P, TPH.Value).Value, H, 1e-8 * H);
    const struct {
        Fn2 Inversion, Forward;
        const char* Name;
    } cases[] = {{KX_N2_FE_DPH_, KX_N2_FE_DPT_, "DPH"}, {KX_N2_FE_SPH_, KX_N2_FE_SPT_, "SPH"},
                 {KX_N2_FE_VPH_, KX_N2_FE_VPT_, "VPH"}};
    for (const auto& c : cases) {
        const Result r = Call(c.Inversion, P, H);
        ASSERT_EQ(r.Code, 0) << c.Name << ": " << r.Message;
        EXPECT_EQ(r.Value, Call(c.Forward, P, TPH.Value).Value) << c.Name;
    }
    EXPECT_EQ(Call(KX_N2_FE_XPH_, P, H).Value, 1);  // above the critical pressure and enthalpy
    EXPECT_EQ(Call(KX_N2_FE_DPT_, P, T).Code, 0);
    ExpectAgreementAt(f, P, T);
}

}  // namespace
