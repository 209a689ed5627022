/*
 * Checks a table of physical quantities and their units against two hand-written reference tables,
 * then checks the conversions and lookups built on it. Quantities is indexed by position, while
 * Units is one flat list that is walked quantity by quantity, so row order matters in both. Later
 * tests cover which quantity owns a unit text that several share, exact text matching, failed
 * conversions and the bits of base-unit arithmetic. The tests share one global table and only read
 * it; the test that adds entries builds its own instance, so no test depends on another having
 * run.
 */
#include "PropertyListObject.h"
#include "UnitConstants.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using kx::PropertyList;
using Strings = std::vector<std::string>;

// Both markers are negative because the stated factors in Units are all positive, so neither can
// be taken for a real one. They switch off the factor comparison alone; name, base property and
// offset of a marked row are still checked.
constexpr double kOwnChoice = -1;  // factor chosen by this table, checked on its own
// A unit whose printed factor no definition gives (barrels per hectolitre,
// pints per cm3, the wrong speed of sound, a normal-to-standard ratio off by
// ten): its factor is its definition's, checked in UnitDefinitionsTest.cpp.
constexpr double kByDefinition = -2;

// Expected data of one quantity. The three unit texts are labels of the quantity and need not
// occur in its unit list: Pressure Differential has the label "mmHg", while its list spells that
// unit "mm Hg(@0°C)".
struct QuantityRow {
    const char* name;
    // The quantity's own number, which is not its position. The two agree from 0 to 41, but the
    // last row, at position 42, has index 48; the numbers 42 to 47 occur only as base properties
    // of units.
    std::int32_t index;
    const char* standardUnit;
    // Kept apart from standardUnit because the two can differ: Heat Transfer Coefficient has
    // "kW/Km2" as standard and "W/Km2" here, and Angle has the degree sign and "rad".
    const char* siUnit;
    const char* engUnit;
};

// Every quantity in table order, as the table definition gives it.
const QuantityRow Quantities[] = {
    {"Undefined", 0, "-", "-", "-"},
    {"Pressure Differential", 1, "mbar", "bar", "mmHg"},
    {"Absolute Pressure", 2, "bar(a)", "bar(a)", "psi(a)"},
    {"Gauge Pressure", 3, "bar(g)", "bar(g)", "psi(g)"},
    {"Enthalpy", 4, "kJ/kg", "kJ/kg", "BTU/lb"},
    {"Entropy", 5, "kJ/kgK", "kJ/kgK", "BTU/lbF"},
    {"Energy", 6, "kJ", "kJ", "BTU"},
    {"Power", 7, "kW", "kW", "HP"},
    {"Heat Flow", 8, "kW", "kW", "BTU/h"},
    {"Heating Value", 9, "MJ/m3", "kJ/m3", "BTU/ft3"},
    {"Heat Rate", 10, "kJ/kWh", "kJ/kWh", "BTU/HPh"},
    {"Heat Capacity", 11, "kJ/kgK", "kJ/kgK", "BTU/lbF"},
    {"Heat Transfer Coefficient", 12, "kW/Km2", "W/Km2", "BTU/hft2F"},
    {"Mass", 13, "kg", "kg", "lb"},
    {"Mass Flow", 14, "kg/s", "kg/s", "lb/s"},
    {"Density", 15, "kg/m3", "kg/m3", "lb/ft3"},
    {"Specific Volume", 16, "m3/kg", "m3/kg", "ft3/lb"},
    {"Dynamic Viscosity", 17, "Pa.s", "Pa.s", "lbm/fts"},
    {"Kinematic Viscosity", 18, "m2/s", "m2/s", "lbm/fth"},
    {"Current", 19, "A", "A", "A"},
    {"Voltage", 20, "V", "V", "V"},
    {"Angle", 21, "\xB0", "rad", "DEG"},
    {"Rotational Speed", 22, "rpm", "rad/s", "rpm"},
    {"Acceleration", 23, "m/s2", "m/s2", "ft/s2"},
    {"Length", 24, "m", "m", "inch"},
    {"Surface", 25, "m2", "m2", "ft2"},
    {"Volume", 26, "m3", "m3", "cf"},
    {"Velocity", 27, "m/s", "m/s", "ft/s"},
    {"Volume Flow", 28, "m3/s", "m3/s", "cf/s"},
    {"Normalized Volume", 29, "Norm.m3", "Norm.m3", "scf"},
    {"Gas Constant", 30, "kJ/kgK", "kJ/kgK", "BTU/lb\xB0" "R"},
    {"Temperature", 31, "\xB0" "C", "\xB0" "C", "\xB0" "F"},
    {"Torque", 32, "Nm", "Nm", "lbft"},
    {"Force", 33, "N", "N", "lb(force)"},
    {"Vapour Fraction", 34, "-", "-", "Dec"},
    {"Thermal Conductivity", 35, "W/mK", "W/mK", "BTU/hftF"},
    {"Prandtl Number", 36, "-", "-", "-"},
    {"Surface Tension", 37, "N/m", "N/m", "lb/ft"},
    {"Molar Mass", 38, "kg/kmol", "kg/kmol", "lb/kmol"},
    {"Electric Conductivity", 39, "mS/cm", "mS/cm", "mS/Inch"},
    {"Joule Thomson Coefficient", 40, "K/bar", "K/bar", "\xB0" "F/psi"},
    {"Thermal Expansion", 41, "1/K", "1/K", "1/\xB0" "F"},
    {"Compressibility", 48, "-", "-", "-"},
};

