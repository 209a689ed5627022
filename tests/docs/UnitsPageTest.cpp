// docs/units.md against the quantity-and-unit table: every unit under its
// quantity with the factor and offset the conversions use, the list of
// quantities, the index of unit texts, and the conversions that
// KX_Unit_Conversion refuses because a text belongs to an earlier quantity.
#include "PropertyListObject.h"
#include "UnitConversionCall.h"
#include "UnitsPage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kx::test {
namespace {

const TPropertyList& Table() { return PropertyList(); }

// "<index> <name>", the heading of a quantity's section.
std::string Heading(const TPropertyObject& Quantity)
{
    return std::to_string(Quantity.PropertyIndex()) + " " + Quantity.PropertyName();
}

// Positions of the quantities that list each unit text, in table order.
std::map<std::string, std::vector<std::int32_t>> Owners()
{
    std::map<std::string, std::vector<std::int32_t>> owners;
    for (std::int32_t position = 0; position < Table().Count(); ++position)
        for (const TUnitObject& u : Table().Items(position).UnitList()) {
            std::vector<std::int32_t>& list = owners[u.Name()];
            if (list.empty() || list.back() != position) list.push_back(position);
        }
    return owners;
}

bool Lists(const TPropertyObject& Quantity, const std::string& Unit)
{
    return Quantity.UnitList().GetUnitIndex(Unit) >= 0;
}

TEST(UnitsPage, PrintsEveryUnitWithItsFactor)
{
    const UnitsPage page;
    ASSERT_TRUE(page.Readable()) << KX_UNITS_PAGE_PATH;
    const auto printed = page.Units();
    std::size_t count = 0;
    for (std::int32_t position = 0; position < Table().Count(); ++position) {
        const TPropertyObject& q = Table().Items(position);
        for (const TUnitObject& u : q.UnitList()) {
            ++count;
            const auto it = printed.find({q.PropertyIndex(), u.Name()});
            ASSERT_NE(it, printed.end()) << q.PropertyName() << ": " << u.Name();
            std::string factor = it->second.Factor;
            const std::string reciprocal = "reciprocal, ";
            const bool isReciprocal = factor.rfind(reciprocal, 0) == 0;
            if (isReciprocal) factor.erase(0, reciprocal.size());
            EXPECT_EQ(isReciprocal, u.Scale() == TUnitScale::Reciprocal) << u.Name();
            EXPECT_EQ(std::strtod(factor.c_str(), nullptr), u.Factor()) << u.Name();
            EXPECT_EQ(std::strtod(it->second.Offset.c_str(), nullptr), u.Offset()) << u.Name();
        }
    }
    EXPECT_EQ(printed.size(), count);
}

// A link to a quantity's section: "[<index> <name>](#<anchor>)" in the
// index, "[<name>](#<anchor>)" in the list of quantities.
struct QuantityLink {
    std::string Text;
    std::string Target;
    bool operator==(const QuantityLink&) const = default;
};

std::ostream& operator<<(std::ostream& Out, const QuantityLink& Link)
{
    return Out << "[" << Link.Text << "](#" << Link.Target << ")";
}

std::vector<QuantityLink> QuantityLinks(const std::string& Cell)
{
    static const std::regex link(R"(\[([^\]]+)\]\(#([^)]+)\))");
    std::vector<QuantityLink> links;
    for (auto it = std::sregex_iterator(Cell.begin(), Cell.end(), link); it != std::sregex_iterator(); ++it)
        links.push_back({(*it)[1], (*it)[2]});
    return links;
}

TEST(UnitsPage, ListsEveryQuantityInTableOrderWithItsSection)
{
    const UnitsPage page;
    const auto rows = page.TableRows("## Quantities");
    const auto headings = page.SectionHeadings();
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(Table().Count()));
    for (std::int32_t position = 0; position < Table().Count(); ++position) {
        const TPropertyObject& q = Table().Items(position);
        const auto& row = rows[static_cast<std::size_t>(position)];
        ASSERT_EQ(row.size(), 4u) << Heading(q);
        EXPECT_EQ(row[0], std::to_string(q.PropertyIndex()));
        EXPECT_EQ(QuantityLinks(row[1]), (std::vector<QuantityLink>{{q.PropertyName(), Anchor(Heading(q))}}));
        EXPECT_EQ(CodeTexts(row[2]), std::vector<std::string>{q.UnitList().Items(0).Name()}) << Heading(q);
        EXPECT_EQ(row[3], std::to_string(q.UnitList().Count())) << Heading(q);
        EXPECT_NE(std::find(headings.begin(), headings.end(), Heading(q)), headings.end()) << Heading(q);
    }
}

// The index's order: case and the degree sign left aside, then the text.
bool IndexOrder(const std::string& a, const std::string& b)
{
    const auto key = [](const std::string& Text) {
        std::string k;
        for (const char c : Text)
            if (c != '\xB0') k += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        return k;
    };
    const std::string ka = key(a), kb = key(b);
    return ka != kb ? ka < kb : a < b;
}

TEST(UnitsPage, IndexesEveryUnitTextWithEveryQuantityThatListsIt)
{
    const UnitsPage page;
    const auto owners = Owners();
    std::vector<std::string> texts;
    for (const auto& [text, positions] : owners) texts.push_back(text);
    std::sort(texts.begin(), texts.end(), IndexOrder);

    const auto rows = page.TableRows("## Units by name");
    std::vector<std::string> printed;
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 2u);
        const std::vector<std::string> code = CodeTexts(row[0]);
        ASSERT_EQ(code.size(), 1u) << row[0];
        printed.push_back(code[0]);
        const auto it = owners.find(code[0]);
        if (it == owners.end()) continue;  // reported below
        std::vector<QuantityLink> expected;
        for (const std::int32_t position : it->second) {
            const std::string heading = Heading(Table().Items(position));
            expected.push_back({heading, Anchor(heading)});
        }
        EXPECT_EQ(QuantityLinks(row[1]), expected) << row[0];
        // The quantity a look-up by the text alone finds is marked when
        // there is a choice.
        EXPECT_EQ(row[1].find("(by name)") != std::string::npos, expected.size() > 1) << row[0];
    }
    EXPECT_EQ(printed, texts);
}

