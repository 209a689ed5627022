// Cost of every exported water and steam function, per call, at
// representative states of each region; the inversions also over sets of a
// thousand states in bands of each region and along its boundaries.
#include "InversionStateSets.h"
#include "KX_WS_IF97_400.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

using Fn0 = double (*)(KX_ShortString*, int32_t, int32_t*);
using Fn1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);
using Fn2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

// What a and b mean depends on the list: the list's name gives their order, so PH holds pressure
// then enthalpy.
struct State {
    const char* label;
    double a, b;
};

// Inputs in bar(a), Celsius, kJ/kg, kJ/kgK and vapour fraction.
const std::vector<State> PT = {{"region1", 30, 26.85}, {"region2", 0.035, 26.85}, {"region3", 255.837018, 376.85},
                               {"region5", 5, 1226.85}};
// These states serve TCPT, DVPT, KVPT and PrPT; unlike PT, the list has no region 5 state.
const std::vector<State> PTTransport = {{"region1", 30, 26.85}, {"region2", 1, 400}, {"region3", 255.837018, 376.85}};
// Region 3 also below the critical pressure, on both sides of the
// saturation line (200 bar: 365.75 Celsius).
const std::vector<State> PH = {{"region1", 30, 115.33},      {"region2", 1, 3000},
                               {"region3", 250, 2000},       {"region3liquid", 200, 1700},
                               {"region3vapour", 200, 2500}, {"wet", 1, 1000},
                               {"region5", 5, 5000}};
// The wet state has an entropy between those of the saturated phases: at 1 bar these are about
// 1.30 and 7.36 kJ/kgK, and 4 lies between them.
const std::vector<State> PS = {{"region1", 30, 0.392},      {"region2", 1, 8},
                               {"region3", 250, 4.3},       {"region3liquid", 200, 3.8},
                               {"region3vapour", 200, 5.0}, {"wet", 1, 4},
                               {"region5", 5, 9}};
// Above 350 °C (623.15 K) the saturation line runs through region 3, so 360 °C takes the other
// formulation while still below the critical temperature.
const std::vector<State> TX = {{"below350C", 100, 0.5}, {"region3", 360, 0.5}};
// The saturation pressure at 350 °C is about 165 bar, so 200 bar puts both saturated phases in
// region 3.
const std::vector<State> PX = {{"below165bar", 1, 0.5}, {"region3", 200, 0.5}};
// Both enthalpies must lie between the saturated ones. At 100 °C these are about 419 and 2676
// kJ/kg, so 1000 means a vapour fraction near 0.26.
const std::vector<State> TH = {{"below350C", 100, 1000}, {"region3", 360, 2000}};
const std::vector<State> TS = {{"below350C", 100, 3}, {"region3", 360, 4.5}};

void Run0(benchmark::State& st, Fn0 f)
{
    KX_ShortString msg;
    int32_t code;
    for (auto _ : st) benchmark::DoNotOptimize(f(&msg, 255, &code));
}

void Run1(benchmark::State& st, Fn1 f, double a)
{
    KX_ShortString msg;
    int32_t code;
    for (auto _ : st) benchmark::DoNotOptimize(f(a, &msg, 255, &code));
    // Checked outside the timed loop; with one fixed input the last call speaks for them all.
    if (code != 0) st.SkipWithError("failed");
}

void Run2(benchmark::State& st, Fn2 f, double a, double b)
{
    KX_ShortString msg;
    int32_t code;
    for (auto _ : st) benchmark::DoNotOptimize(f(a, b, &msg, 255, &code));
    if (code != 0) st.SkipWithError("failed");
}

// One call per iteration, cycling through the set.
void RunSet(benchmark::State& st, Fn2 f, const std::vector<kx::bench::InputPair>* states)
{
    KX_ShortString msg;
    int32_t code;
    std::size_t i = 0;
    for (auto _ : st) {
        // The set must not be empty, since the first element is read before any test; RegisterSets
        // skips empty ones. The lookup and the wrap are part of the measured time.
        const auto& s = (*states)[i];
        benchmark::DoNotOptimize(f(s.a, s.b, &msg, 255, &code));
        if (++i == states->size()) i = 0;
    }
}

// Whether every state of the set computes (which also builds whatever the
// library builds on first use, outside the timed runs).
bool AllCompute(Fn2 f, const std::vector<kx::bench::InputPair>& states)
{
    KX_ShortString msg;
    int32_t code;
    // The comma operator drops the property value and then tests the code that same call has just
    // set.
    for (const auto& s : states)
        if (f(s.a, s.b, &msg, 255, &code), code != 0) return false;
    return true;
}

