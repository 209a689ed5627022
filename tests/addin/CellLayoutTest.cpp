// The host's cell and the add-in's text conversions.
#include "Cp1252.h"
#include "SheetHost.h"
#include "xlCall.h"
#include "xlConstants.h"
#include "xlOper12Object.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

namespace kx::test {
namespace {

// Host and add-in read the same bytes, so the type has to follow the 24-byte value directly, and
// the whole cell must fill 32 bytes for arrays of cells to line up.
TEST(CellLayout, ThirtyTwoBytesWithTheTypeAtByte24)
{
    EXPECT_EQ(sizeof(xlOper12), 32u);
    EXPECT_EQ(offsetof(xlOper12, xltype), 24u);
    EXPECT_EQ(sizeof(xlOper12Val), 24u);
    EXPECT_EQ(sizeof(char16_t), 2u);
}

// Every byte value once, the degree sign and the euro among them.
std::string AllBytes(std::size_t n)
{
    std::string s;
    // The values run from 1 to 255 and start over, so no zero byte occurs: i = 254 gives 255 and i
    // = 255 gives 1 again.
    for (std::size_t i = 0; i < n; ++i) s.push_back(static_cast<char>(1 + i % 255));
    return s;
}

TEST(CellLayout, StringCellsRoundTripUpTo255Characters)
{
    struct Case {
        std::size_t length;
        std::size_t kept;
    };
    // One character past the limit, 256, is cut to 255 rather than refused or wrapped to a count
    // of 0.
    for (const Case c : {Case{0, 0}, Case{1, 1}, Case{255, 255}, Case{256, 255}, Case{1000, 255}}) {
        const std::string text = AllBytes(c.length);
        xl::TxlOper12 cell(text);
        const xlOper12* oper = cell.GetlpxlOper();
        EXPECT_EQ(oper->xltype, xl::xltypeStr);
        EXPECT_EQ(oper->val.str[0], c.kept) << c.length;
        EXPECT_EQ(cell.GetStr(), text.substr(0, c.kept)) << c.length;
    }
}

TEST(CellLayout, TheCodePageMapsTheDegreeSignAndTheEuro)
{
    xl::TxlOper12 cell("\xB0" "C \x80");
    // Element 0 holds the count, so the degree sign is element 1 and the euro, after C and the
    // blank, element 4.
    EXPECT_EQ(cell.GetlpxlOper()->val.str[1], u'\u00B0');
    EXPECT_EQ(cell.GetlpxlOper()->val.str[4], u'\u20AC');
    EXPECT_EQ(cp1252::FromUtf8("\u00B0C \u20AC"), "\xB0" "C \x80");
    EXPECT_EQ(cp1252::ToUtf8("\xB0" "C \x80"), "\u00B0C \u20AC");
    // A character without a place in the code page becomes a question mark.
    EXPECT_EQ(cp1252::FromUtf8("\u4E2D"), "?");
}

TEST(CellLayout, OtherCellsReadAsEmptyText)
{
    xl::TxlOper12 cell;
    EXPECT_EQ(cell.GetStr(), "");
    cell.SetNum(1.5);
    EXPECT_EQ(cell.GetlpxlOper()->xltype, xl::xltypeNum);
    EXPECT_EQ(cell.GetStr(), "");
    cell.SetInt(64);
    EXPECT_EQ(cell.GetlpxlOper()->xltype, xl::xltypeInt);
    EXPECT_EQ(cell.GetStr(), "");
    cell.SetErr();
    EXPECT_EQ(cell.GetlpxlOper()->val.err, xl::xlerrValue);
    EXPECT_EQ(cell.GetStr(), "");
}

TEST(CellLayout, HostStringsAreReadExactlyToTheirCount)
{
    // Element 0 is overwritten with the count 300, leaving 300 letters after it, of which the
    // short string can hold 255.
    std::u16string longText(301, u'x');
    longText[0] = 300;
    EXPECT_EQ(xl::xlOper12StrToShortStr(longText.data()), std::string(255, 'x'));
    // The y lies beyond the count of 0 and must not be read.
    const char16_t empty[] = {0, u'y'};
    EXPECT_EQ(xl::xlOper12StrToShortStr(empty), "");
    EXPECT_EQ(xl::xlOper12StrToShortStr(nullptr), "");
}

TEST(CellLayout, HostCallsWithoutAHostFail)
{
    // The callback is in this process, but no host answers it.
    ASSERT_EQ(sheet::SheetHost::Current(), nullptr);
    xlOper12 result{};
    xl::TxlOper12 id;
    id.SetNum(1);
    EXPECT_EQ(xl::Excel12(xl::xlfUnregister, &result, {id.GetlpxlOper()}), xl::xlretFailed);
    // Constructing a host is enough for the same call to succeed; an unknown function number is
    // still told apart from a failed call.
    sheet::SheetHost host;
    EXPECT_EQ(xl::Excel12(xl::xlfUnregister, &result, {id.GetlpxlOper()}), xl::xlretSuccess);
    EXPECT_EQ(xl::Excel12(12345, &result, {}), xl::xlretInvXlfn);
}

}  // namespace
}  // namespace kx::test
