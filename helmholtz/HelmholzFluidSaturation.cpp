// The saturation state of the model (equal pressures and Gibbs energies of
// the two phases) and the properties on the saturation curve.
#include "HelmholzFluidObject.h"

#include "KX_Utils.h"

#include <cmath>

namespace kx {

namespace {

constexpr std::string_view DegC = "\xB0" "C";

constexpr int DensitySteps = 1000;
constexpr double DensityResidual = 1e-6;
constexpr double DensityStep = 1e-10;
constexpr int PressurePasses = 100;
constexpr double PressureChange = 1e-10;
constexpr double SlopeStep = 0.1;  // K, for the slope of the auxiliary pressure
constexpr int TemperaturePasses = 10;
constexpr int AuxiliarySteps = 2;
constexpr double PressureMatch = 1e-10;

constexpr int EquilibriumSteps = 30;
constexpr double EquilibriumTolerance = 1e-5;

constexpr const char* NoConvergence = "No Convergence";
constexpr const char* UnknownInner = "Unknown Error";

// Phase equilibrium in reduced form.  With delta_l > delta_v the reduced
// densities of liquid and vapour, tau the inverse reduced temperature and
// pi = 100 P / (Dcr_ R_ (Tcr_ + dta)) the reduced pressure, the two phases
// have the pressure P and equal Gibbs energies when
//   E_l = delta_l (1 + d_l) - pi tau = 0,   E_v = delta_v (1 + d_v) - pi tau = 0,
//   E_g = K_l - K_v = 0,   K = phi_r + d + ln delta   (g / (R T) less a function of tau),
// with the scaled residual terms d = delta phi_r,delta, dd = delta^2 phi_r,delta,delta,
// t = tau phi_r,tau, dt = delta tau phi_r,delta,tau of each phase.  The
// derivatives, with J = 1 + 2 d + dd (> 0 where the phase is stable):
//   dE/ddelta = J, dK/ddelta = J / delta, dE/dtau = delta dt / tau - pi, dK/dtau = (t + dt) / tau.
// Newton's method takes the two densities and a third unknown u, either pi
// (at a given temperature) or tau (at a given pressure).
struct TEquilibrium {
    double deltaL, deltaV, tau, pi;
    double dPidTau = 0;   // slope of the saturation curve at the last iterate
    bool Stable = false;  // J > 0 in both phases at the last iterate
};

enum class TThirdUnknown { Pressure, Temperature };

// The residual terms of one phase; at a given temperature only phi, d and dd.
THelmholzTerms PhaseTerms(const THelmholzFluid& Fluid, const TTauFactors* AtTau, double Delta, double Tau)
{
    if (AtTau == nullptr) return Fluid.Residual(Delta, Tau);
    const TDeltaTerms r = Fluid.ResidualAtTau(*AtTau, Delta);
    return {.phi = r.phi, .d = r.d, .dd = r.dd};
}

// One Newton step on E_l, E_v, E_g; returns the largest relative change.
// Eliminating the density changes from the two pressure conditions leaves
//   du (c - b_l / delta_l + b_v / delta_v) = E_l / delta_l - E_v / delta_v - E_g,
// where b = dE/du and c = dE_g/du.
double EquilibriumStep(const THelmholzFluid& Fluid, TThirdUnknown Unknown, const TTauFactors* AtTau,
                       TEquilibrium& X)
{
    const THelmholzTerms l = PhaseTerms(Fluid, AtTau, X.deltaL, X.tau);
    const THelmholzTerms v = PhaseTerms(Fluid, AtTau, X.deltaV, X.tau);
    const double rl = 1 / X.deltaL, rv = 1 / X.deltaV;
    const double piTau = X.pi * X.tau;
    const double El = X.deltaL * (1 + l.d) - piTau, Ev = X.deltaV * (1 + v.d) - piTau;
    const double Eg = l.phi + l.d - v.phi - v.d + Ln(X.deltaL * rv);
    double bl = -X.tau, bv = -X.tau, c = 0;
    if (Unknown == TThirdUnknown::Temperature) {
        const double rtau = 1 / X.tau;
        bl = X.deltaL * l.dt * rtau - X.pi;
        bv = X.deltaV * v.dt * rtau - X.pi;
        c = (l.t + l.dt - v.t - v.dt) * rtau;
    }
    const double D = c - bl * rl + bv * rv;
    const double Jl = 1 + 2 * l.d + l.dd, Jv = 1 + 2 * v.d + v.dd;
    X.Stable = Jl > 0 && Jv > 0;
    const double du = Divide(El * rl - Ev * rv - Eg, D);
    const double dl = -Divide(El + bl * du, Jl);
    const double dv = -Divide(Ev + bv * du, Jv);
    // Along the saturation curve (E = 0 held) a change of pi moves the
    // right-hand side by tau dpi (1 / delta_l - 1 / delta_v).
    if (Unknown == TThirdUnknown::Temperature) X.dPidTau = Divide(-D, X.tau * (rl - rv));
    X.deltaL += dl;
    X.deltaV += dv;
    double& u = Unknown == TThirdUnknown::Pressure ? X.pi : X.tau;
    u += du;
    return Max3(std::fabs(dl * rl), std::fabs(dv * rv), std::fabs(du / u));
}

// The auxiliary equations follow the saturation curve to a few per cent in
// density and a fraction of a per cent in temperature.  A solution farther
// from them than this means that they and the equation of state disagree
// there, and the pressure iteration decides from the auxiliary start alone.
constexpr double DensityReach = 0.3;
constexpr double TemperatureReach = 0.01;

bool WithinReach(const TEquilibrium& X, const TEquilibrium& Start)
{
    return std::fabs(X.deltaL / Start.deltaL - 1) < DensityReach
        && std::fabs(X.deltaV / Start.deltaV - 1) < DensityReach
        && std::fabs(X.tau / Start.tau - 1) < TemperatureReach;
}

// Newton's method from the auxiliary equations' state in X; AtTau holds the
// temperature factors when the third unknown is the pressure.  False when
// the iterates leave the two-phase states (delta_l > delta_v > 0, pi > 0,
// tau > 0), do not settle within EquilibriumSteps, or fault, and when they
// end out of reach of the start, on a phase that is not mechanically
// stable, or with the densities less than half as far apart as at the
// start: E = 0 also holds for any single phase taken twice, and near the
// critical point a step can fall into that trivial solution.  The last
// step is below EquilibriumTolerance, so that the result lies within about
// its square (the pressure iteration's own tolerance) of the solution.
bool SolveEquilibrium(const THelmholzFluid& Fluid, const TTauFactors* AtTau, TEquilibrium& X) noexcept
{
    const TThirdUnknown unknown = AtTau != nullptr ? TThirdUnknown::Pressure : TThirdUnknown::Temperature;
    const TEquilibrium start = X;
    try {
        for (int step = 0; step < EquilibriumSteps; ++step) {
            const double change = EquilibriumStep(Fluid, unknown, AtTau, X);
            if (!(X.deltaV > 0 && X.deltaL > X.deltaV && X.tau > 0 && X.pi > 0)) return false;
            if (change < EquilibriumTolerance)
                return X.Stable && X.deltaL - X.deltaV > (start.deltaL - start.deltaV) / 2 && WithinReach(X, start);
        }
    } catch (...) {
    }
    return false;
}

}  // namespace

// 100 ps tau / (R (Tcr + dta) delta Dcr) is the compressibility that the
// pressure ps asks for at this density and temperature.
double THelmholzFluid::Rdelta(double ps, const TTauFactors& Tau, double delta) const
{
    const TDeltaTerms r = ResidualAtTau(Tau, delta);
    return 1 + r.d - 100 * ps * Tau.Tau / (R_ * (Tcr_ + dta) * delta * Dcr_);
}

double THelmholzFluid::Rdeltad(double ps, const TTauFactors& Tau, double delta) const
{
    const TDeltaTerms r = ResidualAtTau(Tau, delta);
    return (r.dd + r.d) / delta + 100 * ps * Tau.Tau / (R_ * (Tcr_ + dta) * delta * delta * Dcr_);
}

double THelmholzFluid::Newton_Raphson_Density(double ps, const TTauFactors& Tau, double delta,
                                              std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    double phi = 0;
    return NewtonDensityAndPhi(ps, Tau, delta, phi, ErrorMsg, ErrorCode);
}

double THelmholzFluid::NewtonDensityAndPhi(double ps, const TTauFactors& Tau, double delta, double& Phi,
                                           std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg.clear();
    ErrorCode = 0;
    try {
        const double z = 100 * ps * Tau.Tau / (R_ * (Tcr_ + dta) * Dcr_);
        for (int i = 0; i < DensitySteps; ++i) {
            // Residual and derivative from one evaluation of the residual part.
            const TDeltaTerms r = ResidualAtTau(Tau, delta);
            const double f = 1 + r.d - z / delta;
            const double df = (r.dd + r.d) / delta + z / (delta * delta);
            const double next = Checked(delta - Divide(f, df));
            if (std::fabs(f) < DensityResidual && std::fabs(next - delta) / delta < DensityStep) {
                // phi at the result to first order: the step is below 1e-10
                // of delta, the second-order term below 1e-20.
                Phi = r.phi + r.d * (next - delta) / delta;
                return next;
            }
            delta = next;
        }
    } catch (...) {
    }
    ErrorCode = 1;
    ErrorMsg = UnknownInner;
    return 0;
}

void THelmholzFluid::Maxwell_Criterion_Ps(double T, double& Ps, double& Dl, double& Dv,
                                          std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg.clear();
    ErrorCode = 0;
    try {
        if (T <= Tc_Max_) {
            TTauFactors tau;
            ResidualTauFactors((Tcr_ + dta) / (T + dta), tau);
            if (SaturationByNewton(T, tau, Ps, Dl, Dv, ErrorMsg, ErrorCode)) return;
            ErrorMsg.clear();
            ErrorCode = 0;
            Ps = Pse(T);
            Dl = dsle(T);
            Dv = dsve(T);
            IterateSaturation(T, tau, Ps, Dl, Dv, ErrorMsg, ErrorCode);
            return;
        }
        // Close to the critical point the auxiliary equations stand for the
        // iteration; a library reports no saturated densities there.
        Ps = Pse(T);
        Dl = dsle(T);
        Dv = dsve(T);
        if (variant_ == TBuildVariant::Library) Dl = Dv = 0;
    } catch (...) {
        ErrorCode = 1;
        ErrorMsg = UnknownInner;
    }
}

// Newton's method on both phases from the auxiliary densities takes two
// steps (more near the critical point) where the pressure iteration alone
// takes several passes of two density solves each; the pressure iteration
// then ends from there, mostly in one pass, by its own stopping rule.
bool THelmholzFluid::SaturationByNewton(double T, const TTauFactors& Tau, double& Ps, double& Dl, double& Dv,
                                        std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    TEquilibrium x{};
    try {
        x = {.deltaL = dsle(T) / Dcr_, .deltaV = dsve(T) / Dcr_, .tau = Tau.Tau, .pi = 0};
    } catch (...) {
        return false;
    }
    if (!SolveEquilibrium(*this, &Tau, x)) return false;
    Ps = x.pi * Dcr_ * R_ * (Tcr_ + dta) / 100;
    Dl = x.deltaL * Dcr_;
    Dv = x.deltaV * Dcr_;
    IterateSaturation(T, Tau, Ps, Dl, Dv, ErrorMsg, ErrorCode);
    return ErrorCode == 0;
}

void THelmholzFluid::IterateSaturation(double T, const TTauFactors& Tau, double& Ps, double& Dl, double& Dv,
                                       std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg.clear();
    ErrorCode = 0;
    try {
        double deltaL = Dl / Dcr_, deltaV = Dv / Dcr_;
        for (int pass = 1;; ++pass) {
            double phiL = 0, phiV = 0;
            deltaL = NewtonDensityAndPhi(Ps, Tau, deltaL, phiL, ErrorMsg, ErrorCode);
            if (ErrorCode != 0) return;
            deltaV = NewtonDensityAndPhi(Ps, Tau, deltaV, phiV, ErrorMsg, ErrorCode);
            if (ErrorCode != 0) return;
            Dl = deltaL * Dcr_;
            Dv = deltaV * Dcr_;
            // Equal Gibbs energies of the two phases at equal pressure.  The
            // new pressure's error is of the order of the square of the old
            // one's: the iteration converges quadratically.
            const double PsOld = Ps;
            Ps = Checked(R_ * (T + dta) * (phiL - phiV + Ln(Dl / Dv)) * Divide(Dl * Dv, Dl - Dv) / 100);
            if (pass == PressurePasses) break;
            if (std::fabs(Ps - PsOld) / PsOld < PressureChange) return;
        }
        Ps = Dl = Dv = 0;
        ErrorCode = 26;
        ErrorMsg = NoConvergence;
    } catch (...) {
        ErrorCode = 1;
        ErrorMsg = UnknownInner;
    }
}

void THelmholzFluid::Maxwell_Criterion_Ts(double P, double& Ts, double& Dl, double& Dv,
                                          std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg.clear();
    ErrorCode = 0;
    // Newton's method from T0, then the temperature iteration with the slope
    // it found; the outputs change only on success.
    const auto byNewton = [&](double T0) {
        try {
            double t = 0, dl = 0, dv = 0, slope = 0;
            if (SaturationTemperatureByNewton(P, T0, t, dl, dv, slope)
                && IterateSaturationTemperature(P, slope, true, t, dl, dv, ErrorMsg, ErrorCode) && ErrorCode == 0) {
                Ts = t;
                Dl = dl;
                Dv = dv;
                return true;
            }
        } catch (...) {
        }
        ErrorMsg.clear();
        ErrorCode = 0;
        return false;
    };
    try {
        Ts = tse(P);
        if (byNewton(Ts)) return;
        // Fixed slope of the auxiliary pressure for the whole iteration.
        const double s = Ts < Tcr_ - SlopeStep ? (Pse(Ts + SlopeStep) - Pse(Ts)) / SlopeStep
                                              : (Pse(Ts) - Pse(Ts - SlopeStep)) / SlopeStep;
        // tse and Pse are inverses only to about 1 % (near the critical
        // point tse is a kelvin off); two steps on the auxiliary pressure
        // start the iteration where it matches P, within the auxiliary
        // equation's own distance from the saturation state.
        for (int step = 0; step < AuxiliarySteps; ++step) Ts = Checked(Ts + Divide(P - Pse(Ts), s));
        if (byNewton(Ts)) return;
        IterateSaturationTemperature(P, s, false, Ts, Dl, Dv, ErrorMsg, ErrorCode);
    } catch (...) {
        ErrorCode = 1;
        ErrorMsg = UnknownInner;
    }
}

// Newton's method on both phases and the temperature from T0 and the
// auxiliary densities there.  Slope is dPs/dT of the equation of state
// (Clausius-Clapeyron) at the last iterate.
bool THelmholzFluid::SaturationTemperatureByNewton(double P, double T0, double& Ts, double& Dl, double& Dv,
                                                   double& Slope) const
{
    if (!(T0 <= Tc_Max_)) return false;
    TEquilibrium x{};
    try {
        x = {.deltaL = dsle(T0) / Dcr_, .deltaV = dsve(T0) / Dcr_, .tau = (Tcr_ + dta) / (T0 + dta),
             .pi = 100 * P / (Dcr_ * R_ * (Tcr_ + dta))};
    } catch (...) {
        return false;
    }
    if (!SolveEquilibrium(*this, nullptr, x)) return false;
    Ts = (Tcr_ + dta) / x.tau - dta;
    Dl = x.deltaL * Dcr_;
    Dv = x.deltaV * Dcr_;
    Slope = -x.dPidTau * Dcr_ * R_ * x.tau * x.tau / 100;
    return Ts <= Tc_Max_ && Slope > 0;
}

bool THelmholzFluid::IterateSaturationTemperature(double P, double Slope, bool Warm, double& Ts, double& Dl,
                                                  double& Dv, std::string& ErrorMsg,
                                                  std::int32_t& ErrorCode) const
{
    for (int pass = 1; pass <= TemperaturePasses; ++pass) {
        double Ps = 0;
        if (Warm && Ts <= Tc_Max_) {
            // Ts was moved so that the pressure there should be P; the
            // densities at hand are close to the new ones.
            Ps = P;
            TTauFactors tau;
            ResidualTauFactors((Tcr_ + dta) / (Ts + dta), tau);
            IterateSaturation(Ts, tau, Ps, Dl, Dv, ErrorMsg, ErrorCode);
        } else {
            Maxwell_Criterion_Ps(Ts, Ps, Dl, Dv, ErrorMsg, ErrorCode);
        }
        Warm = ErrorCode == 0 && Ts <= Tc_Max_;
        Ts = Checked(Ts + Divide(P - Ps, Slope));
        if (std::fabs(Ps - P) / P < PressureMatch) return true;
    }
    Ts = Dl = Dv = 0;
    ErrorCode = 26;
    ErrorMsg = NoConvergence;
    return false;
}

// --- Properties on the saturation curve -------------------------------------

bool THelmholzFluid::SaturationChecks(std::string_view Name, bool ByTemperature, double Value,
                                      const double* X, std::string& ErrorMsg,
                                      std::int32_t& ErrorCode) const
{
    if (ByTemperature) {
        if (RangeFailure("<", Name, Value, Tt_, "Temperature", DegC, ecTemperatureLow, ErrorMsg, ErrorCode)
            || RangeFailure(">", Name, Value, Tc_, "Temperature", DegC, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return true;
    } else {
        if (RangeFailure("<", Name, Value, Pt_, "Pressure", "bar(a)", ecPressureLow, ErrorMsg, ErrorCode)
            || RangeFailure(">", Name, Value, Pc_, "Pressure", "bar(a)", ecPressureHigh, ErrorMsg, ErrorCode))
            return true;
    }
    return X != nullptr
        && (RangeFailure("<", Name, *X, 0, "Vapour Fraction", "-", ecVapourFractionLow, ErrorMsg, ErrorCode)
            || RangeFailure(">", Name, *X, 1, "Vapour Fraction", "-", ecVapourFractionHigh, ErrorMsg,
                            ErrorCode));
}

double THelmholzFluid::SaturatedMixture(TSatProperty What, double T, double Dl, double Dv, double X) const
{
    switch (What) {
    case TSatProperty::Density: return Divide(1, Divide(1 - X, Dl) + Divide(X, Dv));
    case TSatProperty::Volume: return Divide(1 - X, Dl) + Divide(X, Dv);
    default: break;
    }
    // Zero densities (a library above Tc_Max_) are no saturated states.
    if (!(Dl > 0 && Dv > 0)) RaiseArithmeticFault("no saturated densities");
    if (What == TSatProperty::Enthalpy) return (1 - X) * HDT(Dl, T) + X * HDT(Dv, T);
    return (1 - X) * SDT(Dl, T) + X * SDT(Dv, T);
}

double THelmholzFluid::PsatT(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("PsatT", ErrorMsg, ErrorCode, [&]() -> double {
        if (SaturationChecks("PsatT", true, T, nullptr, ErrorMsg, ErrorCode)) return 0;
        double Ps = 0, Dl = 0, Dv = 0;
        Maxwell_Criterion_Ps(T, Ps, Dl, Dv, ErrorMsg, ErrorCode);
        if (ErrorCode != 0) ErrorMsg = Prefix("PsatT") + "; " + ErrorMsg;
        return Ps;
    });
}

double THelmholzFluid::TsatP(double P, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("TsatP", ErrorMsg, ErrorCode, [&]() -> double {
        if (SaturationChecks("TsatP", false, P, nullptr, ErrorMsg, ErrorCode)) return 0;
        double Ts = 0, Dl = 0, Dv = 0;
        Maxwell_Criterion_Ts(P, Ts, Dl, Dv, ErrorMsg, ErrorCode);
        if (ErrorCode != 0) ErrorMsg = Prefix("TsatP") + "; " + ErrorMsg;
        return Ts;
    });
}

double THelmholzFluid::SaturationTX(TSatProperty What, std::string_view Name, double T, double X,
                                    std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded(Name, ErrorMsg, ErrorCode, [&]() -> double {
        if (SaturationChecks(Name, true, T, &X, ErrorMsg, ErrorCode)) return 0;
        double Ps = 0, Dl = 0, Dv = 0;
        Maxwell_Criterion_Ps(T, Ps, Dl, Dv, ErrorMsg, ErrorCode);
        if (ErrorCode != 0) {
            ErrorMsg = Prefix(Name) + "; " + ErrorMsg;
            return 0;
        }
        return SaturatedMixture(What, T, Dl, Dv, X);
    });
}

double THelmholzFluid::SaturationPX(TSatProperty What, std::string_view Name, double P, double X,
                                    std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded(Name, ErrorMsg, ErrorCode, [&]() -> double {
        if (SaturationChecks(Name, false, P, &X, ErrorMsg, ErrorCode)) return 0;
        double Ts = 0, Dl = 0, Dv = 0;
        Maxwell_Criterion_Ts(P, Ts, Dl, Dv, ErrorMsg, ErrorCode);
        if (ErrorCode != 0) {
            ErrorMsg = Prefix(Name) + "; " + ErrorMsg;
            return 0;
        }
        return SaturatedMixture(What, Ts, Dl, Dv, X);
    });
}

double THelmholzFluid::DTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return SaturationTX(TSatProperty::Density, "DTX", T, X, ErrorMsg, ErrorCode);
}
double THelmholzFluid::VTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return SaturationTX(TSatProperty::Volume, "VTX", T, X, ErrorMsg, ErrorCode);
}
double THelmholzFluid::HTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return SaturationTX(TSatProperty::Enthalpy, "HTX", T, X, ErrorMsg, ErrorCode);
}
double THelmholzFluid::STX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return SaturationTX(TSatProperty::Entropy, "STX", T, X, ErrorMsg, ErrorCode);
}
double THelmholzFluid::DPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return SaturationPX(TSatProperty::Density, "DPX", P, X, ErrorMsg, ErrorCode);
}
double THelmholzFluid::VPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return SaturationPX(TSatProperty::Volume, "VPX", P, X, ErrorMsg, ErrorCode);
}
double THelmholzFluid::HPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return SaturationPX(TSatProperty::Enthalpy, "HPX", P, X, ErrorMsg, ErrorCode);
}
double THelmholzFluid::SPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return SaturationPX(TSatProperty::Entropy, "SPX", P, X, ErrorMsg, ErrorCode);
}

}  // namespace kx
