// The exported functions of the natural-gas library for the bulk-property
// compressibility methods (SGERG-88, AGA NX-19) and the EN 16726 methane
// number.  Each runs the operation of its unit and hands back the message
// cut to MaxLen.
#include "KX_Export.h"
#include "KX_FlatCall.h"
#include "KX_NG_AGANX19_Lib.h"
#include "KX_NG_EN16726_Lib.h"
#include "KX_NG_ISO1_400.h"
#include "KX_NG_SGERG88_Lib.h"
#include "KX_Utils.h"

#include <algorithm>
#include <stdexcept>

// ---- SGERG-88 ------------------------------------------------------------

KX_EXPORT double KX_NG_SGERGA_ZPT_(double P, double T, double Hs, double d, double xCO2,
                                   double xH2, KX_ShortString* ErrorMsg, int32_t MaxLen,
                                   int32_t* ErrorCode)
{
    return kx::FlatCall(kx::ng::SGERG88A_ZPT_Name, ErrorMsg, MaxLen, ErrorCode,
                        [&](std::string& msg, std::int32_t& code) {
                            return kx::ng::SGERG88_Z(P, T, Hs, d, xCO2, xH2, msg, code);
                        });
}

// The other input sets are not computed: -1, with code 0 and an empty
// message written as by every other function.
namespace {

double NotComputed(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    kx::CopyToShortString(ErrorMsg, "", MaxLen);
    if (ErrorCode != nullptr) *ErrorCode = 0;
    return -1.0;
}

}  // namespace

KX_EXPORT double KX_NG_SGERGB_ZPT_(double, double, double, double, double, double,
                                   KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return NotComputed(ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_NG_SGERGC_ZPT_(double, double, double, double, double, double,
                                   KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return NotComputed(ErrorMsg, MaxLen, ErrorCode);
}

KX_EXPORT double KX_NG_SGERGD_ZPT_(double, double, double, double, double, double,
                                   KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return NotComputed(ErrorMsg, MaxLen, ErrorCode);
}

// ---- AGA NX-19 -----------------------------------------------------------

KX_EXPORT double KX_NG_AGANX19_ZPT_(double P, double T, double Dr, double xCO2, double xN2,
                                    KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
{
    return kx::FlatCall(kx::ng::AGANX19_ZPT_Name, ErrorMsg, MaxLen, ErrorCode,
                        [&](std::string& msg, std::int32_t& code) {
                            return kx::ng::AGANX19_Z(P, T, Dr, xCO2, xN2, msg, code);
                        });
}

// ---- EN 16726 methane number ---------------------------------------------

KX_EXPORT double KX_NG_EN_MN_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen,
                              int32_t* ErrorCode)
{
    return kx::FlatCall(
        kx::ng::EN_MN_Name, ErrorMsg, MaxLen, ErrorCode,
        [&](std::string&, std::int32_t&) {
            if (Comp == nullptr) throw std::invalid_argument("no composition");
            kx::ng::TKX_NG_ISO1_Comp x;  // the caller's array stays untouched
            std::copy_n(Comp, x.size(), x.begin());
            kx::ng::SelectTenarySystems(x);
            return -1.0;  // the methane number itself is not computed
        },
        "Unknown Error.");
}
