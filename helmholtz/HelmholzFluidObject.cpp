// Relations of density and temperature, the constants, and the density from
// pressure and temperature.
#include "HelmholzFluidObject.h"

#include "CubicEquationSolver.h"
#include "D1SolverUnit.h"
#include "KX_Utils.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <stdexcept>

namespace kx {

namespace {

constexpr std::string_view DegC = "\xB0" "C";

// Bracketing factors of the density solve, from 0.1 % to 50 % of the start.
constexpr double BracketFactors[] = {0.001, 0.002, 0.005, 0.01, 0.02, 0.05, 0.1, 0.2, 0.3, 0.4, 0.5};
constexpr double DensityTolerance = 1e-8;  // kg/m3, bracket width of the root solver
// Molar gas constant (cm3 bar/(mol K)) and the form parameters u, w of the
// Peng-Robinson start value.
constexpr double RPengRobinson = 83.14462175;
constexpr double PengRobinsonU = 2;
constexpr double PengRobinsonW = -1;

constexpr int NewtonDensitySteps = 50;
constexpr double NewtonDensityStep = 1e-12;  // relative step that ends the Newton solve
// Relative step after which the next evaluation is likely the last: it
// takes tt with it where the solve's last terms are asked for.
constexpr double ClosingDensityStep = 1e-4;
// cv0 / R of an ideal gas is at least 3/2, that of its translation; every
// fluid's ideal part keeps to it over its range.
constexpr double TranslationalCvOverR = 1.5;
// The margin of the last Newton step above which the one test is certain
// to find the state at the root stable (CertainlyStable).
constexpr double StepMarginThreshold = 1e-6;

// What a (P, T) state refused as not stable reports, under the function's
// name: a failure of the state, not of the computation.
constexpr std::string_view NotStableText = "No stable state (cv or dP/dD not above zero).";
// What the calculator reports for a wet state whose saturation temperature
// lies above Tc_Max_: the equation's own saturation state is not iterated
// there, and the auxiliary equations' saturated states do not bound the
// equation's liquid and vapour.
constexpr std::string_view NearCriticalWetText =
    "Two-phase state next to the critical point: the equation's saturation state is not known there.";

// The temperature on the density ceiling: Newton steps and the relative
// pressure match that ends them; the relative margin above P at which the
// result is placed, and the step that ends its refinement.
constexpr int DmaxSteps = 10;
constexpr double DmaxTolerance = 1e-6;
constexpr double DmaxCeilingMargin = 1e-12;
constexpr double DmaxPolishStep = 1e-8;  // K

}  // namespace

THelmholzFluid::THelmholzFluid(const THelmholzConstants& Constants, const THelmholzModel& Model,
                               TBuildVariant Variant)
    : THelmholzConstants(Constants), model_(Model), residualPlan_(Model.Residual), variant_(Variant)
{
    if (TauFactorCount(Model.Residual) > TTauFactors::Capacity)
        throw std::logic_error("residual part with more terms than TTauFactors holds");
}

// --- Fluid defaults ---------------------------------------------------------

THelmholzTerms THelmholzFluid::Ideal(double Delta, double Tau) const
{
    return EvaluateIdeal(model_.Ideal, Delta, Tau);
}

THelmholzTerms THelmholzFluid::Residual(double Delta, double Tau) const
{
    return residualPlan_.Evaluate(Delta, Tau);
}

void THelmholzFluid::ResidualTauFactors(double Tau, TTauFactors& Factors) const
{
    residualPlan_.TauFactors(Tau, Factors);
}

TDeltaTerms THelmholzFluid::ResidualAtTau(const TTauFactors& Factors, double Delta) const
{
    return residualPlan_.EvaluateAtTau(Factors, Delta);
}

TDeltaTerms THelmholzFluid::ResidualAtTauWithTauTau(const TTauFactors& Factors, double Delta, double& TauTau) const
{
    return residualPlan_.EvaluateAtTau(Factors, Delta, TauTau);
}

THelmholzTerms THelmholzFluid::FullResidualAtTau(const TTauFactors& Factors, double Delta) const
{
    return residualPlan_.Evaluate(Delta, Factors);
}

double THelmholzFluid::Tmin(double) const { return Tt_; }

std::optional<double> THelmholzFluid::Tmin_Dmax(double) const { return std::nullopt; }

std::optional<double> THelmholzFluid::TemperatureAtDmax(double P, double TStart) const
{
    try {
        const double deltaMax = Dmax / Dcr_;
        // Newton step towards the pressure Target, with (dP/dT) at constant
        // density in bar/K.
        auto step = [&](double T, double Pcalc, double Target) {
            const THelmholzTerms r = Residual(deltaMax, (Tcr_ + dta) / (T + dta));
            return Divide(Target - Pcalc, R_ * Dmax / 100 * (1 + r.d - r.dt));
        };
        double T = TStart;
        double Pcalc = PDT(Dmax, T);
        for (int i = 1; i <= DmaxSteps; ++i) {
            T += step(T, Pcalc, P);
            Pcalc = Checked(PDT(Dmax, T));
            if (std::fabs((Pcalc - P) / P) < DmaxTolerance) break;
            if (i == DmaxSteps) return std::nullopt;
        }
        // The tolerance leaves T up to 1e-4 K on either side of the root:
        // below it the density solve rejects the lowest states, above it the
        // enthalpy on the ceiling is not that of the lowest state at P.
        // Newton steps, converging quadratically, take T to the root; aimed a
        // little above P on the pressure that the density solve checks with,
        // they end where it accepts P.
        for (int i = 0;; ++i) {
            if (i == DmaxSteps) return std::nullopt;
            const double Pceiling = CeilingPressure(T);
            const double dT = step(T, Pceiling, P * (1 + DmaxCeilingMargin));
            if (std::fabs(dT) < DmaxPolishStep && Pceiling >= P) break;
            T += dT;
        }
        return Checked(T);
    } catch (...) {
    }
    return std::nullopt;
}

double THelmholzFluid::CeilingPressure(double T) const
{
    // The density solve checks with the fixed-temperature path; both paths
    // must accept a temperature that either accepts.
    TTauFactors tau;
    ResidualTauFactors((Tcr_ + dta) / (T + dta), tau);
    return Min2(PDT(Dmax, T), PressureAtTau(tau, Dmax, T));
}

// --- Single derivatives -----------------------------------------------------

double THelmholzFluid::Phiot(double Delta, double Tau) const { return Divide(Ideal(Delta, Tau).t, Tau); }
double THelmholzFluid::Phiott(double Delta, double Tau) const { return Divide(Ideal(Delta, Tau).tt, Tau * Tau); }
double THelmholzFluid::Phiod(double Delta, double Tau) const { return Divide(Ideal(Delta, Tau).d, Delta); }
double THelmholzFluid::Phiodd(double Delta, double Tau) const { return Divide(Ideal(Delta, Tau).dd, Delta * Delta); }
// Every ideal-gas kind is ln delta or a function of tau alone: the mixed
// derivative is 0 everywhere, the zero density included.
double THelmholzFluid::Phiodt(double, double) const { return 0; }
double THelmholzFluid::Phirt(double Delta, double Tau) const { return Divide(Residual(Delta, Tau).t, Tau); }
double THelmholzFluid::Phirtt(double Delta, double Tau) const { return Divide(Residual(Delta, Tau).tt, Tau * Tau); }
double THelmholzFluid::Phird(double Delta, double Tau) const { return Divide(Residual(Delta, Tau).d, Delta); }
double THelmholzFluid::Phirdd(double Delta, double Tau) const { return Divide(Residual(Delta, Tau).dd, Delta * Delta); }
double THelmholzFluid::Phirdt(double Delta, double Tau) const { return Divide(Residual(Delta, Tau).dt, Delta * Tau); }

// --- Relations --------------------------------------------------------------

namespace {

TStateTerms StateTerms(const THelmholzFluid& F, double D, double T)
{
    const double delta = D / F.Dcr_, tau = (F.Tcr_ + F.dta) / (T + F.dta);
    return {F.Ideal(delta, tau), F.Residual(delta, tau), F.R_, T + F.dta};
}

// The same at the temperature of Tau (that of T), from its powers of tau:
// to the bit.
TStateTerms StateTerms(const THelmholzFluid& F, const TTauFactors& Tau, double D, double T)
{
    const double delta = D / F.Dcr_;
    return {F.Ideal(delta, Tau.Tau), F.FullResidualAtTau(Tau, delta), F.R_, T + F.dta};
}

// Whether the one test on the terms at the root of a density solve is
// certain to find the state stable, from the terms of its last Newton step
// (Step) and IdealTauTau, the ideal part's tt (-cv0 / R, the same at every
// density) or a bound above it.  The step was taken at a density within
// NewtonDensityStep (relative) of the root.  Between the two, (dP/dD) / (R T)
// and cv / R move by at most NewtonDensityStep times their derivatives by
// ln delta, and by the rounding of the two evaluations.  Over every fluid's
// range, next to the critical points and the edges of the stable states
// included, those derivatives stay below 13 and 230 where the quantities
// are below 1 (the larger one hydrogen's cv at its edges), and the largest
// move found there is 2e-10; above 1 they move by less than 3e-9 of
// themselves.  A margin above StepMarginThreshold, thousands of times the
// move, is above zero at the root too: the one test's answer, certified,
// not a test of its own.  Below it the test is made on the terms at the
// root.
bool CertainlyStable(const TNewtonStepTerms& Step, double IdealTauTau)
{
    TStateTerms atStep{};
    atStep.o.tt = IdealTauTau;
    atStep.r.d = Step.d;
    atStep.r.dd = Step.dd;
    atStep.r.tt = Step.tt;
    return atStep.Margin() > StepMarginThreshold;
}

// The one test at the root D of a density solve at the temperature of Tau
// (that of T), Step the terms of its last Newton step: certified with cv0
// at its translational bound, or failing that at its value, and where
// neither settles it, on the terms at D.
bool StableRoot(const THelmholzFluid& F, const TTauFactors& Tau, double D, double T, const TNewtonStepTerms& Step)
{
    return CertainlyStable(Step, -TranslationalCvOverR) || CertainlyStable(Step, F.Ideal(D / F.Dcr_, Tau.Tau).tt)
        || StateTerms(F, Tau, D, T).Stable();
}

}  // namespace

double THelmholzFluid::PDT(double D, double T) const
{
    const THelmholzTerms r = Residual(D / Dcr_, (Tcr_ + dta) / (T + dta));
    return D * R_ * (T + dta) * (1 + r.d) / 100;
}

double THelmholzFluid::dPdDT(double D, double T) const
{
    const THelmholzTerms r = Residual(D / Dcr_, (Tcr_ + dta) / (T + dta));
    return (1 + 2 * r.d + r.dd) * R_ * (T + dta) / 100;
}

double THelmholzFluid::HDT(double D, double T) const { return StateTerms(*this, D, T).Enthalpy(); }
double THelmholzFluid::SDT(double D, double T) const { return StateTerms(*this, D, T).Entropy(); }
double THelmholzFluid::CvDT(double D, double T) const { return StateTerms(*this, D, T).Cv(); }
double THelmholzFluid::CpDT(double D, double T) const { return StateTerms(*this, D, T).Cp(); }
double THelmholzFluid::WDT(double D, double T) const { return StateTerms(*this, D, T).SpeedOfSound(); }

// --- Constants --------------------------------------------------------------

double THelmholzFluid::MM(std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("MM", ErrorMsg, ErrorCode, [&] { return MM_; });
}
double THelmholzFluid::Tc(std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("Tc", ErrorMsg, ErrorCode, [&] { return Tc_; });
}
double THelmholzFluid::Pc(std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("Pc", ErrorMsg, ErrorCode, [&] { return Pc_; });
}
double THelmholzFluid::Tt(std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("Tt", ErrorMsg, ErrorCode, [&] { return Tt_; });
}
double THelmholzFluid::Pt(std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("Pt", ErrorMsg, ErrorCode, [&] { return Pt_; });
}

// --- Messages ---------------------------------------------------------------

std::string THelmholzFluid::Prefix(std::string_view Name) const
{
    std::string s(Code);
    s.append("_").append(Name);
    return s;
}

void THelmholzFluid::SetUnknownError(std::string_view Name, std::string& ErrorMsg,
                                     std::int32_t& ErrorCode) const
{
    ErrorMsg = Prefix(Name) + "; Unknown error.";
    ErrorCode = 1;
}

void THelmholzFluid::SetNotStable(std::string_view Name, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg = Prefix(Name).append("; ").append(NotStableText);
    ErrorCode = ecUnknown;
}

void THelmholzFluid::SetNearCriticalWet(std::string_view Name, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg = Prefix(Name).append("; ").append(NearCriticalWetText);
    ErrorCode = ecUnknown;
}

bool THelmholzFluid::RangeFailure(TLimit Kind, std::string_view Name, double Value, double Limit,
                                  std::string_view Quantity, std::string_view Unit, std::int32_t FailCode,
                                  std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return RangeFails(Kind, Code, Name, Value, Limit, Quantity, Unit, FailCode, ErrorMsg, ErrorCode);
}

// --- Density from pressure and temperature ----------------------------------

double THelmholzFluid::PengRobinson_Density(double P, double T) const
{
    const double R = RPengRobinson, Tck = Tc_ + dta, Tk = T + dta, w = Ac_;
    const double kappa = 0.37464 + 1.54226 * w - 0.26992 * w * w;
    const double sqrtAlpha = 1 + kappa * (1 - Sqrt(Tk / Tck));
    const double alpha = sqrtAlpha * sqrtAlpha;
    const double a = alpha * 0.45724 * (R * Tck) * (R * Tck) / Pc_;
    const double b = 0.0778 * R * Tck / Pc_;
    const double A = a * P / ((R * Tk) * (R * Tk));
    const double B = b * P / (R * Tk);
    const double u = PengRobinsonU, v = PengRobinsonW;
    double Z1 = 0, Z2 = 0, Z3 = 0;
    std::int32_t n = 0;
    SolveCubic(1, -(1 + B - u * B), A + v * B * B - u * B - u * B * B, -(A * B + v * B * B + v * B * B * B),
               Z1, Z2, Z3, n);
    if (n == 0) return 0;
    const double Z = n == 3 ? Max3(Z1, Z2, Z3) : Z1;
    return Divide(P, Z * R * (T + 273.15)) * MM_ * 1000;
}

double THelmholzFluid::SaturatedLiquidStart(double P, double T) const
{
    // Below Tc_ a state at or above the saturation pressure is liquid at any
    // pressure: close to the critical point the isotherm's loop reaches above
    // Pcr_, and a start off the liquid branch ends on the vapour-like root or
    // stalls in the loop.
    if (!(P < Pcr_ || T < Tc_)) return 0;
    try {
        if (T > Tc_Max_) {
            // The auxiliary equations stand for the saturation state here.
            // A library reports no saturated densities, but the auxiliary
            // liquid density is still the start on the liquid branch.
            return T < Tc_ && P >= Pse(T) ? Checked(dsle(T)) : 0;
        }
        // Far from saturation the auxiliary pressure decides the phase, and
        // the auxiliary liquid density is as good a start as the iterated one.
        const double pAux = Pse(T);
        if (P > pAux * (1 + PseBand)) return Checked(dsle(T));
        if (P < pAux * (1 - PseBand)) return 0;
        double Ps = 0, Dl = 0, Dv = 0;
        std::string msg;
        std::int32_t code = 0;
        Maxwell_Criterion_Ps(T, Ps, Dl, Dv, msg, code);
        return code == 0 && P >= Ps ? Dl : 0;
    } catch (...) {
        // A fault of the auxiliary equations leaves the cubic start.
        return 0;
    }
}

double THelmholzFluid::Solve_DPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg.clear();
    ErrorCode = 0;
    try {
        TTauFactors tau;
        ResidualTauFactors((Tcr_ + dta) / (T + dta), tau);
        const TRootResult D = SolveDensity(P, T, tau);
        if (D.Converged()) return D.Value;
    } catch (...) {
    }
    ErrorCode = 1;
    return 0;
}

