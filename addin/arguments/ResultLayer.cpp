/*
 * Checks unit texts, converts values to and from standard units, and puts a worksheet function's
 * answer into a static cell. The message string carries the state between the steps: empty means
 * success so far, and once it holds text the unit checks leave it alone. Units are resolved first,
 * then the inputs are converted, and the library's result last. A null unit object means that the
 * value stays as it is, so the message must be tested before a null from a check is used. A
 * refused conversion throws TRefusedValue, whose text SetRefusal turns into the message.
 */
#include "ResultLayer.h"

#include "PropertyListObject.h"
#include "QuantityNames.h"
#include "xlCall.h"
#include "xlConstants.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <optional>

namespace kx::addin {

// The cell and its text buffer are static so that they outlive the call that returns their
// address; the next result overwrites them.
xlOper12 ResultOper{};
xl::TxlOper12Str ResultOperStr{};
std::array<xlOper12, ResultArraySize> ResultOperArray{};

namespace {

void Cut(std::string& Msg, std::int32_t MaxLen)
{
    // 255 is the most a one-byte length can count; a negative MaxLen leaves that as the only
    // limit.
    if (Msg.size() > 255) Msg.resize(255);
    if (MaxLen >= 0 && Msg.size() > static_cast<std::size_t>(MaxLen)) Msg.resize(static_cast<std::size_t>(MaxLen));
}

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

}  // namespace

void SetMessage(std::string& Msg, std::string_view Name, std::string_view Text)
{
    Msg.assign(Name).append("; ").append(Text);
    Cut(Msg, MaxMsgLen);
}

void SetUnknownError(std::string& Msg, std::string_view Name) noexcept
{
    try {
        SetMessage(Msg, Name, "Unknown error.");
    } catch (...) {
        Msg = "Unknown error.";
    }
}

void SetResultOper(std::string_view Msg, double Value) noexcept
{
    if (Msg.empty()) {
        ResultOper.xltype = xl::xltypeNum;
        ResultOper.val.num = Value;
        return;
    }
    xl::ShortStrToxlOper12Str(Msg, ResultOperStr);
    ResultOper.xltype = xl::xltypeStr;
    ResultOper.val.str = ResultOperStr;
}

void SetTextResultOper(std::string_view Text, std::string_view Msg) noexcept
{
    xl::ShortStrToxlOper12Str(Msg.empty() ? Text : Msg, ResultOperStr);
    ResultOper.xltype = xl::xltypeStr;
    ResultOper.val.str = ResultOperStr;
}

const kx::TUnitObject* CheckedUnit(std::string_view UnitText, std::int32_t PropertyIndex,
                                   std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen)
{
    // An empty unit text also gives null, but without a message: the value is then taken as
    // standard.
    if (!Msg.empty() || UnitText.empty()) return nullptr;
    try {
        if (const kx::TUnitObject* unit = PropertyList().UnitOfProperty(UnitText, PropertyIndex)) return unit;
        Msg.assign(FunctionName).append("; ").append(UnitText).append(" is not a valid  unit for ");
        Msg.append(QuantityName(PropertyIndex)).append(".");
    } catch (...) {
        Msg.assign(FunctionName).append("; Unknown error during unit conversion of ").append(UnitText).append(".");
    }
    Cut(Msg, MaxLen);
    return nullptr;
}

bool CheckUnit(std::string_view UnitText, std::int32_t PropertyIndex, std::string_view FunctionName,
               std::string& Msg, std::int32_t MaxLen)
{
    if (!Msg.empty()) return false;
    // Empty text has to pass here by itself, since CheckedUnit answers it with null just as it
    // does a wrong unit.
    return UnitText.empty() || CheckedUnit(UnitText, PropertyIndex, FunctionName, Msg, MaxLen) != nullptr;
}

namespace {

// A value that a conversion refuses, by the text that names its cause: a
// NaN, an infinity, 0 or below in a reciprocal unit, or a value or result
// past the largest double, which read as 0 would hand the function a state
// or the cell a number that nobody asked for.  The text is built only here,
// off the path of every accepted value.
[[noreturn, gnu::cold, gnu::noinline]] void Refuse(const kx::TConversion& Conversion)
{
    throw TRefusedValue(kx::ConversionFaultText(Conversion));
}

}  // namespace

double ToStandardUnit(const kx::TUnitObject* Unit, double Value)
{
    if (Unit == nullptr) return Value;
    if (const std::optional<double> standard = Unit->TryConvertToBaseUnit(Value)) return *standard;
    Refuse(Unit->ConversionToBaseUnit(Value));
}

double FromStandardUnit(const kx::TUnitObject* Unit, double Value)
{
    if (Unit == nullptr) return Value;
    if (const std::optional<double> result = Unit->TryConvertFromBaseUnit(Value)) return *result;
    // A library's non-finite number is its own fault, answered by the frame.
    if (!std::isfinite(Value)) return Value;
    Refuse(Unit->ConversionFromBaseUnit(Value));
}

void SetRefusal(std::string& Msg, std::string_view Name, const TRefusedValue& Refusal) noexcept
{
    try {
        SetMessage(Msg, Name, Refusal.what());
    } catch (...) {
        SetUnknownError(Msg, Name);
    }
}

bool CheckFractionType(std::string_view Default, std::string& FractionType, std::int32_t FractionTypeMaxLen,
                       std::string_view FunctionName, std::string& Msg, std::int32_t MaxLen, std::int32_t& Code)
{
    Code = 0;
    Msg.clear();
    std::string type(FractionType.empty() ? Default : std::string_view(FractionType));
    for (char& c : type) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const auto first = std::find_if_not(type.begin(), type.end(), IsBlankOrControl);
    const auto last = std::find_if_not(type.rbegin(), type.rend(), IsBlankOrControl).base();
    // For a text of blanks alone, first is the end and last the beginning, so the test yields an
    // empty type instead of an inverted range; " mol% " becomes "MOL%".
    type = first < last ? std::string(first, last) : std::string();
    // The caller gets the normalized type back even when it is refused; the comparison below uses
    // the uncut text, so a small FractionTypeMaxLen cannot cause a refusal.
    FractionType = type;
    Cut(FractionType, FractionTypeMaxLen);
    if (type == "MOL%" || type == "MASS%") return true;
    Msg.assign(FunctionName).append("; ").append(type).append(" is not a valid fraction type.");
    Cut(Msg, MaxLen);
    Code = 17;
    return false;
}

double ConvertToStandardUnit(std::string_view UnitText, double Value)
{
    if (UnitText.empty()) return Value;
    const kx::TUnitObject* unit = PropertyList().FindUnit(UnitText);
    // An unknown unit gives 0 with no message, so the unit text has to be checked beforehand.
    return unit == nullptr ? 0.0 : ToStandardUnit(unit, Value);
}

double ConvertFromStandardUnit(std::string_view UnitText, double Value)
{
    if (UnitText.empty()) return Value;
    const kx::TUnitObject* unit = PropertyList().FindUnit(UnitText);
    return unit == nullptr ? 0.0 : FromStandardUnit(unit, Value);
}

bool IsValidFloat(std::string_view Text)
{
    if (Text.empty()) return false;
    const std::string text(Text);
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    // strtod must consume the whole text, so "1.5x" and "1.5 " fail; leading blanks, which it
    // skips, need their own test.
    return end == text.c_str() + text.size() && !std::isspace(static_cast<unsigned char>(text[0]));
}

std::string ArgText(const unsigned char* Counted) { return std::string(ArgView(Counted)); }

std::string_view ArgView(const unsigned char* Counted) noexcept
{
    if (Counted == nullptr) return {};
    // The first byte is the length, and the view points into the argument's own memory, so it must
    // not outlive it.
    return std::string_view(reinterpret_cast<const char*>(Counted + 1), Counted[0]);
}

}  // namespace kx::addin