// A text of several quantities and a unit of a later one that the first
// does not list.
using TextPair = std::pair<std::string, std::string>;

// Every such pair, from the table.
std::set<TextPair> PairsAcrossQuantities()
{
    std::set<TextPair> pairs;
    for (const auto& [text, positions] : Owners()) {
        const TPropertyObject& first = Table().Items(positions.front());
        for (std::size_t i = 1; i < positions.size(); ++i)
            for (const TUnitObject& u : Table().Items(positions[i]).UnitList())
                if (!Lists(first, u.Name())) pairs.insert({text, u.Name()});
    }
    return pairs;
}

using UnitsPageConversions = UnitConversionCall;

std::string NotCompatible(const std::string& From, const std::string& To)
{
    return "KX_Unit_Conversion; " + To + " and " + From + " are not compatible.";
}

TEST_F(UnitsPageConversions, ListsEveryPairThatATextOfSeveralQuantitiesRefuses)
{
    const UnitsPage page;
    std::set<TextPair> printed;
    for (const auto& row : page.TableRows("## Texts in several quantities")) {
        ASSERT_EQ(row.size(), 4u);
        const std::vector<std::string> text = CodeTexts(row[0]);
        ASSERT_EQ(text.size(), 1u) << row[0];
        const std::int32_t owner = Table().GetIndexFromUnitName(text[0]);
        ASSERT_GE(owner, 0) << row[0];
        EXPECT_EQ(row[1], Heading(Table().Items(owner))) << row[0];
        for (const std::string& unit : CodeTexts(row[2])) {
            printed.insert({text[0], unit});
            // Write instead: the text is the base unit of the unit's quantity.
            const TPropertyObject& later = Table().Items(Table().GetIndexFromUnitName(unit));
            EXPECT_EQ(later.UnitList().Items(0).Name(), text[0]) << unit;
            EXPECT_EQ(later.UnitList().Items(0).Factor(), 1.0) << unit;
        }
    }
    EXPECT_EQ(printed, PairsAcrossQuantities());
    for (const auto& [text, unit] : printed) {
        EXPECT_EQ(sheet::FormatCell(Convert(1, text, unit)), NotCompatible(text, unit));
        EXPECT_EQ(sheet::FormatCell(Convert(1, unit, text)), NotCompatible(unit, text));
    }
    // Written instead of BTU/lbR: BTU/lbF, which kJ/kgK reaches, with the same factor.
    const TPropertyObject& gasConstant = Table().Items(Table().GetIndexFromUnitName("BTU/lbR"));
    EXPECT_EQ(Table().FindUnit("BTU/lbF")->Factor(),
              gasConstant.UnitList().Items(gasConstant.UnitList().GetUnitIndex("BTU/lbR")).Factor());
}

// Within one quantity KX_Unit_Conversion refuses only the pairs above, in
// either direction, and any two units of "Undefined", which keep the
// indices 0 and 42 to 47.
TEST_F(UnitsPageConversions, RefusesNoOtherPairOfUnitsOfOneQuantity)
{
    const std::set<TextPair> across = PairsAcrossQuantities();
    for (std::int32_t position = 0; position < Table().Count(); ++position) {
        const TUnitList& units = Table().Items(position).UnitList();
        for (const TUnitObject& from : units)
            for (const TUnitObject& to : units) {
                if (from.Name() == to.Name()) continue;
                const bool refused = position == 0 || across.count({from.Name(), to.Name()}) > 0 ||
                                     across.count({to.Name(), from.Name()}) > 0;
                const sheet::Cell answer = Convert(1, from.Name(), to.Name());
                if (refused)
                    EXPECT_EQ(sheet::FormatCell(answer), NotCompatible(from.Name(), to.Name()));
                else
                    EXPECT_TRUE(answer.IsNumber()) << from.Name() << " to " << to.Name() << ": "
                                                   << sheet::FormatCell(answer);
            }
    }
}

// The refusals the page quotes are the function's.
TEST_F(UnitsPageConversions, QuotesTheRefusalsAsTheFunctionWritesThem)
{
    const std::string texts = PageSection(KX_UNITS_PAGE_PATH, "## Texts in several quantities");
    const std::string undefined = PageSection(KX_UNITS_PAGE_PATH, "## Every quantity and its units");
    EXPECT_NE(texts.find(NotCompatible("kW", "MW")), std::string::npos);
    EXPECT_NE(texts.find(NotCompatible("MW", "kW")), std::string::npos);
    EXPECT_NE(undefined.find(NotCompatible("kJ/kmolK", "C")), std::string::npos);
    EXPECT_EQ(sheet::FormatCell(Convert(1, "kW", "MW")), NotCompatible("kW", "MW"));
    EXPECT_EQ(sheet::FormatCell(Convert(1, "MW", "kW")), NotCompatible("MW", "kW"));
    EXPECT_EQ(sheet::FormatCell(Convert(1, "kJ/kmolK", "C")), NotCompatible("kJ/kmolK", "C"));
}

}  // namespace
}  // namespace kx::test
