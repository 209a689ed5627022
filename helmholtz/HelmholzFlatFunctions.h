/* The flat property functions of the Helmholtz fluids as one list, from
   which each fluid's header declares its functions, its _Lib unit defines
   them and the tests build their tables.  Every function is named
   KX_<Fluid>_FE_<Name>_ and takes its Double inputs, then ErrorMsg, MaxLen
   and ErrorCode; it returns a Double. */
#ifndef HELMHOLZ_FLAT_FUNCTIONS_H
#define HELMHOLZ_FLAT_FUNCTIONS_H

#include "KX_ShortString.h"

#include <stdint.h>

/* The family every fluid has, in order: F0(Fluid, Name) for the constants,
   F1(Fluid, Name, Input) and F2(Fluid, Name, Input1, Input2), inputs in
   argument order.  Fluid is the fluid as the function names spell it.
   ZPT is the compressibility factor of the library builds. */
#define KX_FE_COMMON_FUNCTIONS(Fluid, F0, F1, F2)                                                       \
    F0(Fluid, MM) F0(Fluid, Tc) F0(Fluid, Pc) F0(Fluid, Tt) F0(Fluid, Pt)                               \
    F1(Fluid, PsatT, T) F1(Fluid, TsatP, P)                                                             \
    F2(Fluid, DTX, T, X) F2(Fluid, VTX, T, X) F2(Fluid, HTX, T, X) F2(Fluid, STX, T, X)                 \
    F2(Fluid, DPX, P, X) F2(Fluid, VPX, P, X) F2(Fluid, HPX, P, X) F2(Fluid, SPX, P, X)                 \
    F2(Fluid, ZPT, P, T)                                                                                \
    F2(Fluid, DPT, P, T) F2(Fluid, VPT, P, T) F2(Fluid, HPT, P, T) F2(Fluid, SPT, P, T)                 \
    F2(Fluid, TPH, P, H) F2(Fluid, XPH, P, H) F2(Fluid, SPH, P, H) F2(Fluid, VPH, P, H)                 \
    F2(Fluid, DPH, P, H) F2(Fluid, XTH, T, H)                                                           \
    F2(Fluid, TPS, P, S) F2(Fluid, XPS, P, S) F2(Fluid, HPS, P, S) F2(Fluid, VPS, P, S)                 \
    F2(Fluid, DPS, P, S) F2(Fluid, XTS, T, S)                                                           \
    F2(Fluid, CpPT, P, T) F2(Fluid, CvPT, P, T) F2(Fluid, KPT, P, T) F2(Fluid, WPT, P, T)

/* A fluid's whole list is a macro List(F0, F1, F2, U2): the common family
   and the fluid's own functions, where U2(Fluid, Name, Input1, Input2)
   marks a transport property the fluid has no correlation for. */

#define KX_FE_DECLARE0(Fluid, Name) \
    double KX_##Fluid##_FE_##Name##_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
#define KX_FE_DECLARE1(Fluid, Name, A) \
    double KX_##Fluid##_FE_##Name##_(double A, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
#define KX_FE_DECLARE2(Fluid, Name, A, B)                                                                \
    double KX_##Fluid##_FE_##Name##_(double A, double B, KX_ShortString* ErrorMsg, int32_t MaxLen,       \
                                     int32_t* ErrorCode);

/* The C prototypes of a fluid's list. */
#define KX_FE_DECLARE_FUNCTIONS(List) List(KX_FE_DECLARE0, KX_FE_DECLARE1, KX_FE_DECLARE2, KX_FE_DECLARE2)

#endif
