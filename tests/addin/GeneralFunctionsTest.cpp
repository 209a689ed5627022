// The General family through the host.  Expected values: unit factors from
// their definitions (1 psi = 6894.757 Pa, NIST SP 811), the gravity
// formulas' own coefficients, the constants' values as published with them.
#include "AddInFixture.h"
#include "Cp1252.h"

#include <dlfcn.h>

#include <algorithm>
#include <limits>
#include <numbers>

namespace kx::test {
namespace {

const double Pi = std::numbers::pi;

std::vector<unsigned char> Counted(const std::string& s)
{
    std::vector<unsigned char> c(s.size() + 1);
    c[0] = static_cast<unsigned char>(s.size());
    std::copy(s.begin(), s.end(), c.begin() + 1);
    return c;
}

// g after IEC and ASME in m/s2 at latitude phi (degrees) and height h (m).
double IEC(double phi, double h)
{
    const double s = std::sin(phi / 180 * Pi);
    return 9.7803 * (1 + 0.0053 * s * s) - 3e-6 * h;
}
double ASME(double phi, double h)
{
    const double c = std::cos(2 * phi / 180 * Pi);
    return 9.80615 * (1 - 0.0026373 * c + 5.9e-6 * c * c) - 3.086e-6 * h;
}

const std::vector<FormulaCase> Cases = {
    // Unit conversion
    {R"~(KX_Unit_Conversion(1, "bar(a)", "psi(a)"))~", Number(1e5 / 6894.757, 5e-6)},
    {R"~(KX_Unit_Conversion(20, "°C", "K"))~", Number(293.15, 1e-12)},
    {R"~(KX_Unit_Conversion(1, "bar(a)", "kJ/kg"))~", Text("KX_Unit_Conversion; kJ/kg and bar(a) are not compatible.")},
    {R"~(KX_Unit_Conversion(1, "bar(a)", ""))~", Text("KX_Unit_Conversion; Target Unit  is not a valid unit.")},
    {R"~(KX_Unit_Conversion(1, "", "bar(a)"))~", Text("KX_Unit_Conversion; Original Unit  is not a valid unit.")},
    {R"~(KX_Unit_Conversion(1, "bar(A)", "psi(a)"))~",
     Text("KX_Unit_Conversion; Original Unit bar(A) is not a valid unit.")},
    {R"~(KX_Unit_Conversion(1, "bar(a)", "bar(g)"))~", Text("KX_Unit_Conversion; bar(g) and bar(a) are not compatible.")},
    {R"~(KX_Unit_Conversion(1, "kJ/kmolK", "C"))~", Text("KX_Unit_Conversion; C and kJ/kmolK are not compatible.")},
    // A unit into itself gives the value back; K and °R both count from
    // absolute zero, so 10 K is 18 °R exactly.
    {R"~(KX_Unit_Conversion(0.1, "K", "K"))~", Number(0.1, 0)},
    {R"~(KX_Unit_Conversion(5e-300, "K", "K"))~", Number(5e-300, 0)},
    {R"~(KX_Unit_Conversion(1e-200, "°R", "°R"))~", Number(1e-200, 0)},
    {R"~(KX_Unit_Conversion(10, "K", "°R"))~", Number(18, 0)},
    // Past the largest double: 1e308 MPa is 1e309 bar.
    {R"~(KX_Unit_Conversion(1e308, "bar(a)", "Pa(a)"))~",
     Text("KX_Unit_Conversion; Result beyond the range of a double in Pa(a).")},
    {R"~(KX_Unit_Conversion(1e308, "MPa(a)", "bar(a)"))~",
     Text("KX_Unit_Conversion; Result beyond the range of a double in bar(a).")},
    {R"~(KX_Unit_Conversion(1e308, "MPa(a)", "Pa(a)"))~",
     Text("KX_Unit_Conversion; Result beyond the range of a double in Pa(a).")},
    // Units by their definitions: 42 US gallons to the oil barrel; efficiency
    // = 3600 kJ/kWh / heat rate, with no value for a heat rate of 0 or below.
    {R"~(KX_Unit_Conversion(1, "bbl", "USgal"))~", Number(42, 5e-6)},
    {R"~(KX_Unit_Conversion(10000, "kJ/kWh", "eff%"))~", Number(36, 1e-13)},
    {R"~(KX_Unit_Conversion(36, "eff%", "kJ/kWh"))~", Number(10000, 1e-10)},
    {R"~(KX_Unit_Conversion(0, "kJ/kWh", "eff%"))~",
     Text("KX_Unit_Conversion; eff% is a reciprocal unit: 0 and negative values have no conversion.")},
    {R"~(KX_Unit_Conversion(-40, "eff%", "BTU/kWh"))~",
     Text("KX_Unit_Conversion; eff% is a reciprocal unit: 0 and negative values have no conversion.")},
    // Version and count
    {"KX_Version_Number()", Number(400, 0)},
    {"KX_Version()", Text("Kelvara 4.00 Build 20.")},
    {"KX_Function_Count()", Number(FunctionCount, 0)},
    // Gravity
    {R"~(KX_G_IEC(90, 0, "m", "m/s2"))~", Number(9.7803 * 1.0053, 1e-12)},
    {R"~(KX_G_IEC(0, 0, "", ""))~", Number(9.7803, 1e-12)},
    {R"~(KX_G_IEC(-90, -100, "", ""))~", Number(9.7803 * 1.0053 + 3e-4, 1e-12)},
    {R"~(KX_G_IEC(45, -150, "mm", ""))~", Number(IEC(45, -0.15), 1e-12)},
    {R"~(KX_G_IEC(30, 1000, "", "ft/s2"))~", Number(IEC(30, 1000) / 0.3048, 1e-10)},
    {R"~(KX_G_IEC(-90.0001, 0, "", ""))~", Text("KX_G_IEC; Latitude too small (<-90 \xB0).")},
    {R"~(KX_G_IEC(90.0001, 0, "", ""))~", Text("KX_G_IEC; Latitude too large (>90 \xB0).")},
    {R"~(KX_G_IEC(0, -100.001, "", ""))~", Text("KX_G_IEC; Height too small (<-100 m).")},
    {R"~(KX_G_IEC(100, 0, "xx", ""))~", Text("KX_G_IEC; Latitude too large (>90 \xB0).")},
    {R"~(KX_G_IEC(0, 0, "xx", ""))~", Text("KX_G_IEC; xx is not a valid  unit for Length.")},
    // A height in a unit of another quantity has no value in m: the unit
    // message stands unless the latitude's replaces it.
    {R"~(KX_G_IEC(45, 0, "eff%", ""))~", Text("KX_G_IEC; eff% is not a valid  unit for Length.")},
    {R"~(KX_G_IEC(45, -1000, "bar(a)", ""))~", Text("KX_G_IEC; bar(a) is not a valid  unit for Length.")},
    {R"~(KX_G_IEC(100, 0, "eff%", ""))~", Text("KX_G_IEC; Latitude too large (>90 \xB0).")},
    {R"~(KX_G_ASME(45, 0, "eff%", ""))~", Text("KX_G_ASME; eff% is not a valid  unit for Length.")},
    {R"~(KX_G_ASME(45, 0, "", ""))~", Number(9.80615, 1e-12)},
    {R"~(KX_G_ASME(0, 0, "", ""))~", Number(ASME(0, 0), 1e-12)},
    {R"~(KX_G_ASME(60, 200, "m", "m/s2"))~", Number(ASME(60, 200), 1e-12)},
    {R"~(KX_G_ASME(100, 0, "xx", ""))~", Text("KX_G_ASME; xx is not a valid  unit for Length.")},
    {R"~(KX_G_ASME(0, 0, "", "m"))~", Text("KX_G_ASME; m is not a valid  unit for Acceleration.")},
    {R"~(KX_G_ASME(-91, 0, "", ""))~", Text("KX_G_ASME; Latitude too small (<-90 \xB0).")},
    // Physical constants
    {R"~(KX_R(""))~", Number(8.31447215, 0)},
    {R"~(KX_R("kJ/kmolK"))~", Number(8.31447215, 0)},
    {R"~(KX_R("C"))~", Text("KX_R; C is not a valid  unit for Universal Gas Constant.")},
    {R"~(KX_R("kJ/kmolk"))~", Text("KX_R; kJ/kmolk is not a valid  unit for Universal Gas Constant.")},
    {R"~(KX_NA("1/kmol"))~", Number(6.022141793e26, 0)},
    {R"~(KX_e("C"))~", Number(1.6021764874e-19, 0)},
    {R"~(KX_F(""))~", Number(96485339.924, 0)},
    {R"~(KX_k("kJ/K"))~", Number(1.380650424e-26, 0)},
    {R"~(KX_sigma("kW/m2K4"))~", Number(5.6704004e-11, 0)},
    {R"~(KX_sigma("W/m2K4"))~", Text("KX_sigma; W/m2K4 is not a valid  unit for Stefan-Boltzmann Constant.")},
};

using GeneralFunctions = AddInTest;

TEST_F(GeneralFunctions, AnswersTheTableOfCases)
{
    for (const FormulaCase& c : Cases) {
        // The formulas are written in UTF-8, as kxsheet reads them.
        const std::string formula = cp1252::FromUtf8(c.formula);
        ExpectAnswer(host.Evaluate(formula), c.expected, c.formula);
    }
}

// A C caller of the export may pass what no cell holds: a NaN or an
// infinity is refused by name in every unit, the reciprocal eff% included
// (360000 / inf would be a heat rate of 0 that nobody gave).
TEST_F(GeneralFunctions, NonFiniteValuesAreRefusedByName)
{
    void* addin = dlopen(KX_ADDIN_PATH, RTLD_NOW | RTLD_NOLOAD);
    ASSERT_NE(addin, nullptr);
    using Conversion = xlOper12* (*)(double, const unsigned char*, const unsigned char*);
    const auto convert = reinterpret_cast<Conversion>(dlsym(addin, "KX_Unit_Conversion"));
    dlclose(addin);
    ASSERT_NE(convert, nullptr);
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double value;
        std::string from, to, expected;
    };
    const Case cases[] = {
        {inf, "eff%", "kJ/kWh", "KX_Unit_Conversion; Value in eff% is infinite."},
        {inf, "eff%", "BTU/kWh", "KX_Unit_Conversion; Value in eff% is infinite."},
        {inf, "kJ/kWh", "eff%", "KX_Unit_Conversion; Value in kJ/kWh is infinite."},
        {-inf, "K", "\xB0" "C", "KX_Unit_Conversion; Value in K is infinite."},
        {inf, "bar(a)", "bar(a)", "KX_Unit_Conversion; Value in bar(a) is infinite."},
        {nan, "eff%", "kJ/kWh", "KX_Unit_Conversion; Value in eff% is not a number."},
        {nan, "bar(a)", "psi(a)", "KX_Unit_Conversion; Value in bar(a) is not a number."},
        {nan, "\xB0" "F", "K", "KX_Unit_Conversion; Value in \xB0" "F is not a number."},
    };
    for (const Case& c : cases) {
        const std::vector<unsigned char> from = Counted(c.from), to = Counted(c.to);
        EXPECT_EQ(sheet::FormatCell(host.Read(convert(c.value, from.data(), to.data()))), c.expected)
            << c.value << " " << c.from << " -> " << c.to;
    }
}

}  // namespace
}  // namespace kx::test
