// The exported functions of the natural-gas library for composition,
// heating values, the ISO 20765-1 gas-phase equation and viscosity.  Each
// copies the caller's composition, runs the operation of KX_NG_ISO1_Properties or
// KX_NG_ISO_Visc and hands back the message cut to MaxLen.
#include "KX_Export.h"
#include "KX_FlatCall.h"
#include "KX_NG_ISO1_400.h"
#include "KX_NG_ISO1_Properties.h"
#include "KX_NG_ISO_Visc.h"
#include "KX_Utils.h"

#include <cstring>
#include <initializer_list>

using namespace kx::ng;

namespace {

// The caller's composition, or all zeros for a null address.
TKX_NG_ISO1_Comp CopyComp(const double* Comp)
{
    TKX_NG_ISO1_Comp c{};
    if (Comp != nullptr) std::memcpy(c.data(), Comp, sizeof(c));
    return c;
}

std::string_view TextOf(const KX_ShortString* s) { return s != nullptr ? kx::ToStringView(*s) : std::string_view(); }

// The export frame with the library's failure text; Inputs are the
// export's Double inputs.
template <class Operation>
double Flat(std::string_view Name, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode,
            Operation&& operation, std::initializer_list<double> Inputs = {})
{
    return kx::FlatCall(Name, ErrorMsg, MaxLen, ErrorCode, operation, "Unknown Error.", Inputs);
}

double PT(TNG_ISO1_Property Property, std::string_view Name, double P, double T, const double* Comp,
          KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat(Name, ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        return NG_ISO1_PropertyPT(Property, P, T, CopyComp(Comp), msg, code);
    }, {P, T});
}

}  // namespace

// ---- Composition ---------------------------------------------------------

KX_EXPORT void KX_NG_ISO1_Convert_Comp_(double* Comp, const KX_ShortString* FractionType,
                                        const KX_ShortString* Prefix, KX_ShortString* ErrorMsg,
                                        int32_t MaxLen, int32_t* ErrorCode)
{
    std::string msg;
    std::int32_t code = 0;
    try {
        TKX_NG_ISO1_Comp comp = CopyComp(Comp);
        NG_ISO1_ConvertComp(comp, TextOf(FractionType), TextOf(Prefix), msg, code);
        if (code == 0 && Comp != nullptr) std::memcpy(Comp, comp.data(), sizeof(comp));
    } catch (...) {
        code = 1;
        msg.assign(TextOf(Prefix)).append("Unknown error during fraction conversion.");
    }
    kx::CopyToShortString(ErrorMsg, msg, MaxLen);
    if (ErrorCode != nullptr) *ErrorCode = code;
}

KX_EXPORT uint8_t KX_NG_ISO1_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg,
                                       int32_t MaxLen, int32_t* ErrorCode)
{
    const bool ok = kx::FlatCall("KX_NG_ISO1_CHECK_SUM", ErrorMsg, MaxLen, ErrorCode,
                                 [&](std::string& msg, std::int32_t& code) {
                                     return NG_ISO1_CheckSum(CopyComp(Comp), Tolerance, msg, code);
                                 },
                                 "Unknown Error.", {Tolerance});
    return ok ? 1 : 0;
}

KX_EXPORT void KX_NG_ISO1_Check_(KX_ShortString* Result, const double* Comp, KX_ShortString* ErrorMsg,
                                 int32_t MaxLen, int32_t* ErrorCode)
{
    std::string result;
    Flat("KX_NG_ISO1_Check", ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        result = NG_ISO1_Check(CopyComp(Comp), msg, code);
        return 0.0;
    });
    if (ErrorCode != nullptr && *ErrorCode != 0) result.clear();
    kx::CopyToShortString(Result, result, 255);
}

KX_EXPORT double KX_NG_ISO1_MM_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_MM", ErrorMsg, MaxLen, ErrorCode,
                [&](std::string& msg, std::int32_t& code) { return NG_ISO1_MM(CopyComp(Comp), msg, code); });
}

KX_EXPORT double KX_NG_ISO1_R_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_R", ErrorMsg, MaxLen, ErrorCode,
                [&](std::string& msg, std::int32_t& code) { return NG_ISO1_R(CopyComp(Comp), msg, code); });
}

// ---- Heating values and atom ratios --------------------------------------

KX_EXPORT double KX_NG_ISO1_LHV_(double TRef, const KX_ShortString* TUnit, const double* Comp,
                                 KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_LHV", ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        return NG_ISO1_HeatingValue(TNG_HeatingValue::Lower, TRef, TextOf(TUnit), CopyComp(Comp), msg, code);
    }, {TRef});
}

