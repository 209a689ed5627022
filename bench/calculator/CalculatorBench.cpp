// What one keystroke costs: the panel's computation (text to number, unit
// conversions, the property function, the result's format) and the "=" key.
#include "HelmholzFluidObjects.h"
#include "KX_PARSER.h"
#include "PropertyPanel.h"

#include <benchmark/benchmark.h>

namespace {

using namespace kx::calc;

// One panel input. The arguments are kept as text, so the timed call includes turning them into
// numbers.
struct TState {
    const char* Label;
    std::int32_t Library;
    std::int32_t Function;  // HPT 12, TPH 14, TPS 19
    const char* X1;
    const char* X2;
    const char* X1Unit;
    const char* X2Unit;
    const char* ResultUnit;
};

// The degree sign stands in a literal of its own because C is a hex digit: written together, the
// escape would read on as B0C.
const TState States[] = {
    {"IF97_HPT", 0, 12, "3", "26.85", "MPa(a)", "\xB0" "C", "kJ/kg"},
    {"IF97_TPS", 0, 19, "10", "6.5", "bar(a)", "kJ/kgK", "K"},
    {"NH3_HPT", 1, 12, "10", "50", "bar(a)", "\xB0" "C", "kJ/kg"},
    {"NH3_TPH", 1, 14, "10", "1600", "bar(a)", "kJ/kg", "\xB0" "C"},
    {"NH3_TPS", 1, 19, "10", "6", "bar(a)", "kJ/kgK", "\xB0" "C"},
    {"R134a_TPH_wet", 5, 14, "10", "300", "bar(a)", "kJ/kg", "\xB0" "C"},
    {"R134a_TPH_wet_near_critical", 5, 14, "40.5", "389", "bar(a)", "kJ/kg", "\xB0" "C"},
};

void PanelCalculate(benchmark::State& state)
{
    // Static, so the unit list is built once and not for each state.
    static const kx::TPropertyList units;
    const TState& s = States[state.range(0)];
    state.SetLabel(s.Label);
    TPanelInput input;
    input.LibraryIndex = s.Library;
    input.FunctionIndex = s.Function;
    input.ArgumentText = {s.X1, s.X2};
    input.ArgumentUnit = {s.X1Unit, s.X2Unit};
    input.ResultUnit = s.ResultUnit;
    for (auto _ : state) benchmark::DoNotOptimize(Calculate(Libraries(), units, input));
}
// DenseRange includes its upper end, hence the minus one: seven states give the arguments 0 to 6.
BENCHMARK(PanelCalculate)->DenseRange(0, std::size(States) - 1);

void EqualsKey(benchmark::State& state)
{
    // The text is parsed anew in each iteration; no result is carried over.
    for (auto _ : state) benchmark::DoNotOptimize(ParseExpression("2*sin(pi/4)^2 + ln(EXP(3))/(1.5E2-A1)"));
}
BENCHMARK(EqualsKey);

}  // namespace

int main(int argc, char** argv)
{
    // The fluids are created before the first benchmark runs and freed after the last, which keeps
    // that work out of the timings.
    kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kx::FreeHelmholzFluids();
    return 0;
}
