/* The refrigerant correlation library as lists (KX_FlatList.h): its fluids,
   X(Lib) with Lib the fluid's library code after "KX_" (NH3_WE), and the 27
   functions every fluid has, in export order.  Psat and Tsat report their
   failures as PsatT and TsatP. */
#ifndef KX_RFRGRNT_WE_FUNCTIONS_H
#define KX_RFRGRNT_WE_FUNCTIONS_H

#include "KX_FlatFamilies.h"

#define KX_RFRGRNT_WE_FLUIDS(X) X(NH3_WE) X(R22_WE) X(R134a_WE) X(R123_WE) X(R152a_WE)

#define KX_RFRGRNT_WE_FUNCTIONS(Lib, F0, F1, F2, N2)                                                          \
    KX_FAMILY_CRITICAL_POINT(Lib, F0)                                                                          \
    F1(Lib, Psat, SaturationPressure, Temperature, T)                                                          \
    F1(Lib, Tsat, SaturationTemperature, AbsolutePressure, P)                                                  \
    KX_FAMILY_TWO_PHASE(Lib, F2) KX_FAMILY_STATE_PT(Lib, F2) KX_FAMILY_FROM_PH(Lib, F2)                        \
    KX_FAMILY_FROM_PS(Lib, F2)

#endif
