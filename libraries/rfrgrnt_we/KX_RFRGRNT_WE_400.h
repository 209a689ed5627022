/* KX_RFRGRNT_WE_400: properties of ammonia, R22, R134a, R123 and R152a by
   a correlation model.  27 functions per fluid, named
   KX_<fluid>_WE_<property>_ with <fluid> one of NH3, R22, R134a, R123,
   R152a, for example

     double KX_NH3_WE_HPT_(double P, double T,
                           KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

   Units: P bar(a), T °C, X vapour fraction 0..1, H kJ/kg, S kJ/kgK,
   D kg/m3, V m3/kg, molar mass kg/kmol.  ErrorMsg receives at most MaxLen
   (low eight bits, so 0..255) characters of the message; pass 255 with a
   256-byte buffer.  ErrorCode 0 is success; on failure the result is 0,
   ErrorCode is 1 to 11 and the message begins with the function's name
   (KX_NH3_WE_HPT; ...). */
#ifndef KX_RFRGRNT_WE_400_H
#define KX_RFRGRNT_WE_400_H

#include "KX_ShortString.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* The fluids: X(<fluid>). */
#define KX_RFRGRNT_WE_FLUIDS(X) X(NH3) X(R22) X(R134a) X(R123) X(R152a)

/* The property functions of one fluid: F0(Fluid, Name) for the constants,
   F1(Fluid, Name, Input) and F2(Fluid, Name, Input1, Input2), inputs in
   argument order. */
#define KX_RFRGRNT_WE_FUNCTIONS(Fluid, F0, F1, F2)                                              \
    F0(Fluid, MM) F0(Fluid, Tc) F0(Fluid, Pc)                                                   \
    F1(Fluid, Psat, T) F1(Fluid, Tsat, P)                                                       \
    F2(Fluid, DTX, T, X) F2(Fluid, VTX, T, X) F2(Fluid, HTX, T, X) F2(Fluid, STX, T, X)         \
    F2(Fluid, DPX, P, X) F2(Fluid, VPX, P, X) F2(Fluid, HPX, P, X) F2(Fluid, SPX, P, X)         \
    F2(Fluid, DPT, P, T) F2(Fluid, HPT, P, T) F2(Fluid, SPT, P, T) F2(Fluid, VPT, P, T)         \
    F2(Fluid, TPH, P, H) F2(Fluid, XPH, P, H) F2(Fluid, SPH, P, H) F2(Fluid, VPH, P, H)         \
    F2(Fluid, DPH, P, H)                                                                        \
    F2(Fluid, TPS, P, S) F2(Fluid, XPS, P, S) F2(Fluid, HPS, P, S) F2(Fluid, VPS, P, S)         \
    F2(Fluid, DPS, P, S)

#define KX_RFRGRNT_WE_DECLARE0(Fluid, Name) \
    double KX_##Fluid##_WE_##Name##_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
#define KX_RFRGRNT_WE_DECLARE1(Fluid, Name, A) \
    double KX_##Fluid##_WE_##Name##_(double A, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
#define KX_RFRGRNT_WE_DECLARE2(Fluid, Name, A, B)                                           \
    double KX_##Fluid##_WE_##Name##_(double A, double B, KX_ShortString* ErrorMsg, int32_t MaxLen, \
                                     int32_t* ErrorCode);
#define KX_RFRGRNT_WE_DECLARE_FLUID(Fluid) \
    KX_RFRGRNT_WE_FUNCTIONS(Fluid, KX_RFRGRNT_WE_DECLARE0, KX_RFRGRNT_WE_DECLARE1, KX_RFRGRNT_WE_DECLARE2)

KX_RFRGRNT_WE_FLUIDS(KX_RFRGRNT_WE_DECLARE_FLUID)

#ifdef __cplusplus
}
#endif

#endif
