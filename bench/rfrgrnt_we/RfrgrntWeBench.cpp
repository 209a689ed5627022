// ns per call of R134a's (P, T), (P, H), (P, S) and saturation functions through
// the exports, at states across the liquid, two-phase and vapour ranges.
#include "KX_RFRGRNT_WE_400.h"

#include <benchmark/benchmark.h>

namespace {

using F1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);
using F2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

// The status is read once, after the loop, so checking it adds nothing to the measured time. A
// nonzero code makes the benchmark report an error instead of a timing. DoNotOptimize keeps the
// compiler from dropping calls whose result is otherwise unused.
void Run1(benchmark::State& state, F1 f, double a)
{
    KX_ShortString m;
    int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f(a, &m, 255, &code));
    if (code != 0) state.SkipWithError("failed");
}

// The inputs go in the order of the export's last two letters: DPT takes P and then T, so (10.0,
// 20.0) is P = 10 and T = 20.
void Run2(benchmark::State& state, F2 f, double a, double b)
{
    KX_ShortString m;
    int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f(a, b, &m, 255, &code));
    if (code != 0) state.SkipWithError("failed");
}

BENCHMARK_CAPTURE(Run1, Psat, &KX_R134a_WE_Psat_, 20.0);
BENCHMARK_CAPTURE(Run1, Tsat, &KX_R134a_WE_Tsat_, 5.0);
BENCHMARK_CAPTURE(Run2, HTX_two_phase, &KX_R134a_WE_HTX_, 20.0, 0.5);
BENCHMARK_CAPTURE(Run2, HPX_two_phase, &KX_R134a_WE_HPX_, 5.0, 0.5);
BENCHMARK_CAPTURE(Run2, DPT_liquid, &KX_R134a_WE_DPT_, 10.0, 20.0);
BENCHMARK_CAPTURE(Run2, DPT_vapour, &KX_R134a_WE_DPT_, 5.0, 50.0);
BENCHMARK_CAPTURE(Run2, HPT_vapour, &KX_R134a_WE_HPT_, 5.0, 50.0);
BENCHMARK_CAPTURE(Run2, SPT_vapour, &KX_R134a_WE_SPT_, 5.0, 50.0);
BENCHMARK_CAPTURE(Run2, SPT_liquid, &KX_R134a_WE_SPT_, 10.0, 20.0);
// The pressure and the second input together select the range: at 5.0, 300.0 is two-phase and
// 440.0 vapour, while the liquid state is taken at 10.0.
BENCHMARK_CAPTURE(Run2, TPH_liquid, &KX_R134a_WE_TPH_, 10.0, 230.0);
BENCHMARK_CAPTURE(Run2, TPH_two_phase, &KX_R134a_WE_TPH_, 5.0, 300.0);
BENCHMARK_CAPTURE(Run2, TPH_vapour, &KX_R134a_WE_TPH_, 5.0, 440.0);
BENCHMARK_CAPTURE(Run2, SPH_vapour, &KX_R134a_WE_SPH_, 5.0, 440.0);
BENCHMARK_CAPTURE(Run2, TPS_liquid, &KX_R134a_WE_TPS_, 10.0, 1.05);
BENCHMARK_CAPTURE(Run2, TPS_two_phase, &KX_R134a_WE_TPS_, 5.0, 1.4);
BENCHMARK_CAPTURE(Run2, TPS_vapour, &KX_R134a_WE_TPS_, 5.0, 1.8);
BENCHMARK_CAPTURE(Run2, DPH_vapour, &KX_R134a_WE_DPH_, 5.0, 440.0);
BENCHMARK_CAPTURE(Run2, HPS_liquid, &KX_R134a_WE_HPS_, 10.0, 1.05);
BENCHMARK_CAPTURE(Run2, HPS_vapour, &KX_R134a_WE_HPS_, 5.0, 1.8);

}  // namespace

// Supplies main, which runs what the captures above registered during static initialisation.
BENCHMARK_MAIN();
