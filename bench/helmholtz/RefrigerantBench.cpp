// Time per call of DPT, HPT, TPH and PsatT of every Helmholtz fluid, with
// ammonia as the yardstick: a liquid and a vapour state at the temperature
// midway between the triple and the critical point (1.5 times the
// saturation pressure plus 1 bar, and half of it).
#include "HelmholzFluidObjects.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using kx::THelmholzFluid;

using Method = double (THelmholzFluid::*)(double, double, std::string&, std::int32_t&) const;

void Run(benchmark::State& state, const THelmholzFluid* f, Method m, double A, double B)
{
    std::string msg;
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize((f->*m)(A, B, msg, code));
    if (code != 0) state.SkipWithError(msg.c_str());
}

template <class Fluid>
void Register(const char* Name)
{
    const THelmholzFluid* f = &kx::GlobalFluid<Fluid>();
    std::string msg;
    std::int32_t code = 0;
    const double T = 0.5 * (f->Tt_ + f->Tc_);
    const double Ps = f->PsatT(T, msg, code);
    const struct {
        const char* phase;
        double P;
    } states[] = {{"liquid", 1.5 * Ps + 1}, {"vapour", 0.5 * Ps}};
    for (const auto& s : states) {
        const std::string tag = std::string("/") + Name + "/" + s.phase;
        const double H = f->HPT(s.P, T, msg, code);
        benchmark::RegisterBenchmark(("DPT" + tag).c_str(), Run, f, &THelmholzFluid::DPT, s.P, T);
        benchmark::RegisterBenchmark(("HPT" + tag).c_str(), Run, f, &THelmholzFluid::HPT, s.P, T);
        benchmark::RegisterBenchmark(("TPH" + tag).c_str(), Run, f, &THelmholzFluid::TPH, s.P, H);
    }
    benchmark::RegisterBenchmark((std::string("PsatT/") + Name).c_str(), [f, T](benchmark::State& st) {
        std::string m;
        std::int32_t c = 0;
        for (auto _ : st) benchmark::DoNotOptimize(f->PsatT(T, m, c));
        if (c != 0) st.SkipWithError(m.c_str());
    });
}

}  // namespace

int main(int argc, char** argv)
{
    kx::CreateHelmholzFluids(kx::TBuildVariant::Library);
    Register<kx::TNH3_FE>("NH3");
    Register<kx::TR22_FE>("R22");
    Register<kx::TR32_FE>("R32");
    Register<kx::TR123_FE>("R123");
    Register<kx::TR134a_FE>("R134a");
    Register<kx::TR152a_FE>("R152a");
    Register<kx::TR1234yf_FE>("R1234yf");
    Register<kx::TR1234ezE_FE>("R1234zeE");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kx::FreeHelmholzFluids();
    return 0;
}
