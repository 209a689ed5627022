// Error messages of the property functions: the range-check message
// builder, re-prefixing of an inner function's message, and the copy of a
// message into the caller's ShortString.
//
// Inside the libraries a message is a std::string of at most 255 bytes; it
// is cut to the caller's MaxLen only where it leaves through an export.
#pragma once

#include "KX_ShortString.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

inline constexpr std::size_t ShortStringCapacity = 255;

// The number of characters a buffer of capacity MaxLen takes: only the low
// eight bits of MaxLen count (256 behaves as 0, 300 as 44).
constexpr std::size_t EffectiveMaxLen(std::int32_t MaxLen) noexcept
{
    return static_cast<std::size_t>(static_cast<std::uint32_t>(MaxLen) & 0xFFu);
}

// Cuts Message to 255 characters and then to MaxLen.
void CutMessage(std::string& Message, std::int32_t MaxLen);

// Writes Text into a caller's ShortString, cut to 255 and then to MaxLen.
// A null destination is ignored.
void CopyToShortString(KX_ShortString* Destination, std::string_view Text, std::int32_t MaxLen) noexcept;

std::string_view ToStringView(const KX_ShortString& Text) noexcept;

// The limit as a range message writes it: rounded to six significant digits,
// fixed point with three decimals, with the decimal separator of the C
// library's current locale.
std::string FormatLimit(double Limit);

// Compares Value with Limit as LimitSpecifier (">", ">=", "<", "<=") says and
// leaves Message empty when it passes, or the complete range message when it
// fails.  A NaN value fails every comparison.
void CheckRange(std::string_view LimitSpecifier, std::string_view Library,
                std::string_view FunctionName, double Value, double Limit,
                std::string_view Quantity, std::string_view UnitText,
                std::string& Message);

// The calling pattern of a range check: true when Value fails, with
// Message set and Code := FailCode.
bool RangeFails(std::string_view LimitSpecifier, std::string_view Library,
                std::string_view FunctionName, double Value, double Limit,
                std::string_view Quantity, std::string_view UnitText,
                std::int32_t FailCode, std::string& Message, std::int32_t& Code);

// Replaces everything of Message up to its last ";" by Prefix and ";".
void RewriteErrorMessage(std::string& Message, std::int32_t MaxLen, std::string_view Prefix);

std::int32_t GetVersionNumber() noexcept;

}  // namespace kx
