// The VP1 library that the add-in imports: not part of this system, so
// every function is a stand-in (KX_StandIn.h).
#pragma once

#include "KX_StandIn.h"

// Kept apart because its entry has no input types: it needs the macros ending in 0, since the
// others would leave a comma with nothing before it.
#define KX_VP1_WE_400_CONSTANTS(F) F(KX_VP1_WE_MM_)

// The inputs are all plain doubles, so the compiler cannot notice two of them passed in the wrong
// order.
#define KX_VP1_WE_400_PROPERTIES(F) \
    F(KX_VP1_WE_PsatT_, double) \
    F(KX_VP1_WE_TsatP_, double) \
    F(KX_VP1_WE_HTX_, double, double) \
    F(KX_VP1_WE_STX_, double, double) \
    F(KX_VP1_WE_HPX_, double, double) \
    F(KX_VP1_WE_SPX_, double, double) \
    F(KX_VP1_WE_DT_, double) \
    F(KX_VP1_WE_HPT_, double, double) \
    F(KX_VP1_WE_SPT_, double, double) \
    F(KX_VP1_WE_VT_, double) \
    F(KX_VP1_WE_TPH_, double, double) \
    F(KX_VP1_WE_XPH_, double, double) \
    F(KX_VP1_WE_SPH_, double, double) \
    F(KX_VP1_WE_XTH_, double, double) \
    F(KX_VP1_WE_TPS_, double, double) \
    F(KX_VP1_WE_XPS_, double, double) \
    F(KX_VP1_WE_HPS_, double, double) \
    F(KX_VP1_WE_XTS_, double, double) \
    F(KX_VP1_WE_CT_, double) \
    F(KX_VP1_WE_TCT_, double) \
    F(KX_VP1_WE_DVT_, double) \
    F(KX_VP1_WE_KVT_, double) \
    F(KX_VP1_WE_PrT_, double)

extern "C" {
// Each macro brings its own semicolon, so none follows the list.
KX_VP1_WE_400_CONSTANTS(KX_STANDIN_DECLARE0)
KX_VP1_WE_400_PROPERTIES(KX_STANDIN_DECLARE)
}
