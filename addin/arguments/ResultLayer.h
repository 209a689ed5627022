// What every worksheet function shares: the static result cells, the result
// builders, the unit and fraction-type checks, the conversions to and from
// standard units, and the frame that runs a wrapper's body.
//
// The host calls the worksheet functions from one thread and reads the
// returned cell before its next call, so one static result cell serves
// every call and nothing is handed to the host for freeing.
#pragma once

#include "xlOper12.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kx {
class TUnitObject;
}

namespace kx::addin {

inline constexpr std::int32_t MaxMsgLen = 255;
inline constexpr std::size_t ResultArraySize = 8;

extern xlOper12 ResultOper;
extern xl::TxlOper12Str ResultOperStr;
extern std::array<xlOper12, ResultArraySize> ResultOperArray;

// A number cell for an empty Msg, else a text cell holding Msg.
void SetResultOper(std::string_view Msg, double Value) noexcept;
// A text cell holding Msg when it is set, else Text.
void SetTextResultOper(std::string_view Text, std::string_view Msg) noexcept;

// Nothing while Msg is set.  An empty unit passes; a unit that the quantity
// PropertyIndex does not list sets the unit message.
bool CheckUnit(std::string_view UnitText, std::int32_t PropertyIndex, std::string_view FunctionName,
               std::string& Msg, std::int32_t MaxLen);
// As CheckUnit, for a unit that is then converted: the unit that the
// conversions below use for UnitText, or null (an empty text, a unit that
// sets the message, or Msg already set).
const kx::TUnitObject* CheckedUnit(std::string_view UnitText, std::int32_t PropertyIndex,
                                   std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen);
// A value that a unit conversion refuses: NaN, infinite, 0 or below in a
// reciprocal unit, or one whose conversion passes the largest double;
// what() is the text of the message (kx::ConversionFaultText), which the
// frames below put behind the function's name.
class TRefusedValue : public std::domain_error {
public:
    using std::domain_error::domain_error;
};

// Value to and from the standard unit of CheckedUnit's answer; unchanged
// for null.  A refused value or a conversion beyond the range of a double
// throws TRefusedValue; a non-finite result of a library passes unconverted.
double ToStandardUnit(const kx::TUnitObject* Unit, double Value);
double FromStandardUnit(const kx::TUnitObject* Unit, double Value);
// Fraction type upper-cased and trimmed (Default when empty), written back;
// anything but MOL% or MASS% sets the message and code 17.
bool CheckFractionType(std::string_view Default, std::string& FractionType, std::int32_t FractionTypeMaxLen,
                       std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen, std::int32_t& Code);

// As above for a unit text (empty: the standard unit; unknown: 0).
double ConvertToStandardUnit(std::string_view UnitText, double Value);
double ConvertFromStandardUnit(std::string_view UnitText, double Value);

// True when the whole text reads as a number in the current locale.
bool IsValidFloat(std::string_view Text);

// The text of a byte-counted string argument; empty for null.
std::string ArgText(const unsigned char* Counted);
// The same text viewed in place, valid while the argument is.
std::string_view ArgView(const unsigned char* Counted) noexcept;

// Message := Name + "; " + Text, cut to 255.
void SetMessage(std::string& Msg, std::string_view Name, std::string_view Text);

// Msg := Name + "; Unknown error.", the answer to any exception in a
// worksheet function's frame.
void SetUnknownError(std::string& Msg, std::string_view Name) noexcept;

// Msg := Name + "; " + the refusal's text.
void SetRefusal(std::string& Msg, std::string_view Name, const TRefusedValue& Refusal) noexcept;

// Runs Body(Msg) -> double in the frame of the worksheet function Name: a
// refused unit value becomes its message and 0; any other exception, or a
// non-finite number without a message, becomes Name + "; Unknown error."
// and 0.  Returns the address of ResultOper.
template <class Body>
xlOper12* NumberResult(std::string_view Name, Body&& body) noexcept
{
    std::string Msg;
    double Result = 0.0;
    try {
        Result = body(Msg);
        if (Msg.empty() && !std::isfinite(Result)) throw std::exception();
    } catch (const TRefusedValue& refusal) {
        Result = 0.0;
        SetRefusal(Msg, Name, refusal);
    } catch (...) {
        Result = 0.0;
        SetUnknownError(Msg, Name);
    }
    SetResultOper(Msg, Result);
    return &ResultOper;
}

// Runs Body(Msg) -> std::string in the frame of the worksheet function Name:
// a refused unit value becomes its message, any other exception Name +
// "; Unknown error.", both with an empty text.  The cell shows the message
// when there is one, else the text.
template <class Body>
xlOper12* TextResult(std::string_view Name, Body&& body) noexcept
{
    std::string Msg, Text;
    try {
        Text = body(Msg);
    } catch (const TRefusedValue& refusal) {
        Text.clear();
        SetRefusal(Msg, Name, refusal);
    } catch (...) {
        Text.clear();
        SetUnknownError(Msg, Name);
    }
    SetTextResultOper(Text, Msg);
    return &ResultOper;
}

}  // namespace kx::addin
