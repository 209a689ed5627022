#include "HelmholzFluidObjects.h"

#include "KX_NH3_FE_Lib_Root.h"

namespace kx {

void CreateHelmholzFluids(TBuildVariant Variant)
{
    CreateNH3_FE_Fluid(Variant);
}

void FreeHelmholzFluids() noexcept
{
    FreeNH3_FE_Fluid();
}

}  // namespace kx