// Expected data of one unit. A base value becomes a value in this unit as base * factor + offset,
// and goes back as (value - offset) / factor: 100 in °C gives 100 * 1.8 + 32 = 212 in °F, and (212
// - 32) / 1.8 gives 100 again.
struct UnitRow {
    // Differs from baseProperty in two places. Units whose base property no quantity has (42 to
    // 47) stand in the list at position 0, and the unit with base property 48 stands at position
    // 42.
    std::int32_t position;  // the quantity whose list holds the unit
    // The degree sign is the single byte B0. The literals are split after it because a hex escape
    // swallows every hex digit that follows, so a C or F directly behind it would become part of
    // the escape.
    const char* name;
    std::int32_t baseProperty;
    // Expressed in the unit itself, not in the base unit, since it is added after the
    // multiplication: 32 for °F, 273.15 for K.
    double offset;
    // How many of this unit make one base unit, so a smaller unit has a larger factor: 100000 for
    // "Pa(a)" but 0.1 for "MPa(a)", both against bar(a).
    double factor;
};

// Every unit in list order with the factor the table definition states
// (a computed factor as the Double its rule gives).
const UnitRow Units[] = {
    {0, "-", 0, 0, 1},
    {0, "kJ/kmolK", 42, 0, 1},
    {0, "1/kmol", 43, 0, 1},
    {0, "C", 44, 0, 1},
    {0, "C/kmol", 45, 0, 1},
    {0, "kJ/K", 46, 0, 1},
    {0, "kW/m2K4", 47, 0, 1},
    {1, "mbar", 1, 0, 1},
    {1, "bar", 1, 0, 0.001},
    {1, "psi", 1, 0, 0.014503772813760552},
    {1, "lb/ft2", 1, 0, 2.0885432851815193},
    {1, "inch Hg@(32\xB0" "F)", 1, 0, 0.029530068897637797},
    {1, "mm Hg(@0\xB0" "C)", 1, 0, 0.75006375},
    {1, "ft H2O(@39.2\xB0" "F)", 1, 0, 0.03345525633129686},
    {1, "inch H2O(@39.2\xB0" "F)", 1, 0, 0.40146307597556236},
    {1, "mm H2O(@4\xB0" "C)", 1, 0, 10.197162129779283},
    {1, "Pa", 1, 0, 100},
    {1, "kPa", 1, 0, 0.1},
    {1, "MPa", 1, 0, 0.0001},
    {1, "atm", 1, 0, 0.0009869232667160128},
    {1, "Torr", 1, 0, 0.75006375},
    {1, "kg/cm2", 1, 0, 0.0010197162129779282},
    {1, "at", 1, 0, 0.0010197162129779282},
    {2, "bar(a)", 2, 0, 1},
    {2, "psi(a)", 2, 0, 14.503772813760552},
    {2, "lb/ft2(a)", 2, 0, 2088.5432851815194},
    {2, "inch Hg@(a)(32\xB0" "F)", 2, 0, 29.530068897637797},
    {2, "mm Hg(a)(@0\xB0" "C)", 2, 0, 750.06375},
    {2, "ft H2O(a)(@39.2\xB0" "F)", 2, 0, 33.45525633129686},
    {2, "inch H2O(a)(@39.2\xB0" "F)", 2, 0, 401.46307597556233},
    {2, "mm H2O(a)(@4\xB0" "C)", 2, 0, 10197.162129779283},
    {2, "Pa(a)", 2, 0, 100000},
    {2, "kPa(a)", 2, 0, 100},
    {2, "MPa(a)", 2, 0, 0.1},
    {2, "mbar(a)", 2, 0, 1000},
    {2, "atm(a)", 2, 0, 0.9869232667160128},
    {2, "Torr(a)", 2, 0, 750.06375},
    {2, "kg/cm2(a)", 2, 0, 1.0197162129779282},
    {2, "ata", 2, 0, 1.0197162129779282},
    {3, "bar(g)", 3, 0, 1},
    {3, "psi(g)", 3, 0, 14.503772813760552},
    {3, "lb/ft2(g)", 3, 0, 2088.5432851815194},
    {3, "inch Hg@(g)(32\xB0" "F)", 3, 0, 29.530068897637797},
    {3, "mm Hg(g)(@0\xB0" "C)", 3, 0, 750.06375},
    {3, "ft H2O(g)(@39.2\xB0" "F)", 3, 0, 33.45525633129686},
    {3, "inch H2O(g)(@39.2\xB0" "F)", 3, 0, 401.46307597556233},
    {3, "mm H2O(g)(@0\xB0" "C)", 3, 0, 10197.162129779283},
    {3, "Pa(g)", 3, 0, 100000},
    {3, "kPa(g)", 3, 0, 100},
    {3, "MPa(g)", 3, 0, 0.1},
    {3, "mbar(g)", 3, 0, 1000},
    {3, "atm(g)", 3, 0, 0.9869232667160128},
    {3, "Torr(g)", 3, 0, 750.06375},
    {3, "kg/cm2(g)", 3, 0, 1.0197162129779282},
    {3, "ato", 3, 0, 1.0197162129779282},
    {4, "kJ/kg", 4, 0, 1},
    {4, "BTU/lb", 4, 0, 0.4299225823084272},
    {4, "ft (Head)", 4, 0, 334.5525633129686},
    {4, "m (Head)", 4, 0, 101.97162129779284},
    {5, "kJ/kgK", 5, 0, 1},
    {5, "BTU/lbF", 5, 0, 0.23884587906023735},
    {6, "kJ", 6, 0, 1},
    {6, "MJ", 6, 0, 0.001},
    {6, "kWh", 6, 0, 0.0002777777777777778},
    {6, "BTU", 6, 0, 0.9478169879134378},
    {6, "HPh", 6, 0, 0.0003725061218028563},
    {6, "kcal", 6, 0, 0.23884589662749595},
    {7, "kW", 7, 0, 1},
    {7, "HP", 7, 0, 1.341022038490283},
    {7, "pk", 7, 0, 1.3596211551613258},
    {7, "ft.lb(force)/s", 7, 0, 737.5621004958826},
    {7, "ft.lb(force)/m", 7, 0, 44253.72602975296},
    {8, "kW", 8, 0, 1},
    {8, "MW", 8, 0, 0.001},
    {8, "BTU/s", 8, 0, 0.9478169879134378},
    {8, "BTU/m", 8, 0, 56.86901927480627},
    {8, "BTU/h", 8, 0, 3412.141156488376},
    {8, "BoilerHP", 8, 0, 0.1019367991845056},
    {9, "MJ/m3", 9, 0, 1},
    {9, "BTU/ft3", 9, 0, 26.83918824403634},
    {10, "kJ/kWh", 10, 0, 1},
    {10, "BTU/kWh", 10, 0, 0.9478169879134378},
    {10, "BTU/HPh", 10, 0, 0.7067870331053517},
    {10, "eff%", 10, 0, 360000},
    {11, "kJ/kgK", 11, 0, 1},
    {11, "BTU/lbF", 11, 0, 0.23884587906023735},
    {12, "kW/m2K", 12, 0, 1},
    {12, "BTU/ft2\xB0" "Fh", 12, 0, 176.11015908160326},
    {13, "kg", 13, 0, 1},
    {13, "lb", 13, 0, 2.2046224760379585},
    {13, "gr", 13, 0, 15432.358},
    {13, "oz", 13, 0, 35.274},
    {13, "stone", 13, 0, 0.157473},
    {13, "metric ton", 13, 0, 0.001},
    {13, "long(UK) ton", 13, 0, 0.0009842064392690496},
    {13, "short(US) ton", 13, 0, 0.001102311359527999},
    {14, "kg/s", 14, 0, 1},
    {14, "kg/h", 14, 0, 3600},
    {14, "lb/s", 14, 0, 2.2046224760379585},
    {14, "oz/s", 14, 0, 35.274},
    {14, "Ton/day", 14, 0, 86.4},
    {15, "kg/m3", 15, 0, 1},
    {15, "lb/in3", 15, 0, 3.612728961067248e-05},
    {15, "lb/ft3", 15, 0, 0.06242795644724207},
    {15, "oz/in3", 15, 0, 0.00057797174728},
    {15, "oz/ft3", 15, 0, 0.9987351792998401},
    {16, "m3/kg", 16, 0, 1},
    {16, "ft3/lb", 16, 0, 16.01846443340014},
    {16, "USgal/lb", 16, 0, 119.8264284046228},
    {16, "UKgal/lb", 16, 0, 99.77637926217915},
    {17, "Pa.s", 17, 0, 1},
    {17, "lb/(ft.s)", 17, 0, 0.6719689306963698},
    {17, "lb/(ft.h)", 17, 0, 2419.088150506931},
    {17, "lb(force)s/ft2", 17, 0, 0.020885432851815197},
    {17, "P", 17, 0, 10},
    {17, "cP", 17, 0, 1000},
    {17, "kg/m.s", 17, 0, 1},
    {18, "m2/s", 18, 0, 1},
    {18, "ft2/s", 18, 0, 10.763910416709722},
    {18, "St", 18, 0, 10000},
    {18, "cSt", 18, 0, 1000000},
    {19, "A", 19, 0, 1},
    {19, "kA", 19, 0, 0.001},
    {20, "V", 20, 0, 1},
    {20, "kV", 20, 0, 0.001},
    {21, "\xB0", 21, 0, 1},
    {21, "deg(angle)", 21, 0, 1},
    {21, "rad", 21, 0, 0.01745329237161969},
    {21, "grad(dec)", 21, 0, 1.1111111111111112},
    {22, "rpm", 22, 0, 1},
    {22, "rad/sec", 22, 0, 0.10471975511965978},
    {22, "Hz", 22, 0, 0.016666666666666666},
    {23, "m/s2", 23, 0, 1},
    {23, "inch/s2", 23, 0, 39.37007874015748},
    {23, "ft/s2", 23, 0, 3.280839895013123},
    {24, "m", 24, 0, 1},
    {24, "mm", 24, 0, 1000},
    {24, "inch", 24, 0, 39.37007874015748},
    {24, "ft", 24, 0, 3.280839895013123},
    {24, "yard", 24, 0, 1.0936},
    {24, "mile", 24, 0, 0.0006213711922373339},
    {24, "NauticMile", 24, 0, 0.0005396654074473826},
    {24, "Rod", 24, 0, 0.19883878151594686},
    {25, "m2", 25, 0, 1},
    {25, "inch2", 25, 0, 1550.0031000062002},
    {25, "ft2", 25, 0, 10.763910416709722},
    {26, "m3", 26, 0, 1},
    {26, "inch3", 26, 0, 61023.74409473229},
    {26, "ft3", 26, 0, 35.314666721488585},
    {26, "UKgal", 26, 0, 219.96924829908778},
    {26, "USgal", 26, 0, 264.1720372841846},
    {26, "quart", 26, 0, 1056.6881491367385},
    {26, "Imp Pint", 26, 0, kByDefinition},
    {26, "UK Barrel", 26, 0, kByDefinition},
    {26, "US Barrel", 26, 0, kByDefinition},
    {26, "PetrBarrel", 26, 0, kByDefinition},
    {26, "bbl", 26, 0, kByDefinition},
    {27, "m/s", 27, 0, 1},
    {27, "inch/s", 27, 0, 39.37007874015748},
    {27, "ft/s", 27, 0, 3.280839895013123},
    {27, "yard/s", 27, 0, 1.0936},
    {27, "mile/h", 27, 0, 2.2369362920544025},
    {27, "knots", 27, 0, 1.9440124416796267},
    {27, "Mach(0\xB0" "C)", 27, 0, kByDefinition},
    {27, "km/h", 27, 0, 3.6},
    {28, "m3/s", 28, 0, 1},
    {28, "m3/h", 28, 0, 3600},
    {28, "inch3/s", 28, 0, 61023.74409473229},
    {28, "ft3/s", 28, 0, 35.314666721488585},
    {28, "CFM (ft3/min)", 28, 0, 2118.880003289315},
    {28, "CFH (ft3/h)", 28, 0, 127132.80019735891},
    {28, "UKgal/h", 28, 0, 791889.293876716},
    {28, "USgal/h", 28, 0, 951019.3342230647},
    {28, "UKgal/min", 28, 0, 13198.154897945267},
    {28, "USgal/min", 28, 0, 15850.32223705108},
    {28, "MIGD", 28, 0, 19.005343053041184},
    {29, "Nm3", 29, 0, 1},
    {29, "scf", 29, 0, 37.32579},
    {29, "Sm3", 29, 0, kByDefinition},
    {30, "kJ/kgK", 30, 0, 1},
    {30, "BTU/lbR", 30, 0, 0.23884587906023735},
    {30, "psi.ft3/lbR", 30, 0, kOwnChoice},
    {30, "ft.lb(force)/lbR", 30, 0, 185.86253517387144},
    {31, "\xB0" "C", 31, 0, 1},
    {31, "\xB0" "F", 31, 32, 1.8},
    {31, "K", 31, 273.15, 1},
    {31, "\xB0" "R", 31, 491.67, 1.8},
    {31, "\xB0" "Reaumur", 31, 0, 0.8},
    {32, "Nm", 32, 0, 1},
    {32, "ft.lb(force)", 32, 0, 0.7375621004958826},
    {32, "in.lb(force)", 32, 0, 8.850745205950592},
    {33, "N", 33, 0, 1},
    {33, "lb(force)", 33, 0, 0.22480892823114504},
    {33, "kg(force)", 33, 0, 0.10197162129779283},
    {33, "kip ", 33, 0, 0.00022480892823114503},
    {34, "-", 34, 0, 1},
    {34, "Dec [%]", 34, 0, 100},
    {35, "W/mK", 35, 0, 1},
    {35, "BTU/hFft", 35, 0, 0.5777892358320317},
    {36, "-", 36, 0, 1},
    {37, "N/m", 37, 0, 1},
    {37, "lb(force)/inch", 37, 0, 0.005710146777071084},
    {37, "lb(force)/ft", 37, 0, 0.068521761324853},
    {38, "kg/kmol", 38, 0, 1},
    {38, "lb/kmol", 38, 0, 2.2046224760379585},
    {39, "mS/cm", 39, 0, 1},
    {39, "mS/Inch", 39, 0, kOwnChoice},
    {40, "K/bar", 40, 0, 1},
    {40, "K/MPa", 40, 0, 10},
    {40, "\xB0" "F/psi", 40, 0, 0.12410563948521297},
    {41, "1/K", 41, 0, 1},
    {41, "1/\xB0" "F", 41, 0, 0.5555555555555556},
    {42, "-", 48, 0, 1},
};