double THelmholzFluid::PressureAtTau(const TTauFactors& Tau, double D, double T) const
{
    return D * R_ * (T + dta) / 100 * (1 + ResidualAtTau(Tau, D / Dcr_).d);
}

TRootResult THelmholzFluid::SolveDensity(double P, double T, const TTauFactors& Tau, TNewtonStepTerms* Step) const
{
    TIsobarState nearby;
    return SolveDensity(P, T, Tau, nearby, Step);
}

TRootResult THelmholzFluid::SolveDensity(double P, double T, const TTauFactors& Tau, TIsobarState& Nearby,
                                         TNewtonStepTerms* Step) const
{
    double D0 = SaturatedLiquidStart(P, T);
    const bool liquidStart = D0 > 0;
    // Above the critical temperature of the equation the isotherm has one
    // root: a state on the same isobar there, its density carried along the
    // isobar's tangent (kept within a factor of two), is a closer start than
    // the cubic near the critical point, where the density changes fast
    // with temperature and dP/dD is small, and ends on the root that the
    // cubic start finds.  Below it the isotherm may have more than one
    // root, and the start decides which: there the cubic start, as DPT
    // takes it.
    const bool oneRoot = !liquidStart && Tau.Tau < SaturationCurve().Critical().Tau;
    if (!liquidStart) {
        D0 = oneRoot && Nearby.D > 0 ? Nearby.D * std::clamp(1 + Nearby.DLnDdT * (T - Nearby.T), 0.5, 2.0)
                                     : PengRobinson_Density(P, T);
    }
    const TRootResult D = Step != nullptr ? SolveDensityFrom<true>(P, T, Tau, D0, liquidStart, Step)
                                          : SolveDensityFrom<false>(P, T, Tau, D0, liquidStart, nullptr);
    Nearby = {T, oneRoot && D.Converged() ? D.Value : 0, 0};
    return D;
}

