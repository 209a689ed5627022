// Time per call of the main natural-gas functions for a typical pipeline
// gas at 50 bar(a) and 10 °C, of Z at 200 bar(a), where the isotherm turns
// convex below the density, of Z for a gas of 14 components with hydrogen
// and water, whose pairs with carbon dioxide and each other carry the
// special terms of the second virial coefficient, and of the density and
// T(P,h) of a rich gas at 250 bar(a), where the damped substitution
// diverges at the cold end of the range, and of a rich gas with 12 % carbon
// dioxide at 300 bar(a) and -23.15 °C, where it diverges too, beside the
// same functions at 100 bar(a) and 25 °C, where it converges.
//
// The densities where the substitution contracts slowly or not at all
// (X = rho dP/drho / P at the root from 2 to 4.9 in cold dense rich gas, a
// band of states named by their X; below 0.5 in the flat pocket of
// carbon-dioxide-rich heavy gas) also report, as the counter "ratio", their
// time over that of the same gas at 100 bar(a) and 25 °C, measured in the
// same process.
//
// Every listed function, named after its export, for the pipeline gas at
// 50 bar(a) and 10 °C: the cost of each function that reads a composition.
#include "KX_NG_ISO1_400.h"
#include "KX_NG_ISO1_Functions.h"
#include "ListedGasBench.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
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
// At the edges of the composition limits: CH4 85.5, C2H6 8, C3H8 3.5,
// 2mC4H10 0.7, C4H10 0.8, 2mC5H12 0.25, C5H12 0.25, C6H14 0.1, C7H16 0.05,
// C8H18 0.05, N2 0.4, CO2 0.4; CH4 86, C2H6 9.8, C3H8 3.4, 2mC4H10 0.3,
// C4H10 0.3, N2 0.2; and CH4 70, CO2 14.3, C2H6 10, C3H8 3.5, 2mC4H10 0.75,
// C4H10 0.75, 2mC5H12 0.25, C5H12 0.25, C6H14 0.1, C7H16 0.05, C8H18 0.05.
const TGas PropaneMaxGas{{0, 85.5}, {1, 8.0},   {2, 3.5},   {4, 0.7},  {3, 0.8},  {6, 0.25},
                         {5, 0.25}, {8, 0.1},   {13, 0.05}, {14, 0.05}, {51, 0.4}, {53, 0.4}};
const TGas RichLngGas{{0, 86.0}, {1, 9.8}, {2, 3.4}, {4, 0.3}, {3, 0.3}, {51, 0.2}};
const TGas HeavyCarbonDioxideGas{{0, 70.0}, {53, 14.3}, {1, 10.0}, {2, 3.5},  {4, 0.75},  {3, 0.75},
                                 {6, 0.25}, {5, 0.25},  {8, 0.1},  {13, 0.05}, {14, 0.05}};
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

// The time of f at (p, t) over its time for the same gas at 100 bar(a) and
// 25 °C: the least of five alternated rounds of 2000 calls each.
double CostRatio(TFunction f, double p, double t, const double* comp)
{
    const auto duration = [&](double a, double b) {
        KX_ShortString msg;
        int32_t code = 0;
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < 2000; ++i) benchmark::DoNotOptimize(f(a, b, comp, &msg, 255, &code));
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    };
    double slow = std::numeric_limits<double>::infinity(), reference = slow;
    for (int round = 0; round < 5; ++round) {
        slow = std::fmin(slow, duration(p, t));
        reference = std::fmin(reference, duration(100.0, 25.0));
    }
    return slow / reference;
}

void RunWithRatio(benchmark::State& state, TFunction f, double p, double t, const double* comp)
{
    Run(state, f, p, t, comp);
    state.counters["ratio"] = CostRatio(f, p, t, comp);
}

void BM_ZPT(benchmark::State& state) { Run(state, KX_NG_ISO1_ZPT_, P, T); }
void BM_HPT(benchmark::State& state) { Run(state, KX_NG_ISO1_HPT_, P, T); }
void BM_DVPT(benchmark::State& state) { Run(state, KX_NG_ISO1_DVPT_, P, T); }
void BM_JTCPT(benchmark::State& state) { Run(state, KX_NG_ISO1_JTCPT_, P, T); }
// Below 1 bar the numerator is summed from the residual terms.
void BM_JTCPT_HalfBar(benchmark::State& state) { Run(state, KX_NG_ISO1_JTCPT_, 0.5, T); }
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

