// The seawater library KX_SW_IA08_400 that the add-in imports: not part of this
// system, so every function is a stand-in (KX_StandIn.h).
#pragma once

#include "KX_StandIn.h"

#define KX_SW_IA08_400_PROPERTIES(F) \
    F(KX_SW_IA08_SaCoPT_, double, double, double) \
    F(KX_SW_IA08_CoSaPT_, double, double, double) \
    F(KX_SW_IA08_TfPSa_, double, double) \
    F(KX_SW_IA08_DPTSa_, double, double, double) \
    F(KX_SW_IA08_VPTSa_, double, double, double) \
    F(KX_SW_IA08_CpPTSa_, double, double, double) \
    F(KX_SW_IA08_HPTSa_, double, double, double) \
    F(KX_SW_IA08_SPTSa_, double, double, double) \
    F(KX_SW_IA08_TPHSa_, double, double, double) \
    F(KX_SW_IA08_TPSSa_, double, double, double) \
    F(KX_SW_IA08_HPSSa_, double, double, double) \
    F(KX_SW_IA08_WPTSa_, double, double, double) \
    F(KX_SW_IA08_STTSa_, double, double) \
    F(KX_SW_IA08_PosmPTSa_, double, double, double)

extern "C" {
KX_SW_IA08_400_PROPERTIES(KX_STANDIN_DECLARE)
}
