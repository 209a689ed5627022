// The exports of libKX_FG_PTC_400.so: each forwards to the property function
// of the same name in the frame that keeps faults and non-finite inputs
// inside and cuts the message to the caller's MaxLen.
#include "KX_FG_PTC_400.h"

#include "KX_Export.h"
#include "KX_FG_PTC_Properties.h"
#include "KX_FlatCall.h"

#include <initializer_list>
#include <string>
#include <string_view>

namespace {

// The failure text of the composition functions differs from the others'.
constexpr std::string_view CompositionUnknownText = "Unknown Error.";

template <class Body>
double Export(std::string_view Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen, std::int32_t* ErrorCode,
              std::initializer_list<double> Inputs, Body&& body,
              std::string_view UnknownText = kx::UnknownErrorText)
{
    return kx::FlatCall(Name, ErrorMsg, MaxLen, ErrorCode, std::forward<Body>(body), UnknownText, Inputs);
}

}  // namespace

namespace fg = kx::fg;

KX_EXPORT double KX_FG_PTC_MM_(const TKX_FG_VDI_Comp Comp, KX_ShortString* ErrorMsg, int32_t MaxLen,
                               int32_t* ErrorCode)
{
    return Export("KX_FG_PTC_MM", ErrorMsg, MaxLen, ErrorCode, {},
                  [&](std::string& m, std::int32_t& c) { return fg::MM(Comp, m, c); }, CompositionUnknownText);
}

KX_EXPORT double KX_FG_PTC_R_(const TKX_FG_VDI_Comp Comp, KX_ShortString* ErrorMsg, int32_t MaxLen,
                              int32_t* ErrorCode)
{
    return Export("KX_FG_PTC_R", ErrorMsg, MaxLen, ErrorCode, {},
                  [&](std::string& m, std::int32_t& c) { return fg::R(Comp, m, c); }, CompositionUnknownText);
}

// (P, T) with the condensation flag.
#define KX_FG_PTC_EXPORT_PT(Name)                                                                       \
    KX_EXPORT double KX_FG_PTC_##Name##_(double P, double T, const TKX_FG_VDI_Comp Comp, int32_t Flag, \
                                         KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode) \
    {                                                                                                   \
        return Export("KX_FG_PTC_" #Name, ErrorMsg, MaxLen, ErrorCode, {P, T},                          \
                      [&](std::string& m, std::int32_t& c) { return fg::Name(P, T, Comp, Flag, m, c); }); \
    }
// (P, Y, TRef) with the relative/absolute flag.
#define KX_FG_PTC_EXPORT_PYREF(Name, Y)                                                                 \
    KX_EXPORT double KX_FG_PTC_##Name##_(double P, double Y, double TRef, const TKX_FG_VDI_Comp Comp,  \
                                         int32_t Flag, KX_ShortString* ErrorMsg, int32_t MaxLen,       \
                                         int32_t* ErrorCode)                                           \
    {                                                                                                   \
        return Export("KX_FG_PTC_" #Name, ErrorMsg, MaxLen, ErrorCode, {P, Y, TRef},                    \
                      [&](std::string& m, std::int32_t& c) { return fg::Name(P, Y, TRef, Comp, Flag, m, c); }); \
    }
// Ideal-gas properties of T alone.
#define KX_FG_PTC_EXPORT_T(Name)                                                                        \
    KX_EXPORT double KX_FG_PTC_##Name##_(double T, const TKX_FG_VDI_Comp Comp, KX_ShortString* ErrorMsg, \
                                         int32_t MaxLen, int32_t* ErrorCode)                           \
    {                                                                                                   \
        return Export("KX_FG_PTC_" #Name, ErrorMsg, MaxLen, ErrorCode, {T},                             \
                      [&](std::string& m, std::int32_t& c) { return fg::Name(T, Comp, m, c); });        \
    }

KX_FG_PTC_EXPORT_PT(VPT)
KX_FG_PTC_EXPORT_PT(DPT)
KX_FG_PTC_EXPORT_PYREF(HPT, T)
KX_FG_PTC_EXPORT_PYREF(SPT, T)
KX_FG_PTC_EXPORT_PYREF(TPH, H)
KX_FG_PTC_EXPORT_PYREF(TPS, S)
KX_FG_PTC_EXPORT_PYREF(HPS, S)
KX_FG_PTC_EXPORT_T(CpT)
KX_FG_PTC_EXPORT_T(CvT)
KX_FG_PTC_EXPORT_T(KT)
