// The seawater library KX_SW_EOS_400 that the add-in imports: not part of this
// system, so every function is a stand-in (KX_StandIn.h).
#pragma once

#include "KX_StandIn.h"

#define KX_SW_EOS_400_PROPERTIES(F) \
    F(KX_SW_EOS_SaCoPT_, double, double, double) \
    F(KX_SW_EOS_CoSaPT_, double, double, double) \
    F(KX_SW_EOS_DPTSa_, double, double, double) \
    F(KX_SW_EOS_TfPSa_, double, double) \
    F(KX_SW_EOS_CpPTSa_, double, double, double) \
    F(KX_SW_EOS_WPTSa_, double, double, double) \
    F(KX_SW_EOS_VPTSa_, double, double, double) \
    F(KX_SW_EOS_HPTSa_, double, double, double) \
    F(KX_SW_EOS_SPTSa_, double, double, double) \
    F(KX_SW_EOS_TPHSa_, double, double, double) \
    F(KX_SW_EOS_TPSSa_, double, double, double) \
    F(KX_SW_EOS_HPSSa_, double, double, double)

extern "C" {
KX_SW_EOS_400_PROPERTIES(KX_STANDIN_DECLARE)
}
