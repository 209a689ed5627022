/*
 * Forwards creation and release of the global fluids to their shared type list.
 */
#include "HelmholzFluidObjects.h"

namespace kx {

void CreateHelmholzFluids(TBuildVariant Variant) { THelmholzFluids::Create(Variant); }

void FreeHelmholzFluids() noexcept { THelmholzFluids::Free(); }

}  // namespace kx
