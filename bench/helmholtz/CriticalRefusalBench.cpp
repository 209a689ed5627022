// The slowest refusal of the (P, h) and (P, s) inversions next to the
// critical point, per fluid, in processor time.  Just below Pc the density
// solve takes the liquid or the vapour root from one temperature to the
// next, and a value that no state has is refused only after a search over
// the temperatures about the saturation temperature.  The candidates: on
// isobars from 1e-10 to 1e-5 below Pc, values a little beyond the saturated
// liquid's and vapour's (1.5 to 300 tolerances), the values of the states
// next to TsatP, and for carbon dioxide the refusals measured before.  Each
// candidate is timed once; the slowest refused one of each fluid is then
// run as a benchmark, its inputs in its name.
#include "EveryFluidBench.h"

#include <cmath>
#include <ctime>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kx::THelmholzFluid;

struct TInput {
    double P, Y;
    bool ByEntropy;
};

double ProcessorSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + 1e-9 * static_cast<double>(t.tv_nsec);
}

double Invert(const THelmholzFluid& f, const TInput& in, std::int32_t& code)
{
    std::string msg;
    return in.ByEntropy ? f.TPS(in.P, in.Y, msg, code) : f.TPH(in.P, in.Y, msg, code);
}

std::vector<TInput> Candidates(const THelmholzFluid& f)
{
    std::vector<TInput> inputs;
    std::string msg;
    std::int32_t code = 0;
    for (double e = 10; e >= 5; e -= 0.25) {
        const double P = f.Pc_ * (1 - std::pow(10.0, -e));
        const double Ts = f.TsatP(P, msg, code);
        if (code != 0) continue;
        for (const bool s : {false, true}) {
            const double YL = s ? f.SPX(P, 0, msg, code) : f.HPX(P, 0, msg, code);
            const double YV = s ? f.SPX(P, 1, msg, code) : f.HPX(P, 1, msg, code);
            if (code != 0) continue;
            const double tol = 1e-8 * std::max(std::fabs(YL), s ? f.R_ : f.R_ * (f.Tcr_ + f.dta));
            for (const double m : {1.5, 3.0, 30.0, 300.0}) {
                inputs.push_back({P, YL - m * tol, s});
                inputs.push_back({P, YV + m * tol, s});
            }
            for (const double dT : {-1e-7, -1e-9, 1e-9, 1e-7}) {
                const double Y = s ? f.SPT(P, Ts + dT, msg, code) : f.HPT(P, Ts + dT, msg, code);
                if (code == 0) inputs.push_back({P, Y, s});
            }
        }
    }
    if (f.Code == "KX_CO2_FE") {
        inputs.push_back({73.772999089559448, -174.46715835317099, false});
        inputs.push_back({73.772999089559448, -1.3051591584164737, true});
        inputs.push_back({73.772999824737255, -174.5062021300223, false});
    }
    return inputs;
}

void Run(benchmark::State& state, const THelmholzFluid* f, TInput in)
{
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize(Invert(*f, in, code));
    if (code == 0) state.SkipWithError("answered");
}

template <class... Fluids>
struct TRegister {
    static void All() { (Fluid(kx::GlobalFluid<Fluids>()), ...); }
    static void Fluid(const THelmholzFluid& f)
    {
        double slowest = -1;
        TInput worst{};
        for (const TInput& in : Candidates(f)) {
            std::int32_t code = 0;
            const double t0 = ProcessorSeconds();
            Invert(f, in, code);
            const double t = ProcessorSeconds() - t0;
            if (code != 0 && t > slowest) {
                slowest = t;
                worst = in;
            }
        }
        if (slowest < 0) return;
        std::ostringstream name;
        name.precision(17);
        name << f.Code << "/SlowestRefusalNextToPc/" << (worst.ByEntropy ? "TPS(" : "TPH(") << worst.P << ", "
             << worst.Y << ")";
        benchmark::RegisterBenchmark(name.str().c_str(), Run, &f, worst)->Unit(benchmark::kMillisecond);
    }
};

}  // namespace

int main(int argc, char** argv) { return kx::bench::RunForEveryFluid<TRegister>(argc, argv); }
