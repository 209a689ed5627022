#include "NumberText.h"

#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kx::calc {

namespace {

char DecimalSeparator()
{
    const char* point = std::localeconv()->decimal_point;
    return (point && point[0] != '\0') ? point[0] : '.';
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Length of the run of digits at the front of Text from Position.
std::size_t Digits(std::string_view Text, std::size_t Position)
{
    std::size_t n = 0;
    while (Position + n < Text.size() && IsDigit(Text[Position + n])) ++n;
    return n;
}

std::string_view Trim(std::string_view Text)
{
    while (!Text.empty() && Text.front() == ' ') Text.remove_prefix(1);
    while (!Text.empty() && Text.back() == ' ') Text.remove_suffix(1);
    return Text;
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

std::optional<double> TextToFloat(std::string_view Text)
{
    Text = Trim(Text);
    if (!IsNumberText(Text, DecimalSeparator())) return std::nullopt;
    const std::string copy(Text);
    errno = 0;
    const double value = std::strtod(copy.c_str(), nullptr);
    if (!std::isfinite(value) || (errno == ERANGE && std::fabs(value) > 1.0)) return std::nullopt;
    return value;
}

std::string FormatGeneral(double Value, int Precision, int ExponentDigits)
{
    if (!std::isfinite(Value)) return std::isnan(Value) ? "NAN" : (Value > 0 ? "INF" : "-INF");
    if (Value == 0.0) return "0";

    // The correctly rounded digits and the decimal exponent after rounding.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%+.*e", Precision - 1, Value);
    const char* e = std::strchr(buffer, 'e');
    const int exponent = std::atoi(e + 1);
    std::string digits;
    for (const char* p = buffer + 1; p < e; ++p)
        if (IsDigit(*p)) digits += *p;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();

    std::string text = Value < 0 ? "-" : "";
    const char separator = DecimalSeparator();
    if (exponent >= -4 && exponent < Precision) {
        if (exponent < 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-exponent - 1), '0');
            text += digits;
        } else {
            const std::size_t whole = static_cast<std::size_t>(exponent) + 1;
            if (digits.size() <= whole) {
                text += digits;
                text.append(whole - digits.size(), '0');
            } else {
                text += digits.substr(0, whole);
                text += separator;
                text += digits.substr(whole);
            }
        }
        return text;
    }
    text += digits[0];
    if (digits.size() > 1) {
        text += separator;
        text += digits.substr(1);
    }
    text += 'E';
    if (exponent < 0) text += '-';
    std::string power = std::to_string(std::abs(exponent));
    if (static_cast<int>(power.size()) < ExponentDigits)
        power.insert(0, static_cast<std::size_t>(ExponentDigits) - power.size(), '0');
    return text + power;
}

}  // namespace kx::calc
