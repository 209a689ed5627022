/*
 * Reads one function call in a single pass from left to right. Run takes the name and the
 * parentheses, Argument picks a missing cell, an array or a scalar by the next character, and they
 * all move the shared position pos_. A step that fails writes Error from the position at that
 * moment and returns empty, which its caller passes up at once. Array elements go straight to
 * Scalar, so arrays do not nest and may not hold missing cells.
 */
#include "FormulaParser.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace kx::sheet {

namespace {

class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    std::optional<Formula> Run(std::string& Error)
    {
        Formula f;
        SkipBlanks();
        const std::size_t start = pos_;
        while (pos_ < s_.size() && (std::isalnum(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == '_' ||
                                    s_[pos_] == '.'))
            ++pos_;
        f.name = std::string(s_.substr(start, pos_ - start));
        if (f.name.empty()) return Fail(Error, "a function name");
        SkipBlanks();
        if (!Eat('(')) return Fail(Error, "'('");
        SkipBlanks();
        // An immediate ')' means no arguments at all, while F(,) gives two empty cells, because
        // each comma asks for one more argument.
        if (!Eat(')')) {
            for (;;) {
                auto arg = Argument(Error);
                if (!arg) return std::nullopt;
                f.arguments.push_back(std::move(*arg));
                SkipBlanks();
                if (Eat(')')) break;
                if (!Eat(',')) return Fail(Error, "',' or ')'");
            }
        }
        SkipBlanks();
        // Anything but blanks behind the closing parenthesis is refused: F(1) x fails at column 6.
        if (pos_ != s_.size()) return Fail(Error, "the end of the line");
        return f;
    }

private:
    std::nullopt_t Fail(std::string& Error, std::string_view expected)
    {
        Error = "expected " + std::string(expected) + " at column " + std::to_string(pos_ + 1);
        return std::nullopt;
    }

    void SkipBlanks()
    {
        while (pos_ < s_.size() && (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r')) ++pos_;
    }

    bool Eat(char c)
    {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    bool AtArgumentEnd() const { return pos_ >= s_.size() || s_[pos_] == ',' || s_[pos_] == ')'; }

    std::optional<Cell> Argument(std::string& Error)
    {
        SkipBlanks();
        if (AtArgumentEnd()) return Cell::Empty();
        if (Eat('{')) return ArrayConstant(Error);
        return Scalar(Error);
    }

    std::optional<Cell> ArrayConstant(std::string& Error)
    {
        std::vector<Cell> cells;
        std::int32_t rows = 1, columns = 0, inRow = 0;
        for (;;) {
            SkipBlanks();
            auto c = Scalar(Error);
            if (!c) return std::nullopt;
            cells.push_back(std::move(*c));
            ++inRow;
            SkipBlanks();
            if (Eat(',')) continue;
            // The first row fixes the width. For {1,2;3} columns becomes 2 at the ';', and the
            // second row reaches '}' with inRow 1, so it fails.
            if (rows == 1) columns = inRow;
            if (inRow != columns) {
                Fail(Error, "rows of equal length");
                return std::nullopt;
            }
            inRow = 0;
            if (Eat(';')) {
                ++rows;
                continue;
            }
            if (Eat('}')) break;
            Fail(Error, "',', ';' or '}'");
            return std::nullopt;
        }
        return Cell::Array(rows, columns, std::move(cells));
    }

    std::optional<Cell> Scalar(std::string& Error)
    {
        if (Eat('"')) {
            std::string text;
            for (;;) {
                if (pos_ >= s_.size()) {
                    Fail(Error, "a closing '\"'");
                    return std::nullopt;
                }
                const char c = s_[pos_++];
                if (c != '"') {
                    text.push_back(c);
                } else if (Eat('"')) {
                    text.push_back('"');
                } else {
                    break;
                }
            }
            return Cell::Text(std::move(text));
        }
        const std::size_t start = pos_;
        while (pos_ < s_.size() && !std::strchr(",;)}", s_[pos_])) ++pos_;
        std::string_view word = s_.substr(start, pos_ - start);
        while (!word.empty() && word.back() == ' ') word.remove_suffix(1);
        // Words match by exact case, so true in small letters falls through to the number step and
        // is refused there.
        if (word == "TRUE" || word == "FALSE") return Cell::Boolean(word == "TRUE");
        for (std::int32_t code : {0, 7, 15, 23, 29, 36, 42})
            if (word == ErrorText(code)) return Cell::Error(code);
        double v = 0.0;
        std::string_view digits = word;
        // from_chars accepts a leading minus but no plus, so a plus is dropped first.
        if (!digits.empty() && digits.front() == '+') digits.remove_prefix(1);
        const auto r = std::from_chars(digits.data(), digits.data() + digits.size(), v);
        // The number must use up the whole word; 12abc stops after 12 and is refused.
        if (word.empty() || r.ec != std::errc() || r.ptr != digits.data() + digits.size()) {
            // Back to the start of the word, so that F(1,abc) reports column 5, where abc begins,
            // and not its end.
            pos_ = start;
            Fail(Error, "a number, a \"text\", TRUE, FALSE, an error value or an array");
            return std::nullopt;
        }
        return Cell::Number(v);
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<Formula> ParseFormula(std::string_view Text, std::string& Error)
{
    return Parser(Text).Run(Error);
}

}  // namespace kx::sheet
