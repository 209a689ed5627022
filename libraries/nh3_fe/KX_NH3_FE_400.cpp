// The exports of ammonia's flat functions: the function list expanded, each
// export forwarding to the method of the same name on the global ammonia
// object (fetched inside the frame, so a call without it is reported).
#include "KX_NH3_FE_400.h"

#include "KX_FlatList.h"
#include "KX_NH3_FE_Functions.h"
#include "NH3_FE.h"

#define KX_FLAT_TARGET(Lib, Name) kx::Lib##_Fluid().Name

KX_FLAT_DEFINITIONS(KX_NH3_FE_FUNCTIONS, NH3_FE)
