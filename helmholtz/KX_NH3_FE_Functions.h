/* Ammonia by its fundamental equation of state: the list of its flat
   functions (KX_FlatList.h), the common family of HelmholzFlatFunctions.h,
   then surface tension, the viscosities and the two transport properties it
   has no correlation for (N2: always code 1). */
#ifndef KX_NH3_FE_FUNCTIONS_H
#define KX_NH3_FE_FUNCTIONS_H

#include "HelmholzFlatFunctions.h"

#define KX_NH3_FE_FUNCTIONS(Lib, F0, F1, F2, N2) \
    KX_FE_COMMON_FUNCTIONS(Lib, F0, F1, F2) KX_FAMILY_TRANSPORT(Lib, F1, N2, F2, F2, N2)

#endif
