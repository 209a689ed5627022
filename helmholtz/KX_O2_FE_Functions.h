/* Oxygen by its fundamental equation of state: the list of its flat
   functions (KX_FlatList.h), the common family of HelmholzFlatFunctions.h,
   then the dynamic viscosity (its kinematic viscosity has no function). */
#ifndef KX_O2_FE_FUNCTIONS_H
#define KX_O2_FE_FUNCTIONS_H

#include "HelmholzFlatFunctions.h"

#define KX_O2_FE_FUNCTIONS(Lib, F0, F1, F2, N2) \
    KX_FE_COMMON_FUNCTIONS(Lib, F0, F1, F2) KX_FAMILY_TRANSPORT(Lib, KX_FE_NONE, KX_FE_NONE, F2, KX_FE_NONE, KX_FE_NONE)

#endif
