// The ammonia property library: its global object exists from load to unload.
#include "KX_NH3_FE_Lib_Root.h"

namespace {

__attribute__((constructor)) void LoadLibrary() { kx::CreateNH3_FE_Fluid(kx::TBuildVariant::Library); }

__attribute__((destructor)) void UnloadLibrary() { kx::FreeNH3_FE_Fluid(); }

}  // namespace
