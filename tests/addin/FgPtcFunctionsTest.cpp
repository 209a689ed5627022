// The PTC flue-gas family through our host: the composition conversion of
// the flue-gas library, the Flag and reference temperature of the "_V"
// twins, unit conversion of the reference temperature, and messages.
#include "AddInFixture.h"
#include "GasFamilyTestSupport.h"
#include "HostileInputs.h"
#include "KX_FG_PTC_400.h"
#include "KX_FG_VDI_400.h"
#include "KX_Utils.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>

namespace kx::test {
namespace {

using FgPtcFamily = AddInTest;

// 76 N2, 4 O2, 10 H2O, 10 CO2 (mol%) and the same gas dry.
constexpr const char* Wet = R"~({"N2","O2","H2O","CO2"}, {76,4,10,10}, "")~";
constexpr const char* Dry = R"~({"N2","O2","CO2"}, {80,10,10}, "")~";

std::string Call(const std::string& Name, const char* Gas, const std::string& Rest)
{
    return Name + "(" + Gas + ", " + Rest + ")";
}

TEST_F(FgPtcFamily, TwinsDifferOnlyInFlagAndReference)
{
    std::array<double, 8> wet{};
    wet[KX_FG_VDI_N2] = 76;
    wet[KX_FG_VDI_O2] = 4;
    wet[KX_FG_VDI_H2O] = 10;
    wet[KX_FG_VDI_CO2] = 10;
    const auto [v, vMsg] = LibraryCall(KX_FG_PTC_VPT_, 1.0, 20.0, wet.data(), 0);
    const auto [vv, vvMsg] = LibraryCall(KX_FG_PTC_VPT_, 1.0, 20.0, wet.data(), 1);
    ASSERT_EQ(vMsg + vvMsg, "");
    ASSERT_GT(std::fabs(v - vv), 1e-6 * vv);  // the condensate counts in one of them
    const auto [h, hMsg] = LibraryCall(KX_FG_PTC_HPT_, 1.0, 200.0, 0.0, wet.data(), 0);
    const auto [hRel, hRelMsg] = LibraryCall(KX_FG_PTC_HPT_, 1.0, 200.0, 25.0, wet.data(), 1);
    const auto [t, tMsg] = LibraryCall(KX_FG_PTC_TPH_, 1.0, 100.0, 25.0, wet.data(), 1);
    ASSERT_EQ(hMsg + hRelMsg + tMsg, "");
    const std::vector<FormulaCase> cases = {
        {Call("KX_FG_PTC_VPT", Wet, R"~(1, 20, "bar(a)", "°C", "m3/kg")~"), Number(v, 0)},
        {Call("KX_FG_PTC_VPT_V", Wet, R"~(1, 20, "", "", "")~"), Number(vv, 0)},
        {Call("KX_FG_PTC_VPT", Dry, R"~(1, 200, "", "", "")~"),
         Number(host.Evaluate(Cp1252(Call("KX_FG_PTC_VPT_V", Dry, R"~(1, 200, "", "", "")~"))).number, 1e-15)},
        {Call("KX_FG_PTC_HPT", Wet, R"~(1, 200, "", "", "")~"), Number(h, 0)},
        {Call("KX_FG_PTC_HPT_V", Wet, R"~(1, 200, 25, "", "", "")~"), Number(hRel, 0)},
        {Call("KX_FG_PTC_HPT_V", Wet, R"~(1, 392, 77, "", "°F", "BTU/lb")~"), Number(hRel / 2.326, 1e-6 * hRel)},
        {Call("KX_FG_PTC_HPT_V", Wet, R"~(1, 30, 30, "", "", "")~"), Number(0, 1e-12)},
        {Call("KX_FG_PTC_HPT_V", Wet, R"~(1, 77, 77, "", "°F", "")~"), Number(0, 1e-12)},
        {Call("KX_FG_PTC_HPT_V", Wet, R"~(1, 77, 140, "", "°F", "")~"),
         Text("KX_FG_PTC_HPT; Ref Temp higher than maximum value of 50.100 \xB0" "C.")},
        // The reference temperature of TPH_V takes the unit of the result.
        {Call("KX_FG_PTC_TPH_V", Wet, R"~(1, 100, 298.15, "", "", "K")~"), Number(t + 273.15, 1e-9)},
        {Call("KX_FG_PTC_TPS", Wet, R"~(1, 7, "", "kJ/kg", "")~"),
         Text("KX_FG_PTC_TPS; kJ/kg is not a valid  unit for Entropy.")},
        {Call("KX_FG_PTC_VPT", Wet, R"~(1, 20, "bar(g)", "", "")~"),
         Text("KX_FG_PTC_VPT; bar(g) is not a valid  unit for Absolute Pressure.")},
        {R"~(KX_FG_PTC_MM({"N2","O2"}, {80,20}, "xyz", ""))~", Text("KX_FG_PTC_MM; XYZ is not a valid fraction type.")},
        {R"~(KX_FG_PTC_MM({"N2","O2"}, {0,0}, "", ""))~", Text("KX_FG_PTC_MM; Sum of Fractions is 0.")},
    };
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
}

// Mass, volume and mole per cent of air-like gas: moles from mass by the
// molar masses of N2 28.0134 and O2 31.9988 kg/kmol (IUPAC atomic weights),
// so 79 mass% N2 is 79/28.0134 / (79/28.0134 + 21/31.9988) mole.
TEST_F(FgPtcFamily, CompositionIsConvertedByFractionType)
{
    const double nN2 = 79 / 28.0134, nO2 = 21 / 31.9988;
    const double xN2 = 100 * nN2 / (nN2 + nO2);
    const double mmMass = (xN2 * 28.0134 + (100 - xN2) * 31.9988) / 100;
    const double mmMol = (79 * 28.0134 + 21 * 31.9988) / 100;
    const std::vector<FormulaCase> cases = {
        {R"~(KX_FG_PTC_MM({"N2","O2"}, {79,21}, "mass%", ""))~", Number(mmMass, 1e-3)},
        {R"~(KX_FG_PTC_MM({"N2","O2"}, {79,21}, " MASS% ", ""))~", Number(mmMass, 1e-3)},
        {R"~(KX_FG_PTC_MM({"N2","O2"}, {79,21}, "vol%", ""))~", Number(mmMol, 1e-3)},
        {R"~(KX_FG_PTC_MM({"N2","O2"}, {79,21}, "", ""))~", Number(mmMol, 1e-3)},
        {R"~(KX_FG_PTC_MM({"N2","O2"}, {158,42}, "mol%", ""))~", Text("KX_FG_PTC_MM; Fraction N2 larger than 100.")},
    };
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
}

// Amounts by mass of any size, down to the smallest subnormal, are the gas
// they describe: the conversion turns them into moles by the molar masses
// without losing them to underflow (a lone 5e-324 of N2 was "not a
// number", 1e-320 each of H2O and CO2 25.5833 instead of 25.5654).  Molar
// masses from IUPAC atomic weights: N2 28.0134, H2O 18.0153, CO2 44.0095.
TEST_F(FgPtcFamily, AmountsByMassOfAnySizeAreTheGasTheyDescribe)
{
    const double half = 2 / (1 / 18.0153 + 1 / 44.0095);          // 50 mass% each
    const double quarter = 1 / (0.75 / 18.0153 + 0.25 / 44.0095);  // 75 mass% H2O
    const double halfBySheet = host.Evaluate(R"~(KX_FG_PTC_MM({"H2O";"CO2"}, {50;50}, "mass%", ""))~").number;
    ASSERT_NEAR(halfBySheet, half, 1e-3);
    const std::vector<FormulaCase> cases = {
        {R"~(KX_FG_PTC_MM({"N2"}, {5e-324}, "mass%", ""))~", Number(28.0134, 1e-3)},
        {R"~(KX_FG_PTC_MM({"N2"}, {1e-300}, "mass%", ""))~", Number(28.0134, 1e-3)},
        // The same gas as {50;50} to the rounding of its conversion.
        {R"~(KX_FG_PTC_MM({"H2O";"CO2"}, {1e-320;1e-320}, "mass%", ""))~", Number(halfBySheet, 1e-13 * half)},
        {R"~(KX_FG_PTC_MM({"H2O";"CO2"}, {5e-324;5e-324}, "mass%", ""))~", Number(halfBySheet, 1e-13 * half)},
        {R"~(KX_FG_PTC_MM({"H2O";"CO2"}, {1e-290;1e-290}, "mass%", ""))~", Number(halfBySheet, 1e-13 * half)},
        // 3 to 1 exactly in multiples of the smallest subnormal.
        {R"~(KX_FG_PTC_MM({"H2O";"CO2"}, {1.5e-323;5e-324}, "mass%", ""))~", Number(quarter, 1e-3)},
        {R"~(KX_FG_PTC_MM({"H2O";"CO2"}, {1e-320;1e-320}, "vol%", ""))~", Number((18.0153 + 44.0095) / 2, 1e-3)},
    };
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
}

// The conversion itself, called as the add-in calls it: a gas given in
// amounts scaled by a power of two down to the subnormals converts to the
// mole per cent of the same gas in ordinary amounts; an infinite amount is
// named as such (it was "larger than 100.").
TEST(FgVdiConversion, TinyAmountsConvertAsTheGasInOrdinaryAmounts)
{
    const auto call = [](std::array<double, 8>& Comp, const char* Type) {
        KX_ShortString type{}, prefix{}, msg = DirtyBuffer();
        CopyToShortString(&type, Type, 255);
        std::int32_t code = -1;
        KX_FG_VDI_Convert_Comp_(Comp.data(), &type, &prefix, &msg, 255, &code);
        return std::make_pair(code, Text(msg));
    };
    const auto convert = [&](std::array<double, 8> Comp, const char* Type) {
        const auto [code, msg] = call(Comp, Type);
        EXPECT_EQ(code, 0) << msg;
        return Comp;
    };
    std::array<double, 8> infinite = {1e-320, 0, 0, 0, 0, std::numeric_limits<double>::infinity(), 0, 0};
    EXPECT_EQ(call(infinite, "mass%"), std::make_pair(std::int32_t{18}, std::string("Fraction CO2 is infinite.")));
    const std::array<double, 8> flue = {72, 4, 1, 0, 10, 13, 0, 0};
    for (const char* type : {"mass%", "mol%", "vol%"}) {
        const std::array<double, 8> ordinary = convert(flue, type);
        for (const int exponent : {-900, -1000, -1040, -1060}) {
            SCOPED_TRACE(std::string(type) + " at 2^" + std::to_string(exponent));
            std::array<double, 8> tiny = flue;
            for (double& x : tiny) x = std::ldexp(x, exponent);  // exact: 72 to 1 need at most 7 bits
            const std::array<double, 8> converted = convert(tiny, type);
            for (std::size_t i = 0; i < 8; ++i) EXPECT_NEAR(converted[i], ordinary[i], 1e-13 * 100);
        }
    }
}

TEST(FgVdiStandIn, PropertyFunctionsSayTheLibraryIsNotPartOfThisSystem)
{
    std::array<double, 8> comp{80, 20};
    const auto [mm, msg] = LibraryCall(KX_FG_VDI_MM_, static_cast<const double*>(comp.data()));
    EXPECT_EQ(mm, 0.0);
    EXPECT_EQ(msg, "KX_FG_VDI_MM; This property library is not part of this system.");
}

}  // namespace
}  // namespace kx::test
