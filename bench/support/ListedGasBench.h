// Every function of a gas library's function list as a benchmark of its
// own, named after the export: one gas, one state, the inputs by name from
// a TGasInputs.  The benchmarks of a library's composition functions read
//     const kx::bench::TGasInputs Inputs = ...;
//     const bool Listed = kx::bench::Register([] { KX_NG_ISO1_FUNCTIONS(NG, KX_BENCH_LISTED) });
// where Inputs is in scope.
#pragma once

#include "KX_FlatArguments.h"
#include "KX_ShortString.h"

#include <benchmark/benchmark.h>

#include <cstdint>

namespace kx::bench {

// The inputs of the listed functions by their names.
struct TGasInputs {
    const double* Comp = nullptr;
    double P = 0, T = 0, TRef = 15, H = 0, S = 0, Tolerance = 1;
    double Hs = 40, d = 0.6, Dr = 0.6, xCO2 = 1, xH2 = 0, xN2 = 1;  // SGERG-88 and AGA NX-19
    std::uint32_t IncludeCO2 = 0;
    std::int32_t Flag = 0;
    const KX_ShortString* TUnit = nullptr;  // empty: °C
    const KX_ShortString* TRefUnit = nullptr;
};

template <class Registrations>
bool Register(Registrations&& registrations)
{
    registrations();
    return true;
}

}  // namespace kx::bench

#define KX_BENCH_ARG(Kind, T, N) KX_BENCH_ARG_##Kind(N)
#define KX_BENCH_ARG_Double(N) in.N,
#define KX_BENCH_ARG_Comp(N) in.Comp,
#define KX_BENCH_ARG_Flag(N) in.Flag,
#define KX_BENCH_ARG_Bool(N) in.IncludeCO2,
#define KX_BENCH_ARG_Text(N) in.N,
#define KX_BENCH_CALL_Double(Lib, Name, ...) \
    benchmark::DoNotOptimize(KX_##Lib##_##Name##_(KX_FLAT_EACH(KX_BENCH_ARG, __VA_ARGS__) & m, 255, &c))
#define KX_BENCH_CALL_Boolean KX_BENCH_CALL_Double
#define KX_BENCH_CALL_Byte KX_BENCH_CALL_Double
#define KX_BENCH_CALL_Text(Lib, Name, ...)                                           \
    KX_##Lib##_##Name##_(&r, KX_FLAT_EACH(KX_BENCH_ARG, __VA_ARGS__) & m, 255, &c); \
    benchmark::DoNotOptimize(r)
#define KX_BENCH_LISTED(Lib, Name, Returns, R, ...)                                              \
    benchmark::RegisterBenchmark(                                                                \
        "KX_" #Lib "_" #Name "_",                                                                \
        [](benchmark::State& state, const kx::bench::TGasInputs& in) {                           \
            KX_ShortString m{}, r{};                                                             \
            std::int32_t c = 0;                                                                  \
            for (auto _ : state) {                                                               \
                KX_BENCH_CALL_##Returns(Lib, Name, __VA_ARGS__);                                 \
            }                                                                                    \
            benchmark::DoNotOptimize(r);                                                         \
        },                                                                                       \
        Inputs);
