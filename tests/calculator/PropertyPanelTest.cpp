// The panel's computation with the linked libraries: units, messages and
// the result's format.  Water values from the IAPWS-IF97 verification table
// (region 1, 300 K, 3 MPa: h = 115.331273 kJ/kg).
#include "PropertyPanel.h"

#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

using namespace kx::calc;

class Fluids : public testing::Environment {
public:
    void SetUp() override { kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator); }
    void TearDown() override { kx::FreeHelmholzFluids(); }
};
[[maybe_unused]] testing::Environment* const fluids = testing::AddGlobalTestEnvironment(new Fluids);

const kx::TPropertyList& Units()
{
    static const kx::TPropertyList units;
    return units;
}

constexpr int HPT = 12;

TPanelInput WaterHPT(std::string P, std::string PUnit, std::string T, std::string TUnit = "\xB0" "C")
{
    TPanelInput input;
    input.LibraryIndex = 0;
    input.FunctionIndex = HPT;
    input.ArgumentText = {std::move(P), std::move(T)};
    input.ArgumentUnit = {std::move(PUnit), std::move(TUnit)};
    input.ResultUnit = "kJ/kg";
    return input;
}

TEST(PropertyPanel, PropertiesInTheChosenUnits)
{
    const struct {
        TPanelInput Input;
        const char* Result;
        const char* Error;
    } cases[] = {
        {WaterHPT("30", "bar(a)", "26.85"), "115.33", ""},
        {WaterHPT("3", "MPa(a)", "26.85"), "115.33", ""},
        {WaterHPT("30", "bar(a)", "300", "K"), "115.33", ""},
        {WaterHPT("200", "bar(a)", "900"), "", "Temperature higher than maximum value of 800.000 \xB0" "C."},
        // A blank box is an input not yet given: no result, no message.
        {WaterHPT("30", "bar(a)", ""), "", ""},
        {WaterHPT("  ", "bar(a)", ""), "", ""},
        // A text that is not a number is named; with both, argument 1.
        {WaterHPT("30", "bar(a)", "x"), "", "Invalid value for Temperature"},
        {WaterHPT("", "bar(a)", "x"), "", "Invalid value for Temperature"},
        {WaterHPT("x", "bar(a)", ""), "", "Invalid value for Pressure"},
        {WaterHPT("x", "bar(a)", "1,2,3"), "", "Invalid value for Pressure"},
        // No unit chosen is an input not yet given, never a value of 0.
        {WaterHPT("30", "", "26.85"), "", ""},
        {WaterHPT("30", "bar(a)", "26.85", "bar(a)"), "", ""},
        // 1E308 MPa is beyond the Double range in bar.
        {WaterHPT("1E308", "MPa(a)", "26.85"), "", "Value in MPa(a) beyond the range of a double in bar(a)."},
    };
    for (const auto& c : cases) {
        const auto outcome = Calculate(Libraries(), Units(), c.Input);
        EXPECT_EQ(outcome.ResultText, c.Result) << c.Input.ArgumentText[0] << " " << c.Input.ArgumentText[1];
        EXPECT_EQ(outcome.ErrorText, c.Error);
        EXPECT_EQ(outcome.Dialog, "");
    }
}

TEST(PropertyPanel, ResultUnitAndConstants)
{
    auto input = WaterHPT("30", "bar(a)", "26.85");
    input.ResultUnit = "BTU/lb";  // 2.326 kJ/kg exactly
    EXPECT_EQ(Calculate(Libraries(), Units(), input).ResultText, "49.584");
    for (const char* none : {"", "K", "bar(a)"}) {  // no unit of enthalpy chosen: no result, no message
        input.ResultUnit = none;
        const auto outcome = Calculate(Libraries(), Units(), input);
        EXPECT_EQ(outcome.ResultText, "") << none;
        EXPECT_EQ(outcome.ErrorText, "") << none;
    }

    // Critical temperature of water, 647.096 K.
    TPanelInput tc;
    tc.LibraryIndex = 0;
    tc.FunctionIndex = 37;
    tc.ResultUnit = "K";
    EXPECT_EQ(Calculate(Libraries(), Units(), tc).ResultText, "647.1");
}

TEST(PropertyPanel, UnboundAndNonExistentFunctions)
{
    TPanelInput input = WaterHPT("30", "bar(a)", "26.85");
    input.LibraryIndex = 2;  // R22; its functions report unavailable while the fluid is not linked in
    const bool bound = !IsNull(Libraries().GetFunctionPtr(2, HPT));
    if (!bound) {
        EXPECT_EQ(Calculate(Libraries(), Units(), input).ErrorText, NotAvailableText);
    }

    input.FunctionIndex = 99;
    const auto outcome = Calculate(Libraries(), Units(), input);
    EXPECT_EQ(outcome.Dialog, "Non existent function.");
    EXPECT_EQ(outcome.ResultText, "");
}

