// Property worksheet functions against their library calls: the IF97
// enthalpy and a natural-gas compressibility of 14 components, through the
// host by name, as the bare export, and as the library function direct.
#include "KX_NG_ISO1_400.h"
#include "KX_WS_IF97_400.h"
#include "LoadedAddIn.h"

#include <benchmark/benchmark.h>
#include <dlfcn.h>

#include <array>
#include <cstdio>
#include <cstdlib>

namespace {

using kx::sheet::Cell;


void IF97_HPT_ByName(benchmark::State& state)
{
    auto& host = LoadedAddIn();
    const std::vector<Cell> args = {Cell::Number(10), Cell::Number(300), Cell::Text("bar(a)"),
                                    Cell::Text("\xB0" "C"), Cell::Text("kJ/kg")};
    for (auto _ : state) benchmark::DoNotOptimize(host.Call("KX_WS_IF97_HPT", args));
}
BENCHMARK(IF97_HPT_ByName);

// The same call in the standard units: no unit is looked up or converted.
void IF97_HPT_ByNameInStandardUnits(benchmark::State& state)
{
    auto& host = LoadedAddIn();
    const std::vector<Cell> args = {Cell::Number(10), Cell::Number(300), Cell::Text(""), Cell::Text(""),
                                    Cell::Text("")};
    for (auto _ : state) benchmark::DoNotOptimize(host.Call("KX_WS_IF97_HPT", args));
}
BENCHMARK(IF97_HPT_ByNameInStandardUnits);

void IF97_HPT_Export(benchmark::State& state)
{
    LoadedAddIn();
    void* addin = dlopen(KX_ADDIN_PATH, RTLD_NOW | RTLD_NOLOAD);
    using Fn = void* (*)(double, double, const unsigned char*, const unsigned char*, const unsigned char*);
    auto f = reinterpret_cast<Fn>(dlsym(addin, "KX_WS_IF97_HPT"));
    const unsigned char p[] = "\x06" "bar(a)";
    const unsigned char t[] = "\x02" "\xB0" "C";
    const unsigned char h[] = "\x05" "kJ/kg";
    for (auto _ : state) benchmark::DoNotOptimize(f(10.0, 300.0, p, t, h));
    dlclose(addin);
}
BENCHMARK(IF97_HPT_Export);

void IF97_HPT_Library(benchmark::State& state)
{
    KX_ShortString msg{};
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(KX_WS_IF97_HPT_(10.0, 300.0, &msg, 255, &code));
}
BENCHMARK(IF97_HPT_Library);

// A rich natural gas of 14 components, mol%.
const std::vector<std::pair<const char*, double>> Gas14 = {
    {"CH4", 85.0}, {"C2H6", 5.0}, {"C3H8", 2.0}, {"C4H10", 0.5}, {"2mC4H10", 0.4}, {"C5H12", 0.1},
    {"2mC5H12", 0.1}, {"C6H14", 0.05}, {"C7H16", 0.05}, {"H2", 0.3}, {"He", 0.1}, {"N2", 4.0}, {"CO2", 2.2},
    {"O2", 0.2}};

// The component names and the amounts of Gas14 as two columns.
std::pair<Cell, Cell> Gas14Ranges()
{
    std::vector<Cell> names;
    std::vector<double> amounts;
    for (const auto& [n, x] : Gas14) {
        names.push_back(Cell::Text(n));
        amounts.push_back(x);
    }
    const auto rows = static_cast<std::int32_t>(names.size());
    return {Cell::Array(rows, 1, names), Cell::Column(amounts)};
}

void NG_ISO1_ZPT_ByName(benchmark::State& state)
{
    auto& host = LoadedAddIn();
    const auto [names, amounts] = Gas14Ranges();
    const std::vector<Cell> args = {names, amounts, Cell::Text(""), Cell::Number(50), Cell::Number(20), Cell::Text(""),
                                    Cell::Text("")};
    for (auto _ : state) benchmark::DoNotOptimize(host.Call("KX_NG_ISO1_ZPT", args));
}
BENCHMARK(NG_ISO1_ZPT_ByName);

// The export with the two ranges placed on our sheet once; each call still
// has the host coerce them.
void NG_ISO1_ZPT_Export(benchmark::State& state)
{
    auto& host = LoadedAddIn();
    void* addin = dlopen(KX_ADDIN_PATH, RTLD_NOW | RTLD_NOLOAD);
    using Fn = void* (*)(xlOper12*, xlOper12*, const unsigned char*, double, double, const unsigned char*,
                         const unsigned char*);
    auto f = reinterpret_cast<Fn>(dlsym(addin, "KX_NG_ISO1_ZPT"));
    const auto [names, amounts] = Gas14Ranges();
    xlOper12* components = host.Argument(names);
    xlOper12* composition = host.Argument(amounts);
    const unsigned char empty[] = "\x00";
    for (auto _ : state) benchmark::DoNotOptimize(f(components, composition, empty, 50.0, 20.0, empty, empty));
    host.ClearArguments();
    dlclose(addin);
}
BENCHMARK(NG_ISO1_ZPT_Export);

void NG_ISO1_ZPT_Library(benchmark::State& state)
{
    // The vector as the wrapper hands it over: converted once here.
    std::array<double, 58> comp{};
    // Positions of the 14 components in the 58-component order.
    const int index[] = {0, 1, 2, 3, 4, 5, 6, 8, 13, 40, 48, 51, 53, 52};
    for (std::size_t i = 0; i < Gas14.size(); ++i) comp[index[i]] = Gas14[i].second;
    KX_ShortString msg{};
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(KX_NG_ISO1_ZPT_(50.0, 20.0, comp.data(), &msg, 255, &code));
}
BENCHMARK(NG_ISO1_ZPT_Library);

}  // namespace
