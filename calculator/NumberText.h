// Conversions between numbers and the texts the calculator shows, with the
// decimal separator of the C library's current locale.
#pragma once

#include "NumberFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace kx::calc {

// Text without the white space at both ends: blanks, tabs, line breaks (CR,
// LF), vertical tabs and form feeds, as a copy from a spreadsheet cell or a
// terminal brings them.
std::string_view TrimWhitespace(std::string_view Text);

// The text as a number: white space at both ends, an optional sign, digits with
// at most one decimal separator (at least one digit in all), and an optional
// exponent "E" or "e" with an optional sign and at least one digit.  Empty
// for any other text and for a value beyond the Double range; a value below
// it becomes 0.
std::optional<double> TextToFloat(std::string_view Text);

// The general format of NumberFormat.h.  The display and the memory: 15 digits, the shortest exponent.
inline std::string FormatDisplay(double Value) { return FormatGeneral(Value, 15, 0); }
// The property result box: 5 digits, four-digit exponent.
inline std::string FormatResult(double Value) { return FormatGeneral(Value, 5, 4); }

}  // namespace kx::calc
