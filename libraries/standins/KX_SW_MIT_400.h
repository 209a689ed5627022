// The seawater library KX_SW_MIT_400 that the add-in imports: not part of this
// system, so every function is a stand-in (KX_StandIn.h).
#pragma once

#include "KX_StandIn.h"

#define KX_SW_MIT_400_PROPERTIES(F) \
    F(KX_SW_MIT_SaCoPT_, double, double, double) \
    F(KX_SW_MIT_CoSaPT_, double, double, double) \
    F(KX_SW_MIT_TbPSa_, double, double) \
    F(KX_SW_MIT_PbTSa_, double, double) \
    F(KX_SW_MIT_DTSa_, double, double) \
    F(KX_SW_MIT_VTSa_, double, double) \
    F(KX_SW_MIT_CpTSa_, double, double) \
    F(KX_SW_MIT_HTSa_, double, double) \
    F(KX_SW_MIT_STSa_, double, double) \
    F(KX_SW_MIT_THSa_, double, double) \
    F(KX_SW_MIT_TSSa_, double, double) \
    F(KX_SW_MIT_HSSa_, double, double) \
    F(KX_SW_MIT_DVTSa_, double, double) \
    F(KX_SW_MIT_KVTSa_, double, double) \
    F(KX_SW_MIT_TCTSa_, double, double) \
    F(KX_SW_MIT_STTSa_, double, double)

extern "C" {
KX_SW_MIT_400_PROPERTIES(KX_STANDIN_DECLARE)
}
