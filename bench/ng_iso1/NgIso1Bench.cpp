// Time per call of the main natural-gas functions for a typical pipeline
// gas at 50 bar(a) and 10 °C, of Z at 200 bar(a), where the isotherm turns
// convex below the density, and of Z for a gas of 14 components with
// hydrogen and water, whose pairs with carbon dioxide and each other carry
// the special terms of the second virial coefficient.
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

// 14 components summing to 100 %.
struct TRichGas {
    KX_NG_ISO1_Comp Comp = {};
    TRichGas()
    {
        Comp[0] = 87.0;    // CH4
        Comp[1] = 5.5;     // C2H6
        Comp[2] = 1.5;     // C3H8
        Comp[3] = 0.3;     // C4H10
        Comp[4] = 0.25;    // 2mC4H10
        Comp[5] = 0.06;    // C5H12
        Comp[6] = 0.05;    // 2mC5H12
        Comp[8] = 0.04;    // C6H14
        Comp[13] = 0.02;   // C7H16
        Comp[40] = 0.5;    // H2
        Comp[41] = 0.005;  // H2O
        Comp[48] = 0.03;   // He
        Comp[51] = 3.0;    // N2
        Comp[53] = 1.745;  // CO2
    }
};

const TPipelineGas Gas;
const TRichGas RichGas;
constexpr double P = 50.0, T = 10.0;

using TFunction = double (*)(double, double, const double*, KX_ShortString*, int32_t, int32_t*);

void Run(benchmark::State& state, TFunction f, double a, double b, const double* comp = Gas.Comp)
{
    KX_ShortString msg;
    int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f(a, b, comp, &msg, 255, &code));
    if (code != 0) state.SkipWithError("the function failed");
}

void BM_ZPT(benchmark::State& state) { Run(state, KX_NG_ISO1_ZPT_, P, T); }
void BM_HPT(benchmark::State& state) { Run(state, KX_NG_ISO1_HPT_, P, T); }
void BM_DVPT(benchmark::State& state) { Run(state, KX_NG_ISO1_DVPT_, P, T); }
void BM_ZPT_200bar(benchmark::State& state) { Run(state, KX_NG_ISO1_ZPT_, 200.0, T); }
void BM_ZPT_14Components(benchmark::State& state) { Run(state, KX_NG_ISO1_ZPT_, P, T, RichGas.Comp); }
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
BENCHMARK(BM_ZPT_14Components);
BENCHMARK(BM_TPH);
BENCHMARK(BM_TPS);
BENCHMARK(BM_DVPT);
