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

namespace kx {

// Runs Body(std::string& Message, std::int32_t& Code) for the export Name
// ("KX_WS_IF97_HPT").  An exception or a non-finite result becomes code 1
// with Name + "; " + UnknownText.  The result is 0 whenever Code is not 0.
template <class Body>
auto FlatCall(std::string_view Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
              std::int32_t* ErrorCode, Body&& body, std::string_view UnknownText = "Unknown error.")
    -> std::invoke_result_t<Body, std::string&, std::int32_t&>
{
    using Result = std::invoke_result_t<Body, std::string&, std::int32_t&>;
    std::string message;
    std::int32_t code = 0;
    Result result{};
    try {
        result = body(message, code);
        if constexpr (std::is_floating_point_v<Result>) {
            if (code == 0 && !std::isfinite(result)) throw std::range_error("non-finite result");
        }
    } catch (...) {
        code = 1;
        try {
            message.assign(Name).append("; ").append(UnknownText);
        } catch (...) {
            message.clear();
        }
    }
    if (code != 0) result = Result{};
    CopyToShortString(ErrorMsg, message, MaxLen);
    if (ErrorCode != nullptr) *ErrorCode = code;
    return result;
}

}  // namespace kx
