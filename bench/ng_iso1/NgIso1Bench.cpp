// Time per call of the main natural-gas functions for a typical pipeline
// gas at 50 bar(a) and 10 °C, and of Z at 200 bar(a), where the isotherm
// turns convex below the density.
#include "KX_NG_ISO1_400.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace {

struct TPipelineGas {
    KX_NG_ISO1_Comp Comp = {};
    TPipelineGas()
    {
        Comp[0] = 89.0;    // CH4
        Comp[1] = 5.0;     // C2H6
        Comp[2] = 1.5;     // C3H8
        Comp[3] = 0.3;     // C4H10
        Comp[4] = 0.2;     // 2mC4H10
        Comp[5] = 0.05;    // C5H12
        Comp[51] = 2.5;    // N2
        Comp[53] = 1.4;    // CO2
        Comp[48] = 0.05;   // He
    }
};

const TPipelineGas Gas;
constexpr double P = 50.0, T = 10.0;

using TFunction = double (*)(double, double, const double*, KX_ShortString*, int32_t, int32_t*);

void Run(benchmark::State& state, TFunction f, double a, double b)
{
    KX_ShortString msg;
    int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f(a, b, Gas.Comp, &msg, 255, &code));
    if (code != 0) state.SkipWithError("the function failed");
}

void BM_ZPT(benchmark::State& state) { Run(state, KX_NG_ISO1_ZPT_, P, T); }
void BM_HPT(benchmark::State& state) { Run(state, KX_NG_ISO1_HPT_, P, T); }
void BM_DVPT(benchmark::State& state) { Run(state, KX_NG_ISO1_DVPT_, P, T); }
void BM_ZPT_200bar(benchmark::State& state) { Run(state, KX_NG_ISO1_ZPT_, 200.0, T); }
void BM_TPH(benchmark::State& state)
{
    KX_ShortString msg;
    int32_t code = 0;
    const double h = KX_NG_ISO1_HPT_(P, T, Gas.Comp, &msg, 255, &code);
    Run(state, KX_NG_ISO1_TPH_, P, h);
}
void BM_TPS(benchmark::State& state)
{
    KX_ShortString msg;
    int32_t code = 0;
    const double s = KX_NG_ISO1_SPT_(P, T, Gas.Comp, &msg, 255, &code);
    Run(state, KX_NG_ISO1_TPS_, P, s);
}

}  // namespace

BENCHMARK(BM_ZPT);
BENCHMARK(BM_HPT);
BENCHMARK(BM_ZPT_200bar);
BENCHMARK(BM_TPH);
BENCHMARK(BM_TPS);
BENCHMARK(BM_DVPT);