template <bool WithStep>
TRootResult THelmholzFluid::SolveDensityFrom(double P, double T, const TTauFactors& Tau, double D0,
                                             bool LiquidStart, TNewtonStepTerms* Step) const
{
    const double RT = R_ * (T + dta) / 100;

    // Newton on P(D) = P with pressure and slope from one evaluation, each
    // step at most half the density, bisecting once a bracket is known and
    // a step would leave it.  Failing that, the bracket by fixed factors and
    // the root solver below.  WithStep, an evaluation after a short step
    // (likely the last) takes tt with it, and Step the last one's terms.
    double D = D0, lo = 0, hi = std::numeric_limits<double>::infinity();
    bool closing = false;
    for (int i = 0; D > 0 && i < NewtonDensitySteps; ++i) {
        double tt = std::numeric_limits<double>::quiet_NaN();
        const TDeltaTerms r = closing ? ResidualAtTauWithTauTau(Tau, D / Dcr_, tt) : ResidualAtTau(Tau, D / Dcr_);
        const double f = D * RT * (1 + r.d) - P;
        const double slope = RT * (1 + 2 * r.d + r.dd);
        if (!std::isfinite(f) || !std::isfinite(slope)) break;
        const auto root = [&](double Root) {
            if constexpr (WithStep) *Step = {r.d, r.dd, tt};
            return TRootResult::Root(Root);
        };
        if (f == 0) return root(D);
        (f < 0 ? lo : hi) = D;
        const bool bracketed = lo > 0 && std::isfinite(hi);
        double Dn = std::numeric_limits<double>::quiet_NaN();
        if (slope > 0) Dn = std::clamp(D - f / slope, 0.5 * D, 1.5 * D);
        // In the loop of a near-critical isotherm the liquid lies at higher
        // density, beyond the rise that follows.
        else if (LiquidStart && f < 0) Dn = 1.5 * D;
        // Converged before the bracket test: a step below the resolution of
        // D leaves Dn on an end of the bracket, and bisecting from there
        // would walk away from the root.
        if (std::fabs(Dn - D) <= NewtonDensityStep * D) return root(Dn);
        if (!(Dn > lo && Dn < hi)) {
            if (!bracketed) break;
            Dn = 0.5 * (lo + hi);
            if (std::fabs(Dn - D) <= NewtonDensityStep * D) return root(Dn);
        }
        closing = WithStep && std::fabs(Dn - D) <= ClosingDensityStep * D;
        D = Dn;
    }

    // Bracket by fixed factors around the start, then the root solver.
    const double P0 = PressureAtTau(Tau, D0, T);
    double Da = D0, Pa = P0, Db = D0, Pb = P0;
    bool bracketed = false;
    for (const double f : BracketFactors) {
        if (P0 < P) {
            Db = D0 * (1 + f);
            Pb = PressureAtTau(Tau, Db, T);
            bracketed = Pb > P;
        } else {
            Da = D0 * (1 - f);
            Pa = PressureAtTau(Tau, Da, T);
            bracketed = Pa < P;
        }
        if (bracketed) break;
    }
    if (!bracketed) return TRootResult::Failure(TRootStatus::NoBracket);
    // The root solver also probes beyond its bracket (a negative density
    // among them) and discards what it finds there; such a probe is taken at
    // the nearer end instead of failing the solve.
    auto pressure = [&, Da, Db](double, double d) { return PressureAtTau(Tau, Min2(Max2(d, Da), Db), T); };
    std::string msg;
    std::int32_t code = 0;
    const double result = KX_D2Solver(TD2Function::FromCallable(pressure), T, P, Da, Db, Pa, Pb,
                                      DensityTolerance, msg, ShortStringCapacity, code);
    if (code != 0) return TRootResult::Failure(code == ecNoConvergence ? TRootStatus::NoConvergence : TRootStatus::Failed);
    return result > 0 ? TRootResult::Root(result) : TRootResult::Failure(TRootStatus::Failed);
}

