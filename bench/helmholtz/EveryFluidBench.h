// The main of a benchmark over every Helmholtz fluid of the library build:
// TRegister<Fluids...>::All() registers each fluid's benchmarks on the
// global objects.
#pragma once

#include "HelmholzFluidObjects.h"

#include <benchmark/benchmark.h>

namespace kx::bench {

template <template <class...> class TRegister>
int RunForEveryFluid(int argc, char** argv)
{
    CreateHelmholzFluids(TBuildVariant::Library);
    THelmholzFluids::Apply<TRegister>::All();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    FreeHelmholzFluids();
    return 0;
}

}  // namespace kx::bench
