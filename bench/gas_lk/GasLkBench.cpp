// Time per call of the Lee-Kesler exports for a typical natural gas.
#include "KX_GAS_LK_400.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

std::array<double, KX_GAS_LK_COMP_COUNT> NaturalGas()
{
    std::array<double, KX_GAS_LK_COMP_COUNT> c{};
    c[0] = 90;   // CH4
    c[1] = 5;    // C2H6
    c[2] = 1;    // C3H8
    c[43] = 2;   // CO2
    c[46] = 2;   // N2
    return c;
}

using TExport = double (*)(double, double, const double*, KX_ShortString*, int32_t, int32_t*);

// Sweeps a few states so that no branch predictor learns one of them.
template <TExport F>
void Run(benchmark::State& state, double x0, double dx, double y0, double dy)
{
    const auto comp = NaturalGas();
    KX_ShortString msg;
    int32_t code = 0;
    int i = 0;
    for (auto _ : state) {
        const int k = i++ & 7;
        benchmark::DoNotOptimize(F(x0 + k * dx, y0 + k * dy, comp.data(), &msg, 255, &code));
    }
}

void ZPT(benchmark::State& s) { Run<KX_GAS_LK_ZPT_>(s, 10, 5, 0, 20); }
void HPT(benchmark::State& s) { Run<KX_GAS_LK_HPT_>(s, 10, 5, 0, 20); }
void TPH(benchmark::State& s) { Run<KX_GAS_LK_TPH_>(s, 10, 5, 0, 40); }

}  // namespace

BENCHMARK(ZPT);
BENCHMARK(HPT);
BENCHMARK(TPH);
BENCHMARK_MAIN();
