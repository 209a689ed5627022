#include "NumberText.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace kx::calc {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the run of digits at the front of Text from Position.
std::size_t Digits(std::string_view Text, std::size_t Position)
{
    std::size_t n = 0;
    while (Position + n < Text.size() && IsDigit(Text[Position + n])) ++n;
    return n;
}

// True when Text has the shape of a number in the current locale; strtod
// alone would also take hexadecimal, "inf", "nan" and a text's first part.
bool IsNumberText(std::string_view Text, char Separator)
{
    std::size_t i = 0;
    if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) ++i;
    std::size_t mantissa = Digits(Text, i);
    i += mantissa;
    if (i < Text.size() && Text[i] == Separator) {
        std::size_t fraction = Digits(Text, i + 1);
        i += 1 + fraction;
        mantissa += fraction;
    }
    if (mantissa == 0) return false;
    if (i < Text.size() && (Text[i] == 'E' || Text[i] == 'e')) {
        ++i;
        if (i < Text.size() && (Text[i] == '+' || Text[i] == '-')) ++i;
        std::size_t exponent = Digits(Text, i);
        if (exponent == 0) return false;
        i += exponent;
    }
    return i == Text.size();
}

}  // namespace

std::string_view TrimWhitespace(std::string_view Text)
{
    constexpr std::string_view whitespace = " \t\n\v\f\r";
    const std::size_t first = Text.find_first_not_of(whitespace);
    if (first == std::string_view::npos) return {};
    return Text.substr(first, Text.find_last_not_of(whitespace) - first + 1);
}

std::optional<double> TextToFloat(std::string_view Text)
{
    Text = TrimWhitespace(Text);
    if (!IsNumberText(Text, DecimalSeparator())) return std::nullopt;
    const std::string copy(Text);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(value) || (errno == ERANGE && std::fabs(value) > 1.0)) return std::nullopt;
    return value;
}

}  // namespace kx::calc
