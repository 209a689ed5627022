/* Ammonia by its fundamental equation of state: the flat property functions.
   Inputs in bar(a), degrees Celsius, kJ/kg, kJ/kgK and vapour fraction 0..1; results in
   the same units, density kg/m3, specific volume m3/kg, speed of sound m/s,
   viscosity Pa s, kinematic viscosity m2/s, surface tension N/m.  Each
   function returns 0 on failure, with a non-zero *ErrorCode and the message
   in *ErrorMsg (at most MaxLen characters, MaxLen 0..255). */
#ifndef KX_NH3_FE_LIB_H
#define KX_NH3_FE_LIB_H

#include "HelmholzFlatFunctions.h"

/* Ammonia's functions: the common family, then surface tension, the
   viscosities and the two transport properties it has no correlation for. */
#define KX_NH3_FE_FUNCTIONS(F0, F1, F2, U2)                                                 \
    KX_FE_COMMON_FUNCTIONS(NH3, F0, F1, F2)                                                 \
    F1(NH3, STT, T) U2(NH3, TCPT, P, T) F2(NH3, DVPT, P, T) F2(NH3, KVPT, P, T) U2(NH3, PrPT, P, T)

#ifdef __cplusplus
extern "C" {
#endif

KX_FE_DECLARE_FUNCTIONS(KX_NH3_FE_FUNCTIONS)

#ifdef __cplusplus
}
#endif

#endif
