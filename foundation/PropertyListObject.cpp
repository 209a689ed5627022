/*
 * Builds a table of physical quantities and their units, then answers lookups and converts values
 * through it. The constructor loads the quantities first and the units second, because each unit
 * is filed under the quantity its index resolves to. Loading also fills two indexes: positions_
 * leads from a property index to a position in properties_, and unitIndex_ leads from a unit name
 * to the places that list it. Conversions start from unitIndex_, and the first place found decides
 * which quantity owns the name. PropertyList() hands out one const instance, so callers share a
 * table that is fixed once built.
 */
#include "PropertyListObject.h"

#include "KX_Utils.h"
#include "UnitConstants.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace kx {

namespace {

// One row of the quantity table. The three unit texts are labels and need not match a name in
// Units: Pressure Differential has the label "mmHg", while its unit is listed as "mm Hg(@0\xB0C)".
// A label is therefore not a dependable argument for the conversion methods.
struct PropertyDefinition {
    std::string_view PropertyName;
    // The number callers use for the quantity, which is not its position in the table. The two
    // agree from 0 to 41, but Compressibility has index 48 and stands at position 42.
    std::int32_t PropertyIndex;
    std::string_view StandardUnit;
    std::string_view SIUnit;
    std::string_view EngUnit;
};

// One row of the unit table. Rows of one quantity stay together with the base unit first, and a
// new row belongs after it, since the order here becomes the order of the quantity's unit list.
struct UnitDefinition {
    // Not unique: "kW" stands under Power and Heat Flow, and "kJ/kgK" under Entropy, Heat Capacity
    // and Gas Constant. A name alone therefore leads to a set of places, not to one unit.
    std::string_view Name;
    // A property index, not a position. The values 42 to 47 have no row in Properties, and AddUnit
    // files their units under "Undefined".
    std::int32_t BaseProperty;
    // What this unit reads where the base unit reads 0, in this unit's own steps: 32 for degrees F
    // and 491.67 for degrees R. With the factor 1.8, 100 degrees C is 100 * 1.8 + 32 = 212 degrees
    // F.
    double Offset;
    double Factor;  // number of this unit that make one base unit
    // Reciprocal is for a unit that falls as the base unit rises. Its one row is "eff%": a heat
    // rate of 9000 kJ/kWh is 360000 / 9000 = 40 per cent. The default lets the proportional and
    // offset units leave the field out.
    TUnitScale Scale = TUnitScale::Linear;
};

// The conversion constants as extended values: a computed factor is
// evaluated left to right in extended precision from these and the decimal
// literals of its rule (written with the L suffix), and rounded once to
// Double (long double is the x87 extended format on x86-64, and constant
// evaluation rounds each step to it).  A power is repeated multiplication or
// division.
static_assert(std::numeric_limits<long double>::digits == 64, "factors assume the 64-bit extended mantissa");

namespace ext {
// The constants keep their names inside ext, so the kx:: on the right is needed: an unqualified
// name would refer to the constant being declared. One long double operand makes a step extended,
// but a subexpression made up of integers or doubles alone would not be, so the order of operands
// in a factor counts.
constexpr long double kJPerBTU = kx::kJPerBTU;
constexpr long double kgPerLb = kx::kgPerLb;
constexpr long double mPerInch = kx::mPerInch;
constexpr long double mPerFt = kx::mPerFt;
constexpr long double StandardGravity = kx::StandardGravity;
constexpr long double kWPerHP = kx::kWPerHP;
constexpr long double m3PerUKGallon = kx::m3PerUKGallon;
constexpr long double m3PerUSGallon = kx::m3PerUSGallon;
constexpr long double barPerPsi = kx::barPerPsi;
// Used by "US Barrel", "PetrBarrel" and "bbl" alone; "USgal", "quart" and the other gallon units
// stay on m3PerUSGallon. Replacing one constant by the other changes the factors of every unit
// that uses it.
constexpr long double m3PerUSGallonExact = 0.003785411784L;  // 231 in3
}  // namespace ext

// The one narrowing step. Each computed row wraps its whole expression in a single call; rounding
// a part of it first would round twice and could change the last bit of the factor.
constexpr double Rounded(long double Factor) { return static_cast<double>(Factor); }

// The quantities in table order.  Names and the three unit labels are codes
// shared with the calculator's registry and the add-in: they stand as they
// are, odd spellings included.
constexpr PropertyDefinition Properties[] = {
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

// The units in load order, each quantity's units in the order of its list
// (the first is the base unit).  Unit texts are interface codes and stand
// byte for byte, blanks included ("kip ").
//
// Two factors are this table's own: "psi.ft3/lbR" is 1 kJ/kgK = 0.01 bar.m3
// per kg and K taken per lb and per degree Rankine, and "mS/Inch" carries
// the inch in centimetres, as every per-length unit carries its length.
constexpr UnitDefinition Units[] = {
    // 0 Undefined
    {"-", 0, 0, 1},
    // 1 Pressure Differential
    {"mbar", 1, 0, 1},
    {"bar", 1, 0, 0.001},
    {"psi", 1, 0, Rounded(0.001L / ext::barPerPsi)},
    {"lb/ft2", 1, 0, Rounded(144 / ext::barPerPsi * 0.001L)},
    {"inch Hg@(32\xB0" "F)", 1, 0, Rounded(0.75006375L / ext::mPerInch * 0.001L)},
    {"mm Hg(@0\xB0" "C)", 1, 0, 0.75006375},
    {"ft H2O(@39.2\xB0" "F)", 1, 0, Rounded(100 / ext::StandardGravity / ext::mPerFt * 0.001L)},
    {"inch H2O(@39.2\xB0" "F)", 1, 0, Rounded(100 / ext::StandardGravity / ext::mPerInch * 0.001L)},
    {"mm H2O(@4\xB0" "C)", 1, 0, Rounded(100000 / ext::StandardGravity * 0.001L)},
    {"Pa", 1, 0, 100},
    {"kPa", 1, 0, 0.1},
    {"MPa", 1, 0, 0.0001},
    {"atm", 1, 0, 0.0009869232667160128},
    {"Torr", 1, 0, 0.75006375},
    {"kg/cm2", 1, 0, Rounded(10 / ext::StandardGravity * 0.001L)},
    {"at", 1, 0, Rounded(10 / ext::StandardGravity * 0.001L)},
    // 2 Absolute Pressure
    {"bar(a)", 2, 0, 1},
    {"psi(a)", 2, 0, Rounded(1 / ext::barPerPsi)},
    {"lb/ft2(a)", 2, 0, Rounded(144 / ext::barPerPsi)},
    {"inch Hg@(a)(32\xB0" "F)", 2, 0, Rounded(0.75006375L / ext::mPerInch)},
    {"mm Hg(a)(@0\xB0" "C)", 2, 0, 750.06375},
    {"ft H2O(a)(@39.2\xB0" "F)", 2, 0, Rounded(100 / ext::StandardGravity / ext::mPerFt)},
    {"inch H2O(a)(@39.2\xB0" "F)", 2, 0, Rounded(100 / ext::StandardGravity / ext::mPerInch)},
    {"mm H2O(a)(@4\xB0" "C)", 2, 0, Rounded(100000 / ext::StandardGravity)},
    {"Pa(a)", 2, 0, 100000},
    {"kPa(a)", 2, 0, 100},
    {"MPa(a)", 2, 0, 0.1},
    {"mbar(a)", 2, 0, 1000},
    {"atm(a)", 2, 0, 0.9869232667160128},
    {"Torr(a)", 2, 0, 750.06375},
    {"kg/cm2(a)", 2, 0, Rounded(10 / ext::StandardGravity)},
    {"ata", 2, 0, Rounded(10 / ext::StandardGravity)},
    // 3 Gauge Pressure
    {"bar(g)", 3, 0, 1},
    {"psi(g)", 3, 0, Rounded(1 / ext::barPerPsi)},
    {"lb/ft2(g)", 3, 0, Rounded(144 / ext::barPerPsi)},
    {"inch Hg@(g)(32\xB0" "F)", 3, 0, Rounded(0.75006375L / ext::mPerInch)},
    {"mm Hg(g)(@0\xB0" "C)", 3, 0, 750.06375},
    {"ft H2O(g)(@39.2\xB0" "F)", 3, 0, Rounded(100 / ext::StandardGravity / ext::mPerFt)},
    {"inch H2O(g)(@39.2\xB0" "F)", 3, 0, Rounded(100 / ext::StandardGravity / ext::mPerInch)},
    {"mm H2O(g)(@0\xB0" "C)", 3, 0, Rounded(100000 / ext::StandardGravity)},
    {"Pa(g)", 3, 0, 100000},
    {"kPa(g)", 3, 0, 100},
    {"MPa(g)", 3, 0, 0.1},
    {"mbar(g)", 3, 0, 1000},
    {"atm(g)", 3, 0, 0.9869232667160128},
    {"Torr(g)", 3, 0, 750.06375},
    {"kg/cm2(g)", 3, 0, Rounded(10 / ext::StandardGravity)},
    {"ato", 3, 0, Rounded(10 / ext::StandardGravity)},
    // 4 Enthalpy
    {"kJ/kg", 4, 0, 1},
    {"BTU/lb", 4, 0, Rounded(ext::kgPerLb / ext::kJPerBTU)},
    {"ft (Head)", 4, 0, Rounded(1000 / ext::StandardGravity / ext::mPerFt)},
    {"m (Head)", 4, 0, Rounded(1000 / ext::StandardGravity)},
    // 5 Entropy
    {"kJ/kgK", 5, 0, 1},
    {"BTU/lbF", 5, 0, Rounded(ext::kgPerLb / 1.8L / ext::kJPerBTU)},
    // 6 Energy
    {"kJ", 6, 0, 1},
    {"MJ", 6, 0, 0.001},
    {"kWh", 6, 0, 0.0002777777777777778},
    {"BTU", 6, 0, Rounded(1 / ext::kJPerBTU)},
    {"HPh", 6, 0, Rounded(1 / ext::kWPerHP / 3600)},
    {"kcal", 6, 0, 0.23884589662749595},
    // 7 Power
    {"kW", 7, 0, 1},
    {"HP", 7, 0, Rounded(1 / ext::kWPerHP)},
    {"pk", 7, 0, 1.3596211551613258},
    {"ft.lb(force)/s", 7, 0, Rounded(1000 / (ext::mPerFt * ext::StandardGravity * ext::kgPerLb))},
    {"ft.lb(force)/m", 7, 0, Rounded(60000 / (ext::mPerFt * ext::StandardGravity * ext::kgPerLb))},
    // 8 Heat Flow
    {"kW", 8, 0, 1},
    {"MW", 8, 0, 0.001},
    {"BTU/s", 8, 0, Rounded(1 / ext::kJPerBTU)},
    {"BTU/m", 8, 0, Rounded(60 / ext::kJPerBTU)},
    {"BTU/h", 8, 0, Rounded(3600 / ext::kJPerBTU)},
    {"BoilerHP", 8, 0, 0.1019367991845056},
    // 9 Heating Value
    {"MJ/m3", 9, 0, 1},
    {"BTU/ft3", 9, 0, Rounded(1000 * ext::mPerFt * ext::mPerFt * ext::mPerFt / ext::kJPerBTU)},
    // 10 Heat Rate
    {"kJ/kWh", 10, 0, 1},
    {"BTU/kWh", 10, 0, Rounded(1 / ext::kJPerBTU)},
    {"BTU/HPh", 10, 0, Rounded(ext::kWPerHP / ext::kJPerBTU)},
    // Efficiency in per cent, 100 * 3600 kJ/kWh over the heat rate.
    {"eff%", 10, 0, 360000, TUnitScale::Reciprocal},
    // 11 Heat Capacity
    {"kJ/kgK", 11, 0, 1},
    {"BTU/lbF", 11, 0, Rounded(ext::kgPerLb / 1.8L / ext::kJPerBTU)},
    // 12 Heat Transfer Coefficient
    {"kW/m2K", 12, 0, 1},
    {"BTU/ft2\xB0" "Fh", 12, 0, Rounded(3600 * ext::mPerFt * ext::mPerFt / 1.8L / ext::kJPerBTU)},
    // 13 Mass
    {"kg", 13, 0, 1},
    {"lb", 13, 0, Rounded(1 / ext::kgPerLb)},
    {"gr", 13, 0, 15432.358},
    {"oz", 13, 0, 35.274},
    {"stone", 13, 0, 0.157473},
    {"metric ton", 13, 0, 0.001},
    {"long(UK) ton", 13, 0, 0.0009842064392690496},
    {"short(US) ton", 13, 0, 0.001102311359527999},
    // 14 Mass Flow
    {"kg/s", 14, 0, 1},
    {"kg/h", 14, 0, 3600},
    {"lb/s", 14, 0, Rounded(1 / ext::kgPerLb)},
    {"oz/s", 14, 0, 35.274},
    {"Ton/day", 14, 0, 86.4},
    // 15 Density
    {"kg/m3", 15, 0, 1},
    {"lb/in3", 15, 0, Rounded(ext::mPerInch * ext::mPerInch * ext::mPerInch / ext::kgPerLb)},
    {"lb/ft3", 15, 0, Rounded(ext::mPerFt * ext::mPerFt * ext::mPerFt / ext::kgPerLb)},
    {"oz/in3", 15, 0, Rounded(35.27L * ext::mPerInch * ext::mPerInch * ext::mPerInch)},
    {"oz/ft3", 15, 0, Rounded(35.27L * ext::mPerFt * ext::mPerFt * ext::mPerFt)},
    // 16 Specific Volume
    {"m3/kg", 16, 0, 1},
    {"ft3/lb", 16, 0, Rounded(ext::kgPerLb / ext::mPerFt / ext::mPerFt / ext::mPerFt)},
    {"USgal/lb", 16, 0, Rounded(ext::kgPerLb / ext::m3PerUSGallon)},
    {"UKgal/lb", 16, 0, Rounded(ext::kgPerLb / ext::m3PerUKGallon)},
    // 17 Dynamic Viscosity
    {"Pa.s", 17, 0, 1},
    {"lb/(ft.s)", 17, 0, Rounded(ext::mPerFt / ext::kgPerLb)},
    {"lb/(ft.h)", 17, 0, Rounded(3600 * ext::mPerFt / ext::kgPerLb)},
    {"lb(force)s/ft2", 17, 0, Rounded(ext::mPerFt * ext::mPerFt / (ext::StandardGravity * ext::kgPerLb))},
    {"P", 17, 0, 10},
    {"cP", 17, 0, 1000},
    {"kg/m.s", 17, 0, 1},
    // 18 Kinematic Viscosity
    {"m2/s", 18, 0, 1},
    {"ft2/s", 18, 0, Rounded(1 / ext::mPerFt / ext::mPerFt)},
    {"St", 18, 0, 10000},
    {"cSt", 18, 0, 1000000},
    // 19 Current
    {"A", 19, 0, 1},
    {"kA", 19, 0, 0.001},
    // 20 Voltage
    {"V", 20, 0, 1},
    {"kV", 20, 0, 0.001},
    // 21 Angle
    {"\xB0", 21, 0, 1},
    {"deg(angle)", 21, 0, 1},
    {"rad", 21, 0, 0.01745329237161969},
    {"grad(dec)", 21, 0, 1.1111111111111112},
    // 22 Rotational Speed
    {"rpm", 22, 0, 1},
    {"rad/sec", 22, 0, 0.10471975511965978},
    {"Hz", 22, 0, 0.016666666666666666},
    // 23 Acceleration
    {"m/s2", 23, 0, 1},
    {"inch/s2", 23, 0, Rounded(1 / ext::mPerInch)},
    {"ft/s2", 23, 0, Rounded(1 / ext::mPerFt)},
    // 24 Length
    {"m", 24, 0, 1},
    {"mm", 24, 0, 1000},
    {"inch", 24, 0, Rounded(1 / ext::mPerInch)},
    {"ft", 24, 0, Rounded(1 / ext::mPerFt)},
    {"yard", 24, 0, 1.0936},
    {"mile", 24, 0, 0.0006213711922373339},
    {"NauticMile", 24, 0, 0.0005396654074473826},
    {"Rod", 24, 0, 0.19883878151594686},
    // 25 Surface
    {"m2", 25, 0, 1},
    {"inch2", 25, 0, Rounded(1 / ext::mPerInch / ext::mPerInch)},
    {"ft2", 25, 0, Rounded(1 / ext::mPerFt / ext::mPerFt)},
    // 26 Volume
    {"m3", 26, 0, 1},
    {"inch3", 26, 0, Rounded(1 / ext::mPerInch / ext::mPerInch / ext::mPerInch)},
    {"ft3", 26, 0, Rounded(1 / ext::mPerFt / ext::mPerFt / ext::mPerFt)},
    {"UKgal", 26, 0, Rounded(1 / ext::m3PerUKGallon)},
    {"USgal", 26, 0, Rounded(1 / ext::m3PerUSGallon)},
    {"quart", 26, 0, Rounded(4 / ext::m3PerUSGallon)},
    // The pint and the barrels by their definitions, from the exact gallons
    // (the table's own US gallon is rounded to 7 digits).
    {"Imp Pint", 26, 0, Rounded(8 / ext::m3PerUKGallon)},                // UK gal / 8 = 0.56826125 L
    {"UK Barrel", 26, 0, Rounded(1 / (36 * ext::m3PerUKGallon))},        // 36 UK gal = 0.16365924 m3
    {"US Barrel", 26, 0, Rounded(1 / (31.5L * ext::m3PerUSGallonExact))},  // 31.5 US gal = 0.119240471196 m3
    {"PetrBarrel", 26, 0, Rounded(1 / (42 * ext::m3PerUSGallonExact))},  // 42 US gal = 0.158987294928 m3
    {"bbl", 26, 0, Rounded(1 / (42 * ext::m3PerUSGallonExact))},         // the same oil barrel
    // 27 Velocity
    {"m/s", 27, 0, 1},
    {"inch/s", 27, 0, Rounded(1 / ext::mPerInch)},
    {"ft/s", 27, 0, Rounded(1 / ext::mPerFt)},
    {"yard/s", 27, 0, 1.0936},
    {"mile/h", 27, 0, 2.2369362920544025},
    {"knots", 27, 0, 1.9440124416796267},
    // 1 / the speed of sound in dry air at 0 C by ISO 2533,
    // sqrt(1.4 * 287.05287 J/(kg K) * 273.15 K) = 331.31841 m/s.
    {"Mach(0\xB0" "C)", 27, 0, 0.0030182446052131554},
    {"km/h", 27, 0, 3.6},
    // 28 Volume Flow
    {"m3/s", 28, 0, 1},
    {"m3/h", 28, 0, 3600},
    {"inch3/s", 28, 0, Rounded(1 / ext::mPerInch / ext::mPerInch / ext::mPerInch)},
    {"ft3/s", 28, 0, Rounded(1 / ext::mPerFt / ext::mPerFt / ext::mPerFt)},
    {"CFM (ft3/min)", 28, 0, Rounded(60 / ext::mPerFt / ext::mPerFt / ext::mPerFt)},
    {"CFH (ft3/h)", 28, 0, Rounded(3600 / ext::mPerFt / ext::mPerFt / ext::mPerFt)},
    {"UKgal/h", 28, 0, Rounded(3600 / ext::m3PerUKGallon)},
    {"USgal/h", 28, 0, Rounded(3600 / ext::m3PerUSGallon)},
    {"UKgal/min", 28, 0, Rounded(60 / ext::m3PerUKGallon)},
    {"USgal/min", 28, 0, Rounded(60 / ext::m3PerUSGallon)},
    {"MIGD", 28, 0, Rounded(86400 / ext::m3PerUKGallon / 1000000)},
    // 29 Normalized Volume
    {"Nm3", 29, 0, 1},
    {"scf", 29, 0, 37.32579},
    // m3 of ideal gas at 15 C against 0 C, both at 1.01325 bar (ISO 13443).
    {"Sm3", 29, 0, Rounded(288.15L / 273.15L)},
    // 30 Gas Constant
    {"kJ/kgK", 30, 0, 1},
    {"BTU/lbR", 30, 0, Rounded(ext::kgPerLb / 1.8L / ext::kJPerBTU)},
    {"psi.ft3/lbR", 30, 0,
     Rounded(ext::kgPerLb / 1.8L * 0.01L / ext::barPerPsi / ext::mPerFt / ext::mPerFt / ext::mPerFt)},
    {"ft.lb(force)/lbR", 30, 0, Rounded((1000 / 1.8L) / ext::mPerFt / ext::StandardGravity)},
    // 31 Temperature
    {"\xB0" "C", 31, 0, 1},
    {"\xB0" "F", 31, 32, 1.8},
    {"K", 31, 273.15, 1},
    {"\xB0" "R", 31, 491.67, 1.8},
    {"\xB0" "Reaumur", 31, 0, 0.8},
    // 32 Torque
    {"Nm", 32, 0, 1},
    {"ft.lb(force)", 32, 0, Rounded(1 / (ext::StandardGravity * ext::kgPerLb) / ext::mPerFt)},
    {"in.lb(force)", 32, 0, Rounded(1 / (ext::StandardGravity * ext::kgPerLb) / ext::mPerInch)},
    // 33 Force
    {"N", 33, 0, 1},
    {"lb(force)", 33, 0, Rounded(1 / (ext::StandardGravity * ext::kgPerLb))},
    {"kg(force)", 33, 0, Rounded(1 / ext::StandardGravity)},
    {"kip ", 33, 0, Rounded(1 / (1000 * ext::StandardGravity * ext::kgPerLb))},
    // 34 Vapour Fraction
    {"-", 34, 0, 1},
    {"Dec [%]", 34, 0, 100},
    // 35 Thermal Conductivity
    {"W/mK", 35, 0, 1},
    {"BTU/hFft", 35, 0, Rounded(3600 * ext::mPerFt / 1.8L / ext::kJPerBTU / 1000)},
    // 36 Prandtl Number
    {"-", 36, 0, 1},
    // 37 Surface Tension
    {"N/m", 37, 0, 1},
    {"lb(force)/inch", 37, 0, Rounded(ext::mPerInch / (ext::StandardGravity * ext::kgPerLb))},
    {"lb(force)/ft", 37, 0, Rounded(ext::mPerFt / (ext::StandardGravity * ext::kgPerLb))},
    // 38 Molar Mass
    {"kg/kmol", 38, 0, 1},
    {"lb/kmol", 38, 0, Rounded(1 / ext::kgPerLb)},
    // 39 Electric Conductivity
    {"mS/cm", 39, 0, 1},
    {"mS/Inch", 39, 0, Rounded(ext::mPerInch / 0.01L)},
    // 40 Joule Thomson Coefficient
    {"K/bar", 40, 0, 1},
    {"K/MPa", 40, 0, 10},
    {"\xB0" "F/psi", 40, 0, Rounded(1.8L * ext::barPerPsi)},
    // 41 Thermal Expansion
    {"1/K", 41, 0, 1},
    {"1/\xB0" "F", 41, 0, 0.5555555555555556},
    // Indices without a quantity: these join "Undefined".
    {"kJ/kmolK", 42, 0, 1},
    {"1/kmol", 43, 0, 1},
    {"C", 44, 0, 1},
    {"C/kmol", 45, 0, 1},
    {"kJ/K", 46, 0, 1},
    {"kW/m2K4", 47, 0, 1},
    // 48 Compressibility
    {"-", 48, 0, 1},
};

// Indices 0 to 41 and 48 make 43 rows. The count catches a row lost or doubled in an edit and has
// to be raised along with a new quantity.
static_assert(std::size(Properties) == 43);
// Only the number of rows is checked here. Their order is not, although it decides which unit
// leads a quantity's list.
static_assert(std::size(Units) == 213);

}  // namespace

// Each text is cut to ShortStringCapacity bytes without an error, and a shorter one is kept whole.
// A longer name would no longer be found under its full text, because GetIndexFromPropertyName
// compares with the stored, shortened one.
TPropertyObject::TPropertyObject(std::string_view PropertyName, std::int32_t PropertyIndex,
                                 std::string_view StandardUnit, std::string_view SIUnit, std::string_view EngUnit)
    : propertyName_(PropertyName.substr(0, ShortStringCapacity)),
      propertyIndex_(PropertyIndex),
      standardUnit_(StandardUnit.substr(0, ShortStringCapacity)),
      siUnit_(SIUnit.substr(0, ShortStringCapacity)),
      engUnit_(EngUnit.substr(0, ShortStringCapacity))
{
}

// The two loops cannot change places. AddUnit subscripts properties_ with the position it looks
// up, and that lookup answers 0 when it finds nothing, which is a valid position only once
// "Undefined" has been loaded.
TPropertyList::TPropertyList()
{
    // One allocation holds all the quantities, so none is moved while the rest are added.
    properties_.reserve(std::size(Properties));
    for (const PropertyDefinition& p : Properties)
        AddProperty(p.PropertyName, p.PropertyIndex, p.StandardUnit, p.SIUnit, p.EngUnit);
    for (const UnitDefinition& u : Units) AddUnit(u.Name, u.BaseProperty, u.Offset, u.Factor, u.Scale);
}

// Appends a quantity and records where its index leads. Both the position and the index are kept
// because the unit places refer to positions, while callers pass indices.
void TPropertyList::AddProperty(std::string_view PropertyName, std::int32_t PropertyIndex,
                                std::string_view StandardUnit, std::string_view SIUnit, std::string_view EngUnit)
{
    // Read before the append, when the size equals the slot the new quantity is about to take.
    const auto position = static_cast<std::int32_t>(properties_.size());
    properties_.emplace_back(PropertyName, PropertyIndex, StandardUnit, SIUnit, EngUnit);
    // An index outside this range gets no entry in positions_, which bounds the size of that
    // table. The quantity is still stored, and GetIndexFromPropertyIndex finds it by a scan.
    if (PropertyIndex < 0 || PropertyIndex > MaxDirectIndex) return;
    // The first quantity of an index keeps it.
    const auto i = static_cast<std::size_t>(PropertyIndex);
    // Entries skipped by the growth are marked -1, meaning no quantity. When 48 follows 41, the
    // table grows from 42 to 49 entries: 42 to 47 hold -1, and 48 then receives position 42.
    if (i >= positions_.size()) positions_.resize(i + 1, -1);
    // A later quantity with the same index would remain reachable by name and position, but not
    // through its index.
    if (positions_[i] < 0) positions_[i] = position;
}

// Files a unit in the list of its quantity and enters the place under the unit's name. Both steps
// belong together: a unit added to the list alone would show up in the unit lists but could not be
// found for a conversion.
void TPropertyList::AddUnit(std::string_view Name, std::int32_t BaseProperty, double Offset, double Factor,
                            TUnitScale Scale)
{
    // An index without a quantity resolves to "Undefined", which takes the unit.
    const std::int32_t position = GetIndexFromPropertyIndex(BaseProperty);
    TUnitList& list = properties_[static_cast<std::size_t>(position)].UnitList();
    // The unit is built with the index it was given, even where the list belongs to another
    // quantity: "kJ/K" is handed 46 but goes into the list of "Undefined" at position 0.
    list.Add(TUnitObject(Name, BaseProperty, Offset, Factor, Scale));
    const std::int32_t unit = list.Count() - 1;
    // The key is taken from the stored unit and not from the argument, so the index and the list
    // agree on the text. The place holds two positions, the quantity's and the unit's within its
    // list, and no pointer, so it does not depend on where the objects lie in memory.
    unitIndex_.Add(list.Items(unit).Name(), {position, unit});
}

// Replaces the content of List. Names come in table order, so entry i belongs to position i, not
// to property index i.
void TPropertyList::CreatePropertyList(std::vector<std::string>& List) const
{
    List.clear();
    for (const TPropertyObject& p : properties_) List.push_back(p.PropertyName());
}

// Compares byte for byte and returns a position: "Compressibility" gives 42, not its index 48. An
// unknown name gives 0, the same answer as "Undefined", so a caller that must tell them apart has
// to compare the name itself.
std::int32_t TPropertyList::GetIndexFromPropertyName(std::string_view PropertyName) const noexcept
{
    for (std::size_t i = 0; i < properties_.size(); ++i)
        if (properties_[i].PropertyName() == PropertyName) return static_cast<std::int32_t>(i);
    return 0;
}

// Takes a property index and scans for it instead of using positions_. An index without a
// quantity, such as 42, gives an empty string here, whereas GetIndexFromPropertyIndex would lead
// to "Undefined".
std::string TPropertyList::GetPropertyNameFromIndex(std::int32_t PropertyIndex) const
{
    for (const TPropertyObject& p : properties_)
        if (p.PropertyIndex() == PropertyIndex) return p.PropertyName();
    return {};
}

// Turns a property index into a position and falls back to 0, "Undefined", when there is none.
// AddUnit and ByIndex subscript properties_ with the result unchecked, so it must remain a valid
// position for any input, negative numbers included.
std::int32_t TPropertyList::GetIndexFromPropertyIndex(std::int32_t PropertyIndex) const noexcept
{
    if (PropertyIndex >= 0 && PropertyIndex <= MaxDirectIndex) {
        const auto i = static_cast<std::size_t>(PropertyIndex);
        // Two kinds of miss end at 0: an index past the end of positions_, and a gap whose -1 is
        // raised to 0 by max.
        return i < positions_.size() ? std::max(positions_[i], 0) : 0;
    }
    // Reached only by indices that AddProperty left out of positions_; the first match wins here
    // too.
    for (std::size_t i = 0; i < properties_.size(); ++i)
        if (properties_[i].PropertyIndex() == PropertyIndex) return static_cast<std::int32_t>(i);
    return 0;
}

// UnitSystem 0 selects the SI label and 1 the English one; any other number gives an empty string.
// An index without a quantity is answered from "Undefined", whose labels are "-".
std::string TPropertyList::GetPropertyStandardUnit(std::int32_t PropertyIndex, std::int32_t UnitSystem) const
{
    const TPropertyObject& p = ByIndex(PropertyIndex);
    switch (UnitSystem) {
    case 0: return p.SIUnit();
    case 1: return p.EngUnit();
    default: return {};
    }
}

// Gives the position of the quantity at the first place of the name. The miss is -1 and not 0,
// because 0 is a real answer here: the units of "Undefined" are found there.
std::int32_t TPropertyList::GetIndexFromUnitName(std::string_view UnitName) const noexcept
{
    const std::span<const TUnitPlace> places = unitIndex_.Find(UnitName);
    return places.empty() ? -1 : places.front().Property;
}

// Returns the same position as GetIndexFromUnitName. The difference from BasePropertyForUnit shows
// for "kJ/K": this gives 0, where the unit is listed, while the other asks the unit itself, which
// was built with 46.
std::int32_t TPropertyList::PropertyIndexForUnit(std::string_view UnitName) const noexcept
{
    return GetIndexFromUnitName(UnitName);
}

std::int32_t TPropertyList::BasePropertyForUnit(std::string_view UnitName) const noexcept
{
    const TUnitObject* unit = Resolve(UnitName);
    return unit == nullptr ? -1 : unit->BaseProperty();
}

// Replaces the content of List with the names in table order, base unit first. An index without a
// quantity yields the list of "Undefined": "-" followed by the six units of indices 42 to 47.
void TPropertyList::CreateUnitListFromPropertyIndex(std::vector<std::string>& List,
                                                    std::int32_t PropertyIndex) const
{
    List.clear();
    for (const TUnitObject& u : ByIndex(PropertyIndex).UnitList()) List.push_back(u.Name());
}

void TPropertyList::CreateUnitListFromPropertyName(std::vector<std::string>& List,
                                                   std::string_view PropertyName) const
{
    // The name becomes a position, the position a property index, and the index a position again
    // in the call. This ends at the same quantity because no two rows share an index. An unknown
    // name yields the units of "Undefined".
    CreateUnitListFromPropertyIndex(List, Items(GetIndexFromPropertyName(PropertyName)).PropertyIndex());
}

// The fallback of GetIndexFromPropertyIndex means there is a quantity to refer to for any index,
// so callers have no miss to handle.
const TPropertyObject& TPropertyList::ByIndex(std::int32_t PropertyIndex) const noexcept
{
    return properties_[static_cast<std::size_t>(GetIndexFromPropertyIndex(PropertyIndex))];
}

// Neither position is range-checked, so Place has to come from unitIndex_. The pointer refers into
// the table's own storage and must not outlive the table.
const TUnitObject* TPropertyList::UnitAt(TUnitPlace Place) const noexcept
{
    return &properties_[static_cast<std::size_t>(Place.Property)].UnitList().begin()[Place.Unit];
}

// Picks the first place of a name without regard to the quantity. That is enough for a conversion
// to or from the base unit because shared names carry equal offsets and factors: both rows of
// "BTU/lbF" use the same expression. Changing one such row alone would make the result depend on
// which comes first.
const TUnitObject* TPropertyList::Resolve(std::string_view UnitName) const noexcept
{
    const std::span<const TUnitPlace> places = unitIndex_.Find(UnitName);
    return places.empty() ? nullptr : UnitAt(places.front());
}

// Fixes the quantity from the source name and then looks for the target within it, so the
// direction can matter for shared names. "BTU/h" to "kW" works, since Heat Flow lists both. If the
// first place of "kW" is Power, "kW" to "BTU/h" is refused, because Power has no "BTU/h".
TConversion TPropertyList::Conversion(double Value, std::string_view UnitName,
                                      std::string_view ConvertTo) const noexcept
{
    const std::span<const TUnitPlace> from = unitIndex_.Find(UnitName);
    // One answer for two cases: a name that is not in the table, and a target that exists but
    // belongs to another quantity.
    constexpr TConversion unknown{std::nullopt, nullptr, TConversionFault::UnknownUnit};
    if (from.empty()) return unknown;
    // The target must be a unit of the quantity that owns UnitName.
    const std::span<const TUnitPlace> to = unitIndex_.Find(ConvertTo);
    // Searches all places of the target instead of taking the first, which may lie in another
    // quantity: for "kW" as a target of "BTU/h", the place under Heat Flow is the one needed.
    const auto target = std::find_if(to.begin(), to.end(),
                                     [&](const TUnitPlace& p) { return p.Property == from.front().Property; });
    if (target == to.end()) return unknown;
    return ConvertBetween(*UnitAt(from.front()), *UnitAt(*target), Value);
}

// Drops the fault that Conversion reports; a caller that has to know why there is no value calls
// Conversion directly.
std::optional<double> TPropertyList::TryConvert(double Value, std::string_view UnitName,
                                                std::string_view ConvertTo) const noexcept
{
    return Conversion(Value, UnitName, ConvertTo).Value;
}

// The standard meant here is the base unit, the first row of the quantity's units, and not the
// StandardUnit label. For a pressure differential it is mbar, so the numbers that go with the
// label "bar" of the SI column are on another scale.
std::optional<double> TPropertyList::TryConvertToStandard(double Value, std::string_view UnitName) const noexcept
{
    const TUnitObject* unit = Resolve(UnitName);
    if (unit == nullptr) return std::nullopt;
    return unit->TryConvertToBaseUnit(Value);
}

// Value is taken in the base unit of the quantity at the first place of UnitName. No quantity is
// passed in, so the caller must make sure that Value belongs to it.
std::optional<double> TPropertyList::TryConvertFromStandard(double Value, std::string_view UnitName) const noexcept
{
    const TUnitObject* unit = Resolve(UnitName);
    if (unit == nullptr) return std::nullopt;
    return unit->TryConvertFromBaseUnit(Value);
}

// Every failure becomes 0.0, which is also a proper result, as for 32 degrees F in degrees C.
// TryConvert keeps the two apart.
double TPropertyList::Convert(double Value, std::string_view UnitName, std::string_view ConvertTo) const noexcept
{
    return TryConvert(Value, UnitName, ConvertTo).value_or(0.0);
}

// An unknown unit gives 0.0 as in Convert; TryConvertToStandard tells it from a true zero.
double TPropertyList::ConvertToStandard(double Value, std::string_view UnitName) const noexcept
{
    return TryConvertToStandard(Value, UnitName).value_or(0.0);
}

double TPropertyList::ConvertFromStandard(double Value, std::string_view UnitName) const noexcept
{
    return TryConvertFromStandard(Value, UnitName).value_or(0.0);
}

// Answers whether a quantity lists the unit and returns the entry if so. The index is first turned
// into a position, because places hold positions. An index without a quantity is judged as
// "Undefined", so "-" is accepted for 42.
const TUnitObject* TPropertyList::UnitOfProperty(std::string_view UnitName, std::int32_t PropertyIndex) const noexcept
{
    const std::span<const TUnitPlace> places = unitIndex_.Find(UnitName);
    if (places.empty()) return nullptr;
    const std::int32_t position = GetIndexFromPropertyIndex(PropertyIndex);
    // All places are tried, so "kW" is accepted for Heat Flow as well as for Power, whichever
    // comes first.
    const bool listed =
        std::any_of(places.begin(), places.end(), [&](const TUnitPlace& p) { return p.Property == position; });
    return listed ? UnitAt(places.front()) : nullptr;
}

// PropertyIndex is an index as in the table, not a position: Compressibility is asked for as 48.
bool TPropertyList::IsValidUnitForBaseProperty(std::string_view UnitStr, std::int32_t PropertyIndex) const noexcept
{
    return UnitOfProperty(UnitStr, PropertyIndex) != nullptr;
}

bool TPropertyList::UnitExists(std::string_view UnitName) const noexcept
{
    // The test includes 0, since units of "Undefined" exist as well.
    return GetIndexFromUnitName(UnitName) >= 0;
}

const TPropertyList& PropertyList()
{
    // Built on the first call, and the language guarantees a single construction even if several
    // threads arrive together. Later calls return the same object, so references and pointers
    // obtained from it stay valid until static objects are destroyed at exit.
    static const TPropertyList table;
    return table;
}

}  // namespace kx
