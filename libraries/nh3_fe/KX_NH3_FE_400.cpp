// The ammonia property library: its global object exists from load to unload.
#include "KX_NH3_FE_Lib_Root.h"

namespace {

using TLibraryFluids = kx::TFluidList<kx::TNH3_FE>;

__attribute__((constructor)) void LoadLibrary() { TLibraryFluids::Create(kx::TBuildVariant::Library); }

__attribute__((destructor)) void UnloadLibrary() { TLibraryFluids::Free(); }

}  // namespace
