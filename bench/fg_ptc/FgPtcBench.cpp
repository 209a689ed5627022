// Time per call of the flue-gas exports for a typical flue gas of natural-gas
// combustion (15 % water) at 1.01325 bar(a), and of every listed function
// at 150 °C with the reference 25 °C and condensation (Flag 0): the cost of
// each function that reads a composition, named after its export.
#include "KX_FG_PTC_400.h"
#include "KX_FG_PTC_Functions.h"
#include "ListedGasBench.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

const TKX_FG_VDI_Comp FlueGas = {71.5, 4.0, 0.8, 0.0, 15.0, 8.6, 0.05, 0.05};

// Flag 0: absolute values with condensation checked; 1: relative to 25 °C.
void BM_HPT(benchmark::State& state)
{
    const std::int32_t flag = static_cast<std::int32_t>(state.range(0));
    KX_ShortString msg;
    std::int32_t code;
    double T = 150.0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(KX_FG_PTC_HPT_(1.01325, T, 25.0, FlueGas, flag, &msg, 255, &code));
        T = T < 160.0 ? T + 0.001 : 150.0;
    }
}
BENCHMARK(BM_HPT)->Arg(0)->Arg(1);

void BM_TPH(benchmark::State& state)
{
    const std::int32_t flag = static_cast<std::int32_t>(state.range(0));
    KX_ShortString msg;
    std::int32_t code;
    const double h = KX_FG_PTC_HPT_(1.01325, 150.0, 25.0, FlueGas, flag, &msg, 255, &code);
    for (auto _ : state)
        benchmark::DoNotOptimize(KX_FG_PTC_TPH_(1.01325, h, 25.0, FlueGas, flag, &msg, 255, &code));
}
BENCHMARK(BM_TPH)->Arg(0)->Arg(1);

void BM_CpT(benchmark::State& state)
{
    KX_ShortString msg;
    std::int32_t code;
    for (auto _ : state) benchmark::DoNotOptimize(KX_FG_PTC_CpT_(150.0, FlueGas, &msg, 255, &code));
}
BENCHMARK(BM_CpT);

kx::bench::TGasInputs ListedInputs()
{
    kx::bench::TGasInputs in;
    in.Comp = FlueGas;
    in.P = 1.01325;
    in.T = 150;
    in.TRef = 25;
    KX_ShortString m{};
    std::int32_t c = 0;
    in.H = KX_FG_PTC_HPT_(in.P, in.T, in.TRef, FlueGas, 0, &m, 255, &c);
    in.S = KX_FG_PTC_SPT_(in.P, in.T, in.TRef, FlueGas, 0, &m, 255, &c);
    return in;
}
const kx::bench::TGasInputs Inputs = ListedInputs();
const bool Listed = kx::bench::Register([] { KX_FG_PTC_FUNCTIONS(FG_PTC, KX_BENCH_LISTED) });

}  // namespace