TPanelInput Conversion(const char* Quantity, const char* Value, const char* From, const char* To)
{
    TPanelInput input;
    input.Mode = TPanelMode::UnitConversion;
    input.Quantity = *Quantity ? Units().GetIndexFromPropertyName(Quantity) : -1;
    input.Value = Value;
    input.ValueName = "Value";
    input.UnitFrom = From;
    input.UnitTo = To;
    return input;
}

// Values with 15 digits; a result only for a value, a quantity and two of
// its units; a message only for a value text that is no number.
TEST(PropertyPanel, UnitConversion)
{
    const struct {
        TPanelInput Input;
        const char* Result;
        const char* Error = "";
    } cases[] = {
        {Conversion("Temperature", "100", "\xB0" "C", "\xB0" "F"), "212"},
        {Conversion("Absolute Pressure", "1", "bar(a)", "kPa(a)"), "100"},
        // 1 kJ/kgK is 0.23884587906023735 BTU/lbF (the table's constant).
        {Conversion("Entropy", "100", "kJ/kgK", "BTU/lbF"), "23.8845879060237"},
        // Units that an earlier quantity lists as well convert within the
        // chosen quantity.
        {Conversion("Gas Constant", "1", "kJ/kgK", "BTU/lbR"), "0.238845879060237"},
        {Conversion("Vapour Fraction", "0.5", "-", "Dec [%]"), "50"},
        // Nothing to show.
        {Conversion("Absolute Pressure", "1", "bar(a)", ""), ""},
        {Conversion("Absolute Pressure", "1", "", "bar(a)"), ""},
        {Conversion("", "1", "bar(a)", "kPa(a)"), ""},
        {Conversion("Temperature", "1", "bar(a)", "kPa(a)"), ""},
        {Conversion("Absolute Pressure", "abc", "bar(a)", "kPa(a)"), "", "Invalid value for Value"},
        {Conversion("", "1,5", "", ""), "", "Invalid value for Value"},
        {Conversion("Absolute Pressure", "", "bar(a)", "kPa(a)"), ""},
        {Conversion("Absolute Pressure", "  ", "bar(a)", "kPa(a)"), ""},
        // Beyond the Double range (1.797E308): 1E308 bar is 1E313 Pa and
        // 1.45E309 psi; 1E308 MPa is already 1E309 bar, the unit every
        // pressure goes through.
        {Conversion("Absolute Pressure", "1E308", "bar(a)", "Pa(a)"), "",
         "Result beyond the range of a double in Pa(a)."},
        {Conversion("Absolute Pressure", "1E308", "bar(a)", "psi(a)"), "",
         "Result beyond the range of a double in psi(a)."},
        {Conversion("Absolute Pressure", "1e308", "MPa(a)", "Pa(a)"), "",
         "Value in MPa(a) beyond the range of a double in bar(a)."},
        {Conversion("Absolute Pressure", "1.7E308", "bar(a)", "bar(a)"), "1.7E308"},
        {Conversion("Absolute Pressure", "1.7E308", "Pa(a)", "bar(a)"), "1.7E303"},
        // Efficiency = 3600 kJ/kWh / heat rate: a heat rate of 0 or below has none.
        {Conversion("Heat Rate", "10000", "kJ/kWh", "eff%"), "36"},
        {Conversion("Heat Rate", "0", "kJ/kWh", "eff%"), "",
         "eff% is a reciprocal unit: 0 and negative values have no conversion."},
        {Conversion("Heat Rate", "-36", "eff%", "kJ/kWh"), "",
         "eff% is a reciprocal unit: 0 and negative values have no conversion."},
        // 1 UK barrel is 36 UK gallons.
        {Conversion("Volume", "1", "UK Barrel", "UKgal"), "36"},
    };
    for (const auto& c : cases) {
        const TPanelOutcome outcome = Calculate(Libraries(), Units(), c.Input);
        EXPECT_EQ(outcome.ResultText, c.Result) << c.Input.Value << " " << c.Input.UnitFrom << " " << c.Input.UnitTo;
        EXPECT_EQ(outcome.ErrorText, c.Error) << c.Input.Value;
    }
}

