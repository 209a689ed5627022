/* The 40 water and steam property functions as one list (KX_FlatList.h),
   in export order; Lib is the library code after "KX_" (WS_IF97).
   Expanded into the property functions' declarations, the exports, the C
   header and the tables of the tests. */
#ifndef KX_WS_IF97_FUNCTIONS_H
#define KX_WS_IF97_FUNCTIONS_H

#include "KX_FlatFamilies.h"

#define KX_WS_IF97_FUNCTIONS(Lib, F0, F1, F2, N2)                                                              \
    KX_FAMILY_CRITICAL_POINT(Lib, F0) KX_FAMILY_TRIPLE_POINT(Lib, F0)                                          \
    F1(Lib, PsatT, SaturationPressure, Temperature, T)                                                         \
    F1(Lib, TsatP, SaturationTemperature, AbsolutePressure, P)                                                 \
    KX_FAMILY_TWO_PHASE(Lib, F2) KX_FAMILY_STATE_PT(Lib, F2) KX_FAMILY_FROM_PH(Lib, F2)                        \
    KX_FAMILY_FROM_PS(Lib, F2) KX_FAMILY_X_FROM_T(Lib, F2) KX_FAMILY_CALORIC_PT(Lib, F2)                       \
    KX_FAMILY_TRANSPORT(Lib, F1, F2, F2, F2, F2)

#endif
