#include "PropertyPanel.h"

#include "KX_Utils.h"
#include "NumberText.h"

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

bool IsBlank(std::string_view Text) { return TrimWhitespace(Text).empty(); }

std::string InvalidValueText(std::string_view Name) { return "Invalid value for " + std::string(Name); }

// An argument box's text in its unit, as the function takes it.
struct TArgument {
    std::optional<double> Standard;  // in the standard unit; empty while not given
    bool Invalid = false;            // a text that is not a number, or beyond the Double range
};

TArgument ReadArgument(const TUnitList& Units, std::string_view Text, std::string_view Unit)
{
    if (IsBlank(Text)) return {};
    const auto value = TextToFloat(Text);
    if (!value) return {std::nullopt, true};
    if (Units.GetUnitIndex(Unit) < 0) return {};  // no unit chosen
    const auto standard = Units.TryConvertToStandard(*value, Unit);
    return {standard, !standard};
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
                                                Input.ArgumentText[i], Input.ArgumentUnit[i]);
        if (argument.Invalid)
            message = InvalidValueText(Libraries.GetArgumentName(lib, fn, a));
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
            if (call.Code != 0)
                message = call.Message.empty() ? std::string("Unknown error.") : call.Message;
            else if (const auto shown = resultUnits.TryConvertFromStandard(call.Result, Input.ResultUnit))
                Outcome.ResultText = FormatResult(*shown);
            else if (resultUnits.GetUnitIndex(Input.ResultUnit) >= 0)
                message = "Unknown error.";  // the result leaves the Double range in that unit
        }
    }
    Outcome.ErrorText = ShownErrorText(message);
}

// The value converted within the chosen quantity's units; no result while
// the value, the quantity or a unit is missing.
void CalculateConversion(const TPropertyList& Units, const TPanelInput& Input, TPanelOutcome& Outcome)
{
    if (IsBlank(Input.Value)) return;
    const auto value = TextToFloat(Input.Value);
    if (!value) {
        Outcome.ErrorText = InvalidValueText(Input.ValueName);
        return;
    }
    if (Input.Quantity < 0 || Input.Quantity >= Units.Count()) return;
    const TConversion converted = Units.Items(Input.Quantity).UnitList().Conversion(*value, Input.UnitFrom, Input.UnitTo);
    if (converted.Value)
        Outcome.ResultText = FormatDisplay(*converted.Value);
    else if (converted.Refused != nullptr)
        Outcome.ErrorText = RefusedValueText(*converted.Refused);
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
