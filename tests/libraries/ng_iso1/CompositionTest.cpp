// Composition conversion, sum check, limit report, molar mass and gas
// constant of the natural-gas library.
#include "KX_NG_ISO1_Constants.h"
#include "KX_NG_ISO1_Properties.h"
#include "NgIso1Calls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>

namespace kx::ng::test {
namespace {

// Calls the composition functions of the library through their C interface and compares the
// answers with figures worked out by hand. Compositions are vectors indexed by component, and a
// function reports through its return value or output vector, an error code and a message. Codes
// start at -99 or -1, which no case expects, so a call that leaves the code unwritten fails. The
// last test goes below that interface and calls NG_ReadLumped directly, comparing its group sums
// with sums formed from the component table.
struct TConverted {
    TKX_NG_ISO1_Comp Comp;
    std::int32_t Code;
    std::string Message;
};

// The function converts the vector in place. Taking comp by value gives it a copy to overwrite, so
// the caller's composition stays available as the reference for what was passed in.
TConverted Convert(TKX_NG_ISO1_Comp comp, const std::string& type, const std::string& prefix = "KX_NG_ISO1_MM; ")
{
    const KX_ShortString t = Short(type), p = Short(prefix);
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -99;
    KX_NG_ISO1_Convert_Comp_(comp.data(), &t, &p, &msg, 255, &code);
    return {comp, code, kx::test::Text(msg)};
}

TEST(CompositionConvert, FractionTypes)
{
    struct Case {
        std::string Type;
        TKX_NG_ISO1_Comp In;
        double Methane, Ethane;  // mol% expected
    };
    // Methane has 50/16.043 moles and ethane 50/30.07. Multiplying both by the two molar masses
    // leaves 30.07 against 16.043, so methane is 30.07/46.113 = 65.21 mol%.
    const double mixed = 100.0 * 30.07 / (16.043 + 30.07);  // mass 50/50: moles go as 1/M
    // Upper case and surrounding blanks in the type are accepted. Volume shares become moles by
    // dividing by the compression factor: 50/0.9976 = 50.120 and 50/0.99 = 50.505, so methane ends
    // at 49.81 mol%, slightly below its volume share.
    const Case cases[] = {
        {"", Gas({{cMethane, 30.0}, {cEthane, 20.0}}), 60.0, 40.0},     // empty means mol%, sum 50 doubled
        {"mol%", Gas({{cMethane, 80.0}, {cEthane, 20.0}}), 80.0, 20.0},
        {"MASS%", Gas({{cMethane, 50.0}, {cEthane, 50.0}}), mixed, 100.0 - mixed},
        {" vol% ", Gas({{cMethane, 50.0}, {cEthane, 50.0}}),
         100.0 * (50 / 0.9976) / (50 / 0.9976 + 50 / 0.99), 100.0 * (50 / 0.99) / (50 / 0.9976 + 50 / 0.99)},
    };
    for (const Case& c : cases) {
        const TConverted r = Convert(c.In, c.Type);
        EXPECT_EQ(r.Code, 0) << c.Type;
        EXPECT_EQ(r.Message, "") << c.Type;
        EXPECT_NEAR(r.Comp[cMethane], c.Methane, 1e-9) << c.Type;
        EXPECT_NEAR(r.Comp[cEthane], c.Ethane, 1e-9) << c.Type;
        // The sum runs over all components, so with methane and ethane already checked it also
        // shows that no net amount appeared elsewhere.
        EXPECT_NEAR(std::accumulate(r.Comp.begin(), r.Comp.end(), 0.0), 100.0, 1e-9) << c.Type;
    }
    // The figures quoted for mass per cent 50/50.
    const TConverted r = Convert(Gas({{cMethane, 50.0}, {cEthane, 50.0}}), "mass%");
    // The quoted figures have two decimals, so the tolerance is half of the last digit; the
    // unrounded value is 65.2094.
    EXPECT_NEAR(r.Comp[cMethane], 65.21, 0.005);
    EXPECT_NEAR(r.Comp[cEthane], 34.79, 0.005);
}

TEST(CompositionConvert, FailuresLeaveTheCompositionUnchanged)
{
    struct Case {
        std::string Type;
        TKX_NG_ISO1_Comp In;
        std::int32_t Code;
        std::string Message;
    };
    // Two faults in one gas: the expected message names H2, which comes before O2 in the component
    // order, so the first bad fraction is the one reported.
    TKX_NG_ISO1_Comp twoNegatives = Gas({{cMethane, 90.0}});
    twoNegatives[cHydrogen] = -1.0;
    twoNegatives[cOxygen] = -2.0;
    // An unknown type is quoted back in capitals. NaN needs its own case because it compares false
    // with both 0 and 100 and so passes a plain range test.
    const Case cases[] = {
        {"mole%", Methane(), 17, "KX_NG_ISO1_MM; MOLE% is not a valid fraction type."},
        {"weight", Methane(), 17, "KX_NG_ISO1_MM; WEIGHT is not a valid fraction type."},
        {"mol%", twoNegatives, 18, "KX_NG_ISO1_MM; Fraction H2 smaller than 0."},
        {"mol%", Gas({{cCarbonDioxide, 100.5}}), 18, "KX_NG_ISO1_MM; Fraction CO2 larger than 100."},
        {"mol%", Gas({{cNitrogen, std::numeric_limits<double>::quiet_NaN()}}), 18,
         "KX_NG_ISO1_MM; Fraction N2 is not a number."},
        {"mol%", TKX_NG_ISO1_Comp{}, 139, "KX_NG_ISO1_MM; Sum of Fractions is 0."},
    };
    for (const Case& c : cases) {
        const TConverted r = Convert(c.In, c.Type);
        EXPECT_EQ(r.Code, c.Code) << c.Message;
        EXPECT_EQ(r.Message, c.Message);
        // NaN is unequal even to itself, so that slot would fail the comparison although nothing
        // had changed it.
        for (std::size_t i = 0; i < NG_ISO1_CompCount; ++i)
            if (!std::isnan(c.In[i])) {
                EXPECT_EQ(r.Comp[i], c.In[i]) << c.Message << " index " << i;
            }
    }
    // 0 and 100 themselves are fractions.
    EXPECT_EQ(Convert(Gas({{cMethane, 100.0}, {cEthane, 0.0}}), "mol%").Code, 0);
}

// A sum outside the tolerance is a normal answer, false with code 0. An error code is reserved for
// a tolerance that is itself outside 0 to 10.
TEST(CompositionCheckSum, ToleranceRules)
{
    struct Case {
        TKX_NG_ISO1_Comp Comp;
        double Tolerance;
        bool Result;
        std::int32_t Code;
        std::string Message;
    };
    // The tolerance is in percentage points either side of 100: with 10, a sum of 90.5 is 9.5 off
    // and passes, while 89 is 11 off and does not. Exactly 10 is still allowed as a tolerance and
    // 10.01 is refused.
    const Case cases[] = {
        {Methane(), 0.0, true, 0, ""},
        {Gas({{cMethane, 99.9999}}), 0.0, false, 0, ""},
        // Tolerance 0 is raised to 1e-10: the sum must lie strictly within it.
        {Gas({{cMethane, 100.0 + 5e-11}}), 0.0, true, 0, ""},
        {Gas({{cMethane, 100.0 - 5e-11}}), 0.0, true, 0, ""},
        {Gas({{cMethane, 100.0 + 2e-10}}), 0.0, false, 0, ""},
        {Gas({{cMethane, 100.0 - 2e-10}}), 1e-11, false, 0, ""},
        {Gas({{cMethane, 90.5}}), 10.0, true, 0, ""},
        {Gas({{cMethane, 95.0}}), 10.0, true, 0, ""},
        {Gas({{cMethane, 89.0}}), 10.0, false, 0, ""},
        {Methane(), 10.01, false, 138, "KX_NG_ISO1_CHECK_SUM; Tolerance>10%."},
        {Methane(), -0.01, false, 137, "KX_NG_ISO1_CHECK_SUM; Tolerance<0%."},
    };
    for (const Case& c : cases) {
        KX_ShortString msg = kx::test::DirtyBuffer();
        std::int32_t code = -99;
        const std::uint8_t ok = KX_NG_ISO1_CheckSum_(c.Comp.data(), c.Tolerance, &msg, 255, &code);
        // False is expected both for a failed sum and for a refused tolerance; the code and
        // message below tell them apart.
        EXPECT_EQ(ok != 0, c.Result) << c.Tolerance;
        EXPECT_EQ(code, c.Code);
        EXPECT_EQ(kx::test::Text(msg), c.Message);
    }
}

TEST(CompositionCheck, LimitReport)
{
    struct Case {
        TKX_NG_ISO1_Comp Comp;
        std::string Result;
    };
    // Exceeded limits are listed with commas between them. In the butane case both isomers are at
    // 1.0, below 1.5 on their own, and it is their sum of 2.0 that is reported. In the last case
    // the amounts total 80, so nitrogen is 20/80 = 25 % and exceeds its limit, while methane is 75
    // % and passes.
    const Case cases[] = {
        {Methane(), "VALID"},
        {Gas({{cNitrogen, 100.0}}), "N2>20,CH4<70"},
        {Gas({{cNitrogen, 25.0}, {cMethane, 65.0}, {cEthane, 10.0}}), "N2>20,CH4<70"},
        // Lumping: ammonia counts as methane, benzene as n-pentane, neon as argon.
        {Gas({{43, 70.0}, {cMethane, 29.37}, {34, 0.6}, {49, 0.03}}), "C5H12+2mC5H12>0.5,Ar>0.02"},
        // The butanes are summed, octane and heavier too.
        {Gas({{cMethane, 97.94}, {3, 1.0}, {4, 1.0}, {15, 0.06}}), "C4H10+2mC4H10>1.5,C8H18+>0.05"},
        {Gas({{cMethane, 99.98}, {cWater, 0.02}}), "H2O>0.015"},
        // Strict comparisons: the limits themselves pass.
        {Gas({{cMethane, 70.0}, {cNitrogen, 20.0}, {cPropane, 3.5}, {cEthane, 6.5}}), "VALID"},
        // The limits hold for the gas, whatever the amounts add up to.
        {Gas({{cNitrogen, 20.0}, {cMethane, 60.0}}), "N2>20"},
    };
    for (const Case& c : cases) {
        KX_ShortString result;
        // A wrong length to begin with, so that the report has to set its own.
        result.Length = 99;
        KX_ShortString msg = kx::test::DirtyBuffer();
        std::int32_t code = -99;
        KX_NG_ISO1_Check_(&result, c.Comp.data(), &msg, 255, &code);
        EXPECT_EQ(kx::test::Text(result), c.Result);
        // An exceeded limit is a finding in the report and not an error, so the code stays 0 for
        // all cases.
        EXPECT_EQ(code, 0);
        EXPECT_EQ(kx::test::Text(msg), "");
    }
}

TEST(CompositionMolarMass, MolarMassAndGasConstant)
{
    const TCallResult mm = Call(KX_NG_ISO1_MM_, Methane());
    EXPECT_NEAR(mm.Value, 16.043, 1e-12);
    EXPECT_EQ(mm.Code, 0);
    // Amounts that do not add up to 100 are scaled: 50 % methane is methane.
    EXPECT_NEAR(Call(KX_NG_ISO1_MM_, Gas({{cMethane, 50.0}})).Value, 16.043, 1e-12);
    // Equal mole shares give the plain mean of the two molar masses, 22.02825 kg/kmol.
    EXPECT_NEAR(Call(KX_NG_ISO1_MM_, Gas({{cMethane, 50.0}, {cNitrogen, 50.0}})).Value, (16.043 + 28.0135) / 2, 1e-12);
    // The molar gas constant over the molar mass, about 0.5183 kJ/kgK for methane.
    EXPECT_NEAR(Call(KX_NG_ISO1_R_, Methane()).Value, 8.31451 / 16.043, 1e-12);

    struct Case {
        TCompFunction Function;
        TKX_NG_ISO1_Comp Comp;
        std::int32_t Code;
        std::string Message;
    };
    // In the last case the amounts 10 and -10 add up to 0, yet code 18 is expected and not 139:
    // the single fractions are checked before the sum. The message starts with the name of the
    // function called, although both share the same checks.
    const Case failures[] = {
        {KX_NG_ISO1_MM_, TKX_NG_ISO1_Comp{}, 139, "KX_NG_ISO1_MM; Sum of Fractions is 0."},
        {KX_NG_ISO1_R_, TKX_NG_ISO1_Comp{}, 139, "KX_NG_ISO1_R; Sum of Fractions is 0."},
        {KX_NG_ISO1_MM_, Gas({{cMethane, -10.0}}), 18, "KX_NG_ISO1_MM; Fraction CH4 smaller than 0."},
        {KX_NG_ISO1_R_, Gas({{cMethane, 10.0}, {cHydrogen, -10.0}}), 18, "KX_NG_ISO1_R; Fraction H2 smaller than 0."},
    };
    for (const Case& c : failures) {
        const TCallResult r = Call(c.Function, c.Comp);
        EXPECT_EQ(r.Value, 0.0) << c.Message;
        EXPECT_EQ(r.Code, c.Code) << c.Message;
        EXPECT_EQ(r.Message, c.Message);
    }
}

// Amounts in 64ths, so that every group's sum is exact in any order: each
// component in its group once, whether the amounts are used as given (they
// add up to 100) or scaled; a -0 amount reads as 0.
TEST(CompositionLumping, EveryComponentCountsInItsGroupOnce)
{
    TKX_NG_ISO1_Comp given{};
    double rest = 100.0;
    // Component j gets (j + 1)/64. The first 57 take 1653/64 = 25.828125 in total, which leaves
    // 74.171875 for the last. The amounts all differ, so a component left out or counted twice
    // changes its group's sum.
    for (std::size_t j = 0; j + 1 < given.size(); ++j) rest -= given[j] = (j + 1) / 64.0;
    given.back() = rest;
    TKX_NG_ISO1L_Comp expected{};
    // The groups come from the library's own component table, so this test covers the summing and
    // not whether the table assigns a component to the right group.
    for (std::size_t j = 0; j < given.size(); ++j) expected[NG_ISO1_Components[j].Group] += given[j];

    struct Case {
        const char* Name;
        double Factor;      // of the amounts given
        double Tolerance;   // relative, of a group
    };
    // Unscaled sums must match exactly, hence tolerance 0. Times 3 the amounts add up to 300 and
    // have to be divided back, which may round.
    for (const Case& c : {Case{"as given", 1.0, 0.0}, Case{"scaled", 3.0, 1e-15}}) {
        TKX_NG_ISO1_Comp comp = given, scaled{};
        for (double& x : comp) x *= c.Factor;
        TKX_NG_ISO1L_Comp comp21{};
        std::string message;
        std::int32_t code = -1;
        // Stops the test here if nothing is returned, before the group sums are compared.
        ASSERT_NE(NG_ReadLumped("KX_NG_ISO1_ZPT", comp, scaled, comp21, message, code), nullptr) << c.Name;
        for (std::size_t g = 0; g < comp21.size(); ++g)
            EXPECT_NEAR(comp21[g], expected[g], c.Tolerance * expected[g]) << c.Name << ", group " << g + 1;
    }

    TKX_NG_ISO1_Comp signed0 = Gas({{cMethane, 90.0}, {cNitrogen, 10.0}}), scaled{};
    // The comparison with 0.0 holds for either sign of zero; it picks the components Gas left
    // empty.
    for (double& x : signed0)
        if (x == 0.0) x = -0.0;
    TKX_NG_ISO1L_Comp comp21{};
    std::string message;
    std::int32_t code = -1;
    ASSERT_NE(NG_ReadLumped("KX_NG_ISO1_ZPT", signed0, scaled, comp21, message, code), nullptr);
    // Tests the sign bit because -0.0 == 0.0 is true, so an equality check would not notice a
    // negative zero.
    for (std::size_t g = 0; g < comp21.size(); ++g) EXPECT_FALSE(std::signbit(comp21[g])) << "group " << g + 1;
    EXPECT_EQ(comp21[gMethane], 90.0);
    EXPECT_EQ(comp21[gNitrogen], 10.0);
}

}  // namespace
}  // namespace kx::ng::test
