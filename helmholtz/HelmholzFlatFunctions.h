/* The flat property functions every Helmholtz fluid has, as a piece of a
   function list (KX_FlatList.h); Lib is the fluid's library code after
   "KX_" (NH3_FE).  A fluid's list (KX_<Lib>_FUNCTIONS in its
   KX_<Lib>_Functions.h) is this family followed by the fluid's own
   functions.  ZPT is the compressibility factor of the library builds. */
#ifndef HELMHOLZ_FLAT_FUNCTIONS_H
#define HELMHOLZ_FLAT_FUNCTIONS_H

#include "KX_FlatFamilies.h"

#define KX_FE_COMMON_FUNCTIONS(Lib, F0, F1, F2)                                                                \
    KX_FAMILY_CRITICAL_POINT(Lib, F0) KX_FAMILY_TRIPLE_POINT(Lib, F0)                                          \
    F1(Lib, PsatT, SaturationPressure, Temperature, T)                                                         \
    F1(Lib, TsatP, SaturationTemperature, AbsolutePressure, P)                                                 \
    KX_FAMILY_TWO_PHASE(Lib, F2) F2(Lib, ZPT, Compressibility, AbsolutePressure, P, Temperature, T)            \
    KX_FAMILY_STATE_PT(Lib, F2) KX_FAMILY_FROM_PH(Lib, F2) KX_FAMILY_FROM_PS(Lib, F2)                          \
    KX_FAMILY_X_FROM_T(Lib, F2) KX_FAMILY_CALORIC_PT(Lib, F2)

/* The list of a fluid with no functions of its own (the refrigerants,
   argon, the three hydrogens): the family alone. */
#define KX_FE_FUNCTIONS(Lib, F0, F1, F2, N2) KX_FE_COMMON_FUNCTIONS(Lib, F0, F1, F2)

/* A slot of a family that a fluid leaves out. */
#define KX_FE_NONE(...)

#endif
