// The flat property functions of ammonia: each hands its arguments to the
// method of the same name on the global ammonia object.
#include "KX_NH3_FE_Lib.h"

#include "HelmholzFlatDefinitions.h"
#include "NH3_FE.h"

#define KX_FE_OBJECT_NH3 kx::NH3_FE_Fluid
#define KX_FE_CODE_NH3 "KX_NH3_FE"

KX_FE_DEFINE_FUNCTIONS(KX_NH3_FE_FUNCTIONS)
