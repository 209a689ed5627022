// The expression evaluator behind the calculator's "=" key: a table-driven
// shift-reduce evaluator over the four basic operations, right-associative
// powers, a unary minus, seventeen functions, the constant PI and
// spreadsheet-style cell references and ranges.  Every reduction computes its
// value at once; no syntax tree is built.  A number's decimal mark is "."
// or the locale's decimal separator, so the display's own results evaluate
// again under a decimal comma; no thousands separator is read.
//
// Each evaluation runs on its own parser object, so evaluations do not share
// state; a parser object may be reused, one evaluation at a time.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kx::calc {

// Status of an evaluation.
enum : std::int16_t {
    ParseSyntaxError = 0,  // result 0
    ParseOk = 1,
    ParseCellsUsed = 2,    // success, and the text referred to cells
    ParseMathError = 4,    // added to 1 or 2; result 0
};

struct TParseResult {
    double Value = 0;
    std::int16_t Status = ParseSyntaxError;
};

class TKXParser {
public:
    TParseResult ParseExpression(std::string_view Text);

    // The value of a spreadsheet cell; 0 for every cell in this program.
    static double CellValue(std::int32_t Column, std::int32_t Row);

    enum class TToken : std::int16_t {
        Plus, Minus, Times, Divide, Power, Colon, Open, Close, Number, Cell, Function, End, Bad
    };
    enum class TFunction : std::uint8_t {
        ABS, ACOS, ASIN, ATAN, COS, EXP, LN, LOG, RAMP, SGN, ROUND, SIN, SQRT, SQR, TAN, TRUNC, UNIT
    };

    struct TTokenValue {
        double Number = 0;
        std::int32_t Column = 0;
        std::int32_t Row = 0;
        TFunction Function = TFunction::ABS;
    };

private:
    struct TStackEntry {
        std::uint8_t State = 0;
        TTokenValue Value;
    };
    static constexpr std::size_t StackSize = 20;

    TToken NextToken();
    void ShiftToken(std::uint8_t State);
    void ReduceRule(int Production);
    void PushToken(std::uint8_t State, const TTokenValue& Value);
    bool ReadNumber();
    bool MatchFunctionName();
    bool ReadCellReference();

    double RangeSum(const TTokenValue& First, const TTokenValue& Last);
    double Power(double X, double Y);
    double ApplyFunction(TFunction Function, double X);
    double MathError();

    std::string input_;
    std::size_t position_ = 0;
    TToken token_ = TToken::End;
    TTokenValue tokenValue_;
    std::array<TStackEntry, StackSize> stack_{};
    std::size_t top_ = 0;  // entries in use
    bool syntaxError_ = false;
    bool mathError_ = false;
    bool cellsUsed_ = false;
};

// The evaluator reads a formula's first 255 characters only; the display
// takes no longer formula, so that nothing is computed that is not shown.
inline constexpr std::size_t FormulaLengthLimit = 255;

// One evaluation on a fresh parser.
TParseResult ParseExpression(std::string_view Text);

}  // namespace kx::calc
