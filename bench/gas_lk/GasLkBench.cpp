// Time per call of the Lee-Kesler exports for a typical natural gas, and of
// every listed function at 50 bar(a) and 20 °C (the cost of each function
// that reads a composition), named after its export.
#include "KX_GAS_LK_400.h"
#include "KX_GAS_LK_Functions.h"
#include "ListedGasBench.h"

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

const auto Comp = NaturalGas();

kx::bench::TGasInputs ListedInputs()
{
    kx::bench::TGasInputs in;
    in.Comp = Comp.data();
    in.P = 50;
    in.T = 20;
    KX_ShortString m{};
    std::int32_t c = 0;
    in.H = KX_GAS_LK_HPT_(in.P, in.T, in.Comp, &m, 255, &c);
    in.S = KX_GAS_LK_SPT_(in.P, in.T, in.Comp, &m, 255, &c);
    return in;
}
const kx::bench::TGasInputs Inputs = ListedInputs();
const bool Listed = kx::bench::Register([] { KX_GAS_LK_FUNCTIONS(GAS_LK, KX_BENCH_LISTED) });

// Mole per cent converted in place, from a fresh copy each time.
void KX_GAS_LK_Convert_Comp(benchmark::State& state)
{
    KX_ShortString m{}, type{}, prefix{};
    std::int32_t c = 0;
    for (auto _ : state) {
        auto comp = Comp;
        KX_GAS_LK_Convert_Comp_(comp.data(), &type, &prefix, &m, 255, &c);
        benchmark::DoNotOptimize(comp);
    }
}
BENCHMARK(KX_GAS_LK_Convert_Comp)->Name("KX_GAS_LK_Convert_Comp_");

}  // namespace

BENCHMARK(ZPT);
BENCHMARK(HPT);
BENCHMARK(TPH);
BENCHMARK_MAIN();