std::optional<THelmholzFluid::TPTState> THelmholzFluid::SolvedState(double P, double T, const TTauFactors& Tau) const
{
    const TRootResult D = SolveDensity(P, T, Tau);
    if (!D.Converged()) return std::nullopt;
    return TPTState{D.Value, StateTerms(*this, Tau, D.Value, T)};
}

std::optional<double> THelmholzFluid::DensityInRange(std::string_view Name, double P, double T, TTauFactors& Tau,
                                                     TNewtonStepTerms* Step, std::string& ErrorMsg,
                                                     std::int32_t& ErrorCode) const
{
    if (RangeFailure(kx::TLimit::Below, Name, T, Tmin(P), "Temperature", DegC, ecTemperatureLow, ErrorMsg, ErrorCode)
        || RangeFailure(kx::TLimit::Above, Name, T, Tmax, "Temperature", DegC, ecTemperatureHigh, ErrorMsg, ErrorCode)
        || RangeFailure(kx::TLimit::Below, Name, P, Pmin, "Pressure", "bar(a)", ecPressureLow, ErrorMsg, ErrorCode)
        || RangeFailure(kx::TLimit::Above, Name, P, Pmax, "Pressure", "bar(a)", ecPressureHigh, ErrorMsg, ErrorCode))
        return std::nullopt;
    // The temperature factors serve the density ceiling and the solve.
    ResidualTauFactors((Tcr_ + dta) / (T + dta), Tau);
    if (Dmax > 0
        && RangeFailure(kx::TLimit::Above, Name, P, PressureAtTau(Tau, Dmax, T), "Pressure", "bar(a)", ecPressureHigh,
                        ErrorMsg, ErrorCode))
        return std::nullopt;
    const TRootResult D = SolveDensity(P, T, Tau, Step);
    if (D.Converged()) return D.Value;
    SetUnknownError(Name, ErrorMsg, ErrorCode);
    return std::nullopt;
}

