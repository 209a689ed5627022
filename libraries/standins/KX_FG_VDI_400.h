// The flue-gas library by VDI 4670 that the add-in imports.  Its composition
// conversion is ours and real (the flue-gas molar masses of the PTC model);
// its property functions are stand-ins (KX_StandIn.h).
#pragma once

#include "KX_FG_VDI_Types.h"
#include "KX_StandIn.h"

// Flag and Dissociation: 32-bit slots whose low byte counts.
#define KX_FG_VDI_400_PROPERTIES(F)                                      \
    F(KX_FG_VDI_MM_, const double*)                                      \
    F(KX_FG_VDI_R_, const double*)                                       \
    F(KX_FG_VDI_VPT_, double, double, const double*, int32_t)            \
    F(KX_FG_VDI_DPT_, double, double, const double*, int32_t)            \
    F(KX_FG_VDI_HPT_, double, double, const double*, int32_t, int32_t)   \
    F(KX_FG_VDI_SPT_, double, double, const double*, int32_t, int32_t)   \
    F(KX_FG_VDI_TPH_, double, double, const double*, int32_t, int32_t)   \
    F(KX_FG_VDI_TPS_, double, double, const double*, int32_t, int32_t)   \
    F(KX_FG_VDI_HPS_, double, double, const double*, int32_t, int32_t)   \
    F(KX_FG_VDI_CpPT_, double, double, const double*, int32_t)           \
    F(KX_FG_VDI_CvPT_, double, double, const double*, int32_t)           \
    F(KX_FG_VDI_KPT_, double, double, const double*, int32_t)

extern "C" {

// Turns Comp in place into mole per cent summing to 100 from "mol%" (also
// empty), "vol%" (ideal gas: the same) or "mass%", case and surrounding
// blanks ignored; Prefix heads every message.  On failure Comp is unchanged.
void KX_FG_VDI_Convert_Comp_(double* Comp, const KX_ShortString* FractionType, const KX_ShortString* Prefix,
                             KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

KX_FG_VDI_400_PROPERTIES(KX_STANDIN_DECLARE)
}
