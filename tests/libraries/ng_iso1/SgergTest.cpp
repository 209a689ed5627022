// SGERG-88: range edges with their messages and codes, the failure paths,
// and the variants that compute nothing.
#include "HostileInputs.h"
#include "KX_NG_ISO1_400.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using kx::test::DirtyBuffer;
using kx::test::Text;

// A lean pipeline gas inside every range.
constexpr double P0 = 50.0, T0 = 10.0, Hs0 = 40.0, d0 = 0.6, CO20 = 1.0, H20 = 0.0;

struct SgergCall {
    double P = P0, T = T0, Hs = Hs0, d = d0, xCO2 = CO20, xH2 = H20;
};

struct SgergResult {
    double Z;
    std::int32_t Code;
    std::string Message;
};

SgergResult CallSgerg(const SgergCall& c, std::int32_t MaxLen = 255)
{
    KX_ShortString msg = DirtyBuffer();
    std::int32_t code = 99;
    const double z = KX_NG_SGERGA_ZPT_(c.P, c.T, c.Hs, c.d, c.xCO2, c.xH2, &msg, MaxLen, &code);
    return {z, code, Text(msg)};
}

struct EdgeCase {
    const char* Name;
    SgergCall Input;
};

TEST(SgergZpt, AcceptsEveryRangeEdge)
{
    const EdgeCase cases[] = {
        {"P=120", {.P = 120.0}},
        {"P just above 0", {.P = 1e-6}},
        {"T=-10", {.T = -10.0}},
        {"T=65", {.T = 65.0}},
        {"d=0.55 with a lean gas", {.Hs = 36.0, .d = 0.55, .xCO2 = 0.0}},
        {"d=0.9 with inerts", {.Hs = 35.0, .d = 0.9, .xCO2 = 25.0}},
        {"xCO2=0", {.xCO2 = 0.0}},
        {"xCO2=30", {.Hs = 28.0, .d = 0.85, .xCO2 = 30.0}},
        {"xH2=10", {.Hs = 38.0, .d = 0.58, .xH2 = 10.0}},
        {"Hs=20", {.Hs = 20.0, .d = 0.8, .xCO2 = 20.0, .xH2 = 10.0}},
        {"Hs=48", {.P = 10.0, .T = 20.0, .Hs = 48.0, .d = 0.88, .xCO2 = 0.0}},
    };
    for (const auto& c : cases) {
        const auto r = CallSgerg(c.Input);
        EXPECT_EQ(r.Code, 0) << c.Name << ": " << r.Message;
        EXPECT_EQ(r.Message, "") << c.Name;
        EXPECT_GT(r.Z, 0.5) << c.Name;
        EXPECT_LT(r.Z, 1.01) << c.Name;
    }
}

struct RejectCase {
    SgergCall Input;
    std::int32_t Code;
    const char* Message;
};

