// Dynamic and kinematic viscosity of natural gas.
#include "NgIso1Calls.h"

#include <gtest/gtest.h>

namespace kx::ng::test {
namespace {

// Dynamic and kinematic values at 1.01325 bar(a) check each other through the density: 1.1169e-5 /
// 1.7002e-5 gives about 0.657 kg/m3.
TEST(IsoViscosity, MethaneValues)
{
    struct Case {
        TPTFunction Function;
        double P, T, Expected, Tolerance;  // half a unit of the last quoted digit
    };
    const Case cases[] = {
        {KX_NG_ISO1_DVPT_, 1.01325, 25.0, 1.1169e-5, 5e-10},
        {KX_NG_ISO1_KVPT_, 1.01325, 25.0, 1.7002e-5, 5e-10},
        {KX_NG_ISO1_DVPT_, 100.0, 25.0, 1.3584e-5, 5e-10},
    };
    // EXPECT lets the loop go on after a failed row, so one run reports each row that is off.
    for (const Case& c : cases) {
        const TCallResult r = Call(c.Function, c.P, c.T, Methane());
        EXPECT_EQ(r.Code, 0) << r.Message;
        EXPECT_NEAR(r.Value, c.Expected, c.Tolerance) << c.P;
    }
    // Kinematic = dynamic / density for a mixture too.
    const TKX_NG_ISO1_Comp gas = Gas({{cMethane, 85.0}, {cEthane, 8.0}, {cNitrogen, 5.0}, {cCarbonDioxide, 2.0}});
    // The three calls must share one state and composition. A refused density would come back as 0
    // and make the quotient infinite or NaN, which fails the comparison below.
    const double eta = Call(KX_NG_ISO1_DVPT_, 60.0, 10.0, gas).Value;
    const double rho = Call(KX_NG_ISO1_DPT_, 60.0, 10.0, gas).Value;
    // The quotient is of the order of 1e-7, so 1e-18 allows only rounding, not a second, slightly
    // different density.
    EXPECT_NEAR(Call(KX_NG_ISO1_KVPT_, 60.0, 10.0, gas).Value, eta / rho, 1e-18);
}

// Both temperature limits and the upper pressure limit are inclusive, so the rows sit on a limit
// or 0.01 beyond it; the pressure of 0 is itself refused.
TEST(IsoViscosity, RangeIsNarrowerThanTheEquation)
{
    // The literal is split because C is a hex digit: "\xB0C" would be read as one escape. B0 is
    // the degree sign in Latin-1.
    const std::string degC = "\xB0" "C";
    struct Case {
        double P, T;
        std::int32_t Code;
        std::string Text;  // after the function prefix
    };
    const Case cases[] = {
        {10.0, -20.0, 0, ""},
        {10.0, 40.0, 0, ""},
        {100.0, 20.0, 0, ""},
        {10.0, -20.01, 2, " Temperature lower than minimum value of -20.000 " + degC + "."},
        {10.0, 40.01, 3, " Temperature higher than maximum value of 40.000 " + degC + "."},
        {0.0, 20.0, 4, " Pressure lower than or equal to minimum value of 0.000 bar(a)."},
        {100.01, 20.0, 5, " Pressure higher than maximum value of 100.000 bar(a)."},
        {120.0, 30.0, 5, " Pressure higher than maximum value of 100.000 bar(a)."},
    };
    for (const Case& c : cases) {
        const std::pair<TPTFunction, std::string> functions[] = {{KX_NG_ISO1_DVPT_, "KX_NG_ISO1_DVPT;"},
                                                                 {KX_NG_ISO1_KVPT_, "KX_NG_ISO1_KVPT;"}};
        // Both viscosities must refuse the same states with the same text; only the function
        // prefix differs.
        for (const auto& [f, prefix] : functions) {
            const TCallResult r = Call(f, c.P, c.T, Methane());
            EXPECT_EQ(r.Code, c.Code) << prefix << c.Text;
            EXPECT_EQ(r.Message, c.Code == 0 ? std::string() : prefix + c.Text);
        }
    }
    // The equation itself accepts the point that the viscosity refuses.
    EXPECT_EQ(Call(KX_NG_ISO1_DPT_, 120.0, 30.0, Methane()).Code, 0);
}

// -50 °C is below the minimum of -20 °C, so a range check made first would answer code 2. Code 139
// fixes the order: composition, then ranges.
TEST(IsoViscosity, CompositionWithoutGasIsAnError)
{
    // Before the range checks.
    const TCallResult dv = Call(KX_NG_ISO1_DVPT_, 10.0, -50.0, TKX_NG_ISO1_Comp{});
    EXPECT_EQ(dv.Code, 139);
    EXPECT_EQ(dv.Message, "KX_NG_ISO1_DVPT; Sum of Fractions is 0.");
    const TCallResult kv = Call(KX_NG_ISO1_KVPT_, 10.0, -50.0, TKX_NG_ISO1_Comp{});
    EXPECT_EQ(kv.Code, 139);
    EXPECT_EQ(kv.Message, "KX_NG_ISO1_KVPT; Sum of Fractions is 0.");
}

}  // namespace
}  // namespace kx::ng::test
