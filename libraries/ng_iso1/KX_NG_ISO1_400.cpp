// The exported functions of the natural-gas library: the function list
// expanded, each export copying the caller's composition and running its
// property function (KX_NG_ISO1_Properties, KX_NG_ISO_Visc,
// KX_NG_SGERG88_Properties, KX_NG_AGANX19_Properties) in the export frame;
// and the composition functions whose form is their own.

// The frame's name and failure text of each export (FrameName and
// UnknownTextOf below).
#define KX_FLAT_FRAME_NAME(Lib, Name) FrameName("KX_" #Lib "_" #Name)
#define KX_FLAT_UNKNOWN_TEXT_OF(Lib, Name) UnknownTextOf(#Name)

#include "KX_NG_ISO1_400.h"

#include "KX_Export.h"
#include "KX_FlatArguments.h"
#include "KX_FlatCall.h"
#include "KX_NG_AGANX19_Properties.h"
#include "KX_NG_ISO1_Functions.h"
#include "KX_NG_ISO1_Properties.h"
#include "KX_NG_ISO_Visc.h"
#include "KX_NG_SGERG88_Properties.h"
#include "KX_Utils.h"

#include <cstring>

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

// CheckSum and SGERG-88 report under the names of their worksheet functions.
constexpr std::string_view FrameName(std::string_view Name)
{
    if (Name == "KX_NG_ISO1_CheckSum") return "KX_NG_ISO1_CHECK_SUM";
    if (Name == "KX_NG_SGERGA_ZPT") return SGERG88A_ZPT_Name;
    return Name;
}

// The ISO 20765-1 functions but HPS word their failure text "Unknown Error.".
constexpr std::string_view UnknownTextOf(std::string_view Name)
{
    if (Name == "ISO1_HPS" || Name == "SGERGA_ZPT" || Name == "AGANX19_ZPT") return kx::UnknownErrorText;
    return "Unknown Error.";
}

}  // namespace

// The property functions under the names of their exports.
namespace kx::ng::flat {

constexpr auto& ISO1_CheckSum = NG_ISO1_CheckSum;
constexpr auto& ISO1_Check = NG_ISO1_Check;
constexpr auto& ISO1_MM = NG_ISO1_MM;
constexpr auto& ISO1_R = NG_ISO1_R;
constexpr auto& ISO1_TPH = NG_ISO1_TPH;
constexpr auto& ISO1_TPS = NG_ISO1_TPS;
constexpr auto& ISO1_HPS = NG_ISO1_HPS;
constexpr auto& ISO1_DVPT = NG_ISO1_DVPT;
constexpr auto& ISO1_KVPT = NG_ISO1_KVPT;
constexpr auto& SGERGA_ZPT = SGERG88_Z;
constexpr auto& AGANX19_ZPT = AGANX19_Z;

#define KX_NG_HEATING_VALUE(Name, Kind)                                                                   \
    inline double Name(double TRef, std::string_view TUnit, const TKX_NG_ISO1_Comp& Comp, std::string& m, \
                       std::int32_t& c)                                                                   \
    {                                                                                                     \
        return NG_ISO1_HeatingValue(TNG_HeatingValue::Kind, TRef, TUnit, Comp, m, c);                     \
    }
KX_NG_HEATING_VALUE(ISO1_LHV, Lower)
KX_NG_HEATING_VALUE(ISO1_HHV, Higher)
#undef KX_NG_HEATING_VALUE

#define KX_NG_ATOM_RATIO(Name, Kind)                                                                      \
    inline double Name(const TKX_NG_ISO1_Comp& Comp, bool IncludeCO2, std::string& m, std::int32_t& c)    \
    {                                                                                                     \
        return NG_ISO1_AtomRatio(TNG_AtomRatio::Kind, Comp, IncludeCO2, m, c);                            \
    }
KX_NG_ATOM_RATIO(ISO1_HC_Ratio, HydrogenToCarbon)
KX_NG_ATOM_RATIO(ISO1_CH_Ratio, CarbonToHydrogen)
#undef KX_NG_ATOM_RATIO

#define KX_NG_PROPERTY_PT(Name, Property)                                                                 \
    inline double Name(double P, double T, const TKX_NG_ISO1_Comp& Comp, std::string& m, std::int32_t& c) \
    {                                                                                                     \
        return NG_ISO1_PropertyPT(TNG_ISO1_Property::Property, P, T, Comp, m, c);                         \
    }
KX_NG_PROPERTY_PT(ISO1_ZPT, Z)
KX_NG_PROPERTY_PT(ISO1_DPT, D)
KX_NG_PROPERTY_PT(ISO1_VPT, V)
KX_NG_PROPERTY_PT(ISO1_HPT, H)
KX_NG_PROPERTY_PT(ISO1_SPT, S)
KX_NG_PROPERTY_PT(ISO1_CpPT, Cp)
KX_NG_PROPERTY_PT(ISO1_CvPT, Cv)
KX_NG_PROPERTY_PT(ISO1_KPT, K)
KX_NG_PROPERTY_PT(ISO1_WPT, W)
KX_NG_PROPERTY_PT(ISO1_JTCPT, JTC)
#undef KX_NG_PROPERTY_PT

}  // namespace kx::ng::flat

#define KX_FLAT_TARGET(Lib, Name) kx::ng::flat::Name
#define KX_FLAT_COMP_ARG(Comp) CopyComp(Comp)
#define KX_FLAT_TEXT_ARG(Text) TextOf(Text)

KX_FLAT_TYPED_DEFINITIONS(KX_NG_ISO1_FUNCTIONS, NG)

// ---- Written out ----------------------------------------------------------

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
