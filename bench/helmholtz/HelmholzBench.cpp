// Time per call of the ammonia flat functions in liquid, vapour and
// supercritical states.
#include "HelmholzFluidObjects.h"
#include "KX_NH3_FE_Lib.h"

#include <benchmark/benchmark.h>

namespace {

using Fn2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);
using Fn1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);

// Pressure in bar and temperature in Celsius. Ammonia boils at about 8.6 bar at 20 °C, so 10 bar
// there is liquid and 1 bar vapour; 200 bar and 150 °C lie above both critical values.
struct State {
    const char* name;
    double P, T;
};
constexpr State States[] = {{"liquid", 10, 20}, {"vapour", 1, 20}, {"supercritical", 200, 150}};

// The inputs stay the same for the whole run, so the code left by the last call, read after timing
// has stopped, stands for the run.
void Run(benchmark::State& state, Fn2 fn, double A, double B)
{
    KX_ShortString msg;
    int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(fn(A, B, &msg, 255, &code));
    if (code != 0) state.SkipWithError("property function failed");
}

// Inputs of the (P, H) and (P, S) inversions from the state's own H and S.
double At(Fn2 fn, const State& s)
{
    KX_ShortString msg;
    int32_t code = 0;
    return fn(s.P, s.T, &msg, 255, &code);
}

void Register()
{
    for (const State& s : States) {
        const std::string tag = std::string("/") + s.name;
        benchmark::RegisterBenchmark(("DPT" + tag).c_str(), Run, KX_NH3_FE_DPT_, s.P, s.T);
        benchmark::RegisterBenchmark(("HPT" + tag).c_str(), Run, KX_NH3_FE_HPT_, s.P, s.T);
        // The enthalpy is computed once, at registration, so the timed loop holds only the
        // inversion, which should lead back to s.T.
        benchmark::RegisterBenchmark(("TPH" + tag).c_str(), Run, KX_NH3_FE_TPH_, s.P, At(KX_NH3_FE_HPT_, s));
        benchmark::RegisterBenchmark(("TPS" + tag).c_str(), Run, KX_NH3_FE_TPS_, s.P, At(KX_NH3_FE_SPT_, s));
    }
    // Saturation: low, middle and near-critical temperatures; liquid,
    // vapour and wet states from pressure.
    for (const double T : {-60.0, 20.0, 130.0}) {
        // The cast drops the decimals to_string would write, giving PsatT/-60C. T is captured by
        // value because the lambda runs after this loop has ended.
        benchmark::RegisterBenchmark(("PsatT/" + std::to_string(static_cast<int>(T)) + "C").c_str(),
                                     [T](benchmark::State& st) {
                                         KX_ShortString msg;
                                         int32_t code = 0;
                                         for (auto _ : st) benchmark::DoNotOptimize(KX_NH3_FE_PsatT_(T, &msg, 255, &code));
                                         if (code != 0) st.SkipWithError("PsatT failed");
                                     });
    }
    // The same states from their pressures: 0.5, 10 and 110 bar.
    for (const double P : {0.5, 10.0, 110.0}) {
        // to_string writes six decimals: 0.500000 is cut to 0.5, and 10.000000 to "10.", which
        // then loses its point. The point stops the cut before the zeros of 10 and 110.
        std::string tag = std::to_string(P);
        tag.erase(tag.find_last_not_of('0') + 1);
        if (tag.back() == '.') tag.pop_back();
        benchmark::RegisterBenchmark(("TsatP/" + tag + "bar").c_str(), [P](benchmark::State& st) {
            KX_ShortString msg;
            int32_t code = 0;
            for (auto _ : st) benchmark::DoNotOptimize(KX_NH3_FE_TsatP_(P, &msg, 255, &code));
            if (code != 0) st.SkipWithError("TsatP failed");
        });
    }
    benchmark::RegisterBenchmark("DTX/wet", Run, KX_NH3_FE_DTX_, 20.0, 0.5);
    benchmark::RegisterBenchmark("HTX/wet", Run, KX_NH3_FE_HTX_, 20.0, 0.5);
    benchmark::RegisterBenchmark("DPX/wet", Run, KX_NH3_FE_DPX_, 10.0, 0.5);
    for (const double X : {0.0, 1.0, 0.5}) {
        const char* tag = X == 0 ? "HPX/liquid" : X == 1 ? "HPX/vapour" : "HPX/wet";
        benchmark::RegisterBenchmark(tag, Run, KX_NH3_FE_HPX_, 10.0, X);
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // The fluids come first because Register already evaluates properties through At, and they are
    // freed only after the last benchmark has run.
    kx::CreateHelmholzFluids(kx::TBuildVariant::Library);
    Register();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    kx::FreeHelmholzFluids();
    return 0;
}
