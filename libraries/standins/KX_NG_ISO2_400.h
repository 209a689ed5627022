// The natural-gas library by ISO 20765-2 that the add-in imports: not part
// of this system.  Its composition functions are real, those of our
// natural-gas library for the same 58 components (messages under this
// library's name); its property functions are stand-ins (KX_StandIn.h).
#pragma once

#include "KX_StandIn.h"

// One entry feeds both the declaration below and the definition in the source file, so the two
// signatures cannot drift apart. F(KX_NG_ISO2_Pc_, const double*) becomes a function taking const
// double*, ErrorMsg, MaxLen and ErrorCode. An entry needs at least one input type, because the
// macros put a comma after the types.
#define KX_NG_ISO2_400_PROPERTIES(F)                                          \
    F(KX_NG_ISO2_Pc_, const double*)                                          \
    F(KX_NG_ISO2_Tc_, const double*)                                          \
    F(KX_NG_ISO2_LHV_, double, const KX_ShortString*, const double*)          \
    F(KX_NG_ISO2_HHV_, double, const KX_ShortString*, const double*)          \
    F(KX_NG_ISO2_ZPT_, double, double, const double*) \
    F(KX_NG_ISO2_DPT_, double, double, const double*) \
    F(KX_NG_ISO2_VPT_, double, double, const double*) \
    F(KX_NG_ISO2_HPT_, double, double, const double*) \
    F(KX_NG_ISO2_SPT_, double, double, const double*) \
    F(KX_NG_ISO2_TPH_, double, double, const double*) \
    F(KX_NG_ISO2_TPS_, double, double, const double*) \
    F(KX_NG_ISO2_HPS_, double, double, const double*) \
    F(KX_NG_ISO2_CpPT_, double, double, const double*) \
    F(KX_NG_ISO2_CvPT_, double, double, const double*) \
    F(KX_NG_ISO2_KPT_, double, double, const double*) \
    F(KX_NG_ISO2_WPT_, double, double, const double*) \
    F(KX_NG_ISO2_JTCPT_, double, double, const double*) \
    F(KX_NG_ISO2_DVPT_, double, double, const double*) \
    F(KX_NG_ISO2_KVPT_, double, double, const double*)

extern "C" {

// Comp is converted in place and stays as it was when ErrorMsg receives a text.
void KX_NG_ISO2_Convert_Comp_(double* Comp, const KX_ShortString* FractionType, const KX_ShortString* Prefix,
                              KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
uint8_t KX_NG_ISO2_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg, int32_t MaxLen,
                             int32_t* ErrorCode);
// Result must have room for 255 characters, whatever MaxLen says; after an error the text copied
// to it is empty.
void KX_NG_ISO2_Check_(KX_ShortString* Result, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen,
                       int32_t* ErrorCode);
// Returns 0 on error, so check the message before dividing by the result.
double KX_NG_ISO2_MM_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_ISO2_R_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

// Expanded inside the extern "C" block so that these names stay as unmangled as the ones above.
KX_NG_ISO2_400_PROPERTIES(KX_STANDIN_DECLARE)
}