std::optional<THelmholzFluid::TPTState> THelmholzFluid::StateInRange(std::string_view Name, double P, double T,
                                                                     std::string& ErrorMsg,
                                                                     std::int32_t& ErrorCode) const
{
    return GuardedCall(TCallName(Code, Name), UnknownErrorText, ErrorMsg, ErrorCode, [&]() -> std::optional<TPTState> {
        TTauFactors tau;
        const std::optional<double> D = DensityInRange(Name, P, T, tau, nullptr, ErrorMsg, ErrorCode);
        if (!D) return std::nullopt;
        return TPTState{*D, StateTerms(*this, tau, *D, T)};
    });
}

std::optional<THelmholzFluid::TPTState> THelmholzFluid::StablePTState(std::string_view Name, double P, double T,
                                                                      std::string& ErrorMsg,
                                                                      std::int32_t& ErrorCode) const
{
    std::optional<TPTState> state = StateInRange(Name, P, T, ErrorMsg, ErrorCode);
    if (state && !state->Terms.Stable()) {
        SetNotStable(Name, ErrorMsg, ErrorCode);
        state.reset();
    }
    return state;
}

std::optional<double> THelmholzFluid::StableDensity(std::string_view Name, double P, double T, std::string& ErrorMsg,
                                                    std::int32_t& ErrorCode) const
{
    return GuardedCall(TCallName(Code, Name), UnknownErrorText, ErrorMsg, ErrorCode, [&]() -> std::optional<double> {
        TTauFactors tau;
        TNewtonStepTerms step;
        const std::optional<double> D = DensityInRange(Name, P, T, tau, &step, ErrorMsg, ErrorCode);
        if (!D) return std::nullopt;
        if (StableRoot(*this, tau, *D, T, step)) return D;
        SetNotStable(Name, ErrorMsg, ErrorCode);
        return std::nullopt;
    });
}