// Position is what the other tests pass to Items(), so a quantity inserted in the middle would
// shift their expectations too. New entries have to be matched here, in the unit counts and in
// both reference tables.
TEST(PropertyList, QuantitiesStandInTableOrder)
{
    const kx::TPropertyList& table = PropertyList();
    // An ASSERT rather than an EXPECT: with a wrong count the loop below could ask for positions
    // the table does not have.
    ASSERT_EQ(table.Count(), 43);
    for (std::int32_t i = 0; i < 43; ++i) {
        const kx::TPropertyObject& p = table.Items(i);
        const QuantityRow& q = Quantities[i];
        EXPECT_EQ(p.PropertyName(), q.name) << i;
        EXPECT_EQ(p.PropertyIndex(), q.index) << i;
        EXPECT_EQ(p.StandardUnit(), q.standardUnit) << i;
        EXPECT_EQ(p.SIUnit(), q.siUnit) << i;
        EXPECT_EQ(p.EngUnit(), q.engUnit) << i;
    }
}

// Counting per position names the list that changed. The row-by-row comparison in
// UnitsStandAsDefined would instead report a mismatch on the rows after an added or dropped unit,
// because its single row counter slips.
TEST(PropertyList, UnitCountsPerPosition)
{
    // Position 0 has 7 units although "Undefined" has only "-" of its own: the other six carry the
    // base properties 42 to 47, which belong to no quantity.
    const std::int32_t counts[43] = {7, 16, 16, 16, 4, 2, 6, 5, 6, 2, 4, 2, 2, 8, 5, 5, 4, 7, 4, 2, 2, 4,
                                     3, 3, 8, 3, 11, 8, 11, 3, 4, 5, 3, 4, 2, 2, 1, 3, 2, 2, 3, 2, 1};
    std::int32_t total = 0;
    for (std::int32_t i = 0; i < 43; ++i) {
        EXPECT_EQ(PropertyList().Items(i).UnitList().Count(), counts[i]) << i;
        total += PropertyList().Items(i).UnitList().Count();
    }
    // When all counts above match, the total equals the sum of the expected array, so this line
    // guards the array itself against an edit that alters a count together with the table.
    EXPECT_EQ(total, 213);
}

