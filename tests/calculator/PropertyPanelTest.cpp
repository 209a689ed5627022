// The panel's computation with the linked libraries: units, messages and
// the result's format.  Water values from the IAPWS-IF97 verification table
// (region 1, 300 K, 3 MPa: h = 115.331273 kJ/kg).
#include "PropertyPanel.h"

#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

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
        {WaterHPT("30", "bar(a)", ""), "", "Invalid value for Temperature"},
        {WaterHPT("", "bar(a)", "x"), "", "Invalid value for Pressure"},
        {WaterHPT("200", "bar(a)", "900"), "", "Temperature higher than maximum value of 800.000 \xB0" "C."},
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

TEST(PropertyPanel, UnitConversion)
{
    const struct {
        const char* Value;
        const char* From;
        const char* To;
        const char* Result;
    } cases[] = {
        {"100", "\xB0" "C", "\xB0" "F", "212"},
        {"1", "bar(a)", "kPa(a)", "100"},
        {"1", "bar(a)", "", "0"},
        {"abc", "bar(a)", "kPa(a)", ""},
    };
    for (const auto& c : cases) {
        TPanelInput input;
        input.Mode = TPanelMode::UnitConversion;
        input.Value = c.Value;
        input.UnitFrom = c.From;
        input.UnitTo = c.To;
        EXPECT_EQ(Calculate(Libraries(), Units(), input).ResultText, c.Result) << c.Value << " " << c.To;
    }
}

TEST(PropertyPanel, ShownErrorText)
{
    EXPECT_EQ(ShownErrorText("KX_WS_IF97_HPT; Temperature lower; than x "), "Temperature lower; than x");
    EXPECT_EQ(ShownErrorText("  no prefix  "), "no prefix");
    EXPECT_EQ(ShownErrorText(""), "");
}

}  // namespace
