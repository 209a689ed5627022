// Units checked against their definitions rather than against their factors:
// the barrels and the pint by the gallons, standard against normal cubic
// metres by the ideal gas, the heat rate's efficiency as a reciprocal, Mach
// by the speed of sound.
#include "PropertyListObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using kx::PropertyList;

struct DefinitionCase {
    double value;
    const char* from;
    const char* to;
    double expected;
    double relTol;  // what the table's own rounded constants allow
    const char* why;
};

// 1 unit = n other units by definition.  The US gallon of the table is
// rounded to 0.003785412 m3 (exactly 0.003785411784, 231 in3), so a
// conversion into US gallons carries its 5.7e-8; the UK gallon (4.54609 L)
// is exact.
TEST(UnitDefinitions, EachAgainstItsDefinition)
{
    const DefinitionCase cases[] = {
        {1, "bbl", "USgal", 42, 1e-7, "oil barrel, 42 US gal"},
        {1, "PetrBarrel", "USgal", 42, 1e-7, "petroleum barrel, 42 US gal"},
        {1, "US Barrel", "USgal", 31.5, 1e-7, "US fluid barrel, 31.5 US gal"},
        {1, "UK Barrel", "UKgal", 36, 1e-14, "UK barrel, 36 UK gal"},
        {1, "UKgal", "Imp Pint", 8, 1e-14, "8 pints to the UK gallon"},
        {1, "bbl", "m3", 0.158987294928, 1e-15, "42 x 231 in3"},
        {1, "US Barrel", "m3", 0.119240471196, 1e-15, "31.5 x 231 in3"},
        {1, "UK Barrel", "m3", 0.16365924, 1e-15, "36 x 4.54609 L"},
        {1, "Imp Pint", "m3", 0.00056826125, 1e-15, "4.54609 L / 8"},
        // Ideal gas at 1.01325 bar: V ~ T, so 1 m3 at 0 C is 288.15/273.15 m3 at 15 C.
        {1, "Nm3", "Sm3", 1.05491488, 5e-9, "ISO 13443 normal and standard conditions"},
        // 1 m3 = 35.31467 ft3; from 15 C to 60 F (288.7056 K) and from
        // 1.01325 bar to 14.696 psi: 35.31467 x 1.0019280 x 0.9999960 =
        // 35.3826 scf.  The table's 37.32579 scf per Nm3 rounds the base
        // conditions of the standard cubic foot to about 1e-5.
        {1, "Sm3", "scf", 35.3826, 2e-5, "standard cubic foot at 60 F, 14.696 psi"},
        // Efficiency = 3600 kJ/kWh / heat rate.
        {10000, "kJ/kWh", "eff%", 36, 1e-15, "heat rate to efficiency"},
        {36, "eff%", "kJ/kWh", 10000, 1e-15, "efficiency to heat rate"},
        {100, "eff%", "kJ/kWh", 3600, 1e-15, "1 kWh of heat per kWh"},
        // 3600 kJ / 1.05505585262 kJ per BTU(IT); the table's BTU is 1.055056 kJ.
        {100, "eff%", "BTU/kWh", 3412.14163, 2e-7, "1 kWh in BTU(IT)"},
        {3412.14163, "BTU/kWh", "eff%", 100, 2e-7, "1 kWh in BTU(IT), back"},
        // ISO 2533: sqrt(1.4 x 287.05287 x 273.15) = 331.3184 m/s, printed 331.32.
        {1, "Mach(0\xB0" "C)", "m/s", 331.32, 5e-6, "speed of sound in dry air at 0 C"},
    };
    for (const DefinitionCase& c : cases) {
        const double got = PropertyList().Convert(c.value, c.from, c.to);
        EXPECT_NEAR(got, c.expected, c.relTol * c.expected) << c.value << " " << c.from << " -> " << c.to << ": " << c.why;
    }
}

// A reciprocal has no value for 0 or a negative operand, in either
// direction and through any unit of the quantity; the conversion names the
// refusing unit so that a caller can say why.
TEST(UnitDefinitions, EfficiencyRefusesZeroAndNegativeValues)
{
    struct Case { double value; const char* from; const char* to; };
    const Case cases[] = {{0, "kJ/kWh", "eff%"},  {-10000, "kJ/kWh", "eff%"}, {0, "eff%", "kJ/kWh"},
                          {-36, "eff%", "BTU/kWh"}, {-1, "BTU/HPh", "eff%"},  {0, "eff%", "eff%"},
                          {-0.0, "eff%", "kJ/kWh"}};
    const kx::TUnitList& heatRate = PropertyList().Items(10).UnitList();
    for (const Case& c : cases) {
        for (const kx::TConversion& k :
             {PropertyList().Conversion(c.value, c.from, c.to), heatRate.Conversion(c.value, c.from, c.to)}) {
            EXPECT_FALSE(k.Value) << c.value << " " << c.from << " -> " << c.to;
            ASSERT_NE(k.Refused, nullptr) << c.value << " " << c.from << " -> " << c.to;
            EXPECT_EQ(k.Refused->Name(), "eff%");
        }
        EXPECT_EQ(PropertyList().Convert(c.value, c.from, c.to), 0);
    }
    EXPECT_FALSE(PropertyList().TryConvertToStandard(0, "eff%"));
    EXPECT_FALSE(PropertyList().TryConvertFromStandard(-3600, "eff%"));
    EXPECT_EQ(kx::RefusedValueText(*PropertyList().Conversion(0, "eff%", "kJ/kWh").Refused),
              "eff% is a reciprocal unit: 0 and negative values have no conversion.");
    // Negative heat rates still convert between the linear units, and other
    // failures name no refusing unit.
    EXPECT_NEAR(PropertyList().Convert(-3600, "kJ/kWh", "BTU/kWh"), -3412.14163, 1e-3);
    EXPECT_EQ(PropertyList().Conversion(-1, "kJ/kWh", "bar(a)").Refused, nullptr);
    EXPECT_EQ(PropertyList().Conversion(1e308, "bar(a)", "Pa(a)").Refused, nullptr);
    // A NaN is not "0 or below": it is refused as no number.
    const kx::TConversion nan = PropertyList().Conversion(std::numeric_limits<double>::quiet_NaN(), "eff%", "kJ/kWh");
    EXPECT_EQ(nan.Refused, nullptr);
    EXPECT_EQ(nan.Fault, kx::TConversionFault::NotANumber);
}

// Every other unit scales linearly; the reciprocal is the heat rate's only.
TEST(UnitDefinitions, OnlyEfficiencyIsReciprocal)
{
    for (std::int32_t position = 0; position < PropertyList().Count(); ++position)
        for (const kx::TUnitObject& u : PropertyList().Items(position).UnitList())
            EXPECT_EQ(u.Scale() == kx::TUnitScale::Reciprocal, u.Name() == "eff%") << u.Name();
}

}  // namespace