// Texts byte for byte, order, BaseProperty, offset and factor (exact: the
// stored factor is the Double the definition gives).
TEST(PropertyList, UnitsStandAsDefined)
{
    // Runs on across all quantities and is not reset per position, which is why Units must keep
    // its rows grouped by position and in list order.
    std::size_t row = 0;
    for (std::int32_t position = 0; position < PropertyList().Count(); ++position) {
        for (const kx::TUnitObject& u : PropertyList().Items(position).UnitList()) {
            // Stops the test before Units is read past its end when the table holds more units
            // than expected.
            ASSERT_LT(row, std::size(Units));
            // The counter moves on here, so the row printed by the name check below is one-based:
            // a mismatch in Units[0] is reported as 1.
            const UnitRow& e = Units[row++];
            EXPECT_EQ(position, e.position) << e.name;
            EXPECT_EQ(u.Name(), e.name) << row;
            EXPECT_EQ(u.BaseProperty(), e.baseProperty) << e.name;
            EXPECT_EQ(u.Offset(), e.offset) << e.name;
            if (e.factor != kOwnChoice && e.factor != kByDefinition) {
                EXPECT_EQ(u.Factor(), e.factor) << e.name;
            }
        }
    }
    // Catches the opposite case to the ASSERT in the loop: units missing at the end of the table
    // would leave the loop early with no other check failing.
    EXPECT_EQ(row, std::size(Units));
}

