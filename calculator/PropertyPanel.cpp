#include "PropertyPanel.h"

#include "KX_Constants.h"
#include "KX_FlatList.h"
#include "KX_Utils.h"
#include "NumberText.h"

#include <cmath>
#include <optional>

namespace kx::calc {

namespace {

struct TCall {
    double Result = 0;
    std::string Message;
    std::int32_t Code = 0;
};

// Calls Function with the arguments in standard units.
TCall CallFunction(const TFunctionPtr& Function, const std::array<double, 2>& X)
{
    KX_ShortString message{};
    TCall call;
    constexpr std::int32_t maxLen = 255;
    std::visit(
        [&](auto pointer) {
            using F = decltype(pointer);
            if constexpr (std::is_same_v<F, PConstantFunction>)
                call.Result = pointer(&message, maxLen, &call.Code);
            else if constexpr (std::is_same_v<F, PUnaryFunction>)
                call.Result = pointer(X[0], &message, maxLen, &call.Code);
            else if constexpr (std::is_same_v<F, PBinaryFunction>)
                call.Result = pointer(X[0], X[1], &message, maxLen, &call.Code);
        },
        Function);
    call.Message = std::string(ToStringView(message));
    return call;
}

const TUnitList& UnitsOf(const TPropertyList& Units, std::int32_t Quantity)
{
    return Units.Items(Units.GetIndexFromPropertyIndex(Quantity)).UnitList();
}

const TUnitObject* FindUnit(const TUnitList& Units, std::string_view Name)
{
    const std::int32_t i = Units.GetUnitIndex(Name);
    return i < 0 ? nullptr : &Units.Items(i);
}

// The unit every conversion of the list goes through, the first of it; the
// property functions take and give their values in it.
const TUnitObject& BaseUnit(const TUnitList& Units) { return Units.Items(0); }

// Why Value in From has no counterpart in To: a reciprocal unit refuses its
// operand, or one of the two steps through the base unit leaves the Double
// range.
std::string ConversionFailureText(const TUnitList& Units, const TUnitObject& From, const TUnitObject& To,
                                  double Value)
{
    if (!From.Accepts(Value)) return RefusedValueText(From);
    const std::optional<double> base = From.TryConvertToBaseUnit(Value);
    if (!base) return "Value in " + From.Name() + " beyond the range of a double in " + BaseUnit(Units).Name() + ".";
    if (!To.Accepts(*base)) return RefusedValueText(To);
    return "Result beyond the range of a double in " + To.Name() + ".";
}

// No temperature lies below absolute zero, -T0 in the base unit (degrees C).
// Each unit's own absolute zero (-273.15 C, -459.67 F, 0 K, 0 R, -218.52
// Reaumur) converts to that very Double, so a value typed as absolute zero
// passes and every Double below it is refused.  A scale that starts at
// absolute zero (K, R) refuses every value below 0 as well, also those too
// close to 0 for the base unit to tell them from it.  Other quantities keep
// their negative values: a negative absolute pressure is a liquid under
// tension, a gauge pressure is relative, and units that are mere factors
// convert a change of a quantity (a loss of mass, a fall in density) as
// rightly as the quantity itself.
std::string AbsoluteZeroFailureText(const TPropertyObject& Quantity, const TUnitObject& Unit, double Value)
{
    constexpr double absoluteZero = -T0;
    if (Quantity.PropertyIndex() != TableIndex(TQuantity::Temperature)) return {};
    const double zero = Unit.ConvertFromBaseUnit(absoluteZero);  // 0 within the table's rounding on K and R
    const bool absoluteScale = std::fabs(zero) <= 1e-12 * std::fabs(Unit.Offset());
    const std::optional<double> base = Unit.TryConvertToBaseUnit(Value);
    if (!base) return {};  // the conversion names that failure
    if (*base >= absoluteZero && !(absoluteScale && Value < 0)) return {};
    return Quantity.PropertyName() + " lower than absolute zero, " + FormatLimit(zero) + " " + Unit.Name() + ".";
}

bool IsBlank(std::string_view Text) { return TrimWhitespace(Text).empty(); }

std::string InvalidValueText(std::string_view Name) { return "Invalid value for " + std::string(Name); }

// An argument box's text in its unit, as the function takes it.
struct TArgument {
    std::optional<double> Standard;  // in the standard unit; empty while not given or refused
    std::string Refusal;             // why the text gives no argument; empty when it does or is not given
};

TArgument ReadArgument(const TUnitList& Units, std::string_view Text, std::string_view Unit, std::string_view Name)
{
    if (IsBlank(Text)) return {};
    const auto value = TextToFloat(Text);
    if (!value) return {std::nullopt, InvalidValueText(Name)};
    const TUnitObject* unit = FindUnit(Units, Unit);
    if (unit == nullptr) return {};  // no unit chosen
    if (const auto standard = unit->TryConvertToBaseUnit(*value)) return {standard, {}};
    return {std::nullopt, ConversionFailureText(Units, *unit, BaseUnit(Units), *value)};
}

void CalculateProperty(const TKXLibraries& Libraries, const TPropertyList& Units, const TPanelInput& Input,
                       TPanelOutcome& Outcome)
{
    const std::int32_t lib = Input.LibraryIndex;
    const std::int32_t fn = Input.FunctionIndex;
    const std::int32_t n = Libraries.GetNoOfArguments(lib, fn);
    if (n == -1) {
        Outcome.Dialog = "Non existent function.";
        return;
    }
    if (n < 0 || n > 2) {
        if (n != 3) Outcome.Dialog = "Incorrect number of arguments.";
        return;
    }
    std::array<double, 2> x{};
    std::string message;
    bool missing = false;
    // Argument 2 first, so that with both invalid the message names argument 1.
    for (std::int32_t a = n; a >= 1; --a) {
        const auto i = static_cast<std::size_t>(a - 1);
        const TArgument argument = ReadArgument(UnitsOf(Units, Libraries.GetArgumentUnitIndex(lib, fn, a)),
                                                Input.ArgumentText[i], Input.ArgumentUnit[i],
                                                Libraries.GetArgumentName(lib, fn, a));
        if (!argument.Refusal.empty())
            message = argument.Refusal;
        else if (argument.Standard)
            x[i] = *argument.Standard;
        else
            missing = true;
    }
    if (message.empty() && !missing) {
        const TFunctionPtr function = Libraries.GetFunctionPtr(lib, fn);
        if (IsNull(function)) {
            message = std::string(NotAvailableText);
        } else {
            const TCall call = CallFunction(function, x);
            const TUnitList& resultUnits = UnitsOf(Units, Libraries.GetResultUnitIndex(lib, fn));
            const TUnitObject* resultUnit = FindUnit(resultUnits, Input.ResultUnit);
            if (call.Code != 0)
                message = call.Message.empty() ? std::string("Unknown error.") : call.Message;
            else if (resultUnit != nullptr) {  // none while no unit is chosen
                if (const auto shown = resultUnit->TryConvertFromBaseUnit(call.Result))
                    Outcome.ResultText = FormatResult(*shown);
                else
                    message = ConversionFailureText(resultUnits, BaseUnit(resultUnits), *resultUnit, call.Result);
            }
        }
    }
    Outcome.ErrorText = ShownErrorText(message);
}

// The value converted within the chosen quantity's units; no result while
// the value, the quantity or a unit is missing.  A value no conversion has
// (below absolute zero, refused by a reciprocal unit, beyond the Double
// range) is refused with its cause.
void CalculateConversion(const TPropertyList& Units, const TPanelInput& Input, TPanelOutcome& Outcome)
{
    if (IsBlank(Input.Value)) return;
    const auto value = TextToFloat(Input.Value);
    if (!value) {
        Outcome.ErrorText = InvalidValueText(Input.ValueName);
        return;
    }
    if (Input.Quantity < 0 || Input.Quantity >= Units.Count()) return;
    const TPropertyObject& quantity = Units.Items(Input.Quantity);
    const TUnitList& units = quantity.UnitList();
    const TUnitObject* from = FindUnit(units, Input.UnitFrom);
    const TUnitObject* to = FindUnit(units, Input.UnitTo);
    if (from == nullptr || to == nullptr) return;
    if (std::string refusal = AbsoluteZeroFailureText(quantity, *from, *value); !refusal.empty())
        Outcome.ErrorText = std::move(refusal);
    else if (const TConversion converted = ConvertBetween(*from, *to, *value); converted.Value)
        Outcome.ResultText = FormatDisplay(*converted.Value);
    else
        Outcome.ErrorText = ConversionFailureText(units, *from, *to, *value);
}

}  // namespace

std::string ShownErrorText(std::string_view Message)
{
    if (const auto semicolon = Message.find(';'); semicolon != std::string_view::npos)
        Message.remove_prefix(semicolon + 1);
    while (!Message.empty() && Message.front() == ' ') Message.remove_prefix(1);
    while (!Message.empty() && Message.back() == ' ') Message.remove_suffix(1);
    return std::string(Message);
}

TPanelOutcome Calculate(const TKXLibraries& Libraries, const TPropertyList& Units, const TPanelInput& Input)
{
    TPanelOutcome outcome;
    if (Input.Mode == TPanelMode::Properties) {
        CalculateProperty(Libraries, Units, Input, outcome);
    } else {
        CalculateConversion(Units, Input, outcome);
    }
    return outcome;
}

}  // namespace kx::calc
