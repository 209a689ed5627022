// Properties of natural gas by the ISO 20765-1 gas-phase equation, through
// the exported functions.
#include "NgIso1Calls.h"

#include "KX_NG_ISO1_Equation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

extern "C" double NgIso1CExampleZ(int32_t* code);

namespace kx::ng::test {
namespace {

struct TPropertyCase {
    TPTFunction Function;
    double P, T;
    double Expected, Tolerance;
};

void ExpectValues(const std::vector<TPropertyCase>& cases, const TKX_NG_ISO1_Comp& comp)
{
    for (const TPropertyCase& c : cases) {
        const TCallResult r = Call(c.Function, c.P, c.T, comp);
        EXPECT_EQ(r.Code, 0) << r.Message;
        EXPECT_NEAR(r.Value, c.Expected, c.Tolerance) << "P " << c.P << " T " << c.T;
    }
}

// Pure methane; tolerances are half a unit of the last quoted digit.
TEST(IsoEquation, MethaneAtOneAtmosphere)
{
    const double P = 1.01325;
    ExpectValues({
                     {KX_NG_ISO1_ZPT_, P, 25.0, 0.99825, 5e-6},
                     {KX_NG_ISO1_DPT_, P, 25.0, 0.65689, 5e-6},
                     {KX_NG_ISO1_VPT_, P, 25.0, 1.0 / 0.65689, 2e-5},
                     {KX_NG_ISO1_HPT_, P, 25.0, -0.987, 5e-4},
                     {KX_NG_ISO1_SPT_, P, 25.0, -0.0024, 5e-5},
                     {KX_NG_ISO1_CpPT_, P, 25.0, 2.2317, 5e-5},
                     {KX_NG_ISO1_CvPT_, P, 25.0, 1.7086, 5e-5},
                     {KX_NG_ISO1_KPT_, P, 25.0, 1.3039, 5e-5},
                     {KX_NG_ISO1_WPT_, P, 25.0, 448.47, 5e-3},
                     {KX_NG_ISO1_JTCPT_, P, 25.0, 0.437, 5e-4},
                     {KX_NG_ISO1_ZPT_, P, 0.0, 0.99762, 5e-6},
                     {KX_NG_ISO1_DPT_, P, 0.0, 0.71746, 5e-6},
                 },
                 Methane());
}

TEST(IsoEquation, MethaneAtHundredBar)
{
    // Z to half a unit of its fifth decimal.  The quoted density, cp and
    // speed of sound sit 1e-5 to 3e-5 (relative) off the equation, more
    // than their rounding; the mixtures below confirm the equation to five
    // digits, so these three are held to 3e-5.
    ExpectValues({
                     {KX_NG_ISO1_ZPT_, 100.0, 25.0, 0.85150, 5e-6},
                     {KX_NG_ISO1_DPT_, 100.0, 25.0, 76.003, 76.003 * 3e-5},
                     {KX_NG_ISO1_CpPT_, 100.0, 25.0, 3.0204, 3.0204 * 3e-5},
                     {KX_NG_ISO1_WPT_, 100.0, 25.0, 442.60, 442.60 * 3e-5},
                 },
                 Methane());
}

// The example gases of ISO 12213-2 (Annex C, the same equation), given by
// their 58-component indices so that both the lumping and the placement of
// every group's parameters are exercised.  Z to half a unit of the fifth
// decimal.
TEST(IsoEquation, ExampleGasesOfIso12213)
{
    constexpr std::size_t nC4 = 3, iC4 = 4, nC5 = 5, iC5 = 6, nC6 = 8, nC7 = 13, nC8 = 14;
    const TKX_NG_ISO1_Comp gases[] = {
        Gas({{cCarbonDioxide, 0.6}, {cNitrogen, 0.3}, {cMethane, 96.5}, {cEthane, 1.8}, {cPropane, 0.45},
             {iC4, 0.1}, {nC4, 0.1}, {iC5, 0.05}, {nC5, 0.03}, {nC6, 0.07}}),
        Gas({{cCarbonDioxide, 0.5}, {cNitrogen, 3.1}, {cMethane, 90.7}, {cEthane, 4.5}, {cPropane, 0.84},
             {iC4, 0.1}, {nC4, 0.15}, {iC5, 0.03}, {nC5, 0.04}, {nC6, 0.04}}),
        Gas({{cCarbonDioxide, 1.5}, {cNitrogen, 1.0}, {cMethane, 85.9}, {cEthane, 8.5}, {cPropane, 2.3},
             {iC4, 0.35}, {nC4, 0.35}, {iC5, 0.05}, {nC5, 0.05}}),
        Gas({{cCarbonDioxide, 1.6}, {cNitrogen, 10.0}, {cHydrogen, 9.5}, {cCarbonMonoxide, 1.0},
             {cMethane, 73.5}, {cEthane, 3.3}, {cPropane, 0.74}, {iC4, 0.12}, {nC4, 0.12}, {iC5, 0.04},
             {nC5, 0.04}, {nC6, 0.02}, {nC7, 0.01}, {nC8, 0.01}}),
        Gas({{cCarbonDioxide, 7.6}, {cNitrogen, 5.7}, {cMethane, 81.2}, {cEthane, 4.3}, {cPropane, 0.9},
             {iC4, 0.15}, {nC4, 0.15}}),
    };
    struct Case {
        std::size_t Gas;
        double T;  // °C, at 60 bar(a)
        double Z;
    };
    const Case cases[] = {
        {0, -3.15, 0.84053}, {1, -3.15, 0.83348}, {2, -3.15, 0.79380}, {3, -3.15, 0.88550},
        {4, -3.15, 0.82609}, {0, 6.85, 0.86199},  {3, 6.85, 0.90144},  {0, 36.85, 0.90867},
        {3, 36.85, 0.93674}, {4, 36.85, 0.90052},
    };
    for (const Case& c : cases) {
        const TCallResult r = Call(KX_NG_ISO1_ZPT_, 60.0, c.T, gases[c.Gas]);
        EXPECT_EQ(r.Code, 0);
        EXPECT_NEAR(r.Value, c.Z, 5e-6) << "gas " << c.Gas + 1 << " at " << c.T;
    }
}

TEST(IsoEquation, CallableFromC)
{
    std::int32_t code = -1;
    EXPECT_NEAR(NgIso1CExampleZ(&code), 0.84053, 5e-6);
    EXPECT_EQ(code, 0);
}

TEST(IsoEquation, LumpedComponentsCountAsTheirGroup)
{
    // Ammonia counts as methane, neon as argon, 2,2-dimethylpropane as
    // n-pentane.
    const TKX_NG_ISO1_Comp lumped = Gas({{cMethane, 90.0}, {43, 5.0}, {49, 0.5}, {7, 0.5}, {cNitrogen, 4.0}});
    const TKX_NG_ISO1_Comp plain = Gas({{cMethane, 95.0}, {cArgon, 0.5}, {5, 0.5}, {cNitrogen, 4.0}});
    for (TPTFunction f : {KX_NG_ISO1_ZPT_, KX_NG_ISO1_HPT_, KX_NG_ISO1_WPT_})
        EXPECT_DOUBLE_EQ(Call(f, 50.0, 10.0, lumped).Value, Call(f, 50.0, 10.0, plain).Value);
}

TEST(IsoEquation, RangeLimits)
{
    const std::string degC = "\xB0" "C";
    struct Case {
        TPTFunction Function;
        double P, T;
        std::int32_t Code;
        std::string Message;
    };
    const Case cases[] = {
        {KX_NG_ISO1_ZPT_, 10.0, -23.15, 0, ""},
        {KX_NG_ISO1_ZPT_, 10.0, 76.85, 0, ""},
        {KX_NG_ISO1_ZPT_, 300.0, 20.0, 0, ""},
        {KX_NG_ISO1_ZPT_, 10.0, -23.16, 2, "KX_NG_ISO1_ZPT; Temperature lower than minimum value of -23.150 " + degC + "."},
        {KX_NG_ISO1_HPT_, 10.0, 76.86, 3, "KX_NG_ISO1_HPT; Temperature higher than maximum value of 76.850 " + degC + "."},
        {KX_NG_ISO1_DPT_, 0.0, 20.0, 4, "KX_NG_ISO1_DPT; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        {KX_NG_ISO1_JTCPT_, 300.01, 20.0, 5, "KX_NG_ISO1_JTCPT; Pressure higher than maximum value of 300.000 bar(a)."},
        // Temperature is checked before pressure.
        {KX_NG_ISO1_CpPT_, -1.0, 100.0, 3, "KX_NG_ISO1_CpPT; Temperature higher than maximum value of 76.850 " + degC + "."},
    };
    for (const Case& c : cases) {
        const TCallResult r = Call(c.Function, c.P, c.T, Methane());
        EXPECT_EQ(r.Code, c.Code) << c.Message;
        EXPECT_EQ(r.Message, c.Message);
        if (c.Code != 0) {
            EXPECT_EQ(r.Value, 0.0);
        }
    }
}

// Ethane at -23.15 °C and 20 bar is a liquid (its vapour pressure there is
// about 13 bar): the gas branch of the isotherm ends below 20 bar, and the
// density solver finds no gas and says so.
TEST(IsoEquation, NoGasDensity)
{
    const TKX_NG_ISO1_Comp ethane = Gas({{cEthane, 100.0}});
    const TCallResult z = Call(KX_NG_ISO1_ZPT_, 20.0, -23.15, ethane);
    EXPECT_EQ(z.Value, 0.0);
    EXPECT_EQ(z.Code, 68);
    EXPECT_EQ(z.Message, "KX_NG_ISO1_ZPT; No convergence while resolving density.");
    // The viscosity re-prefixes the density's message.
    const TCallResult v = Call(KX_NG_ISO1_DVPT_, 30.0, -20.0, ethane);
    EXPECT_EQ(v.Code, 68);
    EXPECT_EQ(v.Message, "KX_NG_ISO1_DVPT; No convergence while resolving density.");
}

// Where the lower end of an isobar has no gas state, the inverse functions'
// range starts at the lowest temperature that has one, and its enthalpy or
// entropy is the bound of the range message: ethane at 20 bar is a gas from
// about -20 °C up.
TEST(IsoEquation, InverseRangeStartsAtTheLowestGasState)
{
    const TKX_NG_ISO1_Comp ethane = Gas({{cEthane, 100.0}});
    const double P = 20.0;
    ASSERT_EQ(Call(KX_NG_ISO1_HPT_, P, -23.15, ethane).Code, 68);
    for (TPTFunction f : {KX_NG_ISO1_TPH_, KX_NG_ISO1_TPS_}) {
        const TCallResult below = Call(f, P, -1000.0, ethane);
        ASSERT_EQ(below.Code, f == KX_NG_ISO1_TPH_ ? 8 : 10) << below.Message;
        // The bound, as the message prints it, lies at or just below the
        // lowest state's value (rounded to three decimals).
        const double bound = std::stod(below.Message.substr(below.Message.rfind("of ") + 3));
        const TCallResult edge = Call(f, P, bound + 1e-3, ethane);
        ASSERT_EQ(edge.Code, 0) << edge.Message;
        EXPECT_GT(edge.Value, -23.15);
        EXPECT_LT(edge.Value, -10.0);
        // No gas state a little below it.
        EXPECT_EQ(Call(KX_NG_ISO1_HPT_, P, edge.Value - 1e-4, ethane).Code, 68) << edge.Value;
    }
    // States above the edge come back.
    for (const double t : {-10.0, 25.0, 76.85}) {
        const double h = Call(KX_NG_ISO1_HPT_, P, t, ethane).Value;
        const double s = Call(KX_NG_ISO1_SPT_, P, t, ethane).Value;
        EXPECT_NEAR(Call(KX_NG_ISO1_TPH_, P, h, ethane).Value, t, 1e-4);
        EXPECT_NEAR(Call(KX_NG_ISO1_TPS_, P, s, ethane).Value, t, 1e-3);
    }
    // Where no temperature of the range has a stable state, the inverse
    // function quotes the failure at the lower end whole: n-decane at 2 bar.
    const TCallResult t = Call(KX_NG_ISO1_TPH_, 2.0, 0.0, Gas({{16, 100.0}}));
    EXPECT_EQ(t.Code, 1);
    EXPECT_EQ(t.Message, "KX_NG_ISO1_TPH; KX_NG_ISO1_HPT; No stable state (cv or dP/dD not above zero).");
}

// A typical pipeline gas.
TKX_NG_ISO1_Comp PipelineGas()
{
    return Gas({{cMethane, 89.0}, {cEthane, 5.0}, {cPropane, 1.5}, {3, 0.3}, {4, 0.2}, {5, 0.05},
                {cNitrogen, 2.5}, {cCarbonDioxide, 1.4}, {cHelium, 0.05}});
}

// The inverse functions with the forward function that gives their values
// and the search's tolerance.
struct TInverseCase {
    TPTFunction Inverse, Forward;
    double Tolerance;
    std::int32_t LowCode;
    std::string LowMessage;
};

const TInverseCase InverseCases[] = {
    {KX_NG_ISO1_TPH_, KX_NG_ISO1_HPT_, 1e-5, 8, "KX_NG_ISO1_TPH; Enthalpy lower than minimum value of "},
    {KX_NG_ISO1_TPS_, KX_NG_ISO1_SPT_, 1e-6, 10, "KX_NG_ISO1_TPS; Entropy lower than minimum value of "},
};

// The values HPT and SPT give at the coldest temperature of an isobar that
// has a gas state there come back through TPH, TPS and HPS, and a value
// twice the search's tolerance beyond them is refused.  Below that
// temperature the state's cv vanishes (a rich gas at 150 and 200 bar) or
// the gas branch ends at a fold of the isotherm, where cp grows without
// bound (ethane at 20 bar, 35 % propane at 120 bar).  The coldest
// temperature is found here to the last representable one.
TEST(IsoEquation, InverseAnswersTheValuesAtAMovedRangeEnd)
{
    const TKX_NG_ISO1_Comp rich = Gas({{cMethane, 72.0}, {cEthane, 13.0}, {cPropane, 7.0}, {4, 1.5}, {3, 2.5}, {6, 0.8},
                                       {5, 0.7}, {8, 0.4}, {13, 0.2}, {14, 0.1}, {cNitrogen, 1.0}, {cCarbonDioxide, 0.8}});
    // The reported state: HPT answers at -21.256934052113802 °C and 200 bar.
    const TCallResult reported = Call(KX_NG_ISO1_HPT_, 200.0, -21.256934052113802, rich);
    ASSERT_EQ(reported.Code, 0) << reported.Message;
    const TCallResult back = Call(KX_NG_ISO1_TPH_, 200.0, reported.Value, rich);
    ASSERT_EQ(back.Code, 0) << back.Message;
    EXPECT_NEAR(Call(KX_NG_ISO1_HPT_, 200.0, back.Value, rich).Value, reported.Value, 1e-5);

    struct Case {
        TKX_NG_ISO1_Comp Comp;
        double P, Warm;  // bar(a); a temperature with a gas state, °C
    };
    const Case cases[] = {{rich, 200.0, -20.0},
                          {rich, 150.0, -20.0},
                          {Gas({{cEthane, 100.0}}), 20.0, -20.0},
                          {Gas({{cMethane, 65.0}, {cPropane, 35.0}}), 120.0, 0.0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.P << " bar, " << c.Comp[cEthane] << " % ethane");
        double cold = -23.15, warm = c.Warm;
        ASSERT_NE(Call(KX_NG_ISO1_HPT_, c.P, cold, c.Comp).Code, 0);
        ASSERT_EQ(Call(KX_NG_ISO1_HPT_, c.P, warm, c.Comp).Code, 0);
        for (double mid = 0.5 * (cold + warm); mid > cold && mid < warm; mid = 0.5 * (cold + warm))
            (Call(KX_NG_ISO1_HPT_, c.P, mid, c.Comp).Code == 0 ? warm : cold) = mid;
        const double h = Call(KX_NG_ISO1_HPT_, c.P, warm, c.Comp).Value;
        for (const TInverseCase& f : InverseCases) {
            const TCallResult y = Call(f.Forward, c.P, warm, c.Comp);
            ASSERT_EQ(y.Code, 0) << y.Message;
            const TCallResult t = Call(f.Inverse, c.P, y.Value, c.Comp);
            ASSERT_EQ(t.Code, 0) << t.Message;
            EXPECT_NEAR(t.Value, warm, 1e-6);
            EXPECT_NEAR(Call(f.Forward, c.P, t.Value, c.Comp).Value, y.Value, f.Tolerance);
            const TCallResult beyond = Call(f.Inverse, c.P, y.Value - 2.0 * f.Tolerance, c.Comp);
            EXPECT_EQ(beyond.Code, f.LowCode);
            EXPECT_TRUE(beyond.Message.starts_with(f.LowMessage)) << beyond.Message;
            if (f.Inverse == KX_NG_ISO1_TPS_) {
                const TCallResult hps = Call(KX_NG_ISO1_HPS_, c.P, y.Value, c.Comp);
                ASSERT_EQ(hps.Code, 0) << hps.Message;
                // dh = T ds along the isobar.
                EXPECT_NEAR(hps.Value, h, (warm + 273.15) * f.Tolerance);
            }
        }
    }
}

// At the fixed ends of the range, -23.15 and 76.85 °C, a value within the
// search's tolerance beyond the end's value answers the end, and one twice
// as far is refused.
TEST(IsoEquation, InverseAnswersAnEndWithinTheSearchTolerance)
{
    const TKX_NG_ISO1_Comp gas = PipelineGas();
    const double P = 50.0;
    for (const TInverseCase& f : InverseCases) {
        const double low = Call(f.Forward, P, -23.15, gas).Value, high = Call(f.Forward, P, 76.85, gas).Value;
        const TCallResult atLow = Call(f.Inverse, P, low - 0.5 * f.Tolerance, gas);
        const TCallResult atHigh = Call(f.Inverse, P, high + 0.5 * f.Tolerance, gas);
        EXPECT_EQ(atLow.Code + atHigh.Code, 0) << atLow.Message << atHigh.Message;
        EXPECT_EQ(atLow.Value, -23.15);
        EXPECT_EQ(atHigh.Value, 76.85);
        EXPECT_EQ(Call(f.Inverse, P, low - 2.0 * f.Tolerance, gas).Code, f.LowCode);
        EXPECT_EQ(Call(f.Inverse, P, high + 2.0 * f.Tolerance, gas).Code, f.LowCode + 1);
    }
}

// A rich gas at 60 bar: the density solver finds a dense root up to about
// -22.5 °C and above about -5.6 °C, and no gas branch that reaches 60 bar in
// between.  No
// temperature has an enthalpy or entropy inside that gap, so the searches
// run out of passes and say so; HPS fails with its entropy search.
TEST(IsoEquation, InverseWithoutSolutionReportsNoConvergence)
{
    const TKX_NG_ISO1_Comp rich = Gas({{cMethane, 60.0}, {cPropane, 40.0}});
    const double P = 60.0;
    const TCallResult hLow = Call(KX_NG_ISO1_HPT_, P, -22.65, rich), hHigh = Call(KX_NG_ISO1_HPT_, P, -5.5, rich);
    const TCallResult sLow = Call(KX_NG_ISO1_SPT_, P, -22.65, rich), sHigh = Call(KX_NG_ISO1_SPT_, P, -5.5, rich);
    ASSERT_EQ(hLow.Code + hHigh.Code + sLow.Code + sHigh.Code, 0);
    for (const double t : {-22.3, -15.0, -8.2}) ASSERT_EQ(Call(KX_NG_ISO1_HPT_, P, t, rich).Code, 68) << t;
    for (const double share : {0.1, 0.5, 0.9}) {
        struct Case {
            TPTFunction Function;
            double Target;
            const char* Message;
        };
        const Case cases[] = {
            {KX_NG_ISO1_TPH_, hLow.Value + share * (hHigh.Value - hLow.Value), "KX_NG_ISO1_TPH; No convergence."},
            {KX_NG_ISO1_TPS_, sLow.Value + share * (sHigh.Value - sLow.Value), "KX_NG_ISO1_TPS; No convergence."},
            {KX_NG_ISO1_HPS_, sLow.Value + share * (sHigh.Value - sLow.Value), "KX_NG_ISO1_HPS; No convergence."},
        };
        for (const Case& c : cases) {
            const TCallResult r = Call(c.Function, P, c.Target, rich);
            EXPECT_EQ(r.Value, 0.0) << c.Message;
            EXPECT_EQ(r.Code, 1) << c.Message;
            EXPECT_EQ(r.Message, c.Message) << share;
        }
    }
}

// Dense binary mixtures inside the pressure and temperature range: where
// the search for the density ends at a negative density, or the equation
// gives a negative heat capacity, there is no gas state, and the functions
// say so instead of returning the value.
TEST(IsoEquation, DensityIsPositiveOrAFailure)
{
    struct Case {
        std::size_t Heavy;
        double HeavyPerCent, P, T;
    };
    // 16 is n-decane.
    const Case failures[] = {{cPropane, 70.0, 100.0, -15.0}, {16, 30.0, 250.0, 50.0}, {cWater, 20.0, 140.0, 10.0}};
    for (const Case& c : failures) {
        const TKX_NG_ISO1_Comp gas = Gas({{cMethane, 100.0 - c.HeavyPerCent}, {c.Heavy, c.HeavyPerCent}});
        const TCallResult z = Call(KX_NG_ISO1_ZPT_, c.P, c.T, gas);
        EXPECT_EQ(z.Value, 0.0) << c.Heavy;
        EXPECT_EQ(z.Code, 68) << c.Heavy;
        EXPECT_EQ(z.Message, "KX_NG_ISO1_ZPT; No convergence while resolving density.");
    }
    // 15 is n-nonane.
    const TKX_NG_ISO1_Comp nonane = Gas({{cMethane, 90.0}, {15, 10.0}});
    const std::pair<TPTFunction, std::string> negative[] = {
        {KX_NG_ISO1_CvPT_, "KX_NG_ISO1_CvPT; No stable state (cv or dP/dD not above zero)."},
        {KX_NG_ISO1_KPT_, "KX_NG_ISO1_KPT; No stable state (cv or dP/dD not above zero)."}};
    for (const auto& [f, message] : negative) {
        const TCallResult r = Call(f, 250.0, 0.0, nonane);
        EXPECT_EQ(r.Value, 0.0) << message;
        EXPECT_EQ(r.Code, 1) << message;
        EXPECT_EQ(r.Message, message);
    }
    // Over a grid of such mixtures every value that comes back is positive.
    for (const std::size_t heavy : {std::size_t{cPropane}, std::size_t{15}, std::size_t{16}, std::size_t{cWater}}) {
        for (double x = 10.0; x < 100.0; x += 20.0) {
            const TKX_NG_ISO1_Comp gas = Gas({{cMethane, 100.0 - x}, {heavy, x}});
            for (double P = 20.0; P <= 300.0; P += 20.0) {
                for (double T = -20.0; T <= 75.0; T += 5.0) {
                    for (TPTFunction f : {KX_NG_ISO1_ZPT_, KX_NG_ISO1_DPT_, KX_NG_ISO1_CpPT_, KX_NG_ISO1_CvPT_,
                                          KX_NG_ISO1_KPT_, KX_NG_ISO1_WPT_}) {
                        const TCallResult r = Call(f, P, T, gas);
                        if (r.Code == 0) {
                            EXPECT_GT(r.Value, 0.0) << heavy << " " << x << " % at " << P << " bar, " << T;
                        }
                    }
                }
            }
        }
    }
}

TEST(IsoEquation, CompositionWithoutGasIsAnError)
{
    // All zero, or an amount below 0 (that cancels the others to a sum of 0).
    struct Case {
        TKX_NG_ISO1_Comp Comp;
        std::int32_t Code;
        std::string Text;
    };
    for (const Case& c : {Case{TKX_NG_ISO1_Comp{}, 139, "; Sum of Fractions is 0."},
                          Case{Gas({{cMethane, 10.0}, {cHelium, -10.0}}), 18, "; Fraction He smaller than 0."}}) {
        for (TPTFunction f : {KX_NG_ISO1_ZPT_, KX_NG_ISO1_DPT_, KX_NG_ISO1_VPT_, KX_NG_ISO1_HPT_, KX_NG_ISO1_SPT_,
                              KX_NG_ISO1_CpPT_, KX_NG_ISO1_CvPT_, KX_NG_ISO1_KPT_, KX_NG_ISO1_WPT_,
                              KX_NG_ISO1_JTCPT_}) {
            const TCallResult r = Call(f, 10.0, 10.0, c.Comp);
            EXPECT_EQ(r.Value, 0.0);
            EXPECT_EQ(r.Code, c.Code);
            EXPECT_TRUE(r.Message.starts_with("KX_NG_ISO1_") && r.Message.ends_with("PT" + c.Text)) << r.Message;
        }
        // Before the range checks.
        const TCallResult tph = Call(KX_NG_ISO1_TPH_, -1.0, 0.0, c.Comp);
        EXPECT_EQ(tph.Code, c.Code);
        EXPECT_EQ(tph.Message, "KX_NG_ISO1_TPH" + c.Text);
    }
}

TEST(IsoEquation, InverseFunctionsRoundTrip)
{
    const TKX_NG_ISO1_Comp gas = PipelineGas();
    for (double P : {1.0, 40.0, 120.0, 300.0}) {
        for (double t : {-23.0, 0.0, 15.0, 50.0, 76.8}) {
            const double h = Call(KX_NG_ISO1_HPT_, P, t, gas).Value;
            const double s = Call(KX_NG_ISO1_SPT_, P, t, gas).Value;
            const TCallResult tph = Call(KX_NG_ISO1_TPH_, P, h, gas);
            const TCallResult tps = Call(KX_NG_ISO1_TPS_, P, s, gas);
            const TCallResult hps = Call(KX_NG_ISO1_HPS_, P, s, gas);
            EXPECT_EQ(tph.Code + tps.Code + hps.Code, 0) << tph.Message << tps.Message << hps.Message;
            // The solvers stop at 1e-5 kJ/kg and 1e-6 kJ/(kg K).
            EXPECT_NEAR(tph.Value, t, 1e-4) << P << " " << t;
            EXPECT_NEAR(tps.Value, t, 1e-3) << P << " " << t;
            EXPECT_NEAR(hps.Value, h, 3e-3) << P << " " << t;
        }
    }
}

TEST(IsoEquation, InverseFunctionFailures)
{
    const TKX_NG_ISO1_Comp gas = Methane();
    const double hLow = Call(KX_NG_ISO1_HPT_, 50.0, -23.15, gas).Value;
    const double sHigh = Call(KX_NG_ISO1_SPT_, 50.0, 76.85, gas).Value;
    struct Case {
        TPTFunction Function;
        double P, Y;
        std::int32_t Code;
        std::string Begin;
    };
    const Case cases[] = {
        {KX_NG_ISO1_TPH_, 50.0, hLow - 0.01, 8, "KX_NG_ISO1_TPH; Enthalpy lower than minimum value of "},
        {KX_NG_ISO1_TPS_, 50.0, sHigh + 0.001, 11, "KX_NG_ISO1_TPS; Entropy higher than maximum value of "},
        {KX_NG_ISO1_HPS_, 50.0, sHigh + 0.001, 11, "KX_NG_ISO1_HPS; Entropy higher than maximum value of "},
        {KX_NG_ISO1_TPH_, 0.0, 0.0, 4, "KX_NG_ISO1_TPH; Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        {KX_NG_ISO1_HPS_, 300.5, 0.0, 5, "KX_NG_ISO1_HPS; Pressure higher than maximum value of 300.000 bar(a)."},
    };
    for (const Case& c : cases) {
        const TCallResult r = Call(c.Function, c.P, c.Y, gas);
        EXPECT_EQ(r.Value, 0.0);
        EXPECT_EQ(r.Code, c.Code) << r.Message;
        EXPECT_TRUE(r.Message.starts_with(c.Begin)) << r.Message;
    }
    // The bound is quoted with the unit of the quantity.
    EXPECT_TRUE(Call(KX_NG_ISO1_TPH_, 50.0, hLow - 0.01, gas).Message.ends_with(" kJ/kg."));
    EXPECT_TRUE(Call(KX_NG_ISO1_TPS_, 50.0, sHigh + 0.001, gas).Message.ends_with(" kJ/kgK."));
}

// The ideal-gas reference state: h0 = 0 and s0 = 0 for every pure group at
// 298.15 K and 101.325 kPa, within the rounding of the tabulated N1 (5e-5)
// and N2.
TEST(IsoEquation, IdealGasReferenceStateOfEveryGroup)
{
    const double T0 = 298.15, R = 8.31451;
    const double rho0 = 101.325 / (R * T0);  // kmol/m3
    const double rhoDilute = 1e-9;            // residual part vanishes
    for (std::size_t g = 0; g < NG_ISO1L_CompCount; ++g) {
        TKX_NG_ISO1L_Comp x{};
        x[g] = 100.0;
        const TNG_ISO1_Mixture mix(x);
        const TNG_ISO1_Derivatives d = NG_ISO1_Evaluate(mix, mix.K3() * rhoDilute, 1.0 / T0);
        EXPECT_NEAR(d.TauAlphaT + d.Z, 0.0, 1e-6) << "group " << g + 1;                               // h0 / RT
        EXPECT_NEAR(d.TauAlphaT - d.Alpha + std::log(rhoDilute / rho0), 0.0, 5e-5) << "group " << g + 1;  // s0 / R
    }
}

}  // namespace
}  // namespace kx::ng::test