// The two factors the definition leaves open, against independent physics:
// R = 10.731577 psi.ft3/(lbmol.R) = 8.314462618 kJ/(kmol.K) (to 1e-6, the
// precision of the 7-digit psi-ft3 figure), and 1 cm = 1/2.54 inch.
TEST(PropertyList, OwnFactors)
{
    // Position 30 is the Gas Constant, where position and index are the same number.
    const kx::TUnitList& gas = PropertyList().Items(30).UnitList();
    // The molar constants can stand in for the per-mass units because a molar mass has the same
    // number in lb/lbmol as in kg/kmol and cancels. The expected factor is 10.731577 /
    // 8.314462618, about 1.2907; dividing by it turns the tolerance into a relative one.
    EXPECT_NEAR(gas.Items(gas.GetUnitIndex("psi.ft3/lbR")).Factor() / (10.731577 / 8.314462618), 1.0, 1e-6);
    // Conductance per length grows with the length, so one inch has 2.54 times the value of one
    // cm. Converting 1 yields the factor itself, and 1e-15 leaves room for two steps between
    // neighbouring doubles near 2.54.
    EXPECT_NEAR(PropertyList().Convert(1, "mS/cm", "mS/Inch"), 2.54, 1e-15);
}

// One conversion by unit texts. An expected 0 with a nonzero value means that no conversion took
// place, since Convert has no other way to report it.
struct ConvertCase {
    double value;
    const char* from;
    const char* to;
    double expected;
};

// Conversions through the first quantity that lists the source text; the
// expected values are the table definition's own examples (to 4 ulps).
TEST(PropertyList, Convert)
{
    // The second case passes through the base unit with both offsets: (212 - 32) / 1.8 = 100 °C,
    // then 100 + 273.15 = 373.15 K. In the refused cases the target does exist, but in another
    // list: "kW" resolves to Power at position 7, while "BTU/h" is listed only under Heat Flow at
    // position 8.
    const ConvertCase cases[] = {
        {100, "\xB0" "C", "\xB0" "F", 212},
        {212, "\xB0" "F", "K", 373.15},
        {-40, "\xB0" "C", "\xB0" "F", -40},
        {1, "bar(a)", "psi(a)", 14.503772813760552},
        {1, "bar(a)", "Torr(a)", 750.06375},
        {1, "bar(a)", "inch Hg@(a)(32\xB0" "F)", 29.530068897637797},
        {1, "m2/s", "ft2/s", 10.763910416709722},
        {1, "m2", "ft2", 10.763910416709722},
        {37.5, "\xB0", "deg(angle)", 37.5},
        {1.25e-3, "Pa.s", "kg/m.s", 1.25e-3},
        {1, "kJ/kgK", "BTU/lbF", 0.23884587906023735},
        {1, "kW", "HP", 1.341022038490283},
        // The source text resolves to its first owner, which lacks the target.
        {1, "kJ/kgK", "BTU/lbR", 0},
        {1, "kW", "BTU/h", 0},
        {0.5, "-", "Dec [%]", 0},
        // Units of indices without a quantity convert unchanged.
        {8.314, "kJ/kmolK", "-", 8.314},
        {3, "C", "kW/m2K4", 3},
    };
    for (const ConvertCase& c : cases)
        EXPECT_DOUBLE_EQ(PropertyList().Convert(c.value, c.from, c.to), c.expected) << c.from << " -> " << c.to;
    EXPECT_DOUBLE_EQ(PropertyList().ConvertToStandard(1, "BTU/lbR"), 4.186800307941668);
    // Only one text is given here, so it alone decides the quantity: "Dec [%]" leads to Vapour
    // Fraction and 0.5 * 100 = 50. The same step written as Convert from "-" gives 0 above,
    // because "-" leads to "Undefined".
    EXPECT_DOUBLE_EQ(PropertyList().ConvertFromStandard(0.5, "Dec [%]"), 50);
    EXPECT_DOUBLE_EQ(PropertyList().ConvertToStandard(212, "\xB0" "F"), 100);
}

// Every unit to its quantity's base unit and back, within its own list, to
// 1e-12 of the larger of the value and the unit's offset (a temperature
// offset cancels digits of a small value).  A reciprocal unit refuses the
// negative values instead.
TEST(PropertyList, EveryUnitRoundTripsThroughItsBase)
{
    // The negative value exercises units that refuse it, and the small one exercises the loss of
    // digits beside a large offset.
    const double values[] = {1.0, -7.5, 1234.5678, 3.0e-4};
    for (std::int32_t position = 0; position < PropertyList().Count(); ++position) {
        // Calls go to the quantity's own list, not to the whole table. Through the table a shared
        // text such as "kW" would resolve to Power, and the entry of Heat Flow would go untested.
        const kx::TUnitList& list = PropertyList().Items(position).UnitList();
        const std::string& base = list.Items(0).Name();
        // The first unit of a list is its base, so it must convert to itself. Placing another unit
        // first would change what the standard value of the whole quantity means.
        EXPECT_EQ(list.Items(0).Factor(), 1.0);
        EXPECT_EQ(list.Items(0).Offset(), 0.0);
        for (const kx::TUnitObject& u : list) {
            for (double v : values) {
                if (!u.Accepts(v)) {
                    // A refused value must come back as no value rather than as a number; a round
                    // trip has nothing to compare then, so the loop moves on.
                    EXPECT_FALSE(list.TryConvertToStandard(v, u.Name())) << u.Name() << " " << v;
                    continue;
                }
                const double b = list.ConvertToStandard(v, u.Name());
                // Exact equality is right here: the second half of this conversion goes into the
                // base unit, with factor 1 and offset 0, and adds no rounding.
                EXPECT_EQ(list.Convert(v, u.Name(), base), b) << u.Name();
                // For 3.0e-4 K the base value is about -273.1497, where neighbouring doubles lie
                // some 5.7e-14 apart. A tolerance of 1e-12 * 3.0e-4 would be smaller than that
                // spacing, so the offset sets the scale: 1e-12 * 273.15.
                const double tolerance = 1e-12 * std::max(std::fabs(v), std::fabs(u.Offset()));
                EXPECT_NEAR(list.ConvertFromStandard(b, u.Name()), v, tolerance) << u.Name() << " " << v;
                EXPECT_NEAR(list.Convert(b, base, u.Name()), v, tolerance) << u.Name() << " " << v;
            }
        }
    }
}

