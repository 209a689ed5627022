// The frame of every exported property function: no exception leaves the
// library, no non-finite number leaves it with code 0, a failure returns 0,
// and the message is cut to the caller's MaxLen on the way out.
#pragma once

#include "KX_ShortString.h"
#include "KX_Utils.h"

#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

namespace kx {

// Runs Body(Message, Code) in the frame of the function Name: Message and
// Code start empty and 0; an exception, or a non-finite result with code 0,
// becomes code 1 with Name + "; " + UnknownText; the result is 0 whenever
// Code is not 0.  The message is left uncut, for a caller inside the
// library to join to its own name.
template <class Body>
auto GuardedCall(std::string_view Name, std::string_view UnknownText, std::string& Message,
                 std::int32_t& Code, Body&& body) -> std::invoke_result_t<Body, std::string&, std::int32_t&>
{
    using Result = std::invoke_result_t<Body, std::string&, std::int32_t&>;
    Message.clear();
    Code = 0;
    Result result{};
    try {
        result = body(Message, Code);
        if constexpr (std::is_floating_point_v<Result>) {
            if (Code == 0 && !std::isfinite(result)) throw std::range_error("non-finite result");
        }
    } catch (...) {
        Code = 1;
        try {
            Message.assign(Name).append("; ").append(UnknownText);
        } catch (...) {
            Message.clear();
        }
    }
    if (Code != 0) result = Result{};
    return result;
}

// Runs Body(std::string& Message, std::int32_t& Code) for the export Name
// ("KX_WS_IF97_HPT") in the frame of GuardedCall, then copies the message
// out cut to MaxLen and writes the code.
template <class Body>
auto FlatCall(std::string_view Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
              std::int32_t* ErrorCode, Body&& body, std::string_view UnknownText = "Unknown error.")
    -> std::invoke_result_t<Body, std::string&, std::int32_t&>
{
    std::string message;
    std::int32_t code = 0;
    auto result = GuardedCall(Name, UnknownText, message, code, std::forward<Body>(body));
    // Almost every call succeeds with no message: its empty text is written
    // in place rather than through the general copy.
    if (!message.empty())
        CopyToShortString(ErrorMsg, message, MaxLen);
    else if (ErrorMsg != nullptr)
        ErrorMsg->Length = 0;
    if (ErrorCode != nullptr) *ErrorCode = code;
    return result;
}

}  // namespace kx
