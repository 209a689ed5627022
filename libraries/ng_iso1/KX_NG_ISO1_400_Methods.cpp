// The exported functions of the natural-gas library whose form is their
// own: the SGERG-88 input sets B to D, which are not computed, and the
// EN 16726 methane number, which fills the method's objects.
#include "KX_Export.h"
#include "KX_FlatCall.h"
#include "KX_NG_EN16726_Properties.h"
#include "KX_NG_ISO1_400.h"
#include "KX_NG_ISO1_Properties.h"
#include "KX_Utils.h"

#include <algorithm>
#include <stdexcept>

// ---- SGERG-88 ------------------------------------------------------------

// The input sets B to D are not computed: -1, with code 0 and an empty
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

// ---- EN 16726 methane number ---------------------------------------------

KX_EXPORT double KX_NG_EN_MN_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen,
                              int32_t* ErrorCode)
{
    return kx::FlatCall(
        kx::ng::EN_MN_Name, ErrorMsg, MaxLen, ErrorCode,
        [&](std::string& msg, std::int32_t& code) {
            if (Comp == nullptr) throw std::invalid_argument("no composition");
            kx::ng::TKX_NG_ISO1_Comp x;  // the caller's array stays untouched
            std::copy_n(Comp, x.size(), x.begin());
            kx::ng::TKX_NG_ISO1_Comp scaled;
            const kx::ng::TKX_NG_ISO1_Comp* read = kx::ng::NG_ReadComposition(kx::ng::EN_MN_Name, x, scaled, msg, code);
            if (read == nullptr) return 0.0;
            kx::ng::SelectTenarySystems(*read);
            return -1.0;  // the methane number itself is not computed
        },
        "Unknown Error.");
}
