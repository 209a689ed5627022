// The exports of libKX_WS_IF97_400.so: the function list expanded, each
// export forwarding to the property function of the same name, and the
// constant that only the library build has.
#include "KX_WS_IF97_400.h"

#include "KX_FlatList.h"
#include "KX_WS_IF97_Properties.h"

#define KX_FLAT_TARGET(Lib, Name) kx::ws_if97::Name

KX_FLAT_DEFINITIONS(KX_WS_IF97_FUNCTIONS, WS_IF97)

// Enthalpy of evaporation of water at the triple point, kJ/kg.
KX_EXPORT double KX_WS_IF97_dHtriple_() { return 2500.91; }
