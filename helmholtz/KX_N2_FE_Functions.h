/* Nitrogen by its fundamental equation of state: the list of its flat
   functions (KX_FlatList.h), the common family of HelmholzFlatFunctions.h,
   then thermal conductivity and the viscosities; the Prandtl number it has
   no function for (N2: always code 1) stands last and only in the
   calculator's list: the library exports the first 39. */
#ifndef KX_N2_FE_FUNCTIONS_H
#define KX_N2_FE_FUNCTIONS_H

#include "HelmholzFlatFunctions.h"

#define KX_N2_FE_LIBRARY_FUNCTIONS(Lib, F0, F1, F2, N2) \
    KX_FE_COMMON_FUNCTIONS(Lib, F0, F1, F2) KX_FAMILY_TRANSPORT(Lib, KX_FE_NONE, F2, F2, F2, KX_FE_NONE)
#define KX_N2_FE_FUNCTIONS(Lib, F0, F1, F2, N2) \
    KX_FE_COMMON_FUNCTIONS(Lib, F0, F1, F2) KX_FAMILY_TRANSPORT(Lib, KX_FE_NONE, F2, F2, F2, N2)

#endif