TEST(SgergZpt, RejectsOutOfRangeInputsWithCodeAndMessage)
{
    const RejectCase cases[] = {
        {{.P = 0.0}, 4, "KX_NG_SGERG88A_ZPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        {{.P = 120.01}, 5, "KX_NG_SGERG88A_ZPT; Pressure higher than maximum value of 120.000 bar(a)."},
        {{.T = -10.01}, 2, "KX_NG_SGERG88A_ZPT; Temperature lower than minimum value of -10.000 \xB0" "C."},
        {{.T = 65.01}, 3, "KX_NG_SGERG88A_ZPT; Temperature higher than maximum value of 65.000 \xB0" "C."},
        {{.d = 0.549}, 140, "KX_NG_SGERG88A_ZPT; d lower than minimum value of 0.550 -."},
        {{.d = 0.901}, 141, "KX_NG_SGERG88A_ZPT; d higher than maximum value of 0.900 -."},
        {{.xCO2 = -0.01}, 142, "KX_NG_SGERG88A_ZPT; xCO2 lower than minimum value of 0.000 mol%."},
        {{.xCO2 = 31.0}, 143, "KX_NG_SGERG88A_ZPT; xCO2 higher than maximum value of 30.000 mol%."},
        {{.xH2 = -0.01}, 146, "KX_NG_SGERG88A_ZPT; xH2 lower than minimum value of 0.000 mol%."},
        {{.xH2 = 11.0}, 147, "KX_NG_SGERG88A_ZPT; xH2 higher than maximum value of 10.000 mol%."},
        {{.Hs = 19.99}, 149, "KX_NG_SGERG88A_ZPT; Hs lower than minimum value of 20.000 MJ/m3."},
        {{.Hs = 48.01}, 150, "KX_NG_SGERG88A_ZPT; Hs higher than maximum value of 48.000 MJ/m3."},
        // Checked in the order P, T, d, xCO2, xH2, Hs: the first failure ends the call.
        {{.P = -1.0, .T = 100.0}, 4, "KX_NG_SGERG88A_ZPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        {{.Hs = 60.0, .d = 1.0}, 141, "KX_NG_SGERG88A_ZPT; d higher than maximum value of 0.900 -."},
        {{.Hs = 60.0, .xH2 = 12.0}, 147, "KX_NG_SGERG88A_ZPT; xH2 higher than maximum value of 10.000 mol%."},
    };
    for (const auto& c : cases) {
        const auto r = CallSgerg(c.Input);
        EXPECT_EQ(r.Code, c.Code) << c.Message;
        EXPECT_EQ(r.Message, c.Message);
        EXPECT_EQ(r.Z, 0.0) << c.Message;
    }
}

TEST(SgergZpt, RefusesInputsThatContradictEachOther)
{
    // Nitrogen is what the hydrocarbon, CO2, H2 and CO leave; these inputs
    // leave a negative share (NIST's GROSS method 1 refuses them, "Negative
    // nitrogen value").  Expected nitrogen in mol%, to the 0.05 of one decimal.
    struct Case {
        SgergCall Input;
        double Nitrogen;
    };
    const Case cases[] = {
        {{.P = 50.0, .T = 10.0, .Hs = 48.0, .d = 0.55, .xCO2 = 0.0, .xH2 = 0.0}, -13.0},
        {{.P = 50.0, .T = 10.0, .Hs = 45.0, .d = 0.60, .xCO2 = 5.0, .xH2 = 0.0}, -11.3},
        {{.P = 120.0, .T = -10.0, .Hs = 28.4818, .d = 0.75368, .xCO2 = 26.8459, .xH2 = 7.8590}, -5.0},
    };
    const std::string head = "KX_NG_SGERG88A_ZPT; Inconsistent gas data: nitrogen ", tail = " mol%.";
    for (const auto& c : cases) {
        const auto r = CallSgerg(c.Input);
        SCOPED_TRACE(r.Message);
        EXPECT_EQ(r.Code, 153);
        EXPECT_EQ(r.Z, 0.0);
        ASSERT_TRUE(r.Message.starts_with(head) && r.Message.ends_with(tail));
        const std::string number = r.Message.substr(head.size(), r.Message.size() - head.size() - tail.size());
        EXPECT_NEAR(std::stod(number), c.Nitrogen, 0.05);
        EXPECT_EQ(number.size() - number.find('.'), 4U) << "three decimals";
    }
}

// The message shows the derived nitrogen rounded once, to three decimals
// (-20.41353 mol% reads -20.414); where three decimals would show the cut
// itself, as many more as show it below -2 (-2.0000197 reads -2.00002).
TEST(SgergZpt, NitrogenFigureIsRoundedOnceAndShownBelowTheCut)
{
    struct Case {
        SgergCall Input;
        const char* Message;
    };
    const Case cases[] = {
        {{.P = 62.897658170479282, .T = 42.804048557658341, .Hs = 46.115339117022472, .d = 0.71695520464443285,
          .xCO2 = 17.045648736583303, .xH2 = 2.5757174533308964},
         "KX_NG_SGERG88A_ZPT; Inconsistent gas data: nitrogen -20.414 mol%."},
        {{.P = 97.804022978184008, .T = 30.544285371210336, .Hs = 31.676139581027524, .d = 0.66547986794636038,
          .xCO2 = 16.319682152384662, .xH2 = 1.8584636281328193},
         "KX_NG_SGERG88A_ZPT; Inconsistent gas data: nitrogen -2.00002 mol%."},
    };
    for (const Case& c : cases) {
        const auto r = CallSgerg(c.Input);
        EXPECT_EQ(r.Code, 153);
        EXPECT_EQ(r.Z, 0.0);
        EXPECT_EQ(r.Message, c.Message);
    }
}

TEST(SgergZpt, MessageIsCutToMaxLen)
{
    const auto r = CallSgerg({.P = 0.0}, 18);
    EXPECT_EQ(r.Message, "KX_NG_SGERG88A_ZPT");
    EXPECT_EQ(r.Code, 4);
}

TEST(SgergZpt, FailuresInsideTheRangesNeverReturnZeroWithCodeZero)
{
    // A calorific value this low for a gas this light makes the equivalent
    // hydrocarbon lighter than methane (H about 595 kJ/mol, with 14.7 %
    // nitrogen), whose third virial coefficient at -10 °C is negative: its
    // cross terms have no real cube root.
    const auto impossible = CallSgerg({.T = -10.0, .Hs = 20.0, .d = 0.55, .xCO2 = 10.0});
    EXPECT_EQ(impossible.Code, 1);
    EXPECT_EQ(impossible.Message, "KX_NG_SGERG88A_ZPT; Unknown error.");
    EXPECT_EQ(impossible.Z, 0.0);
}

TEST(SgergZpt, SuccessClearsMessageAndCode)
{
    const auto r = CallSgerg({});
    EXPECT_EQ(r.Code, 0);
    EXPECT_EQ(r.Message, "");
}

TEST(SgergZpt, ZeroHydrogenRemovesCarbonMonoxideTerms)
{
    // With xH2 = 0 the model gas has no CO, so a tiny hydrogen content can
    // only shift Z a little: Z is continuous at xH2 = 0.
    const auto none = CallSgerg({.xH2 = 0.0});
    const auto trace = CallSgerg({.xH2 = 1e-9});
    ASSERT_EQ(none.Code, 0);
    ASSERT_EQ(trace.Code, 0);
    EXPECT_NEAR(none.Z, trace.Z, 1e-9);
}

TEST(SgergZpt, LowPressureApproachesIdealGas)
{
    // Z - 1 = B P / (R T) to first order: at 0.01 bar below 1e-4 for any
    // natural gas.
    const auto r = CallSgerg({.P = 0.01});
    ASSERT_EQ(r.Code, 0);
    EXPECT_NEAR(r.Z, 1.0, 1e-4);
    EXPECT_LT(r.Z, 1.0);
}

TEST(SgergVariants, ReturnMinusOneWithCodeZeroAndAnEmptyMessage)
{
    using Fn = double (*)(double, double, double, double, double, double, KX_ShortString*,
                          int32_t, int32_t*);
    for (Fn f : {&KX_NG_SGERGB_ZPT_, &KX_NG_SGERGC_ZPT_, &KX_NG_SGERGD_ZPT_}) {
        KX_ShortString msg = DirtyBuffer();
        std::int32_t code = 77;
        EXPECT_EQ(f(P0, T0, Hs0, d0, CO20, H20, &msg, 255, &code), -1.0);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(msg.Length, 0);
    }
}

}  // namespace
