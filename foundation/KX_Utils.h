// Error messages of the property functions: the range-check message
// builder, re-prefixing of an inner function's message, and the copy of a
// message into the caller's ShortString.
//
// Inside the libraries a message is a std::string of at most 255 bytes; it
// is cut to the caller's MaxLen only where it leaves through an export.
#pragma once

#include "KX_ShortString.h"

#include <cstdint>
#include <span>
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

// Value rounded once to Decimals decimals in fixed point, with the decimal
// separator of the C library's current locale.
std::string FormatFixed(double Value, int Decimals);

// The comparison that makes an input fail against its limit: "<", "<=",
// ">" and ">=" of the range messages.
enum class TLimit : std::uint8_t { Below, BelowOrAt, Above, AboveOrAt };

// True when Value fails Limit; a NaN value fails every comparison.
constexpr bool Fails(TLimit Kind, double Value, double Limit) noexcept
{
    switch (Kind) {
    case TLimit::Below: return !(Value >= Limit);
    case TLimit::BelowOrAt: return !(Value > Limit);
    case TLimit::Above: return !(Value <= Limit);
    case TLimit::AboveOrAt: return !(Value < Limit);
    }
    return true;
}

// One range check as data: the comparison, the limit, the quantity and unit
// its message names and the code of its failure.
struct TRangeCheck {
    TLimit Kind;
    double Limit;
    std::string_view Quantity;
    std::string_view Unit;
    std::int32_t Code;
};

// Sets Message to the range message of a failed check (Library + "_" +
// FunctionName + "; " + Quantity + the phrase of the comparison + the limit
// + " " + UnitText + ".") and Code to FailCode.
[[gnu::cold]] void SetRangeFailure(TLimit Kind, std::string_view Library, std::string_view FunctionName,
                                   double Limit, std::string_view Quantity, std::string_view UnitText,
                                   std::int32_t FailCode, std::string& Message, std::int32_t& Code);
// The same for a check of a table: the caller passes the row alone, so that
// a passing value costs no argument set-up for the message.
[[gnu::cold]] void SetRangeFailure(const TRangeCheck& Check, std::string_view Library,
                                   std::string_view FunctionName, std::string& Message, std::int32_t& Code);
// The same with the whole name ("KX_WS_IF97_PsatT", Library + "_" +
// FunctionName): arguments that all pass in registers leave the caller's
// frame simpler.
[[gnu::cold]] void SetRangeFailure(const TRangeCheck& Check, std::string_view Name, std::string& Message,
                                   std::int32_t& Code);

// The range check of every property function: true when Value fails, with
// the message and code set.  A passing value costs the comparison alone.
inline bool RangeFails(TLimit Kind, std::string_view Library, std::string_view FunctionName, double Value,
                       double Limit, std::string_view Quantity, std::string_view UnitText, std::int32_t FailCode,
                       std::string& Message, std::int32_t& Code)
{
    if (!Fails(Kind, Value, Limit)) [[likely]]
        return false;
    SetRangeFailure(Kind, Library, FunctionName, Limit, Quantity, UnitText, FailCode, Message, Code);
    return true;
}
inline bool RangeFails(const TRangeCheck& Check, std::string_view Library, std::string_view FunctionName,
                       double Value, std::string& Message, std::int32_t& Code)
{
    if (!Fails(Check.Kind, Value, Check.Limit)) [[likely]]
        return false;
    SetRangeFailure(Check, Library, FunctionName, Message, Code);
    return true;
}
inline bool RangeFails(const TRangeCheck& Check, std::string_view Name, double Value, std::string& Message,
                       std::int32_t& Code)
{
    if (!Fails(Check.Kind, Value, Check.Limit)) [[likely]]
        return false;
    SetRangeFailure(Check, Name, Message, Code);
    return true;
}

// A table of checks in the order they run, each on the input Inputs[Input]:
// true at the first that fails.
struct TInputCheck {
    std::size_t Input;
    TRangeCheck Check;
};
bool AnyRangeFails(std::span<const TInputCheck> Checks, std::span<const double> Inputs,
                   std::string_view Library, std::string_view FunctionName, std::string& Message,
                   std::int32_t& Code);

// The range check with the comparison named by LimitSpecifier (">", ">=",
// "<", "<="): leaves Message empty when Value passes, or the complete range
// message when it fails ("; wrong limit specifier." for any other
// specifier).
void CheckRange(std::string_view LimitSpecifier, std::string_view Library,
                std::string_view FunctionName, double Value, double Limit,
                std::string_view Quantity, std::string_view UnitText,
                std::string& Message);

// Replaces everything of Message up to its last ";" by Prefix and ";".
void RewriteErrorMessage(std::string& Message, std::int32_t MaxLen, std::string_view Prefix);

std::int32_t GetVersionNumber() noexcept;

}  // namespace kx