// The dense band: each gas from X = 2 up to its largest X in the range.
struct TBandState {
    const char* Name;
    const TGas& Gas;
    double P, T;  // bar(a), °C
};
const TBandState DenseBand[] = {
    {"BM_DPT_RichLng/X:2.00", RichLngGas, 163.8, -23.15},
    {"BM_DPT_RichLng/X:2.50", RichLngGas, 191.8, -23.15},
    {"BM_DPT_RichLng/X:3.00", RichLngGas, 225.9, -23.15},
    {"BM_DPT_RichLng/X:3.29", RichLngGas, 250.0, -23.15},
    {"BM_DPT_RichLng/X:3.57", RichLngGas, 280.0, -22.65},
    {"BM_DPT_RichLng/X:3.77", RichLngGas, 300.0, -23.15},
    {"BM_DPT_PropaneMax/X:2.00", PropaneMaxGas, 189.9, -10.0},
    {"BM_DPT_PropaneMax/X:2.50", PropaneMaxGas, 226.4, -10.0},
    {"BM_DPT_PropaneMax/X:3.00", PropaneMaxGas, 271.1, -10.0},
    {"BM_DPT_PropaneMax/X:3.27", PropaneMaxGas, 300.0, -10.0},
    {"BM_DPT_PropaneMax/X:3.78", PropaneMaxGas, 273.5, -21.15},
    {"BM_DPT_PropaneMax/X:3.99", PropaneMaxGas, 300.0, -23.15},
    {"BM_DPT_DenseRich/X:2.00", DenseRichGas, 156.5, -20.0},
    {"BM_DPT_DenseRich/X:3.00", DenseRichGas, 210.5, -20.0},
    {"BM_DPT_DenseRich/X:4.00", DenseRichGas, 296.2, -20.0},
    {"BM_DPT_HeavyCO2Gas/X:2.00", HeavyCarbonDioxideGas, 128.7, -23.15},
    {"BM_DPT_HeavyCO2Gas/X:3.00", HeavyCarbonDioxideGas, 162.5, -23.15},
    {"BM_DPT_HeavyCO2Gas/X:4.00", HeavyCarbonDioxideGas, 214.2, -23.15},
    {"BM_DPT_HeavyCO2Gas/X:4.91", HeavyCarbonDioxideGas, 300.0, -23.15},
};

[[maybe_unused]] const bool DenseBandRegistered = [] {
    for (const TBandState& s : DenseBand)
        benchmark::RegisterBenchmark(s.Name, [&s](benchmark::State& state) {
            RunWithRatio(state, KX_NG_ISO1_DPT_, s.P, s.T, s.Gas.Comp);
        });
    return true;
}();

void BM_HPT_RichLng280barCold(benchmark::State& state)
{
    RunWithRatio(state, KX_NG_ISO1_HPT_, 280.0, -22.65, RichLngGas.Comp);
}
void BM_DPT_HeavyCO2Gas70barCold(benchmark::State& state)
{
    RunWithRatio(state, KX_NG_ISO1_DPT_, 70.0, -23.15, HeavyCarbonDioxideGas.Comp);
}
void BM_HPT_HeavyCO2Gas70barCold(benchmark::State& state)
{
    RunWithRatio(state, KX_NG_ISO1_HPT_, 70.0, -23.15, HeavyCarbonDioxideGas.Comp);
}

// The listed functions at (P, T), the inverse ones at the h and s there.
kx::bench::TGasInputs ListedInputs()
{
    kx::bench::TGasInputs in;
    in.Comp = Gas.Comp;
    in.P = P;
    in.T = T;
    KX_ShortString m{};
    std::int32_t c = 0;
    in.H = KX_NG_ISO1_HPT_(P, T, Gas.Comp, &m, 255, &c);
    in.S = KX_NG_ISO1_SPT_(P, T, Gas.Comp, &m, 255, &c);
    return in;
}
const kx::bench::TGasInputs Inputs = ListedInputs();
const bool Listed = kx::bench::Register([] { KX_NG_ISO1_FUNCTIONS(NG, KX_BENCH_LISTED) });

// The composition functions written out in the library.
void KX_NG_EN_MN(benchmark::State& state)
{
    KX_ShortString m{};
    std::int32_t c = 0;
    for (auto _ : state) benchmark::DoNotOptimize(KX_NG_EN_MN_(Gas.Comp, &m, 255, &c));
}
BENCHMARK(KX_NG_EN_MN)->Name("KX_NG_EN_MN_");

// Mole per cent converted in place, from a fresh copy each time.
void KX_NG_ISO1_Convert_Comp(benchmark::State& state)
{
    KX_ShortString m{}, type{}, prefix{};
    std::int32_t c = 0;
    for (auto _ : state) {
        KX_NG_ISO1_Comp comp;
        for (int i = 0; i < KX_NG_ISO1_COMP_COUNT; ++i) comp[i] = Gas.Comp[i];
        KX_NG_ISO1_Convert_Comp_(comp, &type, &prefix, &m, 255, &c);
        benchmark::DoNotOptimize(comp);
    }
}
BENCHMARK(KX_NG_ISO1_Convert_Comp)->Name("KX_NG_ISO1_Convert_Comp_");

}  // namespace

BENCHMARK(BM_ZPT);
BENCHMARK(BM_HPT);
BENCHMARK(BM_ZPT_200bar);
BENCHMARK(BM_ZPT_14Components);
BENCHMARK(BM_TPH);
BENCHMARK(BM_TPS);
BENCHMARK(BM_DVPT);
BENCHMARK(BM_JTCPT);
BENCHMARK(BM_JTCPT_HalfBar);
BENCHMARK(BM_DPT_RichGas250bar);
BENCHMARK(BM_DPT_RichGas250barCold);
BENCHMARK(BM_TPH_RichGas250bar);
BENCHMARK(BM_DPT_CO2RichGas100bar);
BENCHMARK(BM_HPT_CO2RichGas100bar);
BENCHMARK(BM_TPH_CO2RichGas100bar);
BENCHMARK(BM_DPT_CO2RichGas300barCold);
BENCHMARK(BM_HPT_CO2RichGas300barCold);
BENCHMARK(BM_TPH_CO2RichGas300barCold);
BENCHMARK(BM_HPT_RichLng280barCold);
BENCHMARK(BM_DPT_HeavyCO2Gas70barCold);
BENCHMARK(BM_HPT_HeavyCO2Gas70barCold);
