// The system's number format: the decimal separator of the C library's
// current locale, and numbers written in the general format.
#pragma once

#include <string>

namespace kx {

// The current locale's decimal separator; "." when it names none.
char DecimalSeparator();

// The general format: rounded to Precision significant digits; fixed
// notation without trailing zeros when 1E-4 <= |x| < 10^Precision after
// rounding, otherwise one digit, the other digits after the separator,
// "E", a minus sign only for a negative exponent and the exponent padded to
// ExponentDigits digits (as few as needed for 0).
std::string FormatGeneral(double Value, int Precision, int ExponentDigits);

}  // namespace kx
