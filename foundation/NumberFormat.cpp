/*
 * Writes doubles as text by letting snprintf do the rounding and then laying out the digits by
 * hand. FormatGeneral reads digits and exponent back from the scientific form, picks fixed or E
 * notation, and inserts the separator from DecimalSeparator.
 */
#include "NumberFormat.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kx {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

char DecimalSeparator()
{
    const char* point = std::localeconv()->decimal_point;
    return (point && point[0] != '\0') ? point[0] : '.';
}

std::string FormatGeneral(double Value, int Precision, int ExponentDigits)
{
    if (!std::isfinite(Value)) return std::isnan(Value) ? "NAN" : (Value > 0 ? "INF" : "-INF");
    if (Value == 0.0) return "0";

    // The correctly rounded digits and the decimal exponent after rounding.
    char buffer[64];
    // Taking the exponent after rounding matters at a carry: 9.996 with Precision 3 becomes
    // +1.00e+01, so the digits are 1, the exponent is 1 and the result is 10.
    std::snprintf(buffer, sizeof buffer, "%+.*e", Precision - 1, Value);
    const char* e = std::strchr(buffer, 'e');
    const int exponent = std::atoi(e + 1);
    std::string digits;
    // Starts past the sign; the digit test drops the separator, whatever the locale writes.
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
            // 1200 leaves digits 12 and whole 4, so two zeros are put back.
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

}  // namespace kx