double THelmholzFluid::DPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return DensityPT("DPT", P, T, ErrorMsg, ErrorCode);
}

TValueSlope THelmholzFluid::ValueAndSlopePT(bool ByEntropy, double P, double T, TIsobarState& Nearby,
                                            TSolvePoint* Point) const
{
    // The temperature solve stays inside its bracket, where the range
    // checks of DPT hold.
    TTauFactors tau;
    ResidualTauFactors((Tcr_ + dta) / (T + dta), tau);
    const TRootResult D = SolveDensity(P, T, tau, Nearby);
    if (!D.Converged()) RaiseArithmeticFault("no density at this temperature");
    const TStateTerms s = StateTerms(*this, tau, D.Value, T);
    const double cp = s.Cp();
    // (d ln D / dT)_P = -(dP/dT)_D / (D (dP/dD)_T), for the next start only.
    if (Nearby.D > 0) {
        const double dLnDdT = -s.Coupling() / (s.Tk * s.Stiffness());
        Nearby.DLnDdT = std::isfinite(dLnDdT) ? dLnDdT : 0;
    }
    const TValueSlope v = ByEntropy ? TValueSlope{s.Entropy(), Divide(cp, T + dta)} : TValueSlope{s.Enthalpy(), cp};
    if (Point != nullptr) *Point = {T, D.Value, v.Value, v.Slope, s.Stiffness(), s.Coupling()};
    return v;
}

