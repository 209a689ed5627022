/*
 * Evaluates an interpolation table or a polynomial at one abscissa and reports failures as text.
 * Both exports take the same path: Frame runs a lambda, the lambda gets its abscissa from
 * Abscissa, then hands it to a method of the caller's table or array. The message string is the
 * failure signal along that path: whichever step writes to it, Frame turns the result into 0 and
 * copies the text out.
 */
#include "KX_MATH_400.h"

#include "KX_Export.h"
#include "KX_Utils.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace {

constexpr std::string_view InterpolName = "KX_1D_Interpol";
constexpr std::string_view PolName = "KX_1D_Pol";

// A null pointer gives an empty keyword, which the callers treat as the default choice; " Linear"
// becomes "LINEAR".
std::string Keyword(const KX_ShortString* Text)
{
    std::string s = Text == nullptr ? std::string() : std::string(kx::ToStringView(*Text));
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Control characters such as tabs count as blanks too. Without the unsigned cast, bytes above
    // 127 could compare as negative and be trimmed.
    const auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    s.erase(s.begin(), std::find_if_not(s.begin(), s.end(), blank));
    // base() of the reverse search points just past the last non-blank, so only the tail goes; an
    // all-blank string is already empty here.
    s.erase(std::find_if_not(s.rbegin(), s.rend(), blank).base(), s.end());
    return s;
}

// The abscissa that the table or polynomial is read at; empty with Msg set
// for an unknown reference type or a zero reference of a ratio.
std::optional<double> Abscissa(std::string_view Caller, double X, double X_Ref, const KX_ShortString* Ref_Type,
                               std::string& Msg)
{
    const std::string type = Keyword(Ref_Type);
    if (type.empty() || type == "NONE") return X;
    if (type == "DIFF") return X - X_Ref;
    if (type == "RATIO") {
        // With X = 30 and X_Ref = 20, RATIO reads at 1.5 and DIFF at 10.
        if (X_Ref != 0.0) return X / X_Ref;
        Msg.assign(Caller).append("; X_Ref must not be 0 for Ref_Type RATIO.");
        return std::nullopt;
    }
    Msg.assign(Caller).append("; ").append(type).append(" is not a valid reference type.");
    return std::nullopt;
}

// Runs Body(Msg) with the library's failure convention: a message or a
// non-finite value gives 0; an exception gives Caller + "; Unknown error.".
template <class Body>
double Frame(std::string_view Caller, KX_ShortString* Msg, std::int32_t MaxLen, Body&& body) noexcept
{
    std::string message;
    double result = 0.0;
    try {
        result = body(message);
        // The throw leads into the catch below, so NaN or infinity gets the generic text; a
        // message already written by the body is kept.
        if (message.empty() && !std::isfinite(result)) throw std::range_error("non-finite result");
    } catch (...) {
        message.assign(Caller).append("; Unknown error.");
    }
    // Any number returned along with a message is dropped.
    if (!message.empty()) result = 0.0;
    kx::CopyToShortString(Msg, message, MaxLen);
    return result;
}

}  // namespace

KX_EXPORT double KX_1D_Interpol_(double X, double X_Ref, kx::TD1Table* const* Table, const KX_ShortString* Int_Type,
                                 std::int32_t Extrapol, const KX_ShortString* Ref_Type, KX_ShortString* Msg,
                                 std::int32_t MaxLen, std::int32_t /*ErrorCode*/)
{
    return Frame(InterpolName, Msg, MaxLen, [&](std::string& message) -> double {
        // Both pointer levels are tested before Count() is called through them.
        if (Table == nullptr || *Table == nullptr || (*Table)->Count() == 0) {
            message.assign(InterpolName).append("; The interpolation table is empty.");
            return 0.0;
        }
        const auto x = Abscissa(InterpolName, X, X_Ref, Ref_Type, message);
        if (!x) return 0.0;
        kx::TD1Table& table = **Table;
        // Only the low byte counts: 1 is true, 256 is false.
        const bool extrapolate = (Extrapol & 0xFF) != 0;
        const std::string type = Keyword(Int_Type);
        std::int32_t code = 0;
        using Method = double (kx::TD1Table::*)(bool, std::string_view, double, std::string&, std::int32_t,
                                                std::int32_t&);
        // Stays null for an unknown keyword, which is rejected below.
        Method method = nullptr;
        if (type.empty() || type == "LINEAR") method = &kx::TD1Table::LinearInterpolation;
        else if (type == "QUADRATIC") method = &kx::TD1Table::QuadraticInterpolation;
        else if (type == "CUBIC") method = &kx::TD1Table::CubicInterpolation;
        else if (type == "LAGRANGE") method = &kx::TD1Table::LagrangeInterpolation;
        if (method == nullptr) {
            message.assign(InterpolName).append("; ").append(type).append(" is not a valid interpolation type.");
            return 0.0;
        }
        // code is not passed on; the message alone tells Frame of a failure, and the caller's
        // MaxLen is applied there.
        return (table.*method)(extrapolate, InterpolName, *x, message, 255, code);
    });
}

KX_EXPORT double KX_1D_Pol_(double X, double X_Ref, kx::TD1Array* const* Array, const KX_ShortString* Ref_Type,
                            KX_ShortString* Msg, std::int32_t MaxLen, std::int32_t /*ErrorCode*/)
{
    return Frame(PolName, Msg, MaxLen, [&](std::string& message) -> double {
        const auto x = Abscissa(PolName, X, X_Ref, Ref_Type, message);
        if (!x) return 0.0;
        if (Array == nullptr || *Array == nullptr) return 0.0;
        return (*Array)->Polynomial(PolName, message, 255, *x);
    });
}
