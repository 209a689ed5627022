// What the property panel computes from its inputs: a registered property
// function in the chosen units, or a unit conversion.  The window hands the
// texts of its controls in and shows the outcome.
#pragma once

#include "KX_Libraries_Object.h"
#include "PropertyListObject.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kx::calc {

enum class TPanelMode { Properties, UnitConversion };

struct TPanelInput {
    TPanelMode Mode = TPanelMode::Properties;
    std::int32_t LibraryIndex = -1;
    std::int32_t FunctionIndex = -1;
    std::array<std::string, 2> ArgumentText;
    std::array<std::string, 2> ArgumentUnit;
    std::string ResultUnit;
    // Unit conversion: the quantity's position in the table (-1 for none).
    std::int32_t Quantity = -1;
    std::string Value;
    std::string ValueName;  // the value's label, named when its text is no number
    std::string UnitFrom;
    std::string UnitTo;
};

struct TPanelOutcome {
    std::string ResultText;  // the result box
    std::string ErrorText;   // the error label; hidden when empty
    std::string Dialog;      // an error dialog's text; none when empty
};

inline constexpr std::string_view NotAvailableText = "Function not available in this program.";

// A result is shown only for inputs that are all given and belong together:
// an argument box or the value to convert left blank, or a unit not chosen
// from its quantity's list, leaves the result empty without a message; an
// argument or value text that is not a number gives "Invalid value for " and
// the box's name.  A conversion stays within the chosen quantity's units.
// Arguments and results are converted within their own quantity's units.  A
// value without a counterpart is refused with its cause, never shown as 0:
// one that leaves the Double range ("Result beyond the range of a double in
// psi(a).", "Value in MPa(a) beyond the range of a double in bar(a)."), one
// that a reciprocal unit refuses, and a temperature below absolute zero.
TPanelOutcome Calculate(const TKXLibraries& Libraries, const TPropertyList& Units, const TPanelInput& Input);

// A library message as the panel shows it: everything up to and including
// the first ";" removed, blanks at both ends trimmed.
std::string ShownErrorText(std::string_view Message);

}  // namespace kx::calc
