// Time per call of the main natural-gas functions for a typical pipeline
// gas at 50 bar(a) and 10 °C, of Z at 200 bar(a), where the isotherm turns
// convex below the density, of Z for a gas of 14 components with hydrogen
// and water, whose pairs with carbon dioxide and each other carry the
// special terms of the second virial coefficient, and of the density and
// T(P,h) of a rich gas at 250 bar(a), where the damped substitution
// diverges at the cold end of the range, and of a rich gas with 12 % carbon
// dioxide at 300 bar(a) and -23.15 °C, where it diverges too, beside the
// same functions at 100 bar(a) and 25 °C, where it converges.
#include "KX_NG_ISO1_400.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace {

// A composition from its nonzero fractions in per cent, by component index.
struct TGas {
    KX_NG_ISO1_Comp Comp = {};
    TGas(std::initializer_list<std::pair<int, double>> Fractions)
    {
        for (const auto& [i, x] : Fractions) Comp[i] = x;
    }
};

// CH4, C2H6, C3H8, C4H10, 2mC4H10, C5H12, N2, CO2, He.
const TGas Gas{{0, 89.0}, {1, 5.0}, {2, 1.5}, {3, 0.3}, {4, 0.2}, {5, 0.05}, {51, 2.5}, {53, 1.4}, {48, 0.05}};
// 14 components: CH4, C2H6, C3H8, C4H10, 2mC4H10, C5H12, 2mC5H12, C6H14,
// C7H16, H2, H2O, He, N2, CO2.
const TGas RichGas{{0, 87.0},  {1, 5.5},   {2, 1.5},    {3, 0.3},   {4, 0.25}, {5, 0.06}, {6, 0.05},
                   {8, 0.04},  {13, 0.02}, {40, 0.5},   {41, 0.005}, {48, 0.03}, {51, 3.0}, {53, 1.745}};
// CH4 80, C2H6 9, C3H8 4, C4H10 1, 2mC4H10 0.5, C6H14 0.5, N2 1, CO2 4.
const TGas DenseRichGas{{0, 80.0}, {1, 9.0}, {2, 4.0}, {3, 1.0}, {4, 0.5}, {8, 0.5}, {51, 1.0}, {53, 4.0}};
// CH4 70, C2H6 10, C3H8 3.5, C4H10 1, 2mC4H10 0.5, C5H12 0.3, 2mC5H12 0.2,
// C6H14 0.1, C7H16 0.05, C8H18 0.05, N2 2, CO2 12.3.
const TGas CarbonDioxideRichGas{{0, 70.0}, {1, 10.0}, {2, 3.5},   {3, 1.0},   {4, 0.5},  {5, 0.3},
                                {6, 0.2},  {8, 0.1},  {13, 0.05}, {14, 0.05}, {51, 2.0}, {53, 12.3}};
constexpr double P = 50.0, T = 10.0;

using TFunction = double (*)(double, double, const double*, KX_ShortString*, int32_t, int32_t*);

void Run(benchmark::State& state, TFunction f, double a, double b, const double* comp = Gas.Comp)
{
    KX_ShortString msg;
    int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(f(a, b, comp, &msg, 255, &code));
    if (code != 0) state.SkipWithError("the function failed");
}

// The inverse function Inverse of the value Forward gives at (p, t).
void RunInverse(benchmark::State& state, TFunction Inverse, TFunction Forward, double p, double t,
                const double* comp = Gas.Comp)
{
    KX_ShortString msg;
    int32_t code = 0;
    Run(state, Inverse, p, Forward(p, t, comp, &msg, 255, &code), comp);
}

void BM_ZPT(benchmark::State& state) { Run(state, KX_NG_ISO1_ZPT_, P, T); }
void BM_HPT(benchmark::State& state) { Run(state, KX_NG_ISO1_HPT_, P, T); }
void BM_DVPT(benchmark::State& state) { Run(state, KX_NG_ISO1_DVPT_, P, T); }
void BM_ZPT_200bar(benchmark::State& state) { Run(state, KX_NG_ISO1_ZPT_, 200.0, T); }
void BM_ZPT_14Components(benchmark::State& state) { Run(state, KX_NG_ISO1_ZPT_, P, T, RichGas.Comp); }
void BM_TPH(benchmark::State& state) { RunInverse(state, KX_NG_ISO1_TPH_, KX_NG_ISO1_HPT_, P, T); }
void BM_TPS(benchmark::State& state) { RunInverse(state, KX_NG_ISO1_TPS_, KX_NG_ISO1_SPT_, P, T); }
void BM_DPT_RichGas250bar(benchmark::State& state) { Run(state, KX_NG_ISO1_DPT_, 250.0, 25.0, DenseRichGas.Comp); }
void BM_DPT_RichGas250barCold(benchmark::State& state) { Run(state, KX_NG_ISO1_DPT_, 250.0, -20.0, DenseRichGas.Comp); }
void BM_TPH_RichGas250bar(benchmark::State& state)
{
    RunInverse(state, KX_NG_ISO1_TPH_, KX_NG_ISO1_HPT_, 250.0, 25.0, DenseRichGas.Comp);
}
void BM_DPT_CO2RichGas100bar(benchmark::State& state)
{
    Run(state, KX_NG_ISO1_DPT_, 100.0, 25.0, CarbonDioxideRichGas.Comp);
}
void BM_HPT_CO2RichGas100bar(benchmark::State& state)
{
    Run(state, KX_NG_ISO1_HPT_, 100.0, 25.0, CarbonDioxideRichGas.Comp);
}
void BM_TPH_CO2RichGas100bar(benchmark::State& state)
{
    RunInverse(state, KX_NG_ISO1_TPH_, KX_NG_ISO1_HPT_, 100.0, 25.0, CarbonDioxideRichGas.Comp);
}
void BM_DPT_CO2RichGas300barCold(benchmark::State& state)
{
    Run(state, KX_NG_ISO1_DPT_, 300.0, -23.15, CarbonDioxideRichGas.Comp);
}
void BM_HPT_CO2RichGas300barCold(benchmark::State& state)
{
    Run(state, KX_NG_ISO1_HPT_, 300.0, -23.15, CarbonDioxideRichGas.Comp);
}
void BM_TPH_CO2RichGas300barCold(benchmark::State& state)
{
    RunInverse(state, KX_NG_ISO1_TPH_, KX_NG_ISO1_HPT_, 300.0, -23.15, CarbonDioxideRichGas.Comp);
}

}  // namespace

BENCHMARK(BM_ZPT);
BENCHMARK(BM_HPT);
BENCHMARK(BM_ZPT_200bar);
BENCHMARK(BM_ZPT_14Components);
BENCHMARK(BM_TPH);
BENCHMARK(BM_TPS);
BENCHMARK(BM_DVPT);
BENCHMARK(BM_DPT_RichGas250bar);
BENCHMARK(BM_DPT_RichGas250barCold);
BENCHMARK(BM_TPH_RichGas250bar);
BENCHMARK(BM_DPT_CO2RichGas100bar);
BENCHMARK(BM_HPT_CO2RichGas100bar);
BENCHMARK(BM_TPH_CO2RichGas100bar);
BENCHMARK(BM_DPT_CO2RichGas300barCold);
BENCHMARK(BM_HPT_CO2RichGas300barCold);
BENCHMARK(BM_TPH_CO2RichGas300barCold);
