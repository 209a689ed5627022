// Every figure docs/units.md prints against a definition or a conversion:
// the distance of each unit from today's definition is the exact ratio of
// the table's factor to the definition's, less 1, rounded once; a figure of
// a definition is the exact value rounded once; a converted figure is what
// KX_Unit_Conversion answers, rounded once.
//
// Today's definitions are the exact ones of NIST SP 811 (appendix B): inch
// 0.0254 m, foot 0.3048 m, yard 0.9144 m, pound 0.45359237 kg, standard
// gravity 9.80665 m/s2, BTU(IT) 1055.05585262 J, horsepower 550 ft lbf/s,
// US gallon 231 in3, UK gallon 4.54609 L, conventional mercury 13595.1
// kg/m3, knot 1852 m/h, nautical mile 1852 m.
#include "ExactFigure.h"
#include "PropertyListObject.h"
#include "UnitConstants.h"
#include "UnitConversionCall.h"
#include "UnitsPage.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <vector>

namespace kx::test {
namespace {

// Lengths in m, masses in kg, forces in N, pressures in Pa, energies in kJ,
// powers in W, volumes in m3.
struct Definitions {
    // The members are initialised in the order they are declared, and later ones are computed from
    // earlier ones. A constant has to stay above everything that uses it. The values are rationals
    // built from decimal text, so no binary rounding enters.
    mpq_class Inch = Decimal("0.0254");
    mpq_class Foot = Decimal("0.3048");
    mpq_class Yard = Decimal("0.9144");
    mpq_class Pound = Decimal("0.45359237");
    mpq_class Gn = Decimal("9.80665");
    // 0.45359237 · 9.80665 = 4.4482216152605 N.
    mpq_class PoundForce = Pound * Gn;
    mpq_class Psi = PoundForce / (Inch * Inch);
    // In kJ, unlike the force and power members, which are in N and W. That is why factors of 1000
    // appear wherever the two are combined.
    mpq_class Btu = Decimal("1.05505585262");
    // 550 · 0.3048 · 4.4482216152605 gives about 745.69987 W.
    mpq_class Horsepower = 550 * Foot * PoundForce;
    mpq_class UsGallon = 231 * Inch * Inch * Inch;
    mpq_class UkGallon = Decimal("0.00454609");
    // The density times g_n is the pressure of a column 1 m high; the division by 1000 brings it
    // to 1 mm, 133.322387415 Pa.
    mpq_class MmHg = Decimal("13595.1") * Gn / 1000;
    mpq_class Torr = mpq_class(101325, 760);
    // Water at 4 C, which the water columns are labelled with.
    mpq_class Water4C = Decimal("999.972");
    mpq_class Rankine = mpq_class(9, 5);  // degrees F (R) per K
    mpq_class Ft3 = Foot * Foot * Foot;
    mpq_class In3 = Inch * Inch * Inch;
};
const Definitions D;

// The number of each unit in one base unit by today's definition, for
// every unit whose table factor is a rounded constant or an older
// definition.
std::map<std::string, ExactValue> TodaysFactors()
{
    // The keys are the unit texts exactly as the table spells them, including oddities such as the
    // blank at the end of "kip ". The quantity is not part of the key, so one entry serves a text
    // wherever it occurs. Since emplace keeps the first entry, a text listed twice would silently
    // retain its earlier value.
    std::map<std::string, ExactValue> f;
    // The pressure units of the three pressure quantities, in Pa; the base
    // units are 1 mbar and 1 bar.
    struct Pressure {
        // The position decides the base unit used below: the first text is counted per mbar, the
        // other two per bar.
        std::string Texts[3];  // differential, absolute, gauge
        mpq_class Pascal;
    };
    // The literals are split after \xB0 because a hex escape takes in every hex digit that
    // follows, and F and C are hex digits. The mercury inch scales the millimetre by 1000 to a
    // metre and then by 0.0254, giving about 3386.39 Pa.
    const Pressure pressures[] = {
        {{"psi", "psi(a)", "psi(g)"}, D.Psi},
        {{"lb/ft2", "lb/ft2(a)", "lb/ft2(g)"}, D.Psi / 144},
        {{"inch Hg@(32\xB0" "F)", "inch Hg@(a)(32\xB0" "F)", "inch Hg@(g)(32\xB0" "F)"}, D.MmHg * 1000 * D.Inch},
        {{"mm Hg(@0\xB0" "C)", "mm Hg(a)(@0\xB0" "C)", "mm Hg(g)(@0\xB0" "C)"}, D.MmHg},
        {{"ft H2O(@39.2\xB0" "F)", "ft H2O(a)(@39.2\xB0" "F)", "ft H2O(g)(@39.2\xB0" "F)"}, D.Water4C * D.Gn * D.Foot},
        {{"inch H2O(@39.2\xB0" "F)", "inch H2O(a)(@39.2\xB0" "F)", "inch H2O(g)(@39.2\xB0" "F)"},
         D.Water4C * D.Gn * D.Inch},
        {{"mm H2O(@4\xB0" "C)", "mm H2O(a)(@4\xB0" "C)", "mm H2O(g)(@0\xB0" "C)"}, D.Water4C * D.Gn / 1000},
        {{"Torr", "Torr(a)", "Torr(g)"}, D.Torr},
    };
    for (const Pressure& p : pressures) {
        // A factor is the number of units in one base unit, so the base unit in Pa is divided by
        // the unit in Pa. For psi, 100 / 6894.757 is about 0.0145038 per mbar, and the next two
        // lines give about 14.5038 per bar.
        f.emplace(p.Texts[0], mpq_class(100) / p.Pascal);
        f.emplace(p.Texts[1], mpq_class(100000) / p.Pascal);
        f.emplace(p.Texts[2], mpq_class(100000) / p.Pascal);
    }
    // 0.45359237 / 1.8 / 1.05505585262 is about 0.238846. The division by 9/5 is there because a
    // degree F is the smaller step, so less heat is needed for each.
    const mpq_class perLbF = D.Pound / D.Rankine / D.Btu;  // BTU/(lb F) per kJ/(kg K)
    const mpq_class hpKW = D.Horsepower / 1000;
    const mpq_class footPound = D.Foot * D.PoundForce / 1000;  // kJ
    // Pi has no exact rational value, so it is carried as a lower and an upper bound, and whatever
    // is derived from it keeps both.
    const ExactValue pi = Pi();
    // Each value counts units per base unit, so a unit in the numerator is divided by and one in
    // the denominator multiplied by. For lb/ft3 that is Ft3 / Pound, about 0.062428 per kg/m3; for
    // ft3/lb it is the inverse, about 16.0185 per m3/kg. In scf, 60 F lies 28 F above freezing, or
    // 15.5556 K, so the gas expands by 288.7056 / 273.15 before the small pressure correction and
    // the division by a cubic foot, which ends near 37.326.
    const std::pair<std::string, ExactValue> units[] = {
        {"BTU/lb", D.Pound / D.Btu},
        {"BTU/lbF", perLbF},
        {"BTU/lbR", perLbF},
        {"BTU", 1 / D.Btu},
        {"HPh", 1 / hpKW / 3600},
        {"HP", 1 / hpKW},
        {"pk", 1000 / (75 * D.Gn)},
        {"ft.lb(force)/s", 1 / footPound},
        {"ft.lb(force)/m", 60 / footPound},
        {"BTU/s", 1 / D.Btu},
        {"BTU/m", 60 / D.Btu},
        {"BTU/h", 3600 / D.Btu},
        {"BoilerHP", 3600 / (33475 * D.Btu)},
        {"BTU/ft3", 1000 * D.Ft3 / D.Btu},
        {"BTU/kWh", 1 / D.Btu},
        {"BTU/HPh", hpKW / D.Btu},
        {"BTU/ft2\xB0" "Fh", 3600 * D.Foot * D.Foot / D.Rankine / D.Btu},
        {"lb", 1 / D.Pound},
        {"gr", 7000 / D.Pound},
        {"oz", 16 / D.Pound},
        {"stone", 1 / (14 * D.Pound)},
        {"long(UK) ton", 1 / (2240 * D.Pound)},
        {"short(US) ton", 1 / (2000 * D.Pound)},
        {"lb/s", 1 / D.Pound},
        {"oz/s", 16 / D.Pound},
        {"lb/in3", D.In3 / D.Pound},
        {"lb/ft3", D.Ft3 / D.Pound},
        {"oz/in3", 16 * D.In3 / D.Pound},
        {"oz/ft3", 16 * D.Ft3 / D.Pound},
        {"ft3/lb", D.Pound / D.Ft3},
        {"USgal/lb", D.Pound / D.UsGallon},
        {"UKgal/lb", D.Pound / D.UkGallon},
        {"lb/(ft.s)", D.Foot / D.Pound},
        {"lb/(ft.h)", 3600 * D.Foot / D.Pound},
        {"lb(force)s/ft2", D.Foot * D.Foot / D.PoundForce},
        {"rad", ExactValue(pi.Low / 180, pi.High / 180)},
        {"yard", 1 / D.Yard},
        {"yard/s", 1 / D.Yard},
        {"NauticMile", mpq_class(1, 1852)},
        {"knots", mpq_class(3600, 1852)},
        {"USgal", 1 / D.UsGallon},
        {"quart", 4 / D.UsGallon},
        {"USgal/h", 3600 / D.UsGallon},
        {"USgal/min", 60 / D.UsGallon},
        // Ideal gas from 0 C and 101325 Pa to 60 F and 14.696 psi.
        {"scf", (Decimal("273.15") + mpq_class(28) / D.Rankine) / Decimal("273.15") * 101325 /
                    (Decimal("14.696") * D.Psi) / D.Ft3},
        {"ft.lb(force)", 1 / (D.PoundForce * D.Foot)},
        {"in.lb(force)", 1 / (D.PoundForce * D.Inch)},
        {"lb(force)", 1 / D.PoundForce},
        {"kip ", 1 / (1000 * D.PoundForce)},
        {"BTU/hFft", 3600 * D.Foot / D.Rankine / D.Btu / 1000},
        {"lb(force)/inch", D.Inch / D.PoundForce},
        {"lb(force)/ft", D.Foot / D.PoundForce},
        {"lb/kmol", 1 / D.Pound},
        {"\xB0" "F/psi", D.Rankine * D.Psi / 100000},
    };
    for (const auto& [text, value] : units) f.emplace(text, value);
    return f;
}

// The table's factor over today's, less 1.
ExactValue Distance(double TableFactor, const ExactValue& Todays)
{
    // The double is taken over exactly, so the distance includes the rounding of the constant to
    // binary.
    const mpq_class t(TableFactor);
    // Dividing by the upper bound gives the lower end of the result, which holds because the
    // factors are positive. When both bounds are equal, so are both ends. A positive distance
    // means more units per base unit, that is, a table unit smaller than today's.
    return {t / Todays.High - 1, t / Todays.Low - 1};
}

TEST(UnitsFigures, EachUnitsDistanceFromTodaysDefinitionIsTheExactRatioRoundedOnce)
{
    const auto todays = TodaysFactors();
    const TPropertyList& table = PropertyList();
    std::size_t figures = 0;
    for (const auto& [key, row] : UnitsPage().Units()) {
        const auto& [index, text] = key;
        // The page gives a property index, which has to be translated into a position in the list
        // before Items can take it.
        const TPropertyObject& q = table.Items(table.GetIndexFromPropertyIndex(index));
        const auto it = todays.find(text);
        // The check runs both ways: a unit without a figure must have no entry in TodaysFactors,
        // and one with a figure must have one. Adding an entry there therefore also needs a figure
        // on the page for each row with that text.
        if (row.Against.empty()) {
            EXPECT_TRUE(it == todays.end()) << text << " is off today's definition but shows no figure";
            continue;
        }
        ++figures;
        ASSERT_TRUE(it != todays.end()) << text << " shows " << row.Against << " without a definition here";
        // The factor comes from the unit list of the row's own quantity, not from a search of the
        // whole table by text.
        const double factor = q.UnitList().Items(q.UnitList().GetUnitIndex(text)).Factor();
        EXPECT_TRUE(RoundsTo(Distance(factor, it->second), row.Against))
            << text << ": " << row.Against << ", exact " << Distance(factor, it->second).Low.get_d();
    }
    // If the page yielded no figures at all, the loop would check nothing and the test would pass
    // without this line.
    EXPECT_GT(figures, 0u);
}

// The summary's last column: a figure, then the units it holds for.
TEST(UnitsFigures, SummaryFiguresAreTheExactRatiosOfTheUnitsTheyName)
{
    const auto todays = TodaysFactors();
    const TPropertyList& table = PropertyList();
    // Group 1 is a signed figure with an exponent, group 2 a unit between backticks. Double quotes
    // just inside the backticks are dropped, so a text with a blank at its end can be shown
    // quoted. The re delimiter is needed because the pattern itself contains a parenthesis
    // followed by a quote, which would end a plain raw string.
    const std::regex token(R"re(([+-]\d\.\d+e[+-]\d+)|`"?([^`"]+)"?`)re");
    const auto rows = UnitsPage().TableRows("## Definitions the table keeps");
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 3u);
        const std::string& cell = row[2];
        std::string figure;
        std::size_t named = 0;
        for (auto it = std::sregex_iterator(cell.begin(), cell.end(), token); it != std::sregex_iterator(); ++it) {
            // A figure stays in force for all units after it until the next one. In a cell reading
            // +1.2e-6 `a`, `b`, -3.0e-7 `c`, the first figure is checked for a and b, the second
            // for c.
            if ((*it)[1].matched) {
                figure = (*it)[1];
                continue;
            }
            const std::string unit = ToTableText((*it)[2]);
            // Catches a unit named ahead of the first figure in its cell, which would have nothing
            // to be compared with.
            ASSERT_FALSE(figure.empty()) << cell;
            ++named;
            const auto today = todays.find(unit);
            const TUnitObject* u = table.FindUnit(unit);
            // Both lookups are dereferenced below, so a miss in either has to end the test first.
            ASSERT_TRUE(today != todays.end()) << unit << " has no definition here";
            ASSERT_NE(u, nullptr) << unit;
            EXPECT_TRUE(RoundsTo(Distance(u->Factor(), today->second), figure))
                << unit << ": " << figure << ", exact " << Distance(u->Factor(), today->second).Low.get_d();
        }
        EXPECT_GT(named, 0u) << row[0];
    }
}

// The figure the page prints right after Before in the section Section;
// empty when the text is missing.
struct PrintedFigure {
    std::string Section;
    // Must run right up to the first character of the number, its last blank included, since no
    // space is skipped.
    std::string Before;
};

std::string Printed(const PrintedFigure& f)
{
    // The anchor ties the match to the start of the remaining text. Without it, a reworded
    // sentence could hand over some later number instead of failing.
    static const std::regex number(R"(^[+-]?\d+(\.\d+)?(e[+-]?\d+)?)");
    const std::string section = PageSection(KX_UNITS_PAGE_PATH, f.Section);
    // Takes the first occurrence in the section, so Before has to be long enough to be unique up
    // to the figure meant.
    const std::size_t at = section.find(f.Before);
    std::smatch m;
    // The match object refers to characters of this string, so it needs a name and must live until
    // the result has been copied out.
    const std::string after = at == std::string::npos ? std::string() : section.substr(at + f.Before.size());
    return std::regex_search(after, m, number) ? m.str() : std::string();
}

// The summary test above spells this heading out itself, so a renamed heading has to be changed in
// both places.
const std::string Summary = "## Definitions the table keeps";
const std::string PerUnit = "## Every quantity and its units";

TEST(UnitsFigures, FiguresOfDefinitionsAreTheExactValuesRoundedOnce)
{
    const ExactValue pi = Pi();
    // Each value is scaled to the unit the page prints, not to the base unit: Pound / 16 * 1000 is
    // an ounce in grams, 28.349523125, and Pound / 7000 * 1000000 a grain in milligrams, 64.79891.
    // The oz/in3 factor is divided by a cubic inch so that the volume cancels and ounces per
    // kilogram remain. The BoilerHP factor counts units per kW, so its reciprocal is the kW in
    // one.
    const struct {
        PrintedFigure Printed;
        ExactValue Value;
    } figures[] = {
        // The table's constants.
        {{Summary, "| lb = "}, mpq_class(kgPerLb)},
        {{Summary, "| BTU = "}, mpq_class(kJPerBTU)},
        {{Summary, "| US gallon = "}, mpq_class(m3PerUSGallon)},
        {{Summary, "| HP = "}, mpq_class(kWPerHP)},
        {{Summary, "1 psi = "}, mpq_class(barPerPsi)},
        {{Summary, "ounce per volume from "}, mpq_class(PropertyList().FindUnit("oz/in3")->Factor()) / D.In3},
        // kW per boiler horsepower: KX_Unit_Conversion refuses BoilerHP to kW.
        {{Summary, "| boiler horsepower = "}, 1 / mpq_class(PropertyList().FindUnit("BoilerHP")->Factor())},
        // Today's definitions.
        {{Summary, "so lbf = lb · g_n and psi = lbf/in² = "}, D.Psi},
        {{Summary, "550 ft·lbf/s = "}, D.Horsepower},
        {{Summary, "1 mm = "}, D.MmHg},
        {{Summary, "231 in³ = "}, D.UsGallon},
        {{Summary, "1852 m/h = "}, mpq_class(1852, 3600)},
        {{Summary, "lb/16, so "}, 16 / D.Pound},
        {{Summary, "lb/16 = "}, D.Pound / 16 * 1000},
        {{Summary, "33475 BTU(IT)/h = "}, 33475 * D.Btu / 3600},
        {{Summary, "75 kgf·m/s = "}, 75 * D.Gn},
        {{Summary, "π/180 rad = "}, {pi.Low / 180, pi.High / 180}},
        {{Summary, "1 Nm3 = 288.15/273.15 = "}, Decimal("288.15") / Decimal("273.15")},
        {{PerUnit, "lbf/in² = "}, D.Psi},
        {{PerUnit, "0.3048 m · 1000 kg/m³ · g_n = "}, 1000 * D.Gn * D.Foot},
        {{PerUnit, "(at 4 °C, 999.972 kg/m³: "}, D.Water4C * D.Gn * D.Foot},
        {{PerUnit, "inch of water labelled 39.2 °F (4 °C), taken with 1000 kg/m³: "}, 1000 * D.Gn * D.Inch},
        {{PerUnit, "Pa (at 4 °C: "}, D.Water4C * D.Gn * D.Inch},
        {{PerUnit, "millimetre of water (at 4 °C: "}, D.Water4C * D.Gn / 1000},
        {{PerUnit, "today 101325/760 Pa = "}, D.Torr},
        {{PerUnit, "BTU(IT)/lb = "}, D.Btu / D.Pound},
        {{PerUnit, "BTU(IT)/(lb °F) = "}, D.Btu / D.Pound * D.Rankine},
        {{PerUnit, "g_n · 0.3048 m = "}, D.Gn * D.Foot},
        {{PerUnit, "ft·lbf per second, "}, D.Foot * D.PoundForce},
        {{PerUnit, "BTU(IT) per cubic foot, "}, D.Btu / D.Ft3},
        {{PerUnit, "BTU(IT)/(h ft² °F) = "}, D.Btu * 1000 / 3600 / (D.Foot * D.Foot) * D.Rankine},
        {{PerUnit, "grain, "}, D.Pound / 7000 * 1000000},
        {{PerUnit, "lb/16 = "}, D.Pound / 16 * 1000},
        {{PerUnit, "14 lb = "}, 14 * D.Pound},
        {{PerUnit, "2240 lb = "}, 2240 * D.Pound},
        {{PerUnit, "2000 lb = "}, 2000 * D.Pound},
        {{PerUnit, "`lb(force)` | lbf = "}, D.PoundForce},
        {{PerUnit, "BTU(IT)/(h ft °F) = "}, D.Btu * 1000 / 3600 / D.Foot * D.Rankine},
        {{PerUnit, "UK gal / 8 = "}, D.UkGallon / 8 * 1000},
        {{PerUnit, "36 UK gal = "}, 36 * D.UkGallon},
        {{PerUnit, "31.5 US gal = "}, Decimal("31.5") * D.UsGallon},
        {{PerUnit, "42 US gal = "}, 42 * D.UsGallon},
        {{PerUnit, "statute mile, "}, 1760 * D.Yard},
        {{PerUnit, "statute mile per hour, "}, 1760 * D.Yard / 3600},
        {{PerUnit, "16.5 ft = "}, Decimal("16.5") * D.Foot},
        {{PerUnit, "1852 m/h = "}, mpq_class(1852, 3600)},
        {{PerUnit, "horsepower, 550 ft·lbf/s = "}, D.Horsepower},
        {{PerUnit, "75 kgf·m/s = "}, 75 * D.Gn},
        {{PerUnit, "where π/180 = "}, {pi.Low / 180, pi.High / 180}},
    };
    for (const auto& f : figures) {
        const std::string figure = Printed(f.Printed);
        // An empty figure means that the heading or the text before the number has changed on the
        // page; the message names both.
        ASSERT_FALSE(figure.empty()) << f.Printed.Section << ": no figure after " << f.Printed.Before;
        EXPECT_TRUE(RoundsTo(f.Value, figure)) << f.Printed.Before << figure << ", exact " << f.Value.Low.get_d();
    }
}

using UnitsFiguresByCall = UnitConversionCall;

TEST_F(UnitsFiguresByCall, ConvertedFiguresAreTheCallsRoundedOnce)
{
    // Before is written as the page spells it, From and To as the table does, with the degree sign
    // as the single byte \xB0. The direction follows the sentence: "| knot = " wants m/s per knot,
    // while "| ounce = 1/" is followed by the ounces in a kilogram, so that call goes from kg to
    // oz.
    const struct {
        PrintedFigure Printed;
        std::string From;
        std::string To;
    } figures[] = {
        {{Summary, "| knot = "}, "knots", "m/s"},
        {{Summary, "| nautical mile = "}, "NauticMile", "m"},
        {{Summary, "| yard: "}, "m", "yard"},
        {{Summary, "| ounce = 1/"}, "kg", "oz"},
        {{Summary, "plain numbers per kg ("}, "kg", "gr"},
        {{Summary, "mercury from "}, "mbar", "mm Hg(@0\xB0" "C)"},
        {{Summary, "| metric horsepower 1/"}, "kW", "pk"},
        {{Summary, "| standard cubic foot: "}, "Nm3", "scf"},
        {{Summary, "| degree = "}, "\xB0", "rad"},
        {{Summary, "so 1 Sm3 = "}, "Sm3", "scf"},
        {{Summary, "1 bbl shows as "}, "bbl", "USgal"},
        {{Summary, "so 1 atm = "}, "atm(a)", "Torr(a)"},
        {{Summary, "mm Hg per mbar ("}, "mm Hg(@0\xB0" "C)", "Pa"},
        {{Summary, "1 Mach(0°C) = "}, "Mach(0\xB0" "C)", "m/s"},
        {{PerUnit, "so 1 atm = "}, "atm(a)", "Torr(a)"},
        {{PerUnit, "1 mm Hg = 1/0.75006375 mbar = "}, "mm Hg(@0\xB0" "C)", "Pa"},
        {{PerUnit, "· 273.15 K) = "}, "Mach(0\xB0" "C)", "m/s"},
    };
    for (const auto& f : figures) {
        const std::string figure = Printed(f.Printed);
        ASSERT_FALSE(figure.empty()) << f.Printed.Section << ": no figure after " << f.Printed.Before;
        const sheet::Cell answer = Convert(1, f.From, f.To);
        // A conversion that is refused does not answer with a number, so this has to hold before
        // the number is read.
        ASSERT_TRUE(answer.IsNumber()) << f.From << " to " << f.To << ": " << sheet::FormatCell(answer);
        // The answer's double is compared directly, not through its displayed text. Rounding twice
        // can change a digit: 0.4449 gives 0.44 at two decimals, but going through 0.445 could
        // give 0.45.
        EXPECT_TRUE(RoundsTo(mpq_class(answer.number), figure))
            << f.Printed.Before << figure << ": 1 " << f.From << " = " << sheet::FormatCell(answer) << " " << f.To;
    }
}

}  // namespace
}  // namespace kx::test
