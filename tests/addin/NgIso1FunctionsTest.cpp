// The natural-gas family through our host: composition members against the
// library called on the converted vector, the check's verdict texts, unit
// and library messages, and the scalar SGERG-88 members.
#include "AddInFixture.h"
#include "GasFamilyTestSupport.h"
#include "KX_NG_ISO1_400.h"
#include "KX_NG_ISO1_Types.h"

#include <array>
#include <cstdio>
#include <string>
#include <utility>

namespace kx::test {
namespace {

using NgIso1Family = AddInTest;

// 2 % carbon dioxide in methane, in mole per cent.
std::array<double, 58> Co2InMethane()
{
    // The braces set all 58 entries to 0, which matters because the library gets a bare pointer
    // and no list of the components present. An entry left unset would count as a share of some
    // other gas.
    std::array<double, 58> comp{};
    comp[ng::cCarbonDioxide] = 2;
    comp[ng::cMethane] = 98;
    return comp;
}

TEST_F(NgIso1Family, CompositionMembersAnswerAsTheLibrary)
{
    // Kept in a named variable because the library calls below take a pointer into it; the array
    // must outlive them.
    const auto comp = Co2InMethane();
    // The reference comes from the library itself, not from a constant, so these cases test the
    // add-in's path (names to vector, units, result) and not the gas equation.
    const auto [d, dMsg] = LibraryCall(KX_NG_ISO1_DPT_, 50.0, 20.0, comp.data());
    // An empty message means that the library accepted the state. Without this stop a refused call
    // would supply a meaningless reference density for the cases below.
    ASSERT_EQ(dMsg, "");
    const auto [z, zMsg] = LibraryCall(KX_NG_ISO1_ZPT_, 50.0, 20.0, comp.data());
    const auto [mm, mmMsg] = LibraryCall(KX_NG_ISO1_MM_, comp.data());
    // The cast gives the null pointer the type of the unit argument, which a bare nullptr would
    // not carry through a generic call.
    const auto [lhv, lhvMsg] = LibraryCall(KX_NG_ISO1_LHV_, 25.0, static_cast<const KX_ShortString*>(nullptr), comp.data());
    const auto [hcTrue, m1] = LibraryCall(KX_NG_ISO1_HC_Ratio_, comp.data(), 1u);
    const auto [hcFalse, m2] = LibraryCall(KX_NG_ISO1_HC_Ratio_, comp.data(), 0u);
    KX_ShortString kelvin{};
    CopyToShortString(&kelvin, "K", 255);
    // The library refuses 298.15 with the unit K, and its message becomes the expected sheet
    // answer further down. The sheet must therefore hand this reference temperature over as given
    // and not convert it to 25 °C first.
    const auto [ignored, refMsg] = LibraryCall(KX_NG_ISO1_LHV_, 298.15, static_cast<const KX_ShortString*>(&kelvin),
                                               comp.data());
    ASSERT_NE(refMsg, "");
    const double psi = 6894.757e-5;  // bar
    // Tolerance 0 marks calls that must reach the library with the very same doubles. The others
    // allow for rounding: {1,49} has to be scaled to {2,98}, and 50 / 0.06894757 = 725.189 psi is
    // written with only six decimals. In the check cases {2,97} sums to 99, off by 1 and so beyond
    // 0.5, while {90;-5;15} sums to 100 and fails on its negative entry alone.
    const std::vector<FormulaCase> cases = {
        {R"~(KX_NG_ISO1_DPT({"co2","CH4"}, {2,98}, "", 50, 20, "bar(a)", "°C", "kg/m3"))~", Number(d, 0)},
        {R"~(KX_NG_ISO1_DPT({"co2","CH4"}, {2,98}, "mol%", 50, 20, "", "", ""))~", Number(d, 0)},
        {R"~(KX_NG_ISO1_DPT({"co2","CH4"}, {1,49}, "", 50, 20, "", "", ""))~", Number(d, 1e-12 * d)},
        {"KX_NG_ISO1_DPT({\"co2\",\"CH4\"}, {2,98}, \"\", " + std::to_string(50 / psi) +
             R"~(, 293.15, "psi(a)", "K", "kg/m3"))~", Number(d, 1e-6 * d)},
        {R"~(KX_NG_ISO1_ZPT({"co2","CH4"}, {2,98}, "", 50, 20, "", ""))~", Number(z, 0)},
        {R"~(KX_NG_ISO1_MM({"co2","CH4"}, {2,98}, "", "lb/kmol"))~", Number(mm / 0.45359237, 1e-5 * mm / 0.45359237)},
        {R"~(KX_NG_ISO1_LHV({"co2","CH4"}, {2,98}, "", 25, "°C", "BTU/lb"))~", Number(lhv / 2.326, 1e-6 * lhv)},
        {R"~(KX_NG_ISO1_HC_Ratio({"co2","CH4"}, {2,98}, "", TRUE))~", Number(hcTrue, 0)},
        {R"~(KX_NG_ISO1_HC_Ratio({"co2","CH4"}, {2,98}, "", FALSE))~", Number(hcFalse, 0)},
        {R"~(KX_NG_EN_MN({"co2","CH4"}, {2,98}, ""))~", Number(-1, 0)},
        // Messages: composition first, then units in argument order, then the library's.
        {R"~(KX_NG_ISO1_DPT({"Methane"}, {100}, "", 50, 20, "", "", ""))~",
         Text("KX_NG_ISO1_DPT; Methane is not a valid component name.")},
        {R"~(KX_NG_ISO1_DPT({"Methane"}, {100}, "", 50, 20, "bar(g)", "", ""))~",
         Text("KX_NG_ISO1_DPT; Methane is not a valid component name.")},
        {R"~(KX_NG_ISO1_DPT({"co2","CH4"}, {2,98}, "", 50, 20, "bar(g)", "", ""))~",
         Text("KX_NG_ISO1_DPT; bar(g) is not a valid  unit for Absolute Pressure.")},
        {R"~(KX_NG_ISO1_SPT({"co2","CH4"}, {2,98}, "", 50, 20, "", "°C", "kJ/kg"))~",
         Text("KX_NG_ISO1_SPT; kJ/kg is not a valid  unit for Entropy.")},
        {R"~(KX_NG_ISO1_LHV({"co2","CH4"}, {2,98}, "", 25, "°C", "bar(a)"))~",
         Text("KX_NG_ISO1_LHV; bar(a) is not a valid  unit for Enthalpy.")},
        {R"~(KX_NG_ISO1_LHV({"co2","CH4"}, {2,98}, "", 298.15, "K", "kJ/kg"))~", Text(refMsg)},
        // The check: the sum as entered, then the library's verdict.
        {R"~(KX_NG_ISO1_Check({"co2","CH4"}, {2,98}, "", 0.5))~", Text("VALID")},
        {R"~(KX_NG_ISO1_Check({"co2","CH4"}, {2,97}, "", 0.5))~", Text("SUM")},
        {R"~(KX_NG_ISO1_Check({"co2","CH4"}, {2,97}, "", 20))~", Text("KX_NG_ISO1_CHECK_SUM; Tolerance>10%.")},
        // A composition that is no gas is the check's own finding.
        {R"~(KX_NG_ISO1_Check({"CH4";"C2H6";"N2"}, {90;-5;15}, "mol%", 1))~",
         Text("KX_NG_ISO1_CHECK; Fraction C2H6 smaller than 0.")},
        {R"~(KX_NG_ISO1_Check({"CH4";"N2"}, {0;0}, "mol%", 1))~", Text("KX_NG_ISO1_CHECK; Sum of Fractions is 0.")},
        // Scalar members: B, C and D answer -1 with valid units.
        {R"~(KX_NG_SGERG88C_ZPT(50, 20, 0.6, 1, 1, 0, "bar(a)", "°C"))~", Number(-1, 0)},
        {R"~(KX_NG_SGERG88C_ZPT(50, 20, 0.6, 1, 1, 0, "bar(g)", "°C"))~",
         Text("KX_NG_SGERGC_ZPT; bar(g) is not a valid  unit for Absolute Pressure.")},
        {R"~(KX_NG_SGERG88A_ZPT(50, 20, 40, 0.6, 1, 0, "", "", "kJ/kg"))~",
         Text("KX_NG_SGERGA_ZPT; kJ/kg is not a valid  unit for Heating Value.")},
    };
    // The degree sign is more than one byte in this source but a single byte in the sheet's code
    // page, so the formula is converted before evaluation. The label keeps the unconverted text.
    for (const FormulaCase& c : cases) ExpectAnswer(host.Evaluate(Cp1252(c.formula)), c.expected, c.formula);
}

// A rich gas at 300 bar and -23.15 °C, beyond the damped substitution's
// reach: the density of NIST's AGA8 DETAIL code, and the temperature back
// from the enthalpy at the cold end of the range.
TEST_F(NgIso1Family, DenseRichGasAnswers)
{
    // The shares add up to 100, and the text ends with the empty composition unit, so both
    // formulas below can append their state directly after it.
    const std::string gas = R"~({"CH4","C2H6","C3H8","C4H10","2mC4H10","C6H14","N2","CO2"}, {80,9,4,1,0.5,0.5,1,4}, "")~";
    ExpectAnswer(host.Evaluate(Cp1252("KX_NG_ISO1_DPT(" + gas + R"~(, 300, -23.15, "", "", ""))~")),
                 Number(359.7100929, 1e-7 * 359.7100929), "DPT");
    std::array<double, 58> comp{};
    // The same gas as in the formula text, in the same order; the plain indices 3, 4 and 8 stand
    // for C4H10, 2mC4H10 and C6H14. Change both lists together, or the enthalpy below belongs to
    // another gas.
    for (const auto& [i, x] : {std::pair<std::size_t, double>{ng::cMethane, 80}, {ng::cEthane, 9}, {ng::cPropane, 4},
                               {3, 1}, {4, 0.5}, {8, 0.5}, {ng::cNitrogen, 1}, {ng::cCarbonDioxide, 4}})
        comp[i] = x;
    const auto [h, hMsg] = LibraryCall(KX_NG_ISO1_HPT_, 300.0, -23.15, comp.data());
    ASSERT_EQ(hMsg, "");
    char text[64];
    // Seventeen significant digits bring a double back unchanged when the formula is read. The six
    // decimals of std::to_string would shift the enthalpy and with it the temperature found from
    // it.
    std::snprintf(text, sizeof text, "%.17g", h);
    ExpectAnswer(host.Evaluate(Cp1252("KX_NG_ISO1_TPH(" + gas + ", 300, " + text + R"~(, "", "", ""))~")),
                 Number(-23.15, 1e-4), "TPH");
}

TEST_F(NgIso1Family, ScalarMembersConvertOnlyPressureTemperatureAndHeatingValue)
{
    // Called in the library's own units: 50 bar, 20 °C and a heating value of 40, which the
    // conversion below takes as 40e3 kJ/m3.
    const auto [zA, msgA] = LibraryCall(KX_NG_SGERGA_ZPT_, 50.0, 20.0, 40.0, 0.6, 1.0, 0.0);
    const auto [zX, msgX] = LibraryCall(KX_NG_AGANX19_ZPT_, 50.0, 20.0, 0.6, 1.0, 1.0);
    // 1 BTU = 1.05505585262 kJ, 1 ft = 0.3048 m.
    const double btuPerFt3 = 40e3 * 0.3048 * 0.3048 * 0.3048 / 1.05505585262;
    // The same state in other units: about 725.189 psi, 293.15 K and 1073.57 BTU/ft3. The figures
    // 0.6, 1 and 0 go in unchanged. If the library refuses the state, its message is the expected
    // answer instead, so the sheet has to agree with it in either outcome.
    ExpectAnswer(host.Evaluate("KX_NG_SGERG88A_ZPT(" + std::to_string(50 / 6894.757e-5) + ", 293.15, " +
                               std::to_string(btuPerFt3) + R"~(, 0.6, 1, 0, "psi(a)", "K", "BTU/ft3"))~"),
                 msgA.empty() ? Number(zA, 1e-6) : Text(msgA), "SGERG88A in psi(a), K and BTU/ft3");
    ExpectAnswer(host.Evaluate(Cp1252(R"~(KX_NG_AGANX19_ZPT(50, 20, 0.6, 1, 1, "", ""))~")),
                 msgX.empty() ? Number(zX, 0) : Text(msgX), "AGANX19");
    // With empty units nothing is converted, so the value must equal the library's exactly.
    ExpectAnswer(host.Evaluate(Cp1252(R"~(KX_NG_SGERG88A_ZPT(50, 20, 40, 0.6, 1, 0, "", "", ""))~")),
                 msgA.empty() ? Number(zA, 0) : Text(msgA), "SGERG88A");
}

}  // namespace
}  // namespace kx::test
