// The frame of every property function: no exception leaves it, no
// non-finite number leaves it with code 0, a failure returns 0, and at an
// export the message is cut to the caller's MaxLen on the way out.
#pragma once

#include "KX_ShortString.h"
#include "KX_Utils.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kx {

// The name a failure message begins with: the whole name
// ("KX_WS_IF97_HPT"), or a library code and a function name joined by "_"
// ("KX_NH3_FE" and "HPT").  Nothing is joined unless the call fails, so an
// inner call pays nothing for its name.
class TCallName {
public:
    constexpr TCallName(std::string_view Whole) noexcept : function_(Whole) {}
    constexpr TCallName(const char* Whole) noexcept : function_(Whole) {}
    constexpr TCallName(std::string_view Library, std::string_view Function) noexcept
        : library_(Library), function_(Function)
    {
    }

    std::string& AppendTo(std::string& Text) const
    {
        if (!library_.empty()) Text.append(library_).append("_");
        return Text.append(function_);
    }

    constexpr std::string_view Library() const noexcept { return library_; }
    constexpr std::string_view Function() const noexcept { return function_; }

private:
    std::string_view library_;
    std::string_view function_;
};

inline constexpr std::string_view UnknownErrorText = "Unknown error.";

// Turns a call into the failure Name + "; " + UnknownText with code 1, the
// name whole or by its parts (as TCallName(Library, Function) joins them).
// Out of line and with no object to build, so that a successful call pays
// nothing for it; the whole name's arguments all pass in registers.
[[gnu::cold]] void SetUnknownFailure(std::string_view Name, std::string_view UnknownText, std::string& Message,
                                     std::int32_t& Code) noexcept;
[[gnu::cold]] void SetUnknownFailure(std::string_view Library, std::string_view Function,
                                     std::string_view UnknownText, std::string& Message,
                                     std::int32_t& Code) noexcept;
inline void SetUnknownFailureOf(std::string_view Library, std::string_view Function, std::string_view UnknownText,
                                std::string& Message, std::int32_t& Code) noexcept
{
    if (Library.empty())
        SetUnknownFailure(Function, UnknownText, Message, Code);
    else
        SetUnknownFailure(Library, Function, UnknownText, Message, Code);
}

// Runs the body in the frame of the function Name.  The body is
// Body(Message, Code) or Body() (a method that reaches Message and Code
// itself).  Message and Code start empty and 0; an exception, or a
// non-finite result with code 0, becomes code 1 with the message
// Name + "; " + UnknownText; the result is 0 whenever Code is not 0.  The
// message is left uncut to MaxLen, for a caller inside the library to join
// to its own name.
template <class Body>
auto GuardedCall(TCallName Name, std::string_view UnknownText, std::string& Message, std::int32_t& Code,
                 Body&& body)
{
    constexpr bool WithBuffers = std::is_invocable_v<Body, std::string&, std::int32_t&>;
    using Result = typename std::conditional_t<WithBuffers, std::invoke_result<Body, std::string&, std::int32_t&>,
                                               std::invoke_result<Body>>::type;
    // The name as scalars: the failure paths need it, and an object kept for
    // them would be built in memory on every call.
    const std::string_view library = Name.Library(), function = Name.Function();
    Message.clear();
    Code = 0;
    Result result{};
    try {
        if constexpr (WithBuffers)
            result = body(Message, Code);
        else
            result = body();
        if constexpr (std::is_floating_point_v<Result>) {
            if (Code == 0 && !std::isfinite(result)) [[unlikely]]
                SetUnknownFailureOf(library, function, UnknownText, Message, Code);
        }
    } catch (...) {
        SetUnknownFailureOf(library, function, UnknownText, Message, Code);
    }
    if (Code != 0) [[unlikely]]
        result = Result{};
    return result;
}

// Writes Message, cut to MaxLen, and Code into the caller's buffers (either
// may be null).
[[gnu::cold]] void PublishOutcome(std::string_view Message, std::int32_t Code, KX_ShortString* ErrorMsg,
                                  std::int32_t MaxLen, std::int32_t* ErrorCode) noexcept;

constexpr bool AllFinite(std::initializer_list<double> Inputs) noexcept
{
    for (const double x : Inputs)
        if (!std::isfinite(x)) return false;
    return true;
}

namespace detail {

// The frame of FlatCall; InputsFinite() tells whether the export's inputs
// are all finite.
template <class Body, class Test>
[[gnu::always_inline]] inline auto RunFlat(std::string_view Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                           std::int32_t* ErrorCode, Body& body, std::string_view UnknownText,
                                           Test InputsFinite)
{
    std::string message;
    std::int32_t code = 0;
    auto result = GuardedCall(Name, UnknownText, message, code, body);
    if (code == 0 && !InputsFinite()) [[unlikely]] {
        SetUnknownFailure(Name, UnknownText, message, code);
        result = {};
    }
    // Almost every call succeeds with no message: its empty text and code 0
    // are written in place, and only a failure goes through the general
    // copy.
    if (code != 0 || !message.empty()) [[unlikely]] {
        PublishOutcome(message, code, ErrorMsg, MaxLen, ErrorCode);
    } else {
        if (ErrorMsg != nullptr) ErrorMsg->Length = 0;
        if (ErrorCode != nullptr) *ErrorCode = 0;
    }
    return result;
}

}  // namespace detail

// Runs Body(std::string& Message, std::int32_t& Code) for the export Name
// ("KX_WS_IF97_HPT") in the frame of GuardedCall, then copies the message
// out cut to MaxLen and writes the code.  Inputs are the export's Double
// inputs: no non-finite input passes with code 0, whatever the body's own
// checks let through (the failure then reads Name + "; " + UnknownText).
// The frame is the whole of an export, and always inlined into it.
template <class Body>
[[gnu::always_inline]] inline auto FlatCall(std::string_view Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                            std::int32_t* ErrorCode, Body&& body,
                                            std::string_view UnknownText = UnknownErrorText,
                                            std::initializer_list<double> Inputs = {})
{
    if (Inputs.size() == 0)
        return detail::RunFlat(Name, ErrorMsg, MaxLen, ErrorCode, body, UnknownText, [] { return true; });
    // The inputs are tested before the body and the outcome kept in memory
    // (volatile): a test after the body would keep the inputs alive through
    // it, and the body would then read them back from the stack on its
    // critical path.
    const volatile bool finite = AllFinite(Inputs);
    return detail::RunFlat(Name, ErrorMsg, MaxLen, ErrorCode, body, UnknownText, [&] { return bool(finite); });
}

}  // namespace kx
