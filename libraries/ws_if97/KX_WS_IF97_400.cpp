// The water and steam library: the 40 property functions of the core and
// the constant that only the library build has.
#include "KX_Export.h"

// Enthalpy of evaporation of water at the triple point, kJ/kg.
KX_EXPORT double KX_WS_IF97_dHtriple_() { return 2500.91; }
