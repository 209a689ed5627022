// The saturation state of the Helmholtz model over the whole iterated range
// (triple point to Tc_Max_): both phases at the saturation pressure with
// equal Gibbs energies, by the model's own relations of density and
// temperature; the state from the pressure agrees with the state from the
// temperature; and the state does not depend on how far off the auxiliary
// equations start it.  The values of the state itself are checked against
// the fundamental equation's reference values in NH3_FE_PhysicsTest.
#include "CO2_FE.h"
#include "N2_FE.h"
#include "NH3_FE.h"
#include "R32_FE.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

using kx::TBuildVariant;
using kx::TNH3_FE;

// The iterations stop when the pressure changes by less than 1e-10 of
// itself; the phases' own pressures then agree with it to about that, and
// the Gibbs energies to that times the small compressibility of the liquid.
constexpr double PressureTol = 1e-9;  // relative
constexpr double GibbsTol = 1e-9;     // of R T
// Near the critical point a relative pressure of 1e-10 is 6e-9 K, and 1e-8
// of the densities.
constexpr double TemperatureTol = 1e-8;  // K
constexpr double DensityTol = 1e-7;      // relative

constexpr int GridPoints = 120;

struct TState {
    double T, Ps, Dl, Dv;
};

// Temperatures from the triple point to Tc_Max_, denser towards the top.
double GridTemperature(const kx::THelmholzFluid& f, int i)
{
    const double x = static_cast<double>(i) / GridPoints;
    return f.Tt_ + (f.Tc_Max_ - f.Tt_) * (1 - (1 - x) * (1 - x));
}

void ExpectPhaseEquilibrium(const kx::THelmholzFluid& f, const TState& s)
{
    SCOPED_TRACE(testing::Message() << "T=" << s.T << " Ps=" << s.Ps);
    ASSERT_GT(s.Dl, s.Dv);
    EXPECT_NEAR(f.PDT(s.Dl, s.T) / s.Ps, 1, PressureTol);
    EXPECT_NEAR(f.PDT(s.Dv, s.T) / s.Ps, 1, PressureTol);
    const double Tk = s.T + f.dta;
    const double gl = f.HDT(s.Dl, s.T) - Tk * f.SDT(s.Dl, s.T);
    const double gv = f.HDT(s.Dv, s.T) - Tk * f.SDT(s.Dv, s.T);
    EXPECT_NEAR((gl - gv) / (f.R_ * Tk), 0, GibbsTol);
}

TEST(HelmholzSaturation, PhasesAreInEquilibriumFromTheTriplePointToTheHighestIteratedTemperature)
{
    const TNH3_FE f(TBuildVariant::Calculator);
    std::string msg;
    std::int32_t code = 0;
    for (int i = 0; i <= GridPoints; ++i) {
        TState s{GridTemperature(f, i), 0, 0, 0};
        f.Maxwell_Criterion_Ps(s.T, s.Ps, s.Dl, s.Dv, msg, code);
        ASSERT_EQ(code, 0) << msg << " at T=" << s.T;
        ExpectPhaseEquilibrium(f, s);
        // The same state from its pressure; the densities are those of the
        // last pass, before its final temperature step, which is below
        // 1e-8 K but moves the pressure of the stiff liquid at its density
        // by up to 1e-7 of itself near the triple point.  At Tc_Max_
        // itself the temperature steps just beyond it, where the auxiliary
        // equations stand for the state.
        if (i == GridPoints) continue;
        double Ts = 0, Dl = 0, Dv = 0;
        f.Maxwell_Criterion_Ts(s.Ps, Ts, Dl, Dv, msg, code);
        ASSERT_EQ(code, 0) << msg << " at P=" << s.Ps;
        EXPECT_NEAR(Ts, s.T, TemperatureTol);
        EXPECT_NEAR(Dl / s.Dl, 1, DensityTol);
        EXPECT_NEAR(Dv / s.Dv, 1, DensityTol);
    }
}

// Ammonia with auxiliary equations further off than its own: densities by
// a few per cent, the temperature from pressure by a kelvin.
class TRoughAuxiliaryNH3 final : public kx::THelmholzFluid {
public:
    TRoughAuxiliaryNH3() : THelmholzFluid(inner_, inner_.Model(), TBuildVariant::Calculator) {}
    double Pse(double t) const override { return inner_.Pse(t) * 1.01; }
    double tse(double p) const override { return inner_.tse(p) + 1; }
    double dsle(double t) const override { return inner_.dsle(t) * 1.03; }
    double dsve(double t) const override { return inner_.dsve(t) * 0.95; }
    kx::THelmholzTerms Ideal(double d, double t) const override { return inner_.Ideal(d, t); }
    kx::THelmholzTerms Residual(double d, double t) const override { return inner_.Residual(d, t); }

private:
    static inline const TNH3_FE inner_{TBuildVariant::Calculator};
};

