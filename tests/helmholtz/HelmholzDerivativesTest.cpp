// The analytic derivatives of every fluid's ideal and residual parts against
// central differences of the fluid's own functions, and the properties that
// the model's algorithms rely on, for every fluid of the fluid list.
#include "HelmholzDerivativeCheck.h"
#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

namespace {

using kx::TBuildVariant;
using kx::THelmholzTerms;
using kx::test::CheckPart;

template <class Fluid>
class HelmholzFluidModel : public ::testing::Test {
protected:
    Fluid fluid{TBuildVariant::Calculator};

    // Reduced states from dilute gas to the density ceiling, at
    // temperatures from the triple point to Tmax.
    std::vector<std::pair<double, double>> States() const
    {
        const double top = fluid.Dmax > 0 ? fluid.Dmax : 3 * fluid.Dcr_;
        std::vector<std::pair<double, double>> states;
        for (const double D : {1e-3 * fluid.Dcr_, 0.05 * fluid.Dcr_, 0.6 * fluid.Dcr_, fluid.Dcr_,
                               1.3 * fluid.Dcr_, top})
            for (const double T : {fluid.Tt_, 0.5 * (fluid.Tt_ + fluid.Tc_), fluid.Tc_ + 1, fluid.Tmax})
                states.emplace_back(D / fluid.Dcr_, (fluid.Tcr_ + fluid.dta) / (T + fluid.dta));
        return states;
    }
};

using FluidTypes = kx::THelmholzFluids::Apply<::testing::Types>;
TYPED_TEST_SUITE(HelmholzFluidModel, FluidTypes);

TYPED_TEST(HelmholzFluidModel, DerivativesEqualCentralDifferences)
{
    const auto& f = this->fluid;
    for (const auto& [d, t] : this->States()) {
        SCOPED_TRACE(testing::Message() << "delta=" << d << " tau=" << t);
        CheckPart([&](double dd, double tt) { return f.Ideal(dd, tt); }, d, t);
        CheckPart([&](double dd, double tt) { return f.Residual(dd, tt); }, d, t);
        // The single derivatives are the same numbers, unscaled.
        EXPECT_DOUBLE_EQ(f.Phird(d, t), f.Residual(d, t).d / d);
        EXPECT_DOUBLE_EQ(f.Phiott(d, t), f.Ideal(d, t).tt / (t * t));
    }
}

// The derivatives by delta are the scaled sums divided by delta: at zero
// density they do not exist and fault, never NaN.
TYPED_TEST(HelmholzFluidModel, DeltaDerivativesFaultAtZeroDensity)
{
    const auto& f = this->fluid;
    for (auto derivative : {&kx::THelmholzFluid::Phird, &kx::THelmholzFluid::Phirdd, &kx::THelmholzFluid::Phirdt,
                            &kx::THelmholzFluid::Phiod, &kx::THelmholzFluid::Phiodd})
        EXPECT_THROW((f.*derivative)(0, 1.3), kx::ArithmeticFault);
}

TYPED_TEST(HelmholzFluidModel, FixedTemperaturePathEqualsTheFullResidual)
{
    const auto& f = this->fluid;
    for (const auto& [d, t] : this->States()) {
        kx::TTauFactors factors;
        f.ResidualTauFactors(t, factors);
        const kx::TDeltaTerms fast = f.ResidualAtTau(factors, d);
        const THelmholzTerms full = f.Residual(d, t);
        EXPECT_NEAR(fast.phi, full.phi, 1e-13 * std::max(1.0, std::fabs(full.phi)));
        EXPECT_NEAR(fast.d, full.d, 1e-13 * std::max(1.0, std::fabs(full.d)));
        EXPECT_NEAR(fast.dd, full.dd, 1e-13 * std::max(1.0, std::fabs(full.dd)));
        // With tt, the density side is the same to the bit (the density
        // solve takes either), and tt the full sum's.
        double tt = 0;
        const kx::TDeltaTerms withTT = f.ResidualAtTauWithTauTau(factors, d, tt);
        EXPECT_EQ(withTT.phi, fast.phi);
        EXPECT_EQ(withTT.d, fast.d);
        EXPECT_EQ(withTT.dd, fast.dd);
        EXPECT_NEAR(tt, full.tt, 1e-13 * std::max(1.0, std::fabs(full.tt)));
        // From the factors' powers of tau, the whole residual part is the
        // same to the bit: a state's terms do not depend on the path.
        const THelmholzTerms fromFactors = f.FullResidualAtTau(factors, d);
        EXPECT_EQ(fromFactors.phi, full.phi);
        EXPECT_EQ(fromFactors.d, full.d);
        EXPECT_EQ(fromFactors.dd, full.dd);
        EXPECT_EQ(fromFactors.t, full.t);
        EXPECT_EQ(fromFactors.tt, full.tt);
        EXPECT_EQ(fromFactors.dt, full.dt);
    }
}

// The ideal gas's cv0 = -tau^2 phi_o,tautau R is at least that of its
// translation, 1.5 R (argon's exactly), at every temperature of the range:
// the stability certificate of the density solve takes it as a bound, so
// the range is sampled finely (hydrogen's terms have negative amplitudes).
TYPED_TEST(HelmholzFluidModel, IdealGasHeatCapacityIsAtLeastTranslational)
{
    const auto& f = this->fluid;
    for (int i = 0; i <= 20000; ++i) {
        const double T = f.Tt_ + (f.Tmax - f.Tt_) * i / 20000;
        EXPECT_LE(f.Ideal(1, (f.Tcr_ + f.dta) / (T + f.dta)).tt, -1.5) << T;
    }
}

TYPED_TEST(HelmholzFluidModel, RelationsHoldTheirLimits)
{
    const auto& f = this->fluid;
    // The critical point of an equation with non-analytic terms (delta =
    // tau = 1) has no second derivative by tau: it is a fault there, and
    // the relations are checked at the critical density only off it.
    const bool nonAnalytic = !f.Model().Residual.NonAnalytic.empty();
    for (const double T : {f.Tt_, f.Tc_, f.Tmax}) {
        const bool critical = nonAnalytic && T == f.Tcr_;
        EXPECT_EQ(f.PDT(0, T), 0);
        if (!critical) {
            EXPECT_EQ(f.PTD(T, f.Dcr_), f.PDT(f.Dcr_, T));
        }
        for (const double D : {0.01 * f.Dcr_, f.Dcr_, 2 * f.Dcr_})
            if (!(critical && D == f.Dcr_) && f.dPdDT(D, T) > 0) {
                EXPECT_GE(f.CpDT(D, T), f.CvDT(D, T));
            }
    }
}

// The density solve decides the phase by the auxiliary saturation pressure
// when the state is farther than the fluid's band PseBand from it: the
// auxiliary equation must lie well inside that band around the iterated
// saturation pressure.  Up to 2 K below Tc_Max_ here; the last 2 K below.
constexpr double NearCritical = 2;  // K

TYPED_TEST(HelmholzFluidModel, AuxiliaryPressureIsCloseToTheSaturationPressure)
{
    const auto& f = this->fluid;
    std::string msg;
    std::int32_t code = 0;
    // Where the iteration runs up to the critical temperature itself, its
    // last state is taken 0.01 K below: at the critical point the two
    // phases are one and the iteration has no solution to converge to.
    const double top = f.Tc_Max_ < f.Tcr_ ? f.Tc_Max_ : f.Tcr_ - 0.01;
    for (int i = 0; i <= 20; ++i) {
        const double T = f.Tt_ + (std::min(top, f.Tc_Max_ - NearCritical) - f.Tt_) * i / 20;
        const double Ps = f.PsatT(T, msg, code);
        ASSERT_EQ(code, 0) << msg;
        EXPECT_NEAR(f.Pse(T) / Ps, 1, f.PseBand / 2) << "T=" << T;
    }
}

// The saturation state in the last 2 K below Tc_Max_, where the auxiliary
// densities are the poorest starts: iterated, positive and near Pse.
TYPED_TEST(HelmholzFluidModel, SaturationNearTheCriticalPoint)
{
    const auto& f = this->fluid;
    std::string msg;
    std::int32_t code = 0;
    // As above: where the iteration runs up to the critical point, from
    // 0.01 K below it.
    const double top = f.Tc_Max_ < f.Tcr_ ? f.Tc_Max_ : f.Tcr_ - 0.01;
    for (int i = 0; i <= 20; ++i) {
        const double T = top - NearCritical * i / 20;
        const double Ps = f.PsatT(T, msg, code);
        ASSERT_EQ(code, 0) << msg << " T=" << T;
        EXPECT_NEAR(f.Pse(T) / Ps, 1, f.PseBand / 2) << "T=" << T;
    }
}

// The saturation state is the phase equilibrium of the equation from the
// triple point to the highest iterated temperature, closest to the
// critical point included: both phases at the saturation pressure (as the
// density error that a pressure mismatch means, since near the critical
// point the pressure hardly depends on the density), equal Gibbs energies.
constexpr double SaturatedDensityTol = 1e-8;  // relative
constexpr double SaturatedGibbsTol = 1e-10;   // of R T

TYPED_TEST(HelmholzFluidModel, SaturationIsThePhaseEquilibriumUpToTheHighestIteratedTemperature)
{
    const auto& f = this->fluid;
    const double top = std::min(f.Tc_Max_, f.Tcr_ - 1e-4);
    std::vector<double> temperatures;
    for (int i = 0; i < 40; ++i) temperatures.push_back(f.Tt_ + (top - f.Tt_) * i / 40);
    temperatures.push_back(top);
    for (const double below : {1.0, 0.3, 0.1, 0.03, 0.01, 3e-3, 1e-3, 3e-4}) temperatures.push_back(top - below);
    temperatures.push_back(f.Tc_Max_);
    std::string msg;
    std::int32_t code = 0;
    for (const double T : temperatures) {
        SCOPED_TRACE(testing::Message() << "T=" << T);
        double Ps = 0, Dl = 0, Dv = 0;
        f.Maxwell_Criterion_Ps(T, Ps, Dl, Dv, msg, code);
        ASSERT_EQ(code, 0) << msg;
        if (T >= f.Tcr_) continue;  // the critical point itself, below
        ASSERT_GT(Dv, 0);
        ASSERT_GT(Dl, Dv);
        for (const double D : {Dl, Dv}) EXPECT_NEAR((f.PDT(D, T) - Ps) / (D * f.dPdDT(D, T)), 0, SaturatedDensityTol);
        const double Tk = T + f.dta;
        const double gl = f.HDT(Dl, T) - Tk * f.SDT(Dl, T), gv = f.HDT(Dv, T) - Tk * f.SDT(Dv, T);
        EXPECT_NEAR((gl - gv) / (f.R_ * Tk), 0, SaturatedGibbsTol);
    }
}

// The saturation temperature at the saturation pressure of T is T, from
// the triple point to the highest iterated temperature, also where the
// curve ends a little beyond Pt_ or Pc_ (R1234yf: the equation's critical
// pressure lies above Pc_); at the critical pressure it lies between
// Tc_Max_ and Tc_ (the auxiliary pressure stands for the state above
// Tc_Max_).  A relative pressure of 1e-10 is below 1e-8 K here.
TYPED_TEST(HelmholzFluidModel, SaturationTemperatureInvertsTheSaturationPressure)
{
    const auto& f = this->fluid;
    const double top = std::min(f.Tc_Max_, f.Tcr_ - 1e-4);
    std::vector<double> temperatures;
    for (int i = 0; i < 20; ++i) temperatures.push_back(f.Tt_ + (top - f.Tt_) * i / 20);
    for (const double below : {1.0, 0.1, 0.01, 1e-3, 0.0}) temperatures.push_back(top - below);
    std::string msg;
    std::int32_t code = 0;
    for (const double T : temperatures) {
        const double Ps = f.PsatT(T, msg, code);
        ASSERT_EQ(code, 0) << msg << " T=" << T;
        EXPECT_NEAR(f.TsatP(Ps, msg, code), T, 1e-7) << "P=" << Ps;
        EXPECT_EQ(code, 0) << msg << " P=" << Ps;
    }
    const double Tc = f.TsatP(f.Pc_, msg, code);
    EXPECT_EQ(code, 0) << msg;
    EXPECT_GE(Tc, std::min(f.Tc_Max_, f.Tcr_) - 1e-3);
    EXPECT_LE(Tc, f.Tc_);
}

// The two-phase functions of pressure are those of temperature at the
// saturation temperature, below and above Tc_Max_: numbers in the
// calculator, code 1 in a library above Tc_Max_ (no saturated densities).
// Up to Tc_Max_ the (P, H) inversion takes a two-phase enthalpy back to
// that temperature and its vapour fraction; above it the calculator answers
// no wet state.  The (P, X) state comes from the last pass of
// the temperature iteration, the (T, X) state from the saturation pressure
// iteration at its result: they agree to about 1e-9, the densities within
// a millikelvin of the critical point (R1234yf at 33.822 bar) to 1e-7.
constexpr double SameStateTol = 1e-8;     // relative
constexpr std::string_view NearCriticalWetText =
    "Two-phase state next to the critical point: the equation's saturation state is not known there.";
constexpr double SameDensityTol = 1e-7;   // relative

TYPED_TEST(HelmholzFluidModel, TwoPhaseStatesOfPressureAreThoseOfTheSaturationTemperature)
{
    const auto& calculator = this->fluid;
    const TypeParam library{TBuildVariant::Library};
    std::vector<double> temperatures;
    for (int i = 0; i < 10; ++i) temperatures.push_back(calculator.Tt_ + (calculator.Tc_Max_ - calculator.Tt_) * i / 10);
    temperatures.push_back(calculator.Tc_Max_);
    for (const double x : {0.1, 0.5, 0.9}) temperatures.push_back(calculator.Tc_Max_ + x * (calculator.Tc_ - calculator.Tc_Max_));
    std::string msg;
    std::int32_t code = 0, codeT = 0;
    for (const kx::THelmholzFluid* f : {static_cast<const kx::THelmholzFluid*>(&calculator),
                                        static_cast<const kx::THelmholzFluid*>(&library)}) {
        for (const double T : temperatures) {
            const double P = f->PsatT(T, msg, code);
            ASSERT_EQ(code, 0) << msg;
            const double Ts = f->TsatP(P, msg, code);
            ASSERT_EQ(code, 0) << msg;
            SCOPED_TRACE(testing::Message() << "P=" << P << " Ts=" << Ts << " library=" << (f == &library));
            for (const double X : {0.0, 0.5, 1.0}) {
                const double H = f->HPX(P, X, msg, code), HT = f->HTX(Ts, X, msg, codeT);
                ASSERT_EQ(code, codeT) << msg;
                const double D = f->DPX(P, X, msg, code), DT = f->DTX(Ts, X, msg, codeT);
                ASSERT_EQ(code, codeT) << msg;
                if (code != 0) {
                    EXPECT_EQ(f, &library);
                    EXPECT_GT(Ts, f->Tc_Max_);
                    continue;
                }
                EXPECT_NEAR(H, HT, SameStateTol * (std::fabs(HT) + f->R_ * (Ts + f->dta)));
                EXPECT_NEAR(D / DT, 1, SameDensityTol);
                // The inversions' two-phase pressures, with two distinct
                // phases (not at the critical point itself, where nitrogen
                // and carbon dioxide iterate up to).
                if (X != 0.5 || !(f->Pt_ <= P && P < f->Pc_)) continue;
                if (!(f->DPX(P, 0, msg, code) > 1.001 * f->DPX(P, 1, msg, code))) continue;
                if (Ts > f->Tc_Max_) {
                    // The calculator's auxiliary saturated states above
                    // Tc_Max_ do not bound the equation's liquid and vapour:
                    // a wet state there is refused, or the enthalpy is that
                    // of a stable liquid or vapour state of the equation.
                    const double T = f->TPH(P, H, msg, code);
                    if (code != 0) {
                        EXPECT_EQ(msg, std::string(f->Code) + "_TPH; " + std::string(NearCriticalWetText));
                        continue;
                    }
                    EXPECT_NEAR(f->HPT(P, T, msg, code), H, SameStateTol * (std::fabs(H) + f->R_ * (Ts + f->dta)));
                    const double X = f->XPH(P, H, msg, code);
                    EXPECT_TRUE(X == 0 || X == 1) << X;
                    continue;
                }
                EXPECT_NEAR(f->TPH(P, H, msg, code), Ts, 1e-9);
                EXPECT_EQ(code, 0) << msg;
                EXPECT_NEAR(f->XPH(P, H, msg, code), 0.5, 1e-9);
            }
        }
    }
}

}  // namespace
