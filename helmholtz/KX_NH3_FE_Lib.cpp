// The flat property functions of ammonia: each hands its arguments to the
// method of the same name on the global ammonia object.
#include "KX_NH3_FE_Lib.h"

#include "KX_Export.h"
#include "KX_FlatCall.h"
#include "KX_NH3_FE_Lib_Root.h"

#include <string>

using kx::TNH3_FE;

namespace {

template <auto Method, class... Inputs>
double Forward(std::string_view Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen, std::int32_t* ErrorCode,
               Inputs... inputs)
{
    return kx::FlatCall(Name, ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        return (kx::NH3_FE_Fluid().*Method)(inputs..., msg, code);
    });
}

// Transport properties that this fluid does not have.
double NotAvailable(std::string_view Name, KX_ShortString* ErrorMsg, std::int32_t MaxLen, std::int32_t* ErrorCode)
{
    return kx::FlatCall(Name, ErrorMsg, MaxLen, ErrorCode, [&](std::string& msg, std::int32_t& code) {
        msg.assign(Name).append("; Property not available for this fluid.");
        code = 1;
        return 0.0;
    });
}

}  // namespace

KX_EXPORT double KX_NH3_FE_MM_(KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::MM>("KX_NH3_FE_MM", ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_NH3_FE_Tc_(KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::Tc>("KX_NH3_FE_Tc", ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_NH3_FE_Pc_(KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::Pc>("KX_NH3_FE_Pc", ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_NH3_FE_Tt_(KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::Tt>("KX_NH3_FE_Tt", ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_NH3_FE_Pt_(KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::Pt>("KX_NH3_FE_Pt", ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_NH3_FE_PsatT_(double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::PsatT>("KX_NH3_FE_PsatT", ErrorMsg, MaxLen, ErrorCode, T);
}

KX_EXPORT double KX_NH3_FE_TsatP_(double P, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::TsatP>("KX_NH3_FE_TsatP", ErrorMsg, MaxLen, ErrorCode, P);
}

KX_EXPORT double KX_NH3_FE_DTX_(double T, double X, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::DTX>("KX_NH3_FE_DTX", ErrorMsg, MaxLen, ErrorCode, T, X);
}

KX_EXPORT double KX_NH3_FE_VTX_(double T, double X, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::VTX>("KX_NH3_FE_VTX", ErrorMsg, MaxLen, ErrorCode, T, X);
}

KX_EXPORT double KX_NH3_FE_HTX_(double T, double X, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::HTX>("KX_NH3_FE_HTX", ErrorMsg, MaxLen, ErrorCode, T, X);
}

KX_EXPORT double KX_NH3_FE_STX_(double T, double X, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::STX>("KX_NH3_FE_STX", ErrorMsg, MaxLen, ErrorCode, T, X);
}

KX_EXPORT double KX_NH3_FE_DPX_(double P, double X, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::DPX>("KX_NH3_FE_DPX", ErrorMsg, MaxLen, ErrorCode, P, X);
}

KX_EXPORT double KX_NH3_FE_VPX_(double P, double X, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::VPX>("KX_NH3_FE_VPX", ErrorMsg, MaxLen, ErrorCode, P, X);
}

KX_EXPORT double KX_NH3_FE_HPX_(double P, double X, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::HPX>("KX_NH3_FE_HPX", ErrorMsg, MaxLen, ErrorCode, P, X);
}

KX_EXPORT double KX_NH3_FE_SPX_(double P, double X, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::SPX>("KX_NH3_FE_SPX", ErrorMsg, MaxLen, ErrorCode, P, X);
}

KX_EXPORT double KX_NH3_FE_ZPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::ZPT>("KX_NH3_FE_ZPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_DPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::DPT>("KX_NH3_FE_DPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_VPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::VPT>("KX_NH3_FE_VPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_HPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::HPT>("KX_NH3_FE_HPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_SPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::SPT>("KX_NH3_FE_SPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_TPH_(double P, double H, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::TPH>("KX_NH3_FE_TPH", ErrorMsg, MaxLen, ErrorCode, P, H);
}

KX_EXPORT double KX_NH3_FE_XPH_(double P, double H, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::XPH>("KX_NH3_FE_XPH", ErrorMsg, MaxLen, ErrorCode, P, H);
}

KX_EXPORT double KX_NH3_FE_SPH_(double P, double H, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::SPH>("KX_NH3_FE_SPH", ErrorMsg, MaxLen, ErrorCode, P, H);
}

KX_EXPORT double KX_NH3_FE_VPH_(double P, double H, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::VPH>("KX_NH3_FE_VPH", ErrorMsg, MaxLen, ErrorCode, P, H);
}

KX_EXPORT double KX_NH3_FE_DPH_(double P, double H, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::DPH>("KX_NH3_FE_DPH", ErrorMsg, MaxLen, ErrorCode, P, H);
}

KX_EXPORT double KX_NH3_FE_XTH_(double T, double H, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::XTH>("KX_NH3_FE_XTH", ErrorMsg, MaxLen, ErrorCode, T, H);
}

KX_EXPORT double KX_NH3_FE_TPS_(double P, double S, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::TPS>("KX_NH3_FE_TPS", ErrorMsg, MaxLen, ErrorCode, P, S);
}

KX_EXPORT double KX_NH3_FE_XPS_(double P, double S, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::XPS>("KX_NH3_FE_XPS", ErrorMsg, MaxLen, ErrorCode, P, S);
}

KX_EXPORT double KX_NH3_FE_HPS_(double P, double S, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::HPS>("KX_NH3_FE_HPS", ErrorMsg, MaxLen, ErrorCode, P, S);
}

KX_EXPORT double KX_NH3_FE_VPS_(double P, double S, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::VPS>("KX_NH3_FE_VPS", ErrorMsg, MaxLen, ErrorCode, P, S);
}

KX_EXPORT double KX_NH3_FE_DPS_(double P, double S, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::DPS>("KX_NH3_FE_DPS", ErrorMsg, MaxLen, ErrorCode, P, S);
}

KX_EXPORT double KX_NH3_FE_XTS_(double T, double S, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::XTS>("KX_NH3_FE_XTS", ErrorMsg, MaxLen, ErrorCode, T, S);
}

KX_EXPORT double KX_NH3_FE_STT_(double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::STT>("KX_NH3_FE_STT", ErrorMsg, MaxLen, ErrorCode, T);
}

KX_EXPORT double KX_NH3_FE_CpPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::CpPT>("KX_NH3_FE_CpPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_CvPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::CvPT>("KX_NH3_FE_CvPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_KPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::KPT>("KX_NH3_FE_KPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_WPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::WPT>("KX_NH3_FE_WPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_TCPT_(double /*P*/, double /*T*/, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return NotAvailable("KX_NH3_FE_TCPT", ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_NH3_FE_DVPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::DVPT>("KX_NH3_FE_DVPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_KVPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return Forward<&TNH3_FE::KVPT>("KX_NH3_FE_KVPT", ErrorMsg, MaxLen, ErrorCode, P, T);
}

KX_EXPORT double KX_NH3_FE_PrPT_(double /*P*/, double /*T*/, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                  std::int32_t* ErrorCode)
{
    return NotAvailable("KX_NH3_FE_PrPT", ErrorMsg, MaxLen, ErrorCode);
}
