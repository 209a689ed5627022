// One function of the flue-gas library called from another.  The called
// function runs in the frame of an export: a fault inside it becomes code 1
// with its own name and text, a failure returns 0, and its whole message
// comes back for the caller to join to its own name or to re-prefix.
#pragma once

#include "KX_FlatCall.h"
#include "KX_Utils.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

namespace kx::fg {

inline constexpr std::string_view UnknownErrorText = "Unknown error.";

template <class Body>
double GuardedCall(std::string_view Name, std::string_view UnknownText, std::string& Message,
                   std::int32_t& Code, Body&& body)
{
    const double result = kx::GuardedCall(Name, UnknownText, Message, Code, std::forward<Body>(body));
    CutMessage(Message, 255);
    return result;
}

// Message := Caller + "; " + Message, the joined text cut to 254 characters.
inline void JoinMessage(std::string_view Caller, std::string& Message)
{
    std::string joined;
    joined.reserve(Caller.size() + 2 + Message.size());
    joined.append(Caller).append("; ").append(Message);
    if (joined.size() > 254) joined.resize(254);
    Message = std::move(joined);
}

}  // namespace kx::fg
