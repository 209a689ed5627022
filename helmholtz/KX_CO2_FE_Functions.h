/* Carbon dioxide by its fundamental equation of state: the list of its
   flat functions (KX_FlatList.h), the common family of
   HelmholzFlatFunctions.h, then the four transport properties, none of which
   it has a correlation for (N2: always code 1). */
#ifndef KX_CO2_FE_FUNCTIONS_H
#define KX_CO2_FE_FUNCTIONS_H

#include "HelmholzFlatFunctions.h"

#define KX_CO2_FE_FUNCTIONS(Lib, F0, F1, F2, N2) \
    KX_FE_COMMON_FUNCTIONS(Lib, F0, F1, F2) KX_FAMILY_TRANSPORT(Lib, KX_FE_NONE, N2, N2, N2, N2)

#endif
