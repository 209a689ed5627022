// Stand-in for one of the aqueous-mixture libraries, which are not part of
// this system: every function of the family KX_STANDIN_FAMILY under its name
// and parameters, each refusing.
#include "AqueousFamilies.h"
#include "StandIn.h"

// The stand-in reads none of its inputs.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#define KX_AQ_STANDIN(Fam, Code, Type, Library, ...)                                                     \
    KX_EXPORT KX_AQ_LIBRARY_FUNCTION(KX_##Fam##_##Code##_, Library)                                      \
    {                                                                                                    \
        return kx::standin::NotPartOfThisSystem("KX_" #Fam "_" #Code, ErrorMsg, MaxLen, ErrorCode);      \
    }
#define KX_AQ_STANDINS(Fam, Rows) Rows(KX_AQ_STANDIN, Fam)
KX_AQ_STANDINS(KX_STANDIN_FAMILY, KX_STANDIN_ROWS)
