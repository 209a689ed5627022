// Time per call of PsatT, and of TsatP at the pressure it answers, of every
// fluid of the fluid list at four temperatures: 10 % and 60 % of the way
// from the triple point to the critical temperature, half a kelvin below
// the highest iterated temperature, where the phases are least distinct,
// and in the middle of the band above it, where the auxiliary pressure
// stands for the state (where the fluid has that band).
#include "EveryFluidBench.h"

#include <string>
#include <vector>

namespace {

using kx::THelmholzFluid;

using TSaturationFunction = double (THelmholzFluid::*)(double, std::string&, std::int32_t&) const;

void Run(benchmark::State& state, const THelmholzFluid* f, TSaturationFunction Function, double Argument)
{
    std::string msg;
    std::int32_t code = 0;
    for (auto _ : state) benchmark::DoNotOptimize((f->*Function)(Argument, msg, code));
    if (code != 0) state.SkipWithError(msg.c_str());
}

template <class... Fluids>
struct TRegister {
    static void All() { (Fluid(kx::GlobalFluid<Fluids>()), ...); }
    static void Fluid(const THelmholzFluid& f)
    {
        struct TPoint {
            const char* tag;
            double T;
        };
        std::vector<TPoint> points = {{"low", f.Tt_ + 0.1 * (f.Tc_ - f.Tt_)},
                                      {"mid", f.Tt_ + 0.6 * (f.Tc_ - f.Tt_)},
                                      {"nearTc", f.Tc_Max_ - 0.5}};
        if (f.Tc_ > f.Tc_Max_) points.push_back({"band", (f.Tc_Max_ + f.Tc_) / 2});
        for (const TPoint& p : points) {
            std::string msg;
            std::int32_t code = 0;
            const double P = f.PsatT(p.T, msg, code);
            const std::string name = std::string(f.Code) + "/";
            benchmark::RegisterBenchmark((name + "PsatT/" + p.tag).c_str(), Run, &f, &THelmholzFluid::PsatT, p.T);
            benchmark::RegisterBenchmark((name + "TsatP/" + p.tag).c_str(), Run, &f, &THelmholzFluid::TsatP, P);
        }
    }
};

}  // namespace

int main(int argc, char** argv) { return kx::bench::RunForEveryFluid<TRegister>(argc, argv); }
