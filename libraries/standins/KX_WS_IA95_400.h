// The water and steam library by IAPWS-95 that the add-in imports: not
// part of this system, so every function is a stand-in (KX_StandIn.h).
#pragma once

#include "KX_StandIn.h"

// The constants, without inputs.
#define KX_WS_IA95_400_CONSTANTS(F) \
    F(KX_WS_IA95_MM_) \
    F(KX_WS_IA95_Tc_) \
    F(KX_WS_IA95_Pc_) \
    F(KX_WS_IA95_Tt_) \
    F(KX_WS_IA95_Pt_)

// The property functions, with their Double inputs in standard units.
#define KX_WS_IA95_400_PROPERTIES(F) \
    F(KX_WS_IA95_PsatT_, double) \
    F(KX_WS_IA95_TsatP_, double) \
    F(KX_WS_IA95_DTX_, double, double) \
    F(KX_WS_IA95_VTX_, double, double) \
    F(KX_WS_IA95_HTX_, double, double) \
    F(KX_WS_IA95_STX_, double, double) \
    F(KX_WS_IA95_DPX_, double, double) \
    F(KX_WS_IA95_VPX_, double, double) \
    F(KX_WS_IA95_HPX_, double, double) \
    F(KX_WS_IA95_SPX_, double, double) \
    F(KX_WS_IA95_PmeltT_, double) \
    F(KX_WS_IA95_TmeltP_, double) \
    F(KX_WS_IA95_DTXmelt_, double, double) \
    F(KX_WS_IA95_VTXmelt_, double, double) \
    F(KX_WS_IA95_HTXmelt_, double, double) \
    F(KX_WS_IA95_STXmelt_, double, double) \
    F(KX_WS_IA95_DPXmelt_, double, double) \
    F(KX_WS_IA95_VPXmelt_, double, double) \
    F(KX_WS_IA95_HPXmelt_, double, double) \
    F(KX_WS_IA95_SPXmelt_, double, double) \
    F(KX_WS_IA95_PsublT_, double) \
    F(KX_WS_IA95_TsublP_, double) \
    F(KX_WS_IA95_DTXsubl_, double, double) \
    F(KX_WS_IA95_VTXsubl_, double, double) \
    F(KX_WS_IA95_HTXsubl_, double, double) \
    F(KX_WS_IA95_STXsubl_, double, double) \
    F(KX_WS_IA95_DPXsubl_, double, double) \
    F(KX_WS_IA95_VPXsubl_, double, double) \
    F(KX_WS_IA95_HPXsubl_, double, double) \
    F(KX_WS_IA95_SPXsubl_, double, double) \
    F(KX_WS_IA95_DPT_, double, double) \
    F(KX_WS_IA95_VPT_, double, double) \
    F(KX_WS_IA95_HPT_, double, double) \
    F(KX_WS_IA95_SPT_, double, double) \
    F(KX_WS_IA95_TPH_, double, double) \
    F(KX_WS_IA95_XPH_, double, double) \
    F(KX_WS_IA95_SPH_, double, double) \
    F(KX_WS_IA95_VPH_, double, double) \
    F(KX_WS_IA95_DPH_, double, double) \
    F(KX_WS_IA95_XTH_, double, double) \
    F(KX_WS_IA95_TPS_, double, double) \
    F(KX_WS_IA95_XPS_, double, double) \
    F(KX_WS_IA95_HPS_, double, double) \
    F(KX_WS_IA95_VPS_, double, double) \
    F(KX_WS_IA95_DPS_, double, double) \
    F(KX_WS_IA95_XTS_, double, double) \
    F(KX_WS_IA95_CpPT_, double, double) \
    F(KX_WS_IA95_CvPT_, double, double) \
    F(KX_WS_IA95_KPT_, double, double) \
    F(KX_WS_IA95_WPT_, double, double)

extern "C" {
// The constants go through KX_STANDIN_DECLARE0 because their entries hold a name and no types:
// KX_WS_IA95_MM_ takes just ErrorMsg, MaxLen and ErrorCode. KX_STANDIN_DECLARE puts the listed
// types and a comma before the same three parameters, so KX_WS_IA95_DTX_ takes two doubles first.
// An entry moved to the other list does not compile: without types the parameter list would start
// with a comma, and with types the one-parameter macro gets too many arguments. Code that defines
// these functions has to pair the lists with KX_STANDIN_DEFINE0 and KX_STANDIN_DEFINE in the same
// way.
KX_WS_IA95_400_CONSTANTS(KX_STANDIN_DECLARE0)
KX_WS_IA95_400_PROPERTIES(KX_STANDIN_DECLARE)
}
