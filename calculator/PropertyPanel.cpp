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
    // Argument 2 first, so that with both invalid the message names argument 1.
    for (std::int32_t a = n; a >= 1; --a) {
        const auto value = TextToFloat(Input.ArgumentText[static_cast<std::size_t>(a - 1)]);
        if (value)
            x[static_cast<std::size_t>(a - 1)] =
                Units.ConvertToStandard(*value, Input.ArgumentUnit[static_cast<std::size_t>(a - 1)]);
        else
            message = "Invalid value for " + Libraries.GetArgumentName(lib, fn, a);
    }
    if (message.empty()) {
        const TFunctionPtr function = Libraries.GetFunctionPtr(lib, fn);
        if (IsNull(function)) {
            message = std::string(NotAvailableText);
        } else {
            const TCall call = CallFunction(function, x);
            if (call.Code == 0)
                Outcome.ResultText = FormatResult(Units.ConvertFromStandard(call.Result, Input.ResultUnit));
            else
                message = call.Message.empty() ? std::string("Unknown error.") : call.Message;
        }
    }
    Outcome.ErrorText = ShownErrorText(message);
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
    } else if (const auto value = TextToFloat(Input.Value)) {
        outcome.ResultText = FormatDisplay(Units.Convert(*value, Input.UnitFrom, Input.UnitTo));
    }
    return outcome;
}

}  // namespace kx::calc
