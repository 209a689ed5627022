// ns per call of the bulk-property compressibility methods and the
// methane-number selection for a typical pipeline gas.
#include "KX_NG_ISO1_400.h"

#include <benchmark/benchmark.h>

#include <array>

namespace {

void SgergZpt(benchmark::State& state)
{
    KX_ShortString msg;
    std::int32_t code = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(KX_NG_SGERGA_ZPT_(60.0, 10.0, 40.66, 0.581, 0.6, 0.0, &msg, 255, &code));
}
BENCHMARK(SgergZpt);

// A rich gas at -10 °C and 67.5 bar(a), where 20 passes of the substitution
// do not settle Z and the gas root of the virial equation answers.
void SgergZptRichGas(benchmark::State& state)
{
    KX_ShortString msg;
    std::int32_t code = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(KX_NG_SGERGA_ZPT_(67.5, -10.0, 44.85193, 0.84874, 6.5, 0.0, &msg, 255, &code));
}
BENCHMARK(SgergZptRichGas);

void Nx19Zpt(benchmark::State& state)
{
    KX_ShortString msg;
    std::int32_t code = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(KX_NG_AGANX19_ZPT_(60.0, 10.0, 0.581, 0.6, 0.26, &msg, 255, &code));
}
BENCHMARK(Nx19Zpt);

void EnMn(benchmark::State& state)
{
    std::array<double, 58> x{};
    x[0] = 90.0;  // CH4
    x[1] = 5.0;   // C2H6
    x[2] = 2.0;   // C3H8
    x[3] = 0.5;   // C4H10
    x[51] = 1.5;  // N2
    x[53] = 1.0;  // CO2
    KX_ShortString msg;
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(KX_NG_EN_MN_(x.data(), &msg, 255, &code));
}
BENCHMARK(EnMn);

}  // namespace
