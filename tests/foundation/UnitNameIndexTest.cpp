#include "UnitNameIndex.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kx::TUnitNameIndex;
using kx::TUnitPlace;
using Places = std::vector<TUnitPlace>;

Places Found(const TUnitNameIndex& index, std::string_view name)
{
    const auto places = index.Find(name);
    return {places.begin(), places.end()};
}

// The first place is the one the table resolves a text to, whatever order
// the places were added in.
TEST(UnitNameIndex, PlacesComeBackByQuantityThenUnit)
{
    TUnitNameIndex index;
    index.Add("-", {42, 0});
    index.Add("kJ/kgK", {30, 3});
    index.Add("-", {0, 0});
    index.Add("kJ/kgK", {5, 0});
    index.Add("-", {0, 4});
    EXPECT_EQ(Found(index, "-"), (Places{{0, 0}, {0, 4}, {42, 0}}));
    EXPECT_EQ(Found(index, "kJ/kgK"), (Places{{5, 0}, {30, 3}}));
}

TEST(UnitNameIndex, TextsMatchByteForByte)
{
    TUnitNameIndex index;
    EXPECT_TRUE(index.Find("bar(a)").empty());  // nothing added yet
    index.Add("bar(a)", {2, 0});
    index.Add("kip ", {40, 1});
    index.Add("\xB0" "C", {31, 0});
    for (const char* absent : {"bar(A)", "BAR(A)", "bar(a) ", " bar(a)", "kip", "\xC2\xB0" "C", "", "bar(a)x"})
        EXPECT_TRUE(index.Find(absent).empty()) << absent;
    EXPECT_EQ(Found(index, "bar(a)"), (Places{{2, 0}}));
    EXPECT_EQ(Found(index, "kip "), (Places{{40, 1}}));
    EXPECT_EQ(Found(index, "\xB0" "C"), (Places{{31, 0}}));
}

// Far more texts than the first table holds: every one is still found
// after the table grows.
TEST(UnitNameIndex, EveryTextFoundAfterGrowth)
{
    const auto name = [](int i) { return std::to_string(i) + " u"; };
    TUnitNameIndex index;
    const int count = 1000;
    for (int i = 0; i < count; ++i) index.Add(name(i), {i % 43, i});
    for (int i = 0; i < count; ++i) EXPECT_EQ(Found(index, name(i)), (Places{{i % 43, i}})) << i;
    EXPECT_TRUE(index.Find(name(count)).empty());
}

}  // namespace
