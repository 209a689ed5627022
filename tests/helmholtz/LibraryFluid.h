// The fluid objects of the library build, one per fluid class, for tests
// that check what the libraries' exports answer.
#pragma once

#include "HelmholzFluidObjects.h"

namespace kx::test {

template <class Fluid>
const THelmholzFluid& Library()
{
    static const Fluid fluid(TBuildVariant::Library);
    return fluid;
}

}  // namespace kx::test
