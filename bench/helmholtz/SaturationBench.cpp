// Time per call of PsatT of every fluid of the fluid list at three
// temperatures: 10 % and 60 % of the way from the triple point to the
// critical temperature, and half a kelvin below the highest iterated
// temperature, where the phases are least distinct.
#include "HelmholzFluidObjects.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using kx::THelmholzFluid;

void RunPsat(benchmark::State& state, const THelmholzFluid* f, double T)
{
    std::string msg;
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f->PsatT(T, msg, code));
    if (code != 0) state.SkipWithError(msg.c_str());
}

template <class... Fluids>
struct TRegister {
    static void All() { (Fluid(kx::GlobalFluid<Fluids>()), ...); }
    static void Fluid(const THelmholzFluid& f)
    {
        const struct {
            const char* tag;
            double T;
        } points[] = {{"low", f.Tt_ + 0.1 * (f.Tc_ - f.Tt_)},
                      {"mid", f.Tt_ + 0.6 * (f.Tc_ - f.Tt_)},
                      {"nearTc", f.Tc_Max_ - 0.5}};
        for (const auto& p : points)
            benchmark::RegisterBenchmark((std::string(f.Code) + "/PsatT/" + p.tag).c_str(), RunPsat, &f, p.T);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    kx::CreateHelmholzFluids(kx::TBuildVariant::Library);
    kx::THelmholzFluids::Apply<TRegister>::All();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kx::FreeHelmholzFluids();
    return 0;
}
