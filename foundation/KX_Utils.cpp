/*
 * Builds, shortens and formats the error texts of the property functions and copies them into
 * ShortString buffers. A failed check passes through a SetRangeFailure overload to RangeMessage,
 * which has FormatLimit write the limit and cuts the text to 255 bytes, after which the failure
 * code is set. CheckRange reaches the same builder from a comparison given as text, but reports
 * through the message alone. Nothing is stored between calls, though the decimal separator in the
 * texts follows the locale in force on the calling thread.
 */
#include "KX_Utils.h"

#include "KX_Constants.h"

#include <algorithm>
#include <langinfo.h>
#include <locale.h>
#include <cmath>
#include <charconv>
#include <stdexcept>
#include <cstring>

namespace kx {

void CutMessage(std::string& Message, std::int32_t MaxLen)
{
    // The size takes part in the minimum so that resize can only shorten, never pad with zero
    // bytes. A MaxLen of -1 has its low eight bits all set and so allows 255.
    Message.resize(std::min({Message.size(), ShortStringCapacity, EffectiveMaxLen(MaxLen)}));
}

void CopyToShortString(KX_ShortString* Destination, std::string_view Text, std::int32_t MaxLen) noexcept
{
    if (Destination == nullptr) return;
    const std::size_t n = std::min({Text.size(), ShortStringCapacity, EffectiveMaxLen(MaxLen)});
    // No terminator is written and the bytes after n keep their old content, so readers must go by
    // Length. The cap of 255 makes n fit both Text and the length byte.
    std::memcpy(Destination->Text, Text.data(), n);
    Destination->Length = static_cast<unsigned char>(n);
}

std::string_view ToStringView(const KX_ShortString& Text) noexcept
{
    // The view points into the caller's buffer and is valid only as long as that buffer is.
    return {Text.Text, Text.Length};
}

namespace {

// Limit rounded to six significant digits.
double RoundToSixDigits(double x)
{
    // Zero must leave here: its logarithm is minus infinity, which has no int value.
    if (x == 0.0 || !std::isfinite(x)) return x;
    // For 1234.5678, e is 3 and scale is 100, so 123456.78 rounds to 123457 and gives 1234.57.
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(x))));
    const double scale = std::pow(10.0, 5 - e);
    const double r = std::round(x * scale) / scale;
    return r == 0.0 ? 0.0 : r;  // no "-0.000"
}

// to_chars writes "." whatever the locale; the message takes the decimal
// separator of the C library's current locale, which is the calling
// thread's own when it has set one with uselocale.  localeconv() would give
// the global locale's separator in one buffer shared by every thread.
std::string WithLocaleSeparator(std::string text)
{
    // A zero argument queries the thread's locale without changing it. nl_langinfo_l must not be
    // given LC_GLOBAL_LOCALE, hence the two branches below.
    const locale_t current = ::uselocale(static_cast<locale_t>(0));
    const char* sep = current == LC_GLOBAL_LOCALE ? ::nl_langinfo(RADIXCHAR) : ::nl_langinfo_l(RADIXCHAR, current);
    if (sep == nullptr || *sep == '\0') sep = ".";
    if (const auto pos = text.find('.'); pos != std::string::npos) text.replace(pos, 1, sep);
    return text;
}

}  // namespace

std::string FormatFixed(double Value, int Decimals)
{
    char buffer[400];  // the longest double in fixed point with 17 decimals
    const auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, Value, std::chars_format::fixed, Decimals);
    // Reached when Decimals asks for more characters than the buffer holds.
    if (ec != std::errc{}) throw std::runtime_error("number not representable");
    return WithLocaleSeparator(std::string(buffer, end));
}

std::string FormatLimit(double Limit)
{
    const double r = RoundToSixDigits(Limit);
    char buffer[64];
    // More than six digits before the separator: scientific notation with
    // six significant digits.
    const bool scientific = std::fabs(r) >= 1e6;
    // The choice uses the rounded value: 999999.7 becomes 1000000 and is written 1.00000e+06,
    // while 1234.5678 reads 1234.570.
    const auto [end, ec] = scientific
        ? std::to_chars(buffer, buffer + sizeof buffer, r, std::chars_format::scientific, 5)
        : std::to_chars(buffer, buffer + sizeof buffer, r, std::chars_format::fixed, 3);
    if (ec != std::errc{}) throw std::runtime_error("limit not representable");
    std::string text(buffer, end);
    // A tiny negative limit reads 0.000, not -0.000.
    if (text[0] == '-' && text.find_first_of("123456789") == std::string::npos) text.erase(0, 1);
    return WithLocaleSeparator(std::move(text));
}