TEST(HelmholzSaturation, StateDoesNotDependOnTheAuxiliaryStart)
{
    const TNH3_FE f(TBuildVariant::Calculator);
    const TRoughAuxiliaryNH3 rough;
    std::string msg;
    std::int32_t code = 0;
    for (int i = 0; i < GridPoints; i += 7) {
        const double T = GridTemperature(f, i);
        SCOPED_TRACE(testing::Message() << "T=" << T);
        TState a{T, 0, 0, 0}, b{T, 0, 0, 0};
        f.Maxwell_Criterion_Ps(T, a.Ps, a.Dl, a.Dv, msg, code);
        ASSERT_EQ(code, 0) << msg;
        rough.Maxwell_Criterion_Ps(T, b.Ps, b.Dl, b.Dv, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(b.Ps / a.Ps, 1, PressureTol);
        EXPECT_NEAR(b.Dl / a.Dl, 1, DensityTol);
        EXPECT_NEAR(b.Dv / a.Dv, 1, DensityTol);
        double Ts = 0;
        rough.Maxwell_Criterion_Ts(a.Ps, Ts, b.Dl, b.Dv, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(Ts, T, TemperatureTol);
    }
}

}  // namespace

namespace {

// Where the iteration ends on equal phases near the critical point (R32 at
// 77 °C from its auxiliary densities, once with both densities negative at
// 77.325 °C) it has found no saturation state: it reports a failure, never
// the pressure of that "solution".
TEST(HelmholzSaturation, EqualPhasesAreNoSaturationState)
{
    kx::TFluidList<kx::TR32_FE>::Create(TBuildVariant::Calculator);
    const auto& f = kx::R32_FE_Fluid();
    std::string msg;
    std::int32_t code = 0;
    for (double T = 76.0; T <= f.Tc_Max_; T += 0.005) {
        double Ps = 0, Dl = 0, Dv = 0;
        f.Maxwell_Criterion_Ps(T, Ps, Dl, Dv, msg, code);
        if (code != 0) continue;
        EXPECT_GT(Ps, 0) << "T=" << T;
        EXPECT_GT(Dv, 0) << "T=" << T;
        EXPECT_GT(Dl, Dv * 1.01) << "T=" << T;
        EXPECT_NEAR(Ps / f.Pse(T), 1, 0.02) << "T=" << T;
    }
    kx::TFluidList<kx::TR32_FE>::Free();
}

}  // namespace

namespace {

// Where the iteration runs up to the critical temperature (nitrogen and
// carbon dioxide, Tc_Max_ = Tcr_), its state there is the critical point:
// the critical pressure, and the critical density for both phases.
TEST(HelmholzSaturation, StateAtTheCriticalTemperatureIsTheCriticalPoint)
{
    const kx::TN2_FE n2(TBuildVariant::Calculator);
    const kx::TCO2_FE co2(TBuildVariant::Calculator);
    for (const kx::THelmholzFluid* f : {static_cast<const kx::THelmholzFluid*>(&n2),
                                        static_cast<const kx::THelmholzFluid*>(&co2)}) {
        SCOPED_TRACE(f->Code);
        ASSERT_GE(f->Tc_Max_, f->Tcr_);
        std::string msg;
        std::int32_t code = 0;
        EXPECT_NEAR(f->PsatT(f->Tcr_, msg, code) / f->Pcr_, 1, 1e-6);
        ASSERT_EQ(code, 0) << msg;
        for (const double X : {0.0, 0.5, 1.0}) {
            EXPECT_NEAR(f->DTX(f->Tcr_, X, msg, code) / f->Dcr_, 1, 1e-4) << "X=" << X;
            ASSERT_EQ(code, 0) << msg;
        }
        // Continuous and rising (to rounding) up to it, also where double
        // precision no longer separates the phases (within 1e-8 of Tc): 1 mK
        // below, the pressure is within its slope (some 1.6 bar/K) of the
        // critical one.
        double last = 0;
        for (const double below : {1e-3, 1e-4, 1e-5, 3e-6, 1e-6, 3e-7, 1e-7, 3e-8, 1e-8, 1e-9, 0.0}) {
            const double Ps = f->PsatT(f->Tcr_ - below, msg, code);
            ASSERT_EQ(code, 0) << msg << " T=Tcr_-" << below;
            EXPECT_NEAR(Ps, f->Pcr_, 2 * below + 1e-5) << "T=Tcr_-" << below;
            EXPECT_GT(Ps, last * (1 - 1e-10)) << "T=Tcr_-" << below;
            last = Ps;
        }
        // The critical pressure gives the critical temperature.
        EXPECT_NEAR(f->TsatP(f->Pcr_, msg, code), f->Tcr_, 1e-5);
        EXPECT_EQ(code, 0) << msg;
    }
}

}  // namespace
