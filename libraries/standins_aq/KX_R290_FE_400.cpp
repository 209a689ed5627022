// Stand-in for the propane library KX_R290_FE_400, which is not part of this
// system: its 36 functions under their names and parameters, each refusing.
#include "FeFamilies.h"
#include "StandIn.h"

#define KX_R290_PARAMS_C0
#define KX_R290_PARAMS_S1 double,
#define KX_R290_PARAMS_P2 double, double,
#define KX_R290_PARAMS_Z2 double, double,
#define KX_R290_STANDIN(F, Kind, Shape, ...)                                                              \
    KX_EXPORT double KX_##F##_FE_##Kind##_(KX_R290_PARAMS_##Shape KX_ShortString* ErrorMsg, std::int32_t MaxLen, \
                                           std::int32_t* ErrorCode)                                       \
    {                                                                                                     \
        return kx::standin::NotPartOfThisSystem("KX_" #F "_FE_" #Kind, ErrorMsg, MaxLen, ErrorCode);      \
    }
KX_FE_COMMON_KINDS(KX_R290_STANDIN, R290)
