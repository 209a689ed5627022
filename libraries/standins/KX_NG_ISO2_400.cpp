/*
 * Serves the composition functions of the KX_NG_ISO2 interface from the NG_ISO1 code, and gives
 * the listed property functions bodies that refuse. A composition call copies the caller's array
 * into a TKX_NG_ISO1_Comp, runs the NG_ISO1 function inside Guarded and sends its text and code
 * through Report. The message decides the outcome: if it is not empty, the caller gets a zero or
 * empty result, whatever the function returned.
 */
#include "KX_NG_ISO2_400.h"

#include "KX_Export.h"
#include "KX_NG_ISO1_Properties.h"
#include "KX_Utils.h"

#include <algorithm>
#include <string>

namespace {

using kx::ng::TKX_NG_ISO1_Comp;

TKX_NG_ISO1_Comp Copy(const double* Comp)
{
    // Comp carries no length, so the caller must supply at least c.size() values.
    TKX_NG_ISO1_Comp c{};
    std::copy(Comp, Comp + c.size(), c.begin());
    return c;
}

// The natural-gas library's messages name it; these name this library.
void Report(std::string Message, std::int32_t Code, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
            std::int32_t* ErrorCode)
{
    // Only a leading name is exchanged, so "KX_NG_ISO1_MM; ..." becomes "KX_NG_ISO2_MM; ..."; both
    // names are 10 characters long.
    if (Message.rfind("KX_NG_ISO1", 0) == 0) Message.replace(0, 10, "KX_NG_ISO2");
    kx::CopyToShortString(ErrorMsg, Message, MaxLen);
    *ErrorCode = Code;
}

// Name is used only when body throws; otherwise the message brings its own name.
template <class Body>
auto Guarded(KX_ShortString* ErrorMsg, std::int32_t MaxLen, std::int32_t* ErrorCode, const char* Name, Body body)
    -> decltype(body(std::declval<std::string&>(), std::declval<std::int32_t&>()))
{
    std::string msg;
    std::int32_t code = 0;
    try {
        auto result = body(msg, code);
        Report(msg, code, ErrorMsg, MaxLen, ErrorCode);
        return msg.empty() ? result : decltype(result){};
    } catch (...) {
        Report(std::string(Name) + "; Unknown error.", 1, ErrorMsg, MaxLen, ErrorCode);
        return {};
    }
}

}  // namespace

KX_EXPORT void KX_NG_ISO2_Convert_Comp_(double* Comp, const KX_ShortString* FractionType,
                                        const KX_ShortString* Prefix, KX_ShortString* ErrorMsg, int32_t MaxLen,
                                        int32_t* ErrorCode)
{
    Guarded(ErrorMsg, MaxLen, ErrorCode, "KX_NG_ISO2_Convert_Comp", [&](std::string& msg, std::int32_t& code) {
        TKX_NG_ISO1_Comp c = Copy(Comp);
        kx::ng::NG_ISO1_ConvertComp(c, kx::ToStringView(*FractionType), kx::ToStringView(*Prefix), msg, code);
        // Comp is both input and output; writing back only without a message leaves the caller's
        // values unchanged on failure.
        if (msg.empty()) std::copy(c.begin(), c.end(), Comp);
        // Guarded stores and returns a result, so the body cannot be void; this 0 is dropped.
        return 0;
    });
}

KX_EXPORT uint8_t KX_NG_ISO2_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg,
                                       int32_t MaxLen, int32_t* ErrorCode)
{
    // An error also gives 0, so the return value alone does not tell it from a sum that failed.
    return Guarded(ErrorMsg, MaxLen, ErrorCode, "KX_NG_ISO2_CHECK_SUM", [&](std::string& msg, std::int32_t& code) {
        return static_cast<uint8_t>(kx::ng::NG_ISO1_CheckSum(Copy(Comp), Tolerance, msg, code) ? 1 : 0);
    });
}

KX_EXPORT void KX_NG_ISO2_Check_(KX_ShortString* Result, const double* Comp, KX_ShortString* ErrorMsg,
                                 int32_t MaxLen, int32_t* ErrorCode)
{
    const std::string text =
        Guarded(ErrorMsg, MaxLen, ErrorCode, "KX_NG_ISO2_CHECK", [&](std::string& msg, std::int32_t& code) {
            return kx::ng::NG_ISO1_Check(Copy(Comp), msg, code);
        });
    // MaxLen bounds ErrorMsg only, so Result gets its own limit of 255.
    kx::CopyToShortString(Result, text, 255);
}

KX_EXPORT double KX_NG_ISO2_MM_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Guarded(ErrorMsg, MaxLen, ErrorCode, "KX_NG_ISO2_MM", [&](std::string& msg, std::int32_t& code) {
        return kx::ng::NG_ISO1_MM(Copy(Comp), msg, code);
    });
}

KX_EXPORT double KX_NG_ISO2_R_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Guarded(ErrorMsg, MaxLen, ErrorCode, "KX_NG_ISO2_R", [&](std::string& msg, std::int32_t& code) {
        return kx::ng::NG_ISO1_R(Copy(Comp), msg, code);
    });
}

KX_NG_ISO2_400_PROPERTIES(KX_STANDIN_DEFINE)
