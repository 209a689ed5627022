// The global fluid objects of a program that links the whole Helmholtz
// fluid library, created and freed in one fixed order.
#pragma once

#include "HelmholzFluidObject.h"

namespace kx {

// Creates every global fluid object in library order (ammonia first).
void CreateHelmholzFluids(TBuildVariant Variant);
// Frees them in the reverse order.
void FreeHelmholzFluids() noexcept;

}  // namespace kx
