// The exported functions of libKX_GAS_LK_400.so: each copies the caller's
// composition and texts and runs the library function in the export frame.
#include "KX_GAS_LK_400.h"

#include "KX_Constants.h"
#include "KX_Export.h"
#include "KX_FlatCall.h"
#include "KX_GAS_LK_Properties.h"
#include "MathUtils.h"

#include <algorithm>
#include <string>

namespace {

using namespace kx::gas_lk;

constexpr std::string_view UnknownError = "Unknown Error.";

TComposition Load(const double* Comp)
{
    if (Comp == nullptr) kx::RaiseArithmeticFault("no composition");
    TComposition c;
    std::copy_n(Comp, CompCount, c.begin());
    return c;
}

std::string_view TextOf(const KX_ShortString* Text)
{
    if (Text == nullptr) kx::RaiseArithmeticFault("no text");
    return kx::ToStringView(*Text);
}

using TPropertyFunction = double (*)(double, double, const TComposition&, TMessage&, TCode&);

double Property(std::string_view Name, TPropertyFunction Function, double X, double Y, const double* Comp,
                KX_ShortString* ErrorMsg, std::int32_t MaxLen, std::int32_t* ErrorCode)
{
    // HPS words its failure text differently from the other functions.
    const std::string_view unknownText = Name == "KX_GAS_LK_HPS" ? "Unknown error." : UnknownError;
    return kx::FlatCall(Name, ErrorMsg, MaxLen, ErrorCode,
                        [&](TMessage& m, TCode& c) { return Function(X, Y, Load(Comp), m, c); }, unknownText,
                        {X, Y});
}

using TConstantFunction = double (*)(const TComposition&, TMessage&, TCode&);

double Constant(std::string_view Name, TConstantFunction Function, const double* Comp, KX_ShortString* ErrorMsg,
                std::int32_t MaxLen, std::int32_t* ErrorCode)
{
    return kx::FlatCall(Name, ErrorMsg, MaxLen, ErrorCode,
                        [&](TMessage& m, TCode& c) { return Function(Load(Comp), m, c); }, UnknownError);
}

}  // namespace

KX_EXPORT void KX_GAS_LK_Convert_Comp_(double* Comp, const KX_ShortString* FractionType,
                                       const KX_ShortString* Prefix, KX_ShortString* ErrorMsg, int32_t MaxLen,
                                       int32_t* ErrorCode)
{
    TMessage message;
    TCode code = 0;
    try {
        TComposition comp = Load(Comp);
        Convert_Comp(comp, TextOf(FractionType), TextOf(Prefix), message, code);
        if (code == 0) std::copy(comp.begin(), comp.end(), Comp);
    } catch (...) {
        code = kx::ecUnknown;
        message.assign(Prefix != nullptr ? kx::ToStringView(*Prefix) : std::string_view{})
            .append("Unknown error during fraction conversion.");
    }
    kx::CopyToShortString(ErrorMsg, message, MaxLen);
    if (ErrorCode != nullptr) *ErrorCode = code;
}

KX_EXPORT bool KX_GAS_LK_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg,
                                   int32_t MaxLen, int32_t* ErrorCode)
{
    return kx::FlatCall("KX_GAS_LK_CHECK_SUM", ErrorMsg, MaxLen, ErrorCode,
                        [&](TMessage& m, TCode& c) { return CheckSum(Load(Comp), Tolerance, m, c); },
                        UnknownError, {Tolerance});
}

KX_EXPORT double KX_GAS_LK_MM_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Constant("KX_GAS_LK_MM", &MM, Comp, ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_GAS_LK_R_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Constant("KX_GAS_LK_R", &R, Comp, ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_GAS_LK_Pc_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Constant("KX_GAS_LK_Pc", &Pc, Comp, ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_GAS_LK_Tc_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Constant("KX_GAS_LK_Tc", &Tc, Comp, ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_GAS_LK_LHV_(double TRef, const KX_ShortString* TRefUnit, const double* Comp,
                                KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return kx::FlatCall("KX_GAS_LK_LHV", ErrorMsg, MaxLen, ErrorCode,
                        [&](TMessage& m, TCode& c) { return LHV(TRef, TextOf(TRefUnit), Load(Comp), m, c); },
                        UnknownError, {TRef});
}

KX_EXPORT double KX_GAS_LK_HHV_(double TRef, const KX_ShortString* TRefUnit, const double* Comp,
                                KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return kx::FlatCall("KX_GAS_LK_HHV", ErrorMsg, MaxLen, ErrorCode,
                        [&](TMessage& m, TCode& c) { return HHV(TRef, TextOf(TRefUnit), Load(Comp), m, c); },
                        UnknownError, {TRef});
}

#define KX_GAS_LK_EXPORT_PROPERTY(Name, x, y)                                                                \
    KX_EXPORT double KX_GAS_LK_##Name##_(double x, double y, const double* Comp, KX_ShortString* ErrorMsg,    \
                                         int32_t MaxLen, int32_t* ErrorCode)                                  \
    {                                                                                                         \
        return Property("KX_GAS_LK_" #Name, &Name, x, y, Comp, ErrorMsg, MaxLen, ErrorCode);                \
    }

KX_GAS_LK_EXPORT_PROPERTY(ZPT, P, T)
KX_GAS_LK_EXPORT_PROPERTY(DPT, P, T)
KX_GAS_LK_EXPORT_PROPERTY(VPT, P, T)
KX_GAS_LK_EXPORT_PROPERTY(HPT, P, T)
KX_GAS_LK_EXPORT_PROPERTY(SPT, P, T)
KX_GAS_LK_EXPORT_PROPERTY(TPH, P, H)
KX_GAS_LK_EXPORT_PROPERTY(TPS, P, S)
KX_GAS_LK_EXPORT_PROPERTY(HPS, P, S)
KX_GAS_LK_EXPORT_PROPERTY(CpPT, P, T)
KX_GAS_LK_EXPORT_PROPERTY(CvPT, P, T)
KX_GAS_LK_EXPORT_PROPERTY(KPT, P, T)
KX_GAS_LK_EXPORT_PROPERTY(DVPT, P, T)
KX_GAS_LK_EXPORT_PROPERTY(KVPT, P, T)
