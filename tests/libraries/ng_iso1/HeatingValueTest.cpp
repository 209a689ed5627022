// Heating values by reference temperature and the H/C and C/H mass ratios.
#include "NgIso1Calls.h"

#include <gtest/gtest.h>

#include <limits>

namespace kx::ng::test {
namespace {

using THeatingFunction = double (*)(double, const KX_ShortString*, const double*, KX_ShortString*, int32_t, int32_t*);

// Turns the unit into the library's string type and gathers value, code and message, so that a
// case can compare all three. The code starts at -99, which no case expects, to reveal a call that
// does not set it.
TCallResult Heating(THeatingFunction f, double tRef, const std::string& unit, const TKX_NG_ISO1_Comp& comp)
{
    const KX_ShortString u = Short(unit);
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -99;
    const double v = f(tRef, &u, comp.data(), &msg, 255, &code);
    return {v, code, kx::test::Text(msg)};
}

TEST(HeatingValue, ReferenceTemperatureColumns)
{
    // The literal is split because a hex escape takes in all hex digits that follow, and C and F
    // are hex digits: "\xB0C" would be read as one number too large for a char.
    const std::string degC = "\xB0" "C", degF = "\xB0" "F";
    struct Case {
        THeatingFunction Function;
        double TRef;
        std::string Unit;
        double Expected;  // kJ/kg, molar value of methane / 16.043
    };
    // The temperature need not match exactly: 15.0005 is taken as 15, while 15.002 is refused in
    // the failure test below. The case of the unit letter does not matter. At 60 °F the net value
    // equals that at 15 °C, but the gross one is 891.51 against 891.56 kJ/mol.
    const Case cases[] = {
        {KX_NG_ISO1_LHV_, 25.0, degC, 50028.0},   // the quoted figures
        {KX_NG_ISO1_HHV_, 25.0, degC, 55515.2},
        {KX_NG_ISO1_LHV_, 15.0005, "", 802.69 / 16.043 * 1000},
        {KX_NG_ISO1_HHV_, 0.0, degC, 892.97 / 16.043 * 1000},
        {KX_NG_ISO1_HHV_, 20.0, "\xB0" "c", 891.09 / 16.043 * 1000},
        {KX_NG_ISO1_LHV_, 60.0, degF, 802.69 / 16.043 * 1000},
        {KX_NG_ISO1_HHV_, 60.0, "\xB0" "f", 891.51 / 16.043 * 1000},
    };
    for (const Case& c : cases) {
        const TCallResult r = Heating(c.Function, c.TRef, c.Unit, Methane());
        EXPECT_EQ(r.Code, 0) << c.TRef << c.Unit;
        // One step of 0.01 kJ/mol in the molar value is about 0.6 kJ/kg for methane, so 0.05 still
        // tells neighbouring table values apart while allowing for the rounding of the quoted
        // figures.
        EXPECT_NEAR(r.Value, c.Expected, 0.05) << c.TRef << c.Unit;
    }
    // A mixture: molar values add by mole fraction, the mass by the molar mass.
    const TKX_NG_ISO1_Comp gas = Gas({{cMethane, 90.0}, {cEthane, 5.0}, {cNitrogen, 5.0}});
    // The mass of one mole of the mixture, 17.342875 g. Nitrogen adds to it but brings no heat:
    // 880.511 kJ over that mass gives about 50770.8 kJ/kg.
    const double m = 0.9 * 16.043 + 0.05 * 30.07 + 0.05 * 28.0135;
    EXPECT_NEAR(Heating(KX_NG_ISO1_HHV_, 15.0, degC, gas).Value, (0.9 * 891.56 + 0.05 * 1562.14) / m * 1000, 1e-6);
    // Only inert components: no heating value, no error.
    const TCallResult inert = Heating(KX_NG_ISO1_LHV_, 25.0, degC, Gas({{cNitrogen, 100.0}}));
    EXPECT_EQ(inert.Value, 0.0);
    // Failures also return the value 0, so the code is what marks this 0 as a real result.
    EXPECT_EQ(inert.Code, 0);
}

TEST(HeatingValue, Failures)
{
    const std::string degC = "\xB0" "C", degF = "\xB0" "F";
    struct Case {
        THeatingFunction Function;
        double TRef;
        std::string Unit;
        TKX_NG_ISO1_Comp Comp;
        std::int32_t Code;
        std::string Message;
    };
    // Number and unit must fit together: 60 is a reference in °F but not in °C, and 15 the other
    // way round. A NaN temperature is close to no reference, since comparisons with it are false,
    // and has to end in the same refusal.
    const Case cases[] = {
        {KX_NG_ISO1_LHV_, 15.002, degC, Methane(), 69, "KX_NG_ISO1_LHV; No valid reference temperature."},
        {KX_NG_ISO1_HHV_, 60.0, degC, Methane(), 69, "KX_NG_ISO1_HHV; No valid reference temperature."},
        {KX_NG_ISO1_LHV_, 15.0, degF, Methane(), 69, "KX_NG_ISO1_LHV; No valid reference temperature."},
        {KX_NG_ISO1_LHV_, 25.0, "K", Methane(), 69, "KX_NG_ISO1_LHV; No valid reference temperature."},
        {KX_NG_ISO1_HHV_, std::numeric_limits<double>::quiet_NaN(), "", Methane(), 69,
         "KX_NG_ISO1_HHV; No valid reference temperature."},
        {KX_NG_ISO1_HHV_, 25.0, degC, TKX_NG_ISO1_Comp{}, 139, "KX_NG_ISO1_HHV; Sum of Fractions is 0."},
    };
    for (const Case& c : cases) {
        const TCallResult r = Heating(c.Function, c.TRef, c.Unit, c.Comp);
        EXPECT_EQ(r.Value, 0.0) << c.Message;
        EXPECT_EQ(r.Code, c.Code) << c.Message;
        EXPECT_EQ(r.Message, c.Message);
    }
}

TEST(AtomRatio, RatiosAndFailures)
{
    using TRatioFunction = double (*)(const double*, uint32_t, KX_ShortString*, int32_t, int32_t*);
    struct Case {
        TRatioFunction Function;
        TKX_NG_ISO1_Comp Comp;
        // Wider than a yes or no needs, so that a case can set bits above the low byte: 0x100 has
        // a low byte of 0 and counts as no.
        uint32_t IncludeCO2;
        double Value;
        std::int32_t Code;
        std::string Message;
    };
    // Mass ratio of four hydrogen atoms to one carbon atom, 4.032/12.011 = 0.33569.
    const double methaneHC = 4 * 1.008 / 12.011;
    // With the flag, equal parts of methane and CO2 have two carbons to four hydrogens, which
    // halves the ratio to 0.16785. Pure CO2 shows that a zero numerator is a valid 0 and a zero
    // denominator an error: H/C is 0 with the flag, but without it no carbon is left and code 151
    // follows. An empty composition gives code 20 here, not the 139 of the heating values.
    const Case cases[] = {
        {KX_NG_ISO1_HC_Ratio_, Methane(), 0, methaneHC, 0, ""},
        {KX_NG_ISO1_CH_Ratio_, Methane(), 0, 1.0 / methaneHC, 0, ""},
        // CO2 counts only with the flag; only the low byte of its slot counts.
        {KX_NG_ISO1_HC_Ratio_, Gas({{cMethane, 50.0}, {cCarbonDioxide, 50.0}}), 1, 4 * 1.008 / (2 * 12.011), 0, ""},
        {KX_NG_ISO1_HC_Ratio_, Gas({{cMethane, 50.0}, {cCarbonDioxide, 50.0}}), 0x100, methaneHC, 0, ""},
        {KX_NG_ISO1_HC_Ratio_, Gas({{cCarbonDioxide, 100.0}}), 1, 0.0, 0, ""},
        {KX_NG_ISO1_HC_Ratio_, Gas({{cCarbonDioxide, 100.0}}), 0, 0.0, 151, "KX_NG_ISO1_HC_Ratio; No C."},
        {KX_NG_ISO1_CH_Ratio_, Gas({{cCarbonDioxide, 100.0}}), 1, 0.0, 152, "KX_NG_ISO1_CH_Ratio; No H."},
        {KX_NG_ISO1_HC_Ratio_, Gas({{cHydrogen, 100.0}}), 1, 0.0, 151, "KX_NG_ISO1_HC_Ratio; No C."},
        {KX_NG_ISO1_CH_Ratio_, Gas({{cNitrogen, 100.0}}), 1, 0.0, 152, "KX_NG_ISO1_CH_Ratio; No H."},
        {KX_NG_ISO1_CH_Ratio_, TKX_NG_ISO1_Comp{}, 1, 0.0, 20, "KX_NG_ISO1_CH_Ratio; Sum of Fraction 0."},
        {KX_NG_ISO1_HC_Ratio_, Gas({{cMethane, -5.0}}), 1, 0.0, 18, "KX_NG_ISO1_HC_Ratio; Fraction CH4 smaller than 0."},
    };
    for (const Case& c : cases) {
        KX_ShortString msg = kx::test::DirtyBuffer();
        std::int32_t code = -99;
        const double v = c.Function(c.Comp.data(), c.IncludeCO2, &msg, 255, &code);
        EXPECT_NEAR(v, c.Value, 1e-12) << c.Message;
        EXPECT_EQ(code, c.Code) << c.Message;
        EXPECT_EQ(kx::test::Text(msg), c.Message);
    }
    // Message and code pointers are both null here, and the ratio must still be returned. The
    // temporary composition lives until the end of the full expression, so its data stays valid
    // during the call.
    EXPECT_NEAR(KX_NG_ISO1_HC_Ratio_(Methane().data(), 0, nullptr, 255, nullptr), 0.33569, 5e-6);
}

}  // namespace
}  // namespace kx::ng::test
