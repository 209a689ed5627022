// docs/units.md prints every unit of the quantity-and-unit table under its
// quantity, with its factor to the last bit and its offset: the page reads
// the same numbers as the conversions use.
#include "PropertyListObject.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <string>
#include <utility>

namespace {

struct PrintedUnit {
    std::string Factor;  // the factor cell as printed
    std::string Offset;
};

// The page writes the degree sign in UTF-8; the table holds the byte 0xB0.
std::string ToTableText(const std::string& Text)
{
    return std::regex_replace(Text, std::regex("\xC2\xB0"), "\xB0");
}

// (quantity index, unit text) -> its row, from every "### <index> <name>"
// section's table.
std::map<std::pair<int, std::string>, PrintedUnit> ReadPage()
{
    std::ifstream page(KX_UNITS_PAGE_PATH);
    EXPECT_TRUE(page) << KX_UNITS_PAGE_PATH;
    const std::regex heading(R"(^### (\d+) .*)");
    const std::regex row(R"re(^\| `"?([^`"]+)"?` \| [^|]* \| ([^|]+) \| ([^|]+) \|.*)re");
    std::map<std::pair<int, std::string>, PrintedUnit> units;
    int quantity = -1;
    std::smatch m;
    for (std::string line; std::getline(page, line);) {
        if (std::regex_match(line, m, heading))
            quantity = std::stoi(m[1]);
        else if (quantity >= 0 && std::regex_match(line, m, row))
            units[{quantity, ToTableText(m[1])}] = {m[2], m[3]};
    }
    return units;
}

TEST(UnitsPage, PrintsEveryUnitWithItsFactor)
{
    const auto printed = ReadPage();
    const kx::TPropertyList& table = kx::PropertyList();
    std::size_t count = 0;
    for (std::int32_t position = 0; position < table.Count(); ++position) {
        const kx::TPropertyObject& q = table.Items(position);
        for (const kx::TUnitObject& u : q.UnitList()) {
            ++count;
            const auto it = printed.find({q.PropertyIndex(), u.Name()});
            ASSERT_NE(it, printed.end()) << q.PropertyName() << ": " << u.Name();
            std::string factor = it->second.Factor;
            const std::string reciprocal = "reciprocal, ";
            const bool isReciprocal = factor.rfind(reciprocal, 0) == 0;
            if (isReciprocal) factor.erase(0, reciprocal.size());
            EXPECT_EQ(isReciprocal, u.Scale() == kx::TUnitScale::Reciprocal) << u.Name();
            EXPECT_EQ(std::strtod(factor.c_str(), nullptr), u.Factor()) << u.Name();
            EXPECT_EQ(std::strtod(it->second.Offset.c_str(), nullptr), u.Offset()) << u.Name();
        }
    }
    EXPECT_EQ(printed.size(), count);
}

}  // namespace