TIsobarPoint THelmholzFluid::IsobarPoint(bool ByEntropy, double P, double T) const
{
    TTauFactors tau;
    ResidualTauFactors((Tcr_ + dta) / (T + dta), tau);
    const std::optional<TPTState> state = SolvedState(P, T, tau);
    if (!state) RaiseArithmeticFault("no density at this temperature");
    const TStateTerms& s = state->Terms;
    return {T, ByEntropy ? s.Entropy() : s.Enthalpy(), s.Margin(), s.Stable()};
}

double THelmholzFluid::ZPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("ZPT", ErrorMsg, ErrorCode, [&]() -> double {
        const double p = RaisedPressure(P, TinyPressure(P, T));
        const std::optional<double> D = StableDensity("ZPT", p, T, ErrorMsg, ErrorCode);
        return D ? Divide(100 * p, *D * R_ * (T + dta)) : 0;
    });
}

double THelmholzFluid::PropertyPT(TSinglePhaseProperty What, std::string_view Name, double P, double T,
                                  std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded(Name, ErrorMsg, ErrorCode, [&]() -> double {
        // DPT's checks, messages and state, under this method's name.
        const bool tiny = TinyPressure(P, T);
        const double p = RaisedPressure(P, tiny);
        const std::optional<TPTState> state = StablePTState(Name, p, T, ErrorMsg, ErrorCode);
        if (!state) return 0;
        const TStateTerms& s = state->Terms;
        switch (What) {
        case TSinglePhaseProperty::Enthalpy: return s.Enthalpy();
        case TSinglePhaseProperty::Entropy: return tiny ? s.Entropy() + TinyPressureEntropy() : s.Entropy();
        case TSinglePhaseProperty::Cp: return s.Cp();
        case TSinglePhaseProperty::Cv: return s.Cv();
        case TSinglePhaseProperty::Kappa: {
            const double W = s.SpeedOfSound();
            return Divide(W * W * state->D, 100000 * p);
        }
        default: return s.SpeedOfSound();
        }
    });
}