KX_EXPORT double KX_NG_ISO1_HHV_(double TRef, const KX_ShortString* TUnit, const double* Comp,
                                 KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_HHV", ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        return NG_ISO1_HeatingValue(TNG_HeatingValue::Higher, TRef, TextOf(TUnit), CopyComp(Comp), msg, code);
    }, {TRef});
}

// A Boolean argument arrives in a 32-bit slot of which the low byte counts.
KX_EXPORT double KX_NG_ISO1_HC_Ratio_(const double* Comp, uint32_t IncludeCO2, KX_ShortString* ErrorMsg,
                                      int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_HC_Ratio", ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        return NG_ISO1_AtomRatio(TNG_AtomRatio::HydrogenToCarbon, CopyComp(Comp), (IncludeCO2 & 0xFFu) != 0, msg,
                                 code);
    });
}

KX_EXPORT double KX_NG_ISO1_CH_Ratio_(const double* Comp, uint32_t IncludeCO2, KX_ShortString* ErrorMsg,
                                      int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_CH_Ratio", ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        return NG_ISO1_AtomRatio(TNG_AtomRatio::CarbonToHydrogen, CopyComp(Comp), (IncludeCO2 & 0xFFu) != 0, msg,
                                 code);
    });
}

// ---- ISO 20765-1 gas-phase equation --------------------------------------

#define KX_NG_ISO1_PT_EXPORT(name, property)                                                        \
    KX_EXPORT double KX_NG_ISO1_##name##_(double P, double T, const double* Comp,                  \
                                          KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode) \
    {                                                                                               \
        return PT(TNG_ISO1_Property::property, "KX_NG_ISO1_" #name, P, T, Comp, ErrorMsg, MaxLen, ErrorCode); \
    }

KX_NG_ISO1_PT_EXPORT(ZPT, Z)
KX_NG_ISO1_PT_EXPORT(DPT, D)
KX_NG_ISO1_PT_EXPORT(VPT, V)
KX_NG_ISO1_PT_EXPORT(HPT, H)
KX_NG_ISO1_PT_EXPORT(SPT, S)
KX_NG_ISO1_PT_EXPORT(CpPT, Cp)
KX_NG_ISO1_PT_EXPORT(CvPT, Cv)
KX_NG_ISO1_PT_EXPORT(KPT, K)
KX_NG_ISO1_PT_EXPORT(WPT, W)
KX_NG_ISO1_PT_EXPORT(JTCPT, JTC)
#undef KX_NG_ISO1_PT_EXPORT

KX_EXPORT double KX_NG_ISO1_TPH_(double P, double H, const double* Comp, KX_ShortString* ErrorMsg,
                                 int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_TPH", ErrorMsg, MaxLen, ErrorCode,
                [&](std::string& msg, std::int32_t& code) { return NG_ISO1_TPH(P, H, CopyComp(Comp), msg, code); },
                {P, H});
}

KX_EXPORT double KX_NG_ISO1_TPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg,
                                 int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_TPS", ErrorMsg, MaxLen, ErrorCode,
                [&](std::string& msg, std::int32_t& code) { return NG_ISO1_TPS(P, S, CopyComp(Comp), msg, code); },
                {P, S});
}

KX_EXPORT double KX_NG_ISO1_HPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg,
                                 int32_t MaxLen, int32_t* ErrorCode)
{
    auto body = [&](std::string& msg, std::int32_t& code) { return NG_ISO1_HPS(P, S, CopyComp(Comp), msg, code); };
    return kx::FlatCall("KX_NG_ISO1_HPS", ErrorMsg, MaxLen, ErrorCode, body, "Unknown error.", {P, S});
}

// ---- Viscosity -----------------------------------------------------------

KX_EXPORT double KX_NG_ISO1_DVPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg,
                                  int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_DVPT", ErrorMsg, MaxLen, ErrorCode,
                [&](std::string& msg, std::int32_t& code) { return NG_ISO1_DVPT(P, T, CopyComp(Comp), msg, code); },
                {P, T});
}

KX_EXPORT double KX_NG_ISO1_KVPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg,
                                  int32_t MaxLen, int32_t* ErrorCode)
{
    return Flat("KX_NG_ISO1_KVPT", ErrorMsg, MaxLen, ErrorCode,
                [&](std::string& msg, std::int32_t& code) { return NG_ISO1_KVPT(P, T, CopyComp(Comp), msg, code); },
                {P, T});
}
