// A failure of one flue-gas function reported by the function that called
// it: the inner message behind the caller's name.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace kx::fg {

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