// A text listed by several quantities resolves to the one at the lowest position: "BTU/lbF" stands
// under Entropy (5) and Heat Capacity (11) and gives 5. Reordering quantities would therefore
// change the result of text-based conversions.
TEST(PropertyList, SharedUnitTextsBelongToTheFirstOwner)
{
    // One position column serves two lookups because position and index coincide for the
    // quantities used here. The base property is kept separately, since "kJ/kmolK" stands at
    // position 0 but has base property 42.
    struct Case { const char* unit; std::int32_t position; std::int32_t baseProperty; };
    // The "-" case stands at both ends, so the same lookup has to give the same answer after
    // others have run.
    const Case cases[] = {{"-", 0, 0},       {"kJ/kgK", 5, 5},  {"BTU/lbF", 5, 5},   {"kW", 7, 7},
                          {"kJ/kmolK", 0, 42}, {"kW/m2K4", 0, 47}, {"BTU/lbR", 30, 30}, {"BTU/h", 8, 8},
                          {"-", 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(PropertyList().GetIndexFromUnitName(c.unit), c.position) << c.unit;
        EXPECT_EQ(PropertyList().PropertyIndexForUnit(c.unit), c.position) << c.unit;
        EXPECT_EQ(PropertyList().BasePropertyForUnit(c.unit), c.baseProperty) << c.unit;
    }
}

// Texts match byte for byte: case, blanks and the place of every character count.
TEST(PropertyList, UnitTextsMatchExactly)
{
    // Most of the false cases differ from a real unit by little more than a blank, a letter's case
    // or a moved character, so trimming or case folding in the lookup would show up here.
    struct Case { const char* unit; bool exists; };
    const Case cases[] = {
        {"bar(a)", true},
        {"BAR(A)", false},
        {"bar(a) ", false},
        {" bar(a)", false},
        {"kip ", true},
        {"kip", false},
        {"mm H2O(a)(@4\xB0" "C)", true},
        {"mm H2O(g)(@0\xB0" "C)", true},
        {"mm H2O(g)(@4\xB0" "C)", false},
        {"inch Hg@(a)(32\xB0" "F)", true},
        {"inch Hg(a)(@32\xB0" "F)", false},
        {"\xC2\xB0" "C", false},  // the UTF-8 degree sign is another text
        {"", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PropertyList().UnitExists(c.unit), c.exists) << c.unit;
        // An unknown text is reported differently by each kind of call. Lookups give -1, because 0
        // is the valid position of "Undefined"; plain conversions give 0, which a caller cannot
        // tell from a computed 0; the Try form gives no value.
        if (!c.exists) {
            EXPECT_EQ(PropertyList().GetIndexFromUnitName(c.unit), -1) << c.unit;
            EXPECT_EQ(PropertyList().BasePropertyForUnit(c.unit), -1) << c.unit;
            EXPECT_EQ(PropertyList().Convert(5, c.unit, "bar(a)"), 0) << c.unit;
            EXPECT_EQ(PropertyList().ConvertToStandard(5, c.unit), 0) << c.unit;
            EXPECT_EQ(PropertyList().ConvertFromStandard(5, c.unit), 0) << c.unit;
            EXPECT_FALSE(PropertyList().TryConvertToStandard(5, c.unit)) << c.unit;
        }
    }
    // The loop covers unknown source texts; here the source is known and only the target, with its
    // trailing blank, is not.
    EXPECT_EQ(PropertyList().Convert(5, "bar(a)", "bar(a) "), 0);
}

TEST(PropertyList, LookupsByIndexAndName)
{
    const kx::TPropertyList& t = PropertyList();
    struct PositionCase { std::int32_t index, position; };
    // An index without a quantity, such as 47, -1 or 49, falls back to position 0, unlike an
    // unknown unit text, which gives -1. A result of 0 therefore does not prove that the index
    // exists.
    for (const PositionCase c : {PositionCase{48, 42}, {47, 0}, {42, 0}, {-1, 0}, {0, 0}, {2, 2}, {41, 41}, {49, 0}})
        EXPECT_EQ(t.GetIndexFromPropertyIndex(c.index), c.position) << c.index;

    struct NameCase { const char* name; std::int32_t position; };
    // Names must match whole and in case: "Pressure" does not find "Absolute Pressure", and
    // "temperature" does not find "Temperature". Both fall back to position 0.
    for (const NameCase c : {NameCase{"Pressure", 0}, {"Absolute Pressure", 2}, {"Compressibility", 42},
                             {"temperature", 0}, {"Temperature", 31}})
        EXPECT_EQ(t.GetIndexFromPropertyName(c.name), c.position) << c.name;

    EXPECT_EQ(t.GetPropertyNameFromIndex(48), "Compressibility");
    EXPECT_EQ(t.GetPropertyNameFromIndex(0), "Undefined");
    // The name lookup does not share the fallback to "Undefined": index 45 gives an empty text
    // here, although GetIndexFromPropertyIndex sends such an index to position 0.
    EXPECT_EQ(t.GetPropertyNameFromIndex(45), "");

    struct UnitSystemCase { std::int32_t index, system; const char* text; };
    // System 0 selects the SI text and 1 the English one; 2 and -1 give an empty text. Index 12
    // shows that 0 means siUnit and not standardUnit, as only the former is "W/Km2". Index 45 has
    // no quantity and takes the "-" of "Undefined".
    for (const UnitSystemCase c : {UnitSystemCase{2, 0, "bar(a)"}, {2, 1, "psi(a)"}, {2, 2, ""}, {2, -1, ""},
                                   {12, 0, "W/Km2"}, {31, 1, "\xB0" "F"}, {45, 0, "-"}, {48, 1, "-"}})
        EXPECT_EQ(t.GetPropertyStandardUnit(c.index, c.system), c.text) << c.index << "/" << c.system;
}

// Validity depends on the list of the quantity asked for, not on the text's first owner: "kJ/kgK"
// is valid for index 30 although it resolves to position 5. Indices without a quantity, such as 42
// or 99, are checked against the "Undefined" list, which holds "kW/m2K4" but not "bar(a)".
TEST(PropertyList, ValidUnitForQuantityIndex)
{
    struct Case { const char* unit; std::int32_t index; bool valid; };
    const Case cases[] = {
        {"kJ/kmolK", 42, true}, {"-", 45, true},          {"kJ/kmolK", 0, true}, {"kW/m2K4", 99, true},
        {"bar(a)", 3, false},   {"bar(g)", 3, true},      {"-", 34, true},       {"-", 48, true},
        {"kJ/kgK", 30, true},   {"BTU/lbR", 5, false},    {"kW", 8, true},       {"bar(a)", 42, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PropertyList().IsValidUnitForBaseProperty(c.unit, c.index), c.valid) << c.unit << " " << c.index;
}

// The unit a checked conversion uses: null where the quantity does not list
// the text, else the text's first unit in its first owner, converting as
// the text-based conversions do.
TEST(PropertyList, UnitOfPropertyIsTheConvertingUnit)
{
    // The index says which quantity must list the text, the owner position says whose unit is
    // returned, and -1 means null. For "kJ/kgK" with index 30, the check is made against Gas
    // Constant but the unit comes from Entropy at position 5.
    struct Case { const char* unit; std::int32_t index; std::int32_t ownerPosition; };
    const Case cases[] = {
        {"kJ/kgK", 30, 5}, {"kJ/kgK", 5, 5},  {"-", 48, 0},        {"-", 45, 0},       {"psi(a)", 2, 2},
        {"\xB0" "C", 31, 31}, {"bar(a)", 3, -1}, {"BAR(A)", 2, -1},   {"bar(A)", 2, -1},  {"", 2, -1},
        {"BTU/lbR", 5, -1}, {"kW/m2K4", 99, 0},
    };
    const kx::TPropertyList& t = PropertyList();
    for (const Case& c : cases) {
        const kx::TUnitObject* unit = t.UnitOfProperty(c.unit, c.index);
        EXPECT_EQ(unit != nullptr, t.IsValidUnitForBaseProperty(c.unit, c.index)) << c.unit << " " << c.index;
        if (c.ownerPosition < 0) {
            EXPECT_EQ(unit, nullptr) << c.unit << " " << c.index;
            continue;
        }
        // The pointer is dereferenced below, so a null has to end the test here.
        ASSERT_NE(unit, nullptr) << c.unit << " " << c.index;
        const kx::TUnitList& owner = t.Items(c.ownerPosition).UnitList();
        // Addresses are compared, not contents: an equal unit from another list, or a copy, would
        // fail.
        EXPECT_EQ(unit, &owner.Items(owner.GetUnitIndex(c.unit))) << c.unit;
        EXPECT_EQ(unit->ConvertToBaseUnit(7.5), t.ConvertToStandard(7.5, c.unit)) << c.unit;
        EXPECT_EQ(unit->ConvertFromBaseUnit(7.5), t.ConvertFromStandard(7.5, c.unit)) << c.unit;
    }
}

// A base unit converts without arithmetic, with the arithmetic's results:
// -0 stays -0 into the base and becomes +0 out of it, as v - 0 and 1 v + 0
// do; a unit whose offset is -0 is no base unit.
TEST(UnitObject, BaseUnitsConvertAsTheirArithmetic)
{
    const double max = std::numeric_limits<double>::max(), tiny = std::numeric_limits<double>::denorm_min();
    // The arguments are text, base property, offset and factor. Since -0.0 == 0.0 is true, a plain
    // comparison would take the second unit for a base unit, and only the sign of a zero result
    // tells the two apart.
    const kx::TUnitObject base("b", 1, 0, 1), minusZero("m", 1, -0.0, 1);
    for (const double v : {-0.0, 0.0, tiny, -tiny, 1.5, -max, max}) {
        // These comparisons cannot see the sign of a zero, as -0 equals +0, so the signbit checks
        // after the loop are needed. The largest and smallest doubles must come through unchanged
        // too.
        EXPECT_EQ(base.ConvertToBaseUnit(v), v) << v;
        EXPECT_EQ(base.ConvertFromBaseUnit(v), v) << v;
        EXPECT_EQ(minusZero.ConvertToBaseUnit(v), v) << v;
        EXPECT_EQ(minusZero.ConvertFromBaseUnit(v), v) << v;
    }
    EXPECT_TRUE(std::signbit(base.ConvertToBaseUnit(-0.0)));
    EXPECT_FALSE(std::signbit(base.ConvertFromBaseUnit(-0.0)));
    EXPECT_FALSE(std::signbit(minusZero.ConvertToBaseUnit(-0.0)));  // -0 - (-0) is +0
    EXPECT_TRUE(std::signbit(minusZero.ConvertFromBaseUnit(-0.0)));   // -0 + (-0) is -0
    for (const double v : {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                           std::numeric_limits<double>::quiet_NaN()}) {
        // Skipping the arithmetic must not skip the check for finite values: infinities and NaN
        // are still refused by a base unit.
        EXPECT_FALSE(base.TryConvertToBaseUnit(v)) << v;
        EXPECT_FALSE(base.TryConvertFromBaseUnit(v)) << v;
    }
    // The same two signs, now through the text lookup of the table, with "bar(a)" as the base
    // unit.
    EXPECT_TRUE(std::signbit(PropertyList().ConvertToStandard(-0.0, "bar(a)")));
    EXPECT_FALSE(std::signbit(PropertyList().ConvertFromStandard(-0.0, "bar(a)")));
}

// Quantities and units added to an own table after construction are found
// as the table's own are: an index keeps its first quantity, an index
// without one sends the unit to "Undefined", and large or negative indices
// are found too.
TEST(PropertyList, AddedQuantitiesAndUnitsAreFound)
{
    // A new instance already holds the standard table, so the quantities added below take the
    // positions count, count + 1 and count + 2.
    kx::TPropertyList own;
    const std::int32_t count = own.Count();
    // Index 2 already belongs to Absolute Pressure. The new quantity gets a position of its own,
    // but lookups by index 2, and units added for it, still go to the earlier one.
    own.AddProperty("Second Pressure", 2, "x", "x", "x");
    own.AddProperty("Far Quantity", 5000, "fq", "fq", "fq");
    own.AddProperty("Negative Quantity", -7, "nq", "nq", "nq");
    own.AddUnit("fq", 5000, 0, 1);
    own.AddUnit("fq2", 5000, 0, 2);
    own.AddUnit("nq", -7, 0, 1);
    own.AddUnit("kPa(a)x", 2, 0, 100);
    own.AddUnit("orphan", 4999, 0, 1);
    own.AddUnit("bar(a)", 5000, 0, 3);  // a second owner of a known text
    EXPECT_EQ(own.GetIndexFromPropertyIndex(2), 2);
    EXPECT_EQ(own.GetIndexFromPropertyIndex(5000), count + 1);
    EXPECT_EQ(own.GetIndexFromPropertyIndex(-7), count + 2);
    EXPECT_EQ(own.GetIndexFromUnitName("fq2"), count + 1);
    EXPECT_EQ(own.GetIndexFromUnitName("nq"), count + 2);
    EXPECT_EQ(own.GetIndexFromUnitName("kPa(a)x"), 2);
    EXPECT_EQ(own.GetIndexFromUnitName("orphan"), 0);
    EXPECT_EQ(own.GetIndexFromUnitName("bar(a)"), 2);
    EXPECT_TRUE(own.IsValidUnitForBaseProperty("bar(a)", 5000));
    EXPECT_TRUE(own.IsValidUnitForBaseProperty("orphan", 0));
    // "fq2" has factor 2, so 4 of it are 4 / 2 = 2 in the base unit "fq".
    EXPECT_EQ(own.Convert(4, "fq2", "fq"), 2.0);
    EXPECT_EQ(own.Convert(1, "bar(a)", "kPa(a)x"), 100.0);
    EXPECT_FALSE(own.TryConvert(1, "bar(a)", "fq"));  // fq is no unit of bar(a)'s first owner
    // The text is valid for index 5000 because that list holds it with factor 3, yet the unit
    // handed back is the one of Absolute Pressure with factor 1.
    EXPECT_EQ(own.UnitOfProperty("bar(a)", 5000)->Factor(), 1.0);  // converts as its first owner's
    EXPECT_EQ(PropertyList().GetIndexFromUnitName("fq"), -1);  // the global table is untouched
}

TEST(PropertyList, NameLists)
{
    // Starts with an entry so that the comparison fails if the call appends to the list instead of
    // replacing it.
    Strings list = {"stale"};
    PropertyList().CreateUnitListFromPropertyName(list, "Temperature");
    EXPECT_EQ(list, (Strings{"\xB0" "C", "\xB0" "F", "K", "\xB0" "R", "\xB0" "Reaumur"}));

    const Strings undefined = {"-", "kJ/kmolK", "1/kmol", "C", "C/kmol", "kJ/K", "kW/m2K4"};
    // An index without a quantity and an unknown name both yield the units of "Undefined" rather
    // than an empty list, so a caller cannot detect a wrong name from the result.
    PropertyList().CreateUnitListFromPropertyIndex(list, 45);
    EXPECT_EQ(list, undefined);
    PropertyList().CreateUnitListFromPropertyName(list, "no such quantity");
    EXPECT_EQ(list, undefined);

    PropertyList().CreatePropertyList(list);
    ASSERT_EQ(list.size(), 43u);
    EXPECT_EQ(list.front(), "Undefined");
    EXPECT_EQ(list[31], "Temperature");
    EXPECT_EQ(list.back(), "Compressibility");
}

// A conversion whose arithmetic fails gives 0 (and no value in the Try
// forms), also when only the first step fails.
TEST(PropertyList, FailedArithmetic)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case { double value; const char* from; const char* to; };
    // Finite inputs fail as well: 1e308 * 100000 exceeds the largest double, about 1.8e308. In the
    // last case 1.7e308 / 0.8 overflows on the way to the base unit, and the result must be 0, not
    // the 32 that °F would add to a zeroed first step.
    const Case cases[] = {{1e308, "bar(a)", "Pa(a)"},   {nan, "\xB0" "C", "\xB0" "F"}, {inf, "\xB0" "C", "K"},
                          {-inf, "kg", "lb"},
                          // The first step overflows: no value, not the target's offset.
                          {1.7e308, "MPa(a)", "Pa(a)"}, {1.7e308, "\xB0" "Reaumur", "\xB0" "F"}};
    for (const Case& c : cases) {
        EXPECT_EQ(PropertyList().Convert(c.value, c.from, c.to), 0) << c.from << " " << c.value;
        EXPECT_FALSE(PropertyList().TryConvert(c.value, c.from, c.to)) << c.from << " " << c.value;
    }
    EXPECT_EQ(PropertyList().ConvertFromStandard(1e308, "Pa(a)"), 0);
    EXPECT_EQ(PropertyList().ConvertToStandard(nan, "K"), 0);
    EXPECT_EQ(PropertyList().TryConvert(0, "\xB0" "C", "\xB0" "F"), 32.0);  // a true 0 is not a failure
}

TEST(PropertyList, OneGlobalTable)
{
    // The same object must be returned on each call, since UnitOfProperty hands out pointers to
    // units inside the table.
    EXPECT_EQ(&PropertyList(), &PropertyList());
    kx::TPropertyList own;  // the calculator keeps its own instance
    EXPECT_EQ(own.Count(), PropertyList().Count());
    EXPECT_EQ(own.Convert(1, "bar(a)", "psi(a)"), PropertyList().Convert(1, "bar(a)", "psi(a)"));
}

}  // namespace
