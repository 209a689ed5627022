// Every worksheet function of the add-in, each argument in turn given a
// hostile cell: the function answers with a cell every time (a finite
// number, a text of at most 255 characters, or an array), and the host's
// coerced copies are all released.
#include "AddInFixture.h"

#include <limits>

namespace kx::test {
namespace {

using sheet::Cell;

std::vector<Cell> HostileValues()
{
    const double inf = std::numeric_limits<double>::infinity();
    std::vector<Cell> cells = {
        Cell::Number(std::numeric_limits<double>::quiet_NaN()), Cell::Number(inf), Cell::Number(-inf),
        Cell::Number(1e308), Cell::Number(-1e308), Cell::Number(-0.0),
        Cell::Number(std::numeric_limits<double>::denorm_min()), Cell::Number(-100),
        Cell::Text(std::string(255, 'a')), Cell::Text(std::string(256, 'b')), Cell::Text(std::string(5000, 'c')),
        Cell::Text(""), Cell::Text("\xB0" "C"), Cell::Text("1.5"), Cell::Error(42), Cell::Boolean(true), Cell::Empty(),
        Cell::Column(std::vector<double>(20000, 1.0)), Cell::Array(1, 300, std::vector<Cell>(300, Cell::Number(2))),
        Cell::Array(150, 150, std::vector<Cell>(22500, Cell::Text("N2"))),
        Cell::Column({std::numeric_limits<double>::quiet_NaN(), inf, 1e308, -1e308}),
        Cell::Array(2, 1, {Cell::Error(7), Cell::Boolean(false)}),
        Cell::Array(1, 2, {Cell::Text(std::string(256, 'x')), Cell::Empty()}),
    };
    return cells;
}

// A usual value for each argument letter.
Cell Usual(char letter)
{
    switch (letter) {
    case 'B': return Cell::Number(1);
    case 'D': return Cell::Text("");
    case 'A': return Cell::Boolean(false);
    default: return Cell::Column({110, 120, 130});
    }
}

using HostileCells = AddInTest;

TEST_F(HostileCells, EveryFunctionAnswersEveryCell)
{
    const std::vector<Cell> hostile = HostileValues();
    std::size_t calls = 0;
    for (const sheet::Registration& r : std::vector<sheet::Registration>(host.Registrations())) {
        std::string letters;
        for (char c : r.TypeText().substr(1))
            if (c != '!') letters.push_back(c);
        for (std::size_t slot = 0; slot < std::max<std::size_t>(letters.size(), 1); ++slot) {
            for (const Cell& bad : hostile) {
                std::vector<Cell> args;
                for (char c : letters) args.push_back(Usual(c));
                if (slot < args.size()) args[slot] = bad;
                const Cell answer = host.Call(r.FunctionText(), args);
                ++calls;
                const std::string where = r.FunctionText() + " argument " + std::to_string(slot + 1);
                switch (answer.kind) {
                case Cell::Kind::Number: EXPECT_TRUE(std::isfinite(answer.number)) << where; break;
                case Cell::Kind::Text: EXPECT_LE(answer.text.size(), 255u) << where; break;
                case Cell::Kind::Array:
                    // A composition: every cell a finite number or a message.
                    EXPECT_FALSE(answer.cells.empty()) << where;
                    for (const Cell& c : answer.cells)
                        EXPECT_TRUE((c.IsNumber() && std::isfinite(c.number)) || (c.IsText() && c.text.size() <= 255u))
                            << where;
                    break;
                case Cell::Kind::Error:
                    // Only the host refuses a cell for a number, Boolean or
                    // text argument before calling.
                    EXPECT_NE(letters.at(slot), 'Q') << where;
                    break;
                default: ADD_FAILURE() << where << " gave no answer";
                }
                EXPECT_EQ(host.OpenAllocations(), 0u) << where;
            }
        }
    }
    EXPECT_GT(calls, 500u);
}

TEST_F(HostileCells, TooManyArgumentsAndUnknownNamesAreRefusedByTheHost)
{
    EXPECT_EQ(host.Evaluate("KX_R(\"\", \"\")").error, 15);
    EXPECT_EQ(host.Evaluate("KX_Nothing(1)").error, 29);
    EXPECT_EQ(host.Evaluate("not a formula").error, 29);
    EXPECT_EQ(host.Evaluate("kx_version()").text, "Kelvara 4.00 Build 20.");
}

// A call the host refuses after it has placed a range argument on the sheet
// takes the range off again: its cells die with the caller's arguments, and
// the arrays placed next must not meet them (AddressSanitizer would see it).
TEST_F(HostileCells, ARefusedCallLeavesNoRangeOnTheSheet)
{
    {
        const std::vector<Cell> args = {Cell::Array(1, 1, {Cell::Text("CH4")}), Cell::Column({100}), Cell::Text(""),
                                        Cell::Text("not a number"), Cell::Number(20)};
        EXPECT_EQ(host.Call("KX_NG_ISO1_ZPT", args).error, 15);
    }
    xlOper12* names = host.Argument(Cell::Array(1, 1, {Cell::Text("CH4")}));
    xlOper12* amounts = host.Argument(Cell::Column({100}));
    EXPECT_EQ(names->val.sref.ref.rwFirst, 0);  // the sheet was empty
    EXPECT_EQ(amounts->val.sref.ref.rwFirst, 1);
    host.ClearArguments();
    EXPECT_EQ(host.OpenAllocations(), 0u);
}

}  // namespace
}  // namespace kx::test