namespace {

constexpr std::string_view Phrase(TLimit Kind) noexcept
{
    switch (Kind) {
    case TLimit::Below: return " lower than minimum value of ";
    case TLimit::BelowOrAt: return " lower than or equal to minimum value of ";
    case TLimit::Above: return " higher than maximum value of ";
    case TLimit::AboveOrAt: return " higher than or equal to maximum value of ";
    }
    // Only a value outside the four enumerators gets here; Fails counts such a value as failing.
    return {};
}

// The message of a failed check, cut to 255: it begins with the name
// Name + Separator + Function ("KX_WS_IF97" "_" "PsatT", or the whole
// "KX_WS_IF97_PsatT" with the other two empty).
void RangeMessage(TLimit Kind, std::string_view Name, std::string_view Separator, std::string_view Function,
                  double Limit, std::string_view Quantity, std::string_view UnitText, std::string& Message)
{
    // PsatT of KX_WS_IF97 with TLimit::Above, limit 373.946, "Temperature" and "degC" gives
    // "KX_WS_IF97_PsatT; Temperature higher than maximum value of 373.946 degC.". If FormatLimit
    // throws, the handler replaces the partial text but keeps the name.
    try {
        Message.assign(Name).append(Separator).append(Function).append("; ").append(Quantity);
        Message.append(Phrase(Kind)).append(FormatLimit(Limit)).append(" ").append(UnitText).append(".");
    } catch (...) {
        Message.assign(Name).append(Separator).append(Function).append("; Unknown error during Range Checking.");
    }
    CutMessage(Message, 255);
}

}  // namespace

void SetRangeFailure(TLimit Kind, std::string_view Library, std::string_view FunctionName, double Limit,
                     std::string_view Quantity, std::string_view UnitText, std::int32_t FailCode,
                     std::string& Message, std::int32_t& Code)
{
    RangeMessage(Kind, Library, "_", FunctionName, Limit, Quantity, UnitText, Message);
    Code = FailCode;
}

void SetRangeFailure(const TRangeCheck& Check, std::string_view Name, std::string& Message, std::int32_t& Code)
{
    RangeMessage(Check.Kind, Name, {}, {}, Check.Limit, Check.Quantity, Check.Unit, Message);
    Code = Check.Code;
}

void SetRangeFailure(const TRangeCheck& Check, std::string_view Library, std::string_view FunctionName,
                     std::string& Message, std::int32_t& Code)
{
    SetRangeFailure(Check.Kind, Library, FunctionName, Check.Limit, Check.Quantity, Check.Unit, Check.Code,
                    Message, Code);
}

bool AnyRangeFails(std::span<const TInputCheck> Checks, std::span<const double> Inputs,
                   std::string_view Library, std::string_view FunctionName, std::string& Message,
                   std::int32_t& Code)
{
    // The order of the table decides which message and code are reported when several inputs are
    // out of range. One input may have several rows, such as a lower and an upper limit. Each
    // Input must be a valid index of Inputs, as the span access is not checked; when all pass,
    // Message and Code stay untouched.
    for (const auto& c : Checks)
        if (RangeFails(c.Check, Library, FunctionName, Inputs[c.Input], Message, Code)) return true;
    return false;
}

void CheckRange(std::string_view LimitSpecifier, std::string_view Library,
                std::string_view FunctionName, double Value, double Limit,
                std::string_view Quantity, std::string_view UnitText,
                std::string& Message)
{
    Message.clear();
    TLimit kind;
    if (LimitSpecifier == "<")
        kind = TLimit::Below;
    else if (LimitSpecifier == "<=")
        kind = TLimit::BelowOrAt;
    else if (LimitSpecifier == ">")
        kind = TLimit::Above;
    else if (LimitSpecifier == ">=")
        kind = TLimit::AboveOrAt;
    else {
        try {
            Message.assign(Library).append("_").append(FunctionName).append("; ").append(Quantity)
                .append("; wrong limit specifier.");
        } catch (...) {
            Message.clear();
        }
        CutMessage(Message, 255);
        return;
    }
    if (Fails(kind, Value, Limit)) RangeMessage(kind, Library, "_", FunctionName, Limit, Quantity, UnitText, Message);
}

void RewriteErrorMessage(std::string& Message, std::int32_t MaxLen, std::string_view Prefix)
{
    try {
        std::string_view rest = Message;
        // The text after the last semicolon keeps its leading space, so "A; too high" with prefix
        // "B" becomes "B; too high". Without a semicolon the whole message is kept and follows the
        // new one directly.
        if (const auto pos = rest.rfind(';'); pos != std::string_view::npos) rest.remove_prefix(pos + 1);
        std::string result;
        // The result is built apart because rest still views Message's own characters.
        result.reserve(Prefix.size() + 1 + rest.size());
        result.append(Prefix).append(";").append(rest);
        Message = std::move(result);
    } catch (...) {
        Message.assign(Prefix).append("; Error during rewriting of Error Message.");
    }
    CutMessage(Message, MaxLen);
}

std::int32_t GetVersionNumber() noexcept { return VersionNumber; }

}  // namespace kx
