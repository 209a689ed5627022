/*
 * Evaluates a typed formula in one pass with a table-driven shift-reduce parser that computes
 * values as it goes and builds no tree. NextToken supplies one token of lookahead; ParseExpression
 * looks up the action for the top state and that token, ShiftToken stacks the token, and
 * ReduceRule replaces a rule's symbols by their value. Failures take three routes: syntaxError_
 * stops the loop, TArithmeticFault unwinds it, and mathError_ lets parsing go on with 0 and is
 * added to the status at the end. The members are reset on entry, so a parser object can be used
 * again.
 */
#include "KX_PARSER.h"

#include "NumberText.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>

namespace kx::calc {

namespace {

using TToken = TKXParser::TToken;
using TFunction = TKXParser::TFunction;

// An overflow or invalid operation: it ends the evaluation with status 0.
struct TArithmeticFault {};

// Wraps results that may overflow, so that no infinity or NaN gets onto the stack. The exception
// drops the whole formula, whereas MathError keeps parsing.
double Finite(double x)
{
    if (!std::isfinite(x)) throw TArithmeticFault{};
    return x;
}

// --- Action table ------------------------------------------------------------

enum class TActionKind : std::uint8_t { Error, Shift, Reduce, Accept };

struct TAction {
    // Error is the default, so a token without an entry is refused unless its row says otherwise.
    TActionKind Kind = TActionKind::Error;
    std::uint8_t Number = 0;  // state to shift to, or production to reduce by
};

constexpr TAction S(std::uint8_t State) { return {TActionKind::Shift, State}; }
constexpr TAction R(std::uint8_t Production) { return {TActionKind::Reduce, Production}; }
constexpr TAction Accept{TActionKind::Accept, 0};
constexpr TAction Error{};

// Default is often a reduction, made without looking at the token. A wrong token is then found a
// few reductions later, but before it is shifted: in "2)" the 2 is reduced up to state 1, which
// refuses the bracket.
struct TStateActions {
    TAction Default;                         // for every token not listed
    std::array<std::pair<TToken, TAction>, 5> On{};
    // Limits the search to the filled places; the rest hold a default token that could match by
    // chance.
    std::size_t Count = 0;
};

// OperandStart fills all five places of On. A sixth entry would run past the array, which the
// compiler rejects in these constant tables.
constexpr TStateActions Row(TAction Default, std::initializer_list<std::pair<TToken, TAction>> On)
{
    TStateActions row{Default, {}, 0};
    for (const auto& entry : On) row.On[row.Count++] = entry;
    return row;
}

// Where an operand may begin.
constexpr TStateActions OperandStart = Row(Error, {{TToken::Number, S(10)}, {TToken::Cell, S(7)},
                                                   {TToken::Function, S(11)}, {TToken::Minus, S(5)},
                                                   {TToken::Open, S(9)}});
// After a complete expression inside brackets. CloseState differs for a plain bracket (27) and a
// function's bracket (29), since their rules have different lengths.
constexpr TStateActions AddOrClose(std::uint8_t CloseState)
{
    return Row(Error, {{TToken::Plus, S(12)}, {TToken::Minus, S(13)}, {TToken::Close, S(CloseState)}});
}
// Gives * and / precedence over + and -: with a term complete, they are shifted before the sum is
// reduced.
constexpr TStateActions MultiplyOrReduce(std::uint8_t Production)
{
    return Row(R(Production), {{TToken::Times, S(14)}, {TToken::Divide, S(15)}});
}

// The index is the state, and S numbers point back into this array, so a row cannot be inserted
// without renumbering. Trace of 1+2*3: 1 is reduced up to state 1, + leads to 12, and 2 becomes a
// term in state 21. There * shifts to 14 instead of reducing the sum; 3 ends in state 23, rule 4
// gives 6, and at the end rule 1 gives 7.
constexpr std::array<TStateActions, 30> Actions = {
    OperandStart,                                                              // 0
    Row(Error, {{TToken::End, Accept}, {TToken::Plus, S(12)}, {TToken::Minus, S(13)}}),  // 1
    MultiplyOrReduce(3),                                                       // 2
    Row(R(6), {}),                                                             // 3
    Row(R(8), {{TToken::Power, S(16)}}),                                       // 4
    Row(Error, {{TToken::Number, S(10)}, {TToken::Cell, S(7)}, {TToken::Function, S(11)},
                {TToken::Open, S(9)}}),                                        // 5
    Row(R(10), {}),                                                            // 6
    Row(R(13), {{TToken::Colon, S(18)}}),                                      // 7
    Row(R(12), {}),                                                            // 8
    OperandStart,                                                              // 9
    Row(R(15), {}),                                                            // 10
    Row(Error, {{TToken::Open, S(20)}}),                                       // 11
    OperandStart, OperandStart, OperandStart, OperandStart, OperandStart,      // 12 to 16
    Row(R(9), {}),                                                             // 17
    Row(Error, {{TToken::Cell, S(26)}}),                                       // 18
    AddOrClose(27),                                                            // 19
    OperandStart,                                                              // 20
    MultiplyOrReduce(1),                                                       // 21
    MultiplyOrReduce(2),                                                       // 22
    Row(R(4), {}), Row(R(5), {}), Row(R(7), {}), Row(R(11), {}), Row(R(14), {}),  // 23 to 27
    AddOrClose(29),                                                            // 28
    Row(R(16), {}),                                                            // 29
};

// A linear search is enough, as a row lists at most five tokens.
TAction ActionFor(std::uint8_t State, TToken Token)
{
    const TStateActions& row = Actions[State];
    for (std::size_t i = 0; i < row.Count; ++i)
        if (row.On[i].first == Token) return row.On[i].second;
    return row.Default;
}

// --- Productions and goto table ----------------------------------------------

enum class TSymbol : std::uint8_t { Expression, Term, Power, Signed, Operand, Primary };

// Left and Length are all that a reduction needs of a rule: how many entries to pop and which
// symbol to look up in the goto table.
struct TProduction {
    TSymbol Left;
    std::uint8_t Length;  // symbols on the right side
};

// The index is the number used by R and by the switch in ReduceRule. Rule 7 has a power on its
// right, so 2^3^2 is 2^9 = 512. Rule 9 puts the minus below the power, so -2^2 is (-2)^2 = 4.
constexpr std::array<TProduction, 17> Productions = {{
    {TSymbol::Expression, 0},                                                        // unused
    {TSymbol::Expression, 3}, {TSymbol::Expression, 3}, {TSymbol::Expression, 1},   // 1 to 3
    {TSymbol::Term, 3}, {TSymbol::Term, 3}, {TSymbol::Term, 1},                     // 4 to 6
    {TSymbol::Power, 3}, {TSymbol::Power, 1},                                       // 7, 8
    {TSymbol::Signed, 2}, {TSymbol::Signed, 1},                                     // 9, 10
    {TSymbol::Operand, 3}, {TSymbol::Operand, 1},                                   // 11, 12
    {TSymbol::Primary, 1}, {TSymbol::Primary, 3}, {TSymbol::Primary, 1}, {TSymbol::Primary, 4},  // 13 to 16
}};

struct TGoto {
    TSymbol Left;
    std::uint8_t From;
    std::uint8_t To;
};

// The states after which a symbol may stand ("any": 0, 9, 12, 13, 14, 15, 16, 20).
constexpr TGoto Gotos[] = {
    {TSymbol::Expression, 0, 1}, {TSymbol::Expression, 9, 19}, {TSymbol::Expression, 20, 28},
    {TSymbol::Term, 0, 2}, {TSymbol::Term, 9, 2}, {TSymbol::Term, 20, 2},
    {TSymbol::Term, 12, 21}, {TSymbol::Term, 13, 22},
    {TSymbol::Power, 0, 3}, {TSymbol::Power, 9, 3}, {TSymbol::Power, 12, 3}, {TSymbol::Power, 13, 3},
    {TSymbol::Power, 20, 3}, {TSymbol::Power, 14, 23}, {TSymbol::Power, 15, 24}, {TSymbol::Power, 16, 25},
    {TSymbol::Operand, 5, 17}, {TSymbol::Primary, 5, 8},
};

// These are the states whose action row is OperandStart; the two lists must change together. State
// 5, after a minus sign, is not among them because a second minus is refused there, and it has its
// own entries in Gotos.
constexpr std::uint8_t AnyStates[] = {0, 9, 12, 13, 14, 15, 16, 20};

std::optional<std::uint8_t> GotoState(TSymbol Left, std::uint8_t From)
{
    for (const TGoto& g : Gotos)
        if (g.Left == Left && g.From == From) return g.To;
    // Indexed by TSymbol, so it depends on the order of that enumeration. 0 marks a symbol without
    // a common target, which works because no goto leads back to state 0.
    constexpr std::uint8_t anyTarget[] = {0, 0, 0, 4, 6, 8};  // Signed, Operand, Primary
    const std::uint8_t target = anyTarget[static_cast<std::size_t>(Left)];
    if (target != 0)
        for (std::uint8_t s : AnyStates)
            if (s == From) return target;
    return std::nullopt;
}

// --- Functions ---------------------------------------------------------------

struct TFunctionName {
    std::string_view Name;
    TFunction Function;
};

// In the order they are tried: the first name the input begins with wins,
// so SQRT stands before SQR.
constexpr TFunctionName FunctionNames[] = {
    {"ABS", TFunction::ABS},   {"ACOS", TFunction::ACOS}, {"ASIN", TFunction::ASIN},
    {"ATAN", TFunction::ATAN}, {"COS", TFunction::COS},   {"EXP", TFunction::EXP},
    {"LN", TFunction::LN},     {"LOG", TFunction::LOG},   {"RAMP", TFunction::RAMP},
    {"SGN", TFunction::SGN},   {"ROUND", TFunction::ROUND}, {"SIN", TFunction::SIN},
    {"SQRT", TFunction::SQRT}, {"SQR", TFunction::SQR},   {"TAN", TFunction::TAN},
    {"TRUNC", TFunction::TRUNC}, {"UNIT", TFunction::UNIT},
};

// A double overflows well before this limit: EXP(800) becomes a fault in Finite, while EXP(12000),
// and EXP(-12000) too, is a math error.
constexpr double ExpLimit = 11356;       // beyond it EXP is a math error
constexpr double IntegerLimit = 1E9;     // ROUND and TRUNC
constexpr std::size_t NumberLimit = 80;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsLetter(char c) { return c == '@' || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A number's decimal mark: the point, or the locale's separator, which the
// display's own results carry.  No function takes two arguments, so a comma
// separates nothing else; a separator that is an operator is not taken.
bool IsDecimalMark(char c)
{
    if (c == '.') return true;
    const char separator = DecimalSeparator();
    // NextToken tests for a decimal mark before the operators, so a separator such as "-" would
    // otherwise swallow them.
    return c == separator && !IsDigit(c) && !IsLetter(c) && std::string_view("+-*/^:() ").find(c) == std::string_view::npos;
}

// The arc functions through atan2; |x| > 1 is an invalid operation.
double ArcRoot(double x)
{
    // This is 1 - x^2 in factored form, which keeps its precision near 1 and -1. For 0.5 it is 1.5
    // * 0.5 = 0.75, and the arc cosine is atan2(0.866, 0.5) = 1.047 radians; for 2 it is -3, a
    // fault.
    const double square = (1 + x) * (1 - x);
    if (square < 0) throw TArithmeticFault{};
    return std::sqrt(square);
}

}  // namespace

// With this answer, as in the free ParseExpression below, "A1+2" gives 2 and still has the status
// ParseCellsUsed.
double TKXParser::CellValue(std::int32_t, std::int32_t) { return 0; }

TParseResult ParseExpression(std::string_view Text) { return TKXParser{}.ParseExpression(Text); }

TParseResult TKXParser::ParseExpression(std::string_view Text)
{
    syntaxError_ = mathError_ = cellsUsed_ = false;
    // A longer formula is cut without notice, and only the part kept is evaluated.
    input_.assign(Text.substr(0, FormulaLengthLimit));
    // Function names, PI, the exponent's E and cell letters are matched in capitals only, so this
    // must come before the first token is read.
    for (char& c : input_)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    position_ = 0;
    top_ = 0;
    try {
        // State 0 lies under everything else and is never popped, so stack_[top_ - 1] exists
        // throughout. An empty formula meets End in this state and is a syntax error.
        PushToken(0, TTokenValue{});
        token_ = NextToken();
        bool accepted = false;
        while (!accepted && !syntaxError_) {
            const TAction action = ActionFor(stack_[top_ - 1].State, token_);
            switch (action.Kind) {
            case TActionKind::Shift: ShiftToken(action.Number); break;
            case TActionKind::Reduce: ReduceRule(action.Number); break;
            case TActionKind::Accept: accepted = true; break;
            case TActionKind::Error: syntaxError_ = true; break;
            }
        }
    } catch (const TArithmeticFault&) {
        return {};
    }
    if (syntaxError_) return {};
    // Reached only by an accepted formula, with its value on top of the stack. The status is a
    // sum, so it can report cells and a math error together; with a math error Value keeps its
    // default. "LN(0)+" does not come this far, because its syntax error takes precedence.
    TParseResult result;
    result.Status = cellsUsed_ ? ParseCellsUsed : ParseOk;
    if (mathError_)
        result.Status = static_cast<std::int16_t>(result.Status + ParseMathError);
    else
        result.Value = stack_[top_ - 1].Value.Number;
    return result;
}

void TKXParser::PushToken(std::uint8_t State, const TTokenValue& Value)
{
    // Nesting too deep for the fixed stack is reported as a syntax error.
    if (top_ == StackSize) {
        syntaxError_ = true;
        return;
    }
    stack_[top_++] = TStackEntry{State, Value};
}

void TKXParser::ShiftToken(std::uint8_t State)
{
    // The value has to be stacked before the next token is read, since NextToken overwrites
    // tokenValue_.
    PushToken(State, tokenValue_);
    token_ = NextToken();
}

double TKXParser::MathError()
{
    mathError_ = true;
    return 0;
}

void TKXParser::ReduceRule(int Production)
{
    const TProduction& rule = Productions[static_cast<std::size_t>(Production)];
    std::array<TTokenValue, 4> right{};
    // Popped entries stay in the array until the next push, which lands on the first of them, so
    // they are copied out first.
    top_ -= rule.Length;
    for (std::size_t i = 0; i < rule.Length; ++i) right[i] = stack_[top_ + i].Value;
    const double left = right[0].Number;
    // Needs a rule with at least one symbol; entry 0 of Productions, with length 0, must not be
    // used in a reduction.
    const double last = right[rule.Length - 1].Number;

    TTokenValue value;
    // Each case reads only the fields its symbols have set. Operators and brackets carry leftovers
    // of an earlier token, as NextToken changes tokenValue_ only for numbers, functions and cells.
    switch (Production) {
    case 1: value.Number = Finite(left + last); break;
    case 2: value.Number = Finite(left - last); break;
    case 4: value.Number = Finite(left * last); break;
    // Dividing by zero is a math error, 0/0 included, but a quotient that overflows is a fault.
    case 5: value.Number = last == 0 ? MathError() : Finite(left / last); break;
    case 7: value.Number = Power(left, last); break;
    case 9: value.Number = -last; break;
    case 11: value.Number = RangeSum(right[0], right[2]); break;
    case 13: value.Number = CellValue(right[0].Column, right[0].Row); break;
    case 14: value.Number = right[1].Number; break;
    case 16: value.Number = ApplyFunction(right[0].Function, right[2].Number); break;
    default: value.Number = left; break;  // 3, 6, 8, 10, 12, 15: unchanged
    }
    // The state now on top is the one in which the rule's first symbol began.
    const auto state = GotoState(rule.Left, stack_[top_ - 1].State);
    if (!state) {
        syntaxError_ = true;
        return;
    }
    PushToken(*state, value);
}

// Ranges run forwards along one row or one column, ends included: A2:A4 adds three cells and A2:A2
// one. A4:A2 is a syntax error.
double TKXParser::RangeSum(const TTokenValue& First, const TTokenValue& Last)
{
    double sum = 0;
    if (First.Row == Last.Row && First.Column <= Last.Column) {
        for (std::int32_t c = First.Column; c <= Last.Column; ++c) sum = Finite(sum + CellValue(c, First.Row));
    } else if (First.Column == Last.Column && First.Row <= Last.Row) {
        for (std::int32_t r = First.Row; r <= Last.Row; ++r) sum = Finite(sum + CellValue(First.Column, r));
    } else {
        syntaxError_ = true;
    }
    return sum;
}

// x^y: a whole y by repeated squaring, otherwise exp(y ln x); every failure
// (0 to a negative power, a negative x with a fractional y, an overflow) is a
// math error.
double TKXParser::Power(double X, double Y)
{
    constexpr double wholeLimit = 2147483647.0;
    // A whole exponent beyond the limit takes the logarithm route below, so a negative x is then a
    // math error.
    if (Y == std::trunc(Y) && std::fabs(Y) <= wholeLimit) {
        auto n = static_cast<std::int64_t>(std::fabs(Y));
        double result = 1;
        double base = X;
        // For 3^5 the exponent is 101 in binary: result becomes 3, base goes to 9 and 81, and 3 *
        // 81 gives 243. With exponent 0 the loop is skipped and the result is 1, for 0^0 as well.
        while (n > 0) {
            if (n & 1) result *= base;
            n >>= 1;
            if (n > 0) base *= base;
        }
        if (Y < 0) {
            // Also catches a power that underflowed to 0, whose reciprocal would overflow.
            // Normally 2^-3 is 1/8 = 0.125.
            if (result == 0) return MathError();
            // An overflowing power of a negative exponent is an underflow.
            result = std::isinf(result) ? 0.0 : 1 / result;
        }
        return std::isfinite(result) ? result : MathError();
    }
    if (X == 0) return 0;
    if (X < 0) return MathError();
    const double result = std::exp(Y * std::log(X));
    return std::isfinite(result) ? result : MathError();
}

double TKXParser::ApplyFunction(TFunction Function, double X)
{
    switch (Function) {
    // Angles are in radians.
    case TFunction::ABS: return std::fabs(X);
    case TFunction::ACOS: return std::atan2(ArcRoot(X), X);
    case TFunction::ASIN: return std::atan2(X, ArcRoot(X));
    case TFunction::ATAN: return std::atan(X);
    case TFunction::COS: return std::cos(X);
    case TFunction::EXP: return std::fabs(X) > ExpLimit ? MathError() : Finite(std::exp(X));
    case TFunction::LN: return X <= 0 ? MathError() : std::log(X);
    case TFunction::LOG: return X <= 0 ? MathError() : std::log10(X);
    case TFunction::RAMP: return X >= 0 ? X : 0;
    case TFunction::SGN: return X > 0 ? 1 : (X < 0 ? -1 : 0);
    // In the default rounding mode halves go to the even neighbour: ROUND(2.5) is 2 and ROUND(3.5)
    // is 4.
    case TFunction::ROUND: return std::fabs(X) > IntegerLimit ? MathError() : std::nearbyint(X);
    case TFunction::SIN: return std::sin(X);
    case TFunction::SQRT: return X < 0 ? MathError() : std::sqrt(X);
    case TFunction::SQR: return Finite(X * X);
    case TFunction::TAN: return Finite(std::tan(X));
    case TFunction::TRUNC: return std::fabs(X) > IntegerLimit ? MathError() : std::trunc(X);
    case TFunction::UNIT: return X > 0 ? 1 : 0;
    }
    return 0;
}

// --- Lexer -------------------------------------------------------------------

TKXParser::TToken TKXParser::NextToken()
{
    while (position_ < input_.size() && input_[position_] == ' ') ++position_;
    if (position_ == input_.size()) return TToken::End;
    const std::string_view rest = std::string_view(input_).substr(position_);
    // Tested before the letters, which would otherwise find neither a function nor a cell in it.
    if (rest.starts_with("PI")) {
        position_ += 2;
        tokenValue_.Number = 3.141592653589793;
        return TToken::Number;
    }
    const char c = rest.front();
    if (IsDigit(c) || IsDecimalMark(c)) return ReadNumber() ? TToken::Number : TToken::Bad;
    if (IsLetter(c)) {
        // Functions go before cells. Only the beginning has to match, so SINH gives SIN and then
        // fails at the H.
        if (MatchFunctionName()) return TToken::Function;
        if (ReadCellReference()) {
            // Set as soon as a cell is read, whatever its value turns out to be.
            cellsUsed_ = true;
            return TToken::Cell;
        }
        return TToken::Bad;
    }
    // The remaining tokens are one character long.
    ++position_;
    switch (c) {
    case '+': return TToken::Plus;
    case '-': return TToken::Minus;
    case '*': return TToken::Times;
    case '/': return TToken::Divide;
    case '^': return TToken::Power;
    case ':': return TToken::Colon;
    case '(': return TToken::Open;
    case ')': return TToken::Close;
    default: return TToken::Bad;
    }
}

// Digits with at most one decimal mark, then "E" with an optional sign and
// at most four digits; at most 80 characters.  A lone mark is no number and
// stays.  A second mark ends the number, so a grouped "1.234,5" is two
// numbers in a row, a syntax error.
bool TKXParser::ReadNumber()
{
    std::string text;
    std::size_t i = position_;
    bool mark = false;
    // Checked before each character, so an 81st digit starts a second number and causes a syntax
    // error.
    auto room = [&] { return i < input_.size() && text.size() < NumberLimit; };
    while (room() && (IsDigit(input_[i]) || (IsDecimalMark(input_[i]) && !mark))) {
        mark = mark || !IsDigit(input_[i]);
        text += input_[i++];
    }
    if (text.size() == 1 && mark) return false;
    if (room() && input_[i] == 'E') {
        text += input_[i++];
        if (room() && (input_[i] == '+' || input_[i] == '-')) text += input_[i++];
        // A fifth exponent digit is left in the input: 1E12345 is read as 1E1234 followed by 5, a
        // syntax error.
        for (int digits = 0; digits < 4 && room() && IsDigit(input_[i]); ++digits) text += input_[i++];
    }
    position_ = i;
    // The conversion takes the locale's separator.
    for (char& c : text)
        if (IsDecimalMark(c)) c = DecimalSeparator();
    // A leading mark gets a 0 in front, so .5 is converted as 0.5.
    const auto value = TextToFloat(IsDigit(text.front()) ? text : "0" + text);
    // Text that cannot be converted is a math error and still counts as a number token.
    tokenValue_.Number = value ? *value : MathError();
    return true;
}

bool TKXParser::MatchFunctionName()
{
    const std::string_view rest = std::string_view(input_).substr(position_);
    for (const TFunctionName& f : FunctionNames) {
        if (rest.starts_with(f.Name)) {
            position_ += f.Name.size();
            tokenValue_.Function = f.Function;
            return true;
        }
    }
    return false;
}

// One or two letters for the column, of which only "A" (column 1) is
// accepted, then the row digits (the first six count).
bool TKXParser::ReadCellReference()
{
    std::size_t i = position_;
    // Letters count in base 26 with A as 1: B1 gives 2 and AB1 gives 26 + 2 = 28, both refused.
    std::int32_t column = input_[i++] - 'A' + 1;
    if (i < input_.size() && IsLetter(input_[i])) column = 26 * column + (input_[i++] - 'A' + 1);
    if (column > 1 || i == input_.size() || !IsDigit(input_[i])) return false;
    std::int32_t row = 0;
    // Further digits are consumed but not counted, which keeps the row below one million: A1234567
    // is row 123456.
    for (int digits = 0; i < input_.size() && IsDigit(input_[i]); ++digits, ++i)
        if (digits < 6) row = 10 * row + (input_[i] - '0');
    // The position moves only on success.
    position_ = i;
    tokenValue_.Column = column;
    tokenValue_.Row = row;
    return true;
}

}  // namespace kx::calc