void RegisterSets()
{
    // Static because the registered benchmarks keep pointers into these vectors and run long after
    // this function has returned. The vectors must not be changed once registration starts.
    static const std::vector<kx::bench::InversionSet> sets = kx::bench::InversionSets();
    using Pairs = std::vector<kx::bench::InputPair> kx::bench::InversionSet::*;
    // The member pointer picks the input list that fits each function, so one loop serves all four
    // kinds of pair.
    const struct {
        const char* name;
        Fn2 f;
        Pairs pairs;
    } inversions[] = {
        {"TPH", KX_WS_IF97_TPH_, &kx::bench::InversionSet::ph}, {"XPH", KX_WS_IF97_XPH_, &kx::bench::InversionSet::ph},
        {"SPH", KX_WS_IF97_SPH_, &kx::bench::InversionSet::ph}, {"VPH", KX_WS_IF97_VPH_, &kx::bench::InversionSet::ph},
        {"DPH", KX_WS_IF97_DPH_, &kx::bench::InversionSet::ph}, {"TPS", KX_WS_IF97_TPS_, &kx::bench::InversionSet::ps},
        {"XPS", KX_WS_IF97_XPS_, &kx::bench::InversionSet::ps}, {"HPS", KX_WS_IF97_HPS_, &kx::bench::InversionSet::ps},
        {"VPS", KX_WS_IF97_VPS_, &kx::bench::InversionSet::ps}, {"DPS", KX_WS_IF97_DPS_, &kx::bench::InversionSet::ps},
        {"XTH", KX_WS_IF97_XTH_, &kx::bench::InversionSet::th}, {"XTS", KX_WS_IF97_XTS_, &kx::bench::InversionSet::ts},
    };
    for (const auto& inv : inversions) {
        for (const auto& set : sets) {
            const auto& states = set.*inv.pairs;
            // Only wet sets fill th and ts, so XTH and XTS pass over every single-phase set here.
            if (states.empty()) continue;
            const std::string name = std::string(inv.name) + "/set/" + set.label;
            // A set with a failing state still appears under its name, as an error without a time,
            // instead of vanishing from the report.
            if (AllCompute(inv.f, states))
                benchmark::RegisterBenchmark(name.c_str(), RunSet, inv.f, &states);
            else
                benchmark::RegisterBenchmark(name.c_str(), [](benchmark::State& st) { st.SkipWithError("failed"); });
        }
    }
}

// The function and the numbers are copied into each registration, so nothing refers to the list
// afterwards. Names read like TPH/region1.
void Register2(const char* name, Fn2 f, const std::vector<State>& states)
{
    for (const auto& s : states)
        benchmark::RegisterBenchmark((std::string(name) + "/" + s.label).c_str(), Run2, f, s.a, s.b);
}

int RegisterAll()
{
    // This function takes no message or code arguments, so it fits none of the Fn types and gets
    // its own lambda.
    benchmark::RegisterBenchmark("KX_WS_IF97_dHtriple", [](benchmark::State& st) {
        for (auto _ : st) benchmark::DoNotOptimize(KX_WS_IF97_dHtriple_());
    });
    const struct {
        const char* name;
        Fn0 f;
    } constants[] = {{"MM", KX_WS_IF97_MM_}, {"Tc", KX_WS_IF97_Tc_}, {"Pc", KX_WS_IF97_Pc_},
                     {"Tt", KX_WS_IF97_Tt_}, {"Pt", KX_WS_IF97_Pt_}};
    for (const auto& c : constants) benchmark::RegisterBenchmark(c.name, Run0, c.f);
    benchmark::RegisterBenchmark("PsatT", Run1, KX_WS_IF97_PsatT_, 100.0);
    benchmark::RegisterBenchmark("TsatP", Run1, KX_WS_IF97_TsatP_, 1.0);
    benchmark::RegisterBenchmark("STT", Run1, KX_WS_IF97_STT_, 100.0);

    // Each function must be paired with the list holding its kind of input. All share one
    // signature, so the compiler would accept TPH with PS and the run would measure the wrong
    // states.
    const struct {
        const char* name;
        Fn2 f;
        const std::vector<State>* states;
    } table[] = {
        {"DTX", KX_WS_IF97_DTX_, &TX},   {"VTX", KX_WS_IF97_VTX_, &TX},   {"HTX", KX_WS_IF97_HTX_, &TX},
        {"STX", KX_WS_IF97_STX_, &TX},   {"DPX", KX_WS_IF97_DPX_, &PX},   {"VPX", KX_WS_IF97_VPX_, &PX},
        {"HPX", KX_WS_IF97_HPX_, &PX},   {"SPX", KX_WS_IF97_SPX_, &PX},   {"DPT", KX_WS_IF97_DPT_, &PT},
        {"VPT", KX_WS_IF97_VPT_, &PT},   {"HPT", KX_WS_IF97_HPT_, &PT},   {"SPT", KX_WS_IF97_SPT_, &PT},
        {"TPH", KX_WS_IF97_TPH_, &PH},   {"XPH", KX_WS_IF97_XPH_, &PH},   {"SPH", KX_WS_IF97_SPH_, &PH},
        {"VPH", KX_WS_IF97_VPH_, &PH},   {"DPH", KX_WS_IF97_DPH_, &PH},   {"TPS", KX_WS_IF97_TPS_, &PS},
        {"XPS", KX_WS_IF97_XPS_, &PS},   {"HPS", KX_WS_IF97_HPS_, &PS},   {"VPS", KX_WS_IF97_VPS_, &PS},
        {"DPS", KX_WS_IF97_DPS_, &PS},   {"XTH", KX_WS_IF97_XTH_, &TH},   {"XTS", KX_WS_IF97_XTS_, &TS},
        {"CpPT", KX_WS_IF97_CpPT_, &PT}, {"CvPT", KX_WS_IF97_CvPT_, &PT}, {"KPT", KX_WS_IF97_KPT_, &PT},
        {"WPT", KX_WS_IF97_WPT_, &PT},   {"TCPT", KX_WS_IF97_TCPT_, &PTTransport},
        {"DVPT", KX_WS_IF97_DVPT_, &PTTransport}, {"KVPT", KX_WS_IF97_KVPT_, &PTTransport},
        {"PrPT", KX_WS_IF97_PrPT_, &PTTransport},
    };
    for (const auto& t : table) Register2(t.name, t.f, *t.states);
    RegisterSets();
    return 0;
}

// Initialising this constant performs the registration before main starts. It has to stay below
// the state lists, because objects at namespace scope in one source file are initialised in order
// of definition and RegisterAll reads those vectors. The inversion sets are also computed and
// checked at this point, whatever benchmarks are later selected.
const int registered = RegisterAll();

}  // namespace

// The generated main parses the command line and runs what is registered by then.
BENCHMARK_MAIN();
