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
    Message.resize(std::min({Message.size(), ShortStringCapacity, EffectiveMaxLen(MaxLen)}));
}

void CopyToShortString(KX_ShortString* Destination, std::string_view Text, std::int32_t MaxLen) noexcept
{
    if (Destination == nullptr) return;
    const std::size_t n = std::min({Text.size(), ShortStringCapacity, EffectiveMaxLen(MaxLen)});
    std::memcpy(Destination->Text, Text.data(), n);
    Destination->Length = static_cast<unsigned char>(n);
}

std::string_view ToStringView(const KX_ShortString& Text) noexcept
{
    return {Text.Text, Text.Length};
}

namespace {

// Limit rounded to six significant digits.
double RoundToSixDigits(double x)
{
    if (x == 0.0 || !std::isfinite(x)) return x;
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
    const locale_t current = ::uselocale(static_cast<locale_t>(0));
    const char* sep = current == LC_GLOBAL_LOCALE ? ::nl_langinfo(RADIXCHAR) : ::nl_langinfo_l(RADIXCHAR, current);
    if (sep == nullptr || *sep == '\0') sep = ".";
    if (const auto pos = text.find('.'); pos != std::string::npos) text.replace(pos, 1, sep);
    return text;
}

}  // namespace

std::string FormatLimit(double Limit)
{
    const double r = RoundToSixDigits(Limit);
    char buffer[64];
    // More than six digits before the separator: scientific notation with
    // six significant digits.
    const bool scientific = std::fabs(r) >= 1e6;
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

struct Comparison {
    bool fails;
    const char* phrase;
};

// Which comparison the specifier names, and whether Value fails it; a NaN
// value fails every comparison.  Null phrase: not a specifier.
Comparison Compare(std::string_view LimitSpecifier, double Value, double Limit) noexcept
{
    if (LimitSpecifier == "<=") return {!(Value > Limit), " lower than or equal to minimum value of "};
    if (LimitSpecifier == "<") return {!(Value >= Limit), " lower than minimum value of "};
    if (LimitSpecifier == ">") return {!(Value <= Limit), " higher than maximum value of "};
    if (LimitSpecifier == ">=") return {!(Value < Limit), " higher than or equal to maximum value of "};
    return {true, nullptr};
}

}  // namespace

void CheckRange(std::string_view LimitSpecifier, std::string_view Library,
                std::string_view FunctionName, double Value, double Limit,
                std::string_view Quantity, std::string_view UnitText,
                std::string& Message)
{
    Message.clear();
    // The comparison comes first: a passing value costs no text at all.
    const Comparison c = Compare(LimitSpecifier, Value, Limit);
    if (!c.fails) return;
    try {
        Message.assign(Library).append("_").append(FunctionName).append("; ").append(Quantity);
        if (c.phrase == nullptr)
            Message.append("; wrong limit specifier.");
        else
            Message.append(c.phrase).append(FormatLimit(Limit)).append(" ").append(UnitText).append(".");
    } catch (...) {
        Message.assign(Library).append("_").append(FunctionName)
            .append("; Unknown error during Range Checking.");
    }
    CutMessage(Message, 255);
}

bool RangeFails(std::string_view LimitSpecifier, std::string_view Library,
                std::string_view FunctionName, double Value, double Limit,
                std::string_view Quantity, std::string_view UnitText,
                std::int32_t FailCode, std::string& Message, std::int32_t& Code)
{
    CheckRange(LimitSpecifier, Library, FunctionName, Value, Limit, Quantity, UnitText, Message);
    if (Message.empty()) return false;
    Code = FailCode;
    return true;
}

void RewriteErrorMessage(std::string& Message, std::int32_t MaxLen, std::string_view Prefix)
{
    try {
        std::string_view rest = Message;
        if (const auto pos = rest.rfind(';'); pos != std::string_view::npos) rest.remove_prefix(pos + 1);
        std::string result;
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