// Absolute zero is 0 K = -273.15 C = -459.67 F = 0 R = -218.52 Reaumur (exact
// by the scales' definitions): each converts, and the next Double below it
// is refused in the words of a library's range check.  Negative pressures
// and temperature-like quantities without an absolute zero convert.
TEST(PropertyPanel, NoTemperatureBelowAbsoluteZero)
{
    const std::string C = "\xB0" "C", F = "\xB0" "F", R = "\xB0" "R", Re = "\xB0" "Reaumur";
    const struct {
        std::string Unit;
        double Zero;
        const char* Limit;
    } scales[] = {{C, -273.15, "-273.150"}, {F, -459.67, "-459.670"}, {"K", 0, "0.000"}, {R, 0, "0.000"},
                  {Re, -218.52, "-218.520"}};
    auto convert = [](double Value, const std::string& From, const std::string& To) {
        char text[32];
        std::snprintf(text, sizeof text, "%.17g", Value);
        return Calculate(Libraries(), Units(), Conversion("Temperature", text, From.c_str(), To.c_str()));
    };
    for (const auto& s : scales) {
        SCOPED_TRACE(s.Unit);
        const auto zero = convert(s.Zero, s.Unit, "K");
        EXPECT_EQ(zero.ResultText, "0");
        EXPECT_EQ(zero.ErrorText, "");
        const std::string refusal = "Temperature lower than absolute zero, " + std::string(s.Limit) + " " + s.Unit +
                                    ".";
        for (double below : {std::nextafter(s.Zero, -1e300), s.Zero - 1, -1e300}) {
            for (const std::string& to : {C, F, std::string("K"), R, Re}) {
                const auto outcome = convert(below, s.Unit, to);
                EXPECT_EQ(outcome.ResultText, "") << below << " to " << to;
                EXPECT_EQ(outcome.ErrorText, refusal) << below << " to " << to;
            }
        }
    }
    // Below 0 by less than the base unit tells from 0 (about 6E-14 K).
    for (const std::string& unit : {std::string("K"), R})
        EXPECT_EQ(convert(-1e-300, unit, C).ErrorText, "Temperature lower than absolute zero, 0.000 " + unit + ".");
    const struct {
        TPanelInput Input;
        double Result;
    } kept[] = {
        {Conversion("Temperature", "-300", "\xB0" "F", "K"), 159.67 / 1.8},  // (-300 + 459.67) / 1.8
        {Conversion("Absolute Pressure", "-2", "bar(a)", "kPa(a)"), -200},
        {Conversion("Gauge Pressure", "-2", "bar(g)", "kPa(g)"), -200},
        {Conversion("Joule Thomson Coefficient", "-1", "K/bar", "K/bar"), -1},
    };
    for (const auto& k : kept) {
        const auto outcome = Calculate(Libraries(), Units(), k.Input);
        ASSERT_FALSE(outcome.ResultText.empty()) << k.Input.Value << " " << k.Input.UnitFrom;
        EXPECT_NEAR(std::stod(outcome.ResultText), k.Result, std::fabs(k.Result) * 1e-14) << k.Input.UnitFrom;
        EXPECT_EQ(outcome.ErrorText, "") << k.Input.Value << " " << k.Input.UnitFrom;
    }
    // "-300 C gives -26.85 K" no more.
    EXPECT_EQ(Calculate(Libraries(), Units(), Conversion("Temperature", "-300", C.c_str(), "K")).ErrorText,
              "Temperature lower than absolute zero, -273.150 \xB0" "C.");
}

// A property result beyond the Double range in the chosen unit is refused by
// its cause.  The table's units keep every finite result of the libraries
// within range, so a table with two units of enthalpy added makes one:
// water at 30 bar(a) and 26.85 C has 115.33 kJ/kg, 1.15E308 of the first and
// 1.15E309 of the second.
TEST(PropertyPanel, ResultBeyondTheDoubleRangeIsNamed)
{
    auto input = WaterHPT("30", "bar(a)", "26.85");
    kx::TPropertyList units;
    units.AddUnit("kJ/kg*1E306", 4, 0, 1e306);
    units.AddUnit("kJ/kg*1E307", 4, 0, 1e307);
    input.ResultUnit = "kJ/kg*1E306";
    EXPECT_EQ(Calculate(Libraries(), units, input).ResultText, "1.1533E0308");
    input.ResultUnit = "kJ/kg*1E307";
    const auto outcome = Calculate(Libraries(), units, input);
    EXPECT_EQ(outcome.ResultText, "");
    EXPECT_EQ(outcome.ErrorText, "Result beyond the range of a double in kJ/kg*1E307.");
}

// 1 kW is 3412.14163 BTU/h with the International Table BTU (1055.05585262 J);
// the table's own constant agrees to 2e-7.
TEST(PropertyPanel, HeatFlowConvertsWithinItsOwnUnits)
{
    const std::string shown = Calculate(Libraries(), Units(), Conversion("Heat Flow", "1", "kW", "BTU/h")).ResultText;
    ASSERT_FALSE(shown.empty());
    EXPECT_NEAR(std::stod(shown), 3412.14163, 3412.14163 * 1e-6);
}

TEST(PropertyPanel, ShownErrorText)
{
    EXPECT_EQ(ShownErrorText("KX_WS_IF97_HPT; Temperature lower; than x "), "Temperature lower; than x");
    EXPECT_EQ(ShownErrorText("  no prefix  "), "no prefix");
    EXPECT_EQ(ShownErrorText(""), "");
}

}  // namespace
