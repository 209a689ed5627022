// Time per call of DPT, HPT, TPH and PsatT of every fluid of the fluid list,
// on its property methods, in a liquid and a vapour state at 60 % of the way
// from the triple point to the critical temperature; carbon dioxide also
// next to its critical point, para-hydrogen at 2430 bar, where the stable
// states of the isobar form two intervals.
#include "HelmholzFluidObjects.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using kx::THelmholzFluid;
using Method = double (THelmholzFluid::*)(double, double, std::string&, std::int32_t&) const;

void Run2(benchmark::State& state, const THelmholzFluid* f, Method m, double A, double B)
{
    std::string msg;
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize((f->*m)(A, B, msg, code));
    if (code != 0) state.SkipWithError(msg.c_str());
}

void RunPsat(benchmark::State& state, const THelmholzFluid* f, double T)
{
    std::string msg;
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f->PsatT(T, msg, code));
    if (code != 0) state.SkipWithError(msg.c_str());
}

void RegisterState(const THelmholzFluid& f, const std::string& tag, double P, double T)
{
    std::string msg;
    std::int32_t code = 0;
    const double H = f.HPT(P, T, msg, code);
    const std::string name = std::string(f.Code) + "/";
    benchmark::RegisterBenchmark((name + "DPT/" + tag).c_str(), Run2, &f, &THelmholzFluid::DPT, P, T);
    benchmark::RegisterBenchmark((name + "HPT/" + tag).c_str(), Run2, &f, &THelmholzFluid::HPT, P, T);
    benchmark::RegisterBenchmark((name + "TPH/" + tag).c_str(), Run2, &f, &THelmholzFluid::TPH, P, H);
}

template <class... Fluids>
struct TRegister {
    static void All()
    {
        (Fluid(kx::GlobalFluid<Fluids>()), ...);
    }
    static void Fluid(const THelmholzFluid& f)
    {
        const double T = f.Tt_ + 0.6 * (f.Tc_ - f.Tt_), Ps = f.Pse(T);
        RegisterState(f, "liquid", 1.5 * Ps + 1, T);
        RegisterState(f, "vapour", 0.5 * Ps, T);
        benchmark::RegisterBenchmark((std::string(f.Code) + "/PsatT").c_str(), RunPsat, &f, T);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    kx::CreateHelmholzFluids(kx::TBuildVariant::Library);
    kx::THelmholzFluids::Apply<TRegister>::All();
    RegisterState(kx::CO2_FE_Fluid(), "critical", 74.0, 31.1);
    benchmark::RegisterBenchmark("KX_CO2_FE/PsatT/critical", RunPsat, &kx::CO2_FE_Fluid(), 30.9);
    // An isobar whose stable states form two intervals: the upper one.
    RegisterState(kx::GlobalFluid<kx::TH2p_FE>(), "two-intervals", 2430, -254);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kx::FreeHelmholzFluids();
    return 0;
}
