// The ammonia property library: its global object exists from load to unload.
#include "NH3_FE.h"

namespace {

using TLibraryFluids = kx::TFluidList<kx::TNH3_FE>;

__attribute__((constructor)) void LoadLibrary() { TLibraryFluids::Create(kx::TBuildVariant::Library); }

__attribute__((destructor)) void UnloadLibrary() { TLibraryFluids::Free(); }

}  // namespace