double THelmholzFluid::VPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return VolumePT("VPT", P, T, ErrorMsg, ErrorCode);
}
double THelmholzFluid::HPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return PropertyPT(TSinglePhaseProperty::Enthalpy, "HPT", P, T, ErrorMsg, ErrorCode);
}
double THelmholzFluid::SPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return PropertyPT(TSinglePhaseProperty::Entropy, "SPT", P, T, ErrorMsg, ErrorCode);
}
double THelmholzFluid::CpPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return PropertyPT(TSinglePhaseProperty::Cp, "CpPT", P, T, ErrorMsg, ErrorCode);
}
double THelmholzFluid::CvPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return PropertyPT(TSinglePhaseProperty::Cv, "CvPT", P, T, ErrorMsg, ErrorCode);
}
double THelmholzFluid::KPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return PropertyPT(TSinglePhaseProperty::Kappa, "KPT", P, T, ErrorMsg, ErrorCode);
}
double THelmholzFluid::WPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return PropertyPT(TSinglePhaseProperty::SpeedOfSound, "WPT", P, T, ErrorMsg, ErrorCode);
}

// The factor 2^256 that raises a tiny pressure: the ideal gas at the
// raised one has a reduced density below 1e-225, whose residual terms lie
// far below the last bit of every property.  Multiplying by a power of two
// is exact wherever the result is a normal double.
constexpr int TinyPressurePower = 256;
constexpr double TinyPressureFactor = 0x1p256;

bool THelmholzFluid::TinyPressure(double P, double T) const
{
    // The ideal gas's density 100 P / (R T) below the least normal double,
    // in products that are normal doubles at every ordinary pressure (the
    // hardware takes many cycles over a subnormal operand).
    return P > 0 && 100 * P < std::numeric_limits<double>::min() * (R_ * (T + dta));
}

double THelmholzFluid::RaisedPressure(double P, bool Tiny) const { return Tiny ? P * TinyPressureFactor : P; }

double THelmholzFluid::TinyPressureEntropy() const { return R_ * (TinyPressurePower * std::numbers::ln2); }

double THelmholzFluid::TinyPressureDensity(bool Volume, std::string_view Name, double P, double T,
                                           std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded(Name, ErrorMsg, ErrorCode, [&]() -> double {
        const std::optional<double> D = StableDensity(Name, P * TinyPressureFactor, T, ErrorMsg, ErrorCode);
        if (!D) return 0;
        // Scaled back exactly; a value no normal double holds is refused.
        const double scaled = Volume ? 1 / *D * TinyPressureFactor : *D / TinyPressureFactor;
        if (std::numeric_limits<double>::min() <= scaled && scaled <= std::numeric_limits<double>::max()) return scaled;
        ErrorMsg = Prefix(Name).append(Volume ? "; Specific volume" : "; Density").append(" not representable: pressure too low.");
        ErrorCode = ecPressureLow;
        return 0;
    });
}

double THelmholzFluid::DensityPT(std::string_view Name, double P, double T, std::string& ErrorMsg,
                                  std::int32_t& ErrorCode) const
{
    if (TinyPressure(P, T)) [[unlikely]]
        return TinyPressureDensity(false, Name, P, T, ErrorMsg, ErrorCode);
    return StableDensity(Name, P, T, ErrorMsg, ErrorCode).value_or(0);
}

double THelmholzFluid::VolumePT(std::string_view Name, double P, double T, std::string& ErrorMsg,
                                std::int32_t& ErrorCode) const
{
    if (TinyPressure(P, T)) [[unlikely]]
        return TinyPressureDensity(true, Name, P, T, ErrorMsg, ErrorCode);
    return Guarded(Name, ErrorMsg, ErrorCode, [&]() -> double {
        const std::optional<double> D = StableDensity(Name, P, T, ErrorMsg, ErrorCode);
        return D ? Divide(1, *D) : 0;
    });
}

}  // namespace kx
