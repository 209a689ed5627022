// Worksheet calls of the add-in on our host: a call by name with cells
// built from the type text, a formula parsed and called, and the bare
// exported function for the add-in's own share.
#include "LoadedAddIn.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

namespace {


void UnitConversionByName(benchmark::State& state)
{
    auto& host = LoadedAddIn();
    const std::vector<kx::sheet::Cell> args = {kx::sheet::Cell::Number(1), kx::sheet::Cell::Text("bar(a)"),
                                               kx::sheet::Cell::Text("psi(a)")};
    for (auto _ : state) benchmark::DoNotOptimize(host.Call("KX_Unit_Conversion", args));
}
BENCHMARK(UnitConversionByName);

void UnitConversionFormula(benchmark::State& state)
{
    auto& host = LoadedAddIn();
    for (auto _ : state) benchmark::DoNotOptimize(host.Evaluate(R"~(KX_Unit_Conversion(1, "bar(a)", "psi(a)"))~"));
}
BENCHMARK(UnitConversionFormula);

void UnitConversionExport(benchmark::State& state)
{
    LoadedAddIn();
    void* addin = dlopen(KX_ADDIN_PATH, RTLD_NOW | RTLD_NOLOAD);
    using Fn = void* (*)(double, const unsigned char*, const unsigned char*);
    auto f = reinterpret_cast<Fn>(dlsym(addin, "KX_Unit_Conversion"));
    const unsigned char from[] = "\x06" "bar(a)";
    const unsigned char to[] = "\x06" "psi(a)";
    for (auto _ : state) benchmark::DoNotOptimize(f(1.0, from, to));
    dlclose(addin);
}
BENCHMARK(UnitConversionExport);

// Between two units that are not the base unit: one rounding of a
// quadruple-precision result.
void UnitConversionBetweenOtherUnits(benchmark::State& state)
{
    auto& host = LoadedAddIn();
    const std::vector<kx::sheet::Cell> args = {kx::sheet::Cell::Number(1), kx::sheet::Cell::Text("psi(a)"),
                                               kx::sheet::Cell::Text("kPa(a)")};
    for (auto _ : state) benchmark::DoNotOptimize(host.Call("KX_Unit_Conversion", args));
}
BENCHMARK(UnitConversionBetweenOtherUnits);

void NetPresentValueByName(benchmark::State& state)
{
    auto& host = LoadedAddIn();
    const std::vector<kx::sheet::Cell> args = {kx::sheet::Cell::Column({110, 120, 130, 140, 150}),
                                               kx::sheet::Cell::Number(100), kx::sheet::Cell::Number(10)};
    for (auto _ : state) benchmark::DoNotOptimize(host.Call("KX_ECO_NPV", args));
}
BENCHMARK(NetPresentValueByName);

}  // namespace

BENCHMARK_MAIN();
