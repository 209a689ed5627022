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
// The least relative difference of the liquid and vapour densities that
// counts as two phases: even 0.01 K below the critical point the phases
// differ by about a tenth of their density, while a pass that ends on one
// root for both phases leaves them within its density tolerance.
constexpr double DistinctPhases = 0.01;
constexpr double SlopeStep = 0.1;  // K, for the slope of the auxiliary pressure
constexpr int TemperaturePasses = 10;
constexpr int AuxiliarySteps = 2;
constexpr double PressureMatch = 1e-10;
// The search across the step of the saturation pressure next to the
// critical point: a bracket from 1e-9 of the absolute temperature about the
// start, widened at most 16 times; the step's pressure within 1e-8 of P.
constexpr double StepReach = 1e-9;
constexpr int StepWidenings = 16;
constexpr double StepMatch = 1e-8;
// A pressure farther than this (in ln pi) below the critical band's lowest
// has its state beyond the band, whatever the iterations' misses (at most
// StepMatch of the pressure): the band is tested only above it.
constexpr double BandReach = 1e-6;
// The inverse of the auxiliary pressure above Tc_Max_ (some 10 to 110 bar,
// rising by 0.5 bar/K and more): secant steps within its bracket, to the
// pressure within 1e-12 bar, a step or bracket below 1e-10 K.
constexpr TBracketSolveSettings BandInverse{.Rule = TStepRule::Secant, .ValueTolerance = 1e-12,
                                            .StepTolerance = 1e-10, .WidthTolerance = 1e-10, .MaxSteps = 60};
// The slope of the tabulated curve from ln pi and ln pi less this.
constexpr double CurveSlopeStep = 1e-4;

constexpr int EquilibriumSteps = 30;
// The Newton iteration on the equilibrium conditions stops after a step
// below its tolerance, relative to each density and to the third unknown.
// Its convergence is quadratic: the result lies within about the square of
// the last step of the solution.  Followed by the pressure or temperature
// iteration, 1e-5 (so that one pass of that iteration ends it); taken as
// the result itself, 1e-6, which leaves the state within about 1e-12; for
// the tabulated curve, 1e-8.
constexpr double EquilibriumTolerance = 1e-5;
constexpr double DirectTolerance = 1e-6;
constexpr double CurveTolerance = 1e-8;
// A step that leaves the two-phase states or ends on a phase beyond its
// spinodal is halved, at most this many times.
constexpr int Halvings = 20;
// The largest density step, as a fraction of the density difference.
constexpr double MaxStep = 0.5;
// An unstable start is widened by this fraction of the density difference,
// at most Widenings times.
constexpr double Widening = 0.25;
constexpr int Widenings = 8;

// The texts of a failed saturation state; the property methods put their
// name and "; " in front.
constexpr const char* NoConvergence = "No Convergence.";
constexpr const char* UnknownInner = "Unknown Error.";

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
    bool StableL = false, StableV = false;
};

enum class TThirdUnknown { Pressure, Temperature };

struct TEquilibriumStep {
    double dl, dv, du;
};

// The residual terms of one phase; at a given temperature only phi, d and dd.
THelmholzTerms PhaseTerms(const THelmholzFluid& Fluid, const TTauFactors* AtTau, double Delta, double Tau)
{
    if (AtTau == nullptr) return Fluid.Residual(Delta, Tau);
    const TDeltaTerms r = Fluid.ResidualAtTau(*AtTau, Delta);
    return {.phi = r.phi, .d = r.d, .dd = r.dd};
}

// The Newton step on E_l, E_v, E_g at X; sets X.Stable and X.dPidTau.
// Eliminating the density changes from the two pressure conditions leaves
//   du (c - b_l / delta_l + b_v / delta_v) = E_l / delta_l - E_v / delta_v - E_g,
// where b = dE/du and c = dE_g/du.  At a given temperature (b = -tau,
// c = 0) the new pi does not depend on the old one.
TEquilibriumStep EquilibriumStep(const THelmholzFluid& Fluid, TThirdUnknown Unknown, const TTauFactors* AtTau,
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
    X.StableL = Jl > 0;
    X.StableV = Jv > 0;
    X.Stable = X.StableL && X.StableV;
    const double du = Divide(El * rl - Ev * rv - Eg, D);
    // Along the saturation curve (E = 0 held) a change of pi moves the
    // right-hand side by tau dpi (1 / delta_l - 1 / delta_v).
    if (Unknown == TThirdUnknown::Temperature) X.dPidTau = Divide(-D, X.tau * (rl - rv));
    return {.dl = -Divide(El + bl * du, Jl), .dv = -Divide(Ev + bv * du, Jv), .du = du};
}

TEquilibrium Along(TEquilibrium X, TThirdUnknown Unknown, const TEquilibriumStep& Step, double Fraction)
{
    X.deltaL += Fraction * Step.dl;
    X.deltaV += Fraction * Step.dv;
    (Unknown == TThirdUnknown::Pressure ? X.pi : X.tau) += Fraction * Step.du;
    return X;
}

bool TwoPhase(const TEquilibrium& X)
{
    return X.deltaV > 0 && X.deltaL > X.deltaV && X.tau > 0 && X.pi > 0;
}

// The size of the step from X to Next: each change relative to its new
// value.  (Near the critical point the densities are resolved only to
// about 1e-7: there the pressure hardly depends on them.)
double StepSize(const TEquilibrium& X, const TEquilibrium& Next, TThirdUnknown Unknown)
{
    const double u = Unknown == TThirdUnknown::Pressure ? Next.pi : Next.tau;
    const double du = u - (Unknown == TThirdUnknown::Pressure ? X.pi : X.tau);
    return Max3(std::fabs(Next.deltaL - X.deltaL) / Next.deltaL, std::fabs(Next.deltaV - X.deltaV) / Next.deltaV,
                std::fabs(du / u));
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

// Newton's method from the state in X (the densities and, at a given
// pressure, the temperature; pi is not needed at a given temperature);
// AtTau holds the temperature factors when the third unknown is the
// pressure.  A step that leaves the two-phase states (delta_l > delta_v >
// 0, pi > 0, tau > 0) or reaches a phase that is not mechanically stable
// (J <= 0, beyond a spinodal) is halved: near the critical point the
// stable branches are narrow, and a full step can cross them.  False when
// the start is not stable, the iterates do not settle within
// EquilibriumSteps, or fault, and when they end out of reach of the start
// or with the densities less than half as far apart as at the start: E = 0
// also holds for any single phase taken twice, and a step can fall into
// that trivial solution.
bool SolveEquilibrium(const THelmholzFluid& Fluid, const TTauFactors* AtTau, TEquilibrium& X,
                      double Tolerance) noexcept
{
    const TThirdUnknown unknown = AtTau != nullptr ? TThirdUnknown::Pressure : TThirdUnknown::Temperature;
    const TEquilibrium start = X;
    try {
        TEquilibrium from = X;
        TEquilibriumStep step{};
        double fraction = 1;
        bool stepped = false;
        int widenings = 0;
        for (int k = 0; k < EquilibriumSteps;) {
            const TEquilibriumStep next = EquilibriumStep(Fluid, unknown, AtTau, X);
            if (!X.Stable && !stepped) {
                // A start between the spinodals (near the critical point,
                // where they lie close to the saturated densities): the
                // phase beyond its spinodal moves away from the other one.
                if (++widenings > Widenings) return false;
                const double gap = X.deltaL - X.deltaV;
                if (!X.StableL) X.deltaL += Widening * gap;
                if (!X.StableV) X.deltaV = Max2(X.deltaV - Widening * gap, X.deltaV / 2);
                continue;
            }
            if (!X.Stable) {
                if ((fraction /= 2) < std::ldexp(1.0, -Halvings)) return false;
                X = Along(from, unknown, step, fraction);
                continue;
            }
            ++k;
            from = X;
            step = next;
            stepped = true;
            // Next to a spinodal (J small) a density step can be far larger
            // than the solution's scale: at most MaxStep of the density
            // difference.
            const double largest = Max2(std::fabs(step.dl), std::fabs(step.dv));
            const double reach = MaxStep * (from.deltaL - from.deltaV);
            fraction = largest > reach ? reach / largest : 1;
            while (!TwoPhase(X = Along(from, unknown, step, fraction)))
                if ((fraction /= 2) < std::ldexp(1.0, -Halvings)) return false;
            if (fraction == 1 && StepSize(from, X, unknown) < Tolerance)
                return X.deltaL - X.deltaV > (start.deltaL - start.deltaV) / 2 && WithinReach(X, start);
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
            IteratedSaturation(SaturationCurve(), T, Ps, Dl, Dv, ErrorMsg, ErrorCode);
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

// --- The saturation curve of the equation ----------------------------------

namespace {

// The tabulated curve: steps of s = sqrt(1 - T/Tc) of about CurveStep
// (some 150 to 200 states from the triple to the critical point), which
// interpolate the state to about 1e-7, so that mostly one Newton step
// ends the iteration from there.
constexpr double CurveStep = 0.004;
// Below this s (T within 1e-8 of Tc) double precision hardly separates the
// phases' pressures and Gibbs energies: the state is that of the curve's
// critical band, which ends here (TSaturationTable::SetCriticalBand).
constexpr double CriticalResolution = 1e-4;
// Up to CriticalBand Newton's steps can stall in rounding noise above
// DirectTolerance: there they end at RoundedTolerance, and the pressure is
// taken from the densities by the equal-area rule, whose error is of
// second order in theirs (Newton's own pressure carries a first-order
// error, which scattered the curve by 1e-9 of itself).
constexpr double CriticalBand = 2e-3;
constexpr double RoundedTolerance = 1e-4;

// Finite-difference steps of the critical-point search.
constexpr double CriticalDeltaStep = 1e-3;
constexpr double CriticalTauStep = 1e-5;
constexpr int CriticalSteps = 30;
constexpr double CriticalTolerance = 1e-13;

// J = 1 + 2 d + dd = (dp/drho) / (R T), and its first and second
// difference quotients by delta, at tau.
struct TStability {
    double J, Jd, Jdd;
};

TStability StabilityAt(const THelmholzFluid& Fluid, double Delta, double Tau)
{
    TTauFactors f;
    Fluid.ResidualTauFactors(Tau, f);
    const auto J = [&](double d) {
        const TDeltaTerms r = Fluid.ResidualAtTau(f, d);
        return 1 + 2 * r.d + r.dd;
    };
    const double h = CriticalDeltaStep, j0 = J(Delta), jm = J(Delta - h), jp = J(Delta + h);
    return {.J = j0, .Jd = (jp - jm) / (2 * h), .Jdd = (jp - 2 * j0 + jm) / (h * h)};
}

}  // namespace

// Newton's method on J = 0 and dJ/ddelta = 0 (the inflection of the
// critical isotherm) from the reducing point, with difference quotients.
TCriticalPoint THelmholzFluid::EquationCriticalPoint() const
{
    double delta = 1, tau = 1;
    for (int i = 0; i < CriticalSteps; ++i) {
        const TStability s = StabilityAt(*this, delta, tau);
        const TStability up = StabilityAt(*this, delta, tau + CriticalTauStep);
        const TStability down = StabilityAt(*this, delta, tau - CriticalTauStep);
        const double Jt = (up.J - down.J) / (2 * CriticalTauStep), Jdt = (up.Jd - down.Jd) / (2 * CriticalTauStep);
        // [Jd Jt; Jdd Jdt] (ddelta, dtau) = -(J, Jd)
        const double det = s.Jd * Jdt - Jt * s.Jdd;
        const double dd = Divide(-s.J * Jdt + Jt * s.Jd, det);
        const double dt = Divide(-s.Jd * s.Jd + s.Jdd * s.J, det);
        delta += dd;
        tau += dt;
        if (std::fabs(dd) < CriticalTolerance && std::fabs(dt) < CriticalTolerance) break;
    }
    TTauFactors f;
    ResidualTauFactors(tau, f);
    return {.Tau = tau, .Delta = delta, .Pi = delta * (1 + ResidualAtTau(f, delta).d) / tau};
}

// From the tabulated curve; should that fail, from the auxiliary equations
// as the pressure iteration starts.
void THelmholzFluid::IteratedSaturation(const TSaturationTable& Curve, double T, double& Ps, double& Dl,
                                        double& Dv, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    TTauFactors tau;
    ResidualTauFactors((Tcr_ + dta) / (T + dta), tau);
    if (!SaturationFromCurve(Curve, tau, Ps, Dl, Dv)) SaturationFromAuxiliaries(T, tau, Ps, Dl, Dv, ErrorMsg, ErrorCode);
}

const TSaturationTable& THelmholzFluid::SaturationCurve() const
{
    std::call_once(curveOnce_, [this] {
        curve_ = BuildSaturationCurve();
        ends_ = BuildSaturationEnds(curve_);
    });
    return curve_;
}

const TSaturationEnds& THelmholzFluid::SaturationEndPressures() const
{
    SaturationCurve();
    return ends_;
}

// Without a tabulated curve the ends are taken as Pt_ and Pc_.  The
// auxiliary pressure rises across the band above Tc_Max_, so that its ends
// there are its least and greatest values.
TSaturationEnds THelmholzFluid::BuildSaturationEnds(const TSaturationTable& Curve) const
{
    TSaturationEnds e{.Triple = Pt_, .Iterated = Pc_, .AboveIterated = Pc_, .Critical = Pc_};
    if (Curve.Empty()) return e;
    const auto iterated = [&](double T, double Otherwise) {
        double Ps = 0, Dl = 0, Dv = 0;
        std::string msg;
        std::int32_t code = 0;
        try {
            IteratedSaturation(Curve, T, Ps, Dl, Dv, msg, code);
        } catch (...) {
            code = 1;
        }
        return code == 0 ? Ps : Otherwise;
    };
    e.Triple = iterated(Tt_, Pt_);
    e.Iterated = e.AboveIterated = e.Critical = iterated(Tc_Max_, Pc_);
    if (Tc_ > Tc_Max_) {
        try {
            e.AboveIterated = Checked(Pse(std::nextafter(Tc_Max_, Tc_)));
            e.Critical = Checked(Pse(Tc_));
        } catch (...) {
            e.AboveIterated = e.Critical = e.Iterated;
        }
    }
    return e;
}

// The curve starts at the equation's saturation pressure at Tt_, which
// may lie a little above or below Pt_: below it the saturation temperature
// lies below Tt_, where PsatT has no state.  A pressure within the
// temperature iteration's own match of that end is taken as the end.
THelmholzFluid::TPressureRange THelmholzFluid::SaturationPressureRange() const
{
    const TSaturationEnds& e = SaturationEndPressures();
    return {e.Triple * (1 - PressureMatch), Max3(Pc_, e.Iterated, e.Critical)};
}

// The band's end is the first temperature below the critical one whose s
// reaches CriticalResolution, solved as every state beyond it; without it
// the band is the cubic through the first nodes.
void THelmholzFluid::AddCriticalBand(TSaturationTable& Curve) const
{
    const double tauC = Curve.Critical().Tau;
    double tau = tauC / (1 - CriticalResolution * CriticalResolution);
    while (Curve.S(tau) < CriticalResolution) tau = std::nextafter(tau, 2 * tau);
    TTauFactors f;
    ResidualTauFactors(tau, f);
    double Ps = 0, Dl = 0, Dv = 0;
    if (!SaturationFromCurve(Curve, f, Ps, Dl, Dv)) return;
    const double pi = 100 * Ps / (Dcr_ * R_ * (Tcr_ + dta));
    Curve.SetCriticalBand(Curve.S(tau), {std::log(Dl / Dcr_), std::log(Dv / Dcr_), std::log(pi)});
}

// From the triple point towards the critical point: the coldest state from
// the auxiliary densities, each further one from the extrapolation of the
// three before it (or, while there are fewer, from the auxiliary
// densities).  Empty when any state fails.
TSaturationTable THelmholzFluid::BuildSaturationCurve() const
{
    try {
        const TCriticalPoint c = EquationCriticalPoint();
        const double tauT = (Tcr_ + dta) / (Tt_ + dta);
        const double sT = std::sqrt(1 - c.Tau / tauT);
        if (!(c.Delta > 0 && c.Pi > 0 && sT > 0)) return {};
        const int n = static_cast<int>(std::ceil(sT / CurveStep));
        const double h = sT / n;
        std::vector<TSaturationNode> nodes(n + 1);
        nodes[0] = {std::log(c.Delta), std::log(c.Delta), std::log(c.Pi)};
        for (int i = n; i >= 1; --i) {
            const double tau = c.Tau / (1 - (i * h) * (i * h));
            TTauFactors f;
            ResidualTauFactors(tau, f);
            TEquilibrium x{.deltaL = 0, .deltaV = 0, .tau = tau, .pi = 0};
            bool solved = false;
            if (i + 3 <= n) {
                const TSaturationNode &a = nodes[i + 1], &b = nodes[i + 2], &d = nodes[i + 3];
                x.deltaL = std::exp(3 * a.LnDeltaL - 3 * b.LnDeltaL + d.LnDeltaL);
                x.deltaV = std::exp(3 * a.LnDeltaV - 3 * b.LnDeltaV + d.LnDeltaV);
                solved = SolveEquilibrium(*this, &f, x, CurveTolerance);
            } else {
                const double T = (Tcr_ + dta) / tau - dta;
                double Ps = 0, Dl = 0, Dv = 0;
                std::string msg;
                std::int32_t code = 0;
                SaturationFromAuxiliaries(T, f, Ps, Dl, Dv, msg, code);
                x = {.deltaL = Dl / Dcr_, .deltaV = Dv / Dcr_, .tau = tau, .pi = 100 * Ps / (Dcr_ * R_ * (Tcr_ + dta))};
                solved = code == 0;
            }
            if (!solved) return {};
            nodes[i] = {std::log(x.deltaL), std::log(x.deltaV), std::log(x.pi)};
        }
        TSaturationTable curve(c, h, std::move(nodes));
        AddCriticalBand(curve);
        double Ps = 0, Dl = 0, Dv = 0;
        TTauFactors top;
        ResidualTauFactors((Tcr_ + dta) / (Tc_Max_ + dta), top);
        if (!SaturationFromCurve(curve, top, Ps, Dl, Dv)) return {};
        return curve;
    } catch (...) {
        return {};
    }
}

namespace {

TEquilibrium Interpolated(const TSaturationTable& Curve, double S, double Tau)
{
    const TSaturationNode n = Curve.At(S);
    return {.deltaL = std::exp(n.LnDeltaL), .deltaV = std::exp(n.LnDeltaV), .tau = Tau, .pi = std::exp(n.LnPi)};
}

// The reduced pressure at which the two phases' Helmholtz energies have
// equal chords (pi tau = (phi_l - phi_v + ln(delta_l / delta_v)) delta_l
// delta_v / (delta_l - delta_v)): stationary in the densities at the
// saturation state.
double EqualAreaPi(const THelmholzFluid& Fluid, const TTauFactors& Tau, const TEquilibrium& X)
{
    const double phiL = Fluid.ResidualAtTau(Tau, X.deltaL).phi, phiV = Fluid.ResidualAtTau(Tau, X.deltaV).phi;
    return (phiL - phiV + Ln(X.deltaL / X.deltaV)) * X.deltaL * X.deltaV / (X.deltaL - X.deltaV) / Tau.Tau;
}

// Within CriticalBand, where Newton's steps from the curve's state Start
// stalled in rounding noise above DirectTolerance: the state of the looser
// tolerance with its equal-area pressure, or should that fail too, Start.
TEquilibrium RoundedState(const THelmholzFluid& Fluid, const TEquilibrium& Start, const TTauFactors& Tau)
{
    TEquilibrium x = Start;
    if (!SolveEquilibrium(Fluid, &Tau, x, RoundedTolerance)) return Start;
    x.pi = EqualAreaPi(Fluid, Tau, x);
    return x;
}

}  // namespace

bool THelmholzFluid::SaturationFromCurve(const TSaturationTable& curve, const TTauFactors& Tau, double& Ps, double& Dl,
                                         double& Dv) const
{
    if (curve.Empty()) return false;
    const double s = curve.S(Tau.Tau);
    const TEquilibrium interpolated = Interpolated(curve, s, Tau.Tau);
    TEquilibrium x = interpolated;
    const bool unresolved = s < CriticalResolution || curve.InCriticalBand(s);
    if (!unresolved && !SolveEquilibrium(*this, &Tau, x, DirectTolerance)) {
        if (!(s < CriticalBand)) return false;
        x = RoundedState(*this, interpolated, Tau);
    }
    Ps = x.pi * Dcr_ * R_ * (Tcr_ + dta) / 100;
    Dl = x.deltaL * Dcr_;
    Dv = x.deltaV * Dcr_;
    return true;
}

void THelmholzFluid::SaturationFromAuxiliaries(double T, const TTauFactors& Tau, double& Ps, double& Dl, double& Dv,
                                               std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    if (SaturationByNewton(T, Tau, Ps, Dl, Dv, ErrorMsg, ErrorCode)) return;
    ErrorMsg.clear();
    ErrorCode = 0;
    Ps = Pse(T);
    Dl = dsle(T);
    Dv = dsve(T);
    IterateSaturation(T, Tau, Ps, Dl, Dv, ErrorMsg, ErrorCode);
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
    if (!SolveEquilibrium(*this, &Tau, x, EquilibriumTolerance)) return false;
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
            if (std::fabs(Ps - PsOld) / PsOld < PressureChange) {
                // Near the critical point both density solves can end on the
                // same root, a "solution" of equal phases whose pressure is
                // no saturation pressure (it, or the densities, may even be
                // negative): no state.
                if (Ps > 0 && Dv > 0 && Dl > Dv * (1 + DistinctPhases)) return;
                break;
            }
        }
        Ps = Dl = Dv = 0;
        ErrorCode = ecNoConvergence;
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
    try {
        if (SaturationAboveIteratedRange(P, Ts, Dl, Dv, ErrorMsg, ErrorCode)) return;
        IteratedSaturationTemperature(P, Ts, Dl, Dv, ErrorMsg, ErrorCode);
        // From the curve's triple end up, neither rounding nor the
        // iteration's tolerance takes the temperature below Tt_, where
        // PsatT and the (T, X) functions would refuse it.
        if (ErrorCode == 0 && P >= SaturationPressureRange().Lowest) Ts = Max2(Ts, Tt_);
    } catch (...) {
        ErrorCode = 1;
        ErrorMsg = UnknownInner;
    }
}

// The state at or below Tc_Max_ (a pressure up to that at Tc_Max_).
void THelmholzFluid::IteratedSaturationTemperature(double P, double& Ts, double& Dl, double& Dv,
                                                   std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    // Below the pressure at Tc_Max_ the state lies at or below Tc_Max_: a
    // pass beyond it would meet the auxiliary pressure instead (and at
    // P beyond Pc_, that pressure extrapolated beyond Tc_).
    double ceiling = std::numeric_limits<double>::infinity();
    // Within the critical band Newton's method on the equation cannot
    // tell the phases apart, and a state it ends on there is none.  Only a
    // pressure next to the band's can have its state there (nearBand, set
    // where there is a curve, and so a band).
    bool nearBand = false;
    const auto inBand = [&](double T) {
        if (!nearBand) return false;
        const TSaturationTable& c = SaturationCurve();
        return c.InCriticalBand(c.S((Tcr_ + dta) / (T + dta)));
    };
    // Newton's method from T0, then the temperature iteration with the slope
    // it found; the outputs change only on success.
    const auto byNewton = [&](double T0) {
        try {
            double t = 0, dl = 0, dv = 0, slope = 0;
            if (SaturationTemperatureByNewton(P, T0, t, dl, dv, slope)
                && IterateSaturationTemperature(P, slope, true, t, dl, dv, ErrorMsg, ErrorCode, ceiling)
                && ErrorCode == 0 && !inBand(t)) {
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
    const TSaturationTable& curve = SaturationCurve();
    if (!curve.Empty()) {
        ceiling = Tc_Max_;
        // The tabulated curve's temperature at P lies within about 1e-7
        // of the state's; its slope steps the iteration from there.
        const double pi = 100 * P / (Dcr_ * R_ * (Tcr_ + dta));
        const double lnPi = std::log(pi);
        nearBand = !(lnPi < curve.BandLnPi() - BandReach);
        const double tau = curve.TauAtLnPi(lnPi);
        Ts = Min2((Tcr_ + dta) / tau - dta, Tc_Max_);
        if (nearBand && curve.InCriticalBand(curve.S(tau))) {
            // The band's pressure is inverted exactly; no iteration
            // resolves the phases there.
            double Ps = 0;
            Maxwell_Criterion_Ps(Ts, Ps, Dl, Dv, ErrorMsg, ErrorCode);
            return;
        }
        if (!byNewton(Ts)) {
            const double start = Ts;
            const double below = (Tcr_ + dta) / curve.TauAtLnPi(lnPi - CurveSlopeStep) - dta;
            if (!IterateSaturationTemperature(P, Divide(P * -std::expm1(-CurveSlopeStep), Ts - below), false, Ts,
                                              Dl, Dv, ErrorMsg, ErrorCode, ceiling)
                && SaturationAtStep(P, start, Ts, Dl, Dv)) {
                ErrorMsg.clear();
                ErrorCode = 0;
            }
        }
        return;
    }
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
}

// Next to the critical band (CriticalResolution, some 3e-6 K below the
// critical point) the iterations on the equation can fail, or end inside
// the band, where they tell no phases: the state is then searched on the
// curve's own pressures, which rise with T through the band's end.  False
// where the pressure found differs from P by more than StepMatch of it, or
// the search finds no bracket.
bool THelmholzFluid::SaturationAtStep(double P, double T0, double& Ts, double& Dl, double& Dv) const
{
    auto state = [&](double t, double& dl, double& dv) {
        double Ps = 0;
        std::string msg;
        std::int32_t code = 0;
        Maxwell_Criterion_Ps(t, Ps, dl, dv, msg, code);
        return code == 0 ? Ps : std::numeric_limits<double>::quiet_NaN();
    };
    auto pressure = [&](double t) {
        double dl = 0, dv = 0;
        return TValueSlope{state(t, dl, dv)};
    };
    // A bracket about T0, widened fourfold at each step from StepReach.
    TBracket b{T0, Min2(T0, Tc_Max_)};
    double width = StepReach * (T0 + dta);
    b.YLo = b.YHi = pressure(b.Lo).Value;
    for (int k = 0; k < StepWidenings && !(b.YLo < P); ++k, width *= 4)
        b.YLo = pressure(b.Lo = T0 - width).Value;
    width = StepReach * (T0 + dta);
    for (int k = 0; k < StepWidenings && !(b.YHi > P) && b.Hi < Tc_Max_; ++k, width *= 4)
        b.YHi = pressure(b.Hi = Min2(T0 + width, Tc_Max_)).Value;
    if (!(b.YLo < P && P < b.YHi)) return false;
    TBracketSolveSettings search;
    search.Rule = TStepRule::FalsePosition;
    search.ValueTolerance = PressureMatch * P;
    search.ResidualTolerance = StepMatch * P;
    search.MaxSteps = 200;
    const TRootResult t = SolveRisingInBracket(pressure, P, b, NoStart, search);
    if (!t.Converged()) return false;
    // The solver may answer a temperature one step past its last
    // evaluation: the densities are those of the state at the answer.
    double dl = 0, dv = 0;
    if (!std::isfinite(state(t.Value, dl, dv))) return false;
    Ts = t.Value;
    Dl = dl;
    Dv = dv;
    return true;
}

// Up to the pressure at Tc_Max_ the state is the iterated one, also where
// the auxiliary pressure just above Tc_Max_ lies lower: of two temperatures
// with the pressure P the lower one, the equation's own state.  Above it the
// auxiliary pressure stands for the saturation state, as it does in
// Maxwell_Criterion_Ps above Tc_Max_, and the state is at its inverse.
bool THelmholzFluid::SaturationAboveIteratedRange(double P, double& Ts, double& Dl, double& Dv,
                                                  std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    const TSaturationTable& curve = SaturationCurve();
    if (curve.Empty() || !(P > ends_.Iterated)) return false;
    Ts = Tc_ > Tc_Max_ ? BandTemperature(P, ends_) : Tc_Max_;
    double Ps = 0;
    Maxwell_Criterion_Ps(Ts, Ps, Dl, Dv, ErrorMsg, ErrorCode);
    return true;
}

// The band starts just above Tc_Max_, where the auxiliary pressure may have
// another value than at Tc_Max_ itself (R123's changes its form there).  A
// pressure between the iterated one at Tc_Max_ and the auxiliary one just
// above is reached by no temperature: it takes the band's lowest one.
double THelmholzFluid::BandTemperature(double P, const TSaturationEnds& Ends) const
{
    const double lowest = std::nextafter(Tc_Max_, Tc_);
    if (!(P > Ends.AboveIterated)) return lowest;
    if (!(P < Ends.Critical)) return Tc_;
    const TRootResult T = SolveRisingInBracket([this](double t) { return TValueSlope{Pse(t)}; }, P,
                                               {lowest, Tc_, Ends.AboveIterated, Ends.Critical}, NoStart, BandInverse);
    if (!T.Converged()) RaiseArithmeticFault("no inverse of the auxiliary pressure");
    return T.Value;
}

// Newton's method on both phases and the temperature from T0 and the
// auxiliary densities there.  Slope is dPs/dT of the equation of state
// (Clausius-Clapeyron) at the last iterate.
bool THelmholzFluid::SaturationTemperatureByNewton(double P, double T0, double& Ts, double& Dl, double& Dv,
                                                   double& Slope) const
{
    if (!(T0 <= Tc_Max_)) return false;
    const double tau = (Tcr_ + dta) / (T0 + dta);
    TEquilibrium x{.deltaL = 0, .deltaV = 0, .tau = tau, .pi = 100 * P / (Dcr_ * R_ * (Tcr_ + dta))};
    try {
        const TSaturationTable& curve = SaturationCurve();
        if (curve.Empty()) {
            x.deltaL = dsle(T0) / Dcr_;
            x.deltaV = dsve(T0) / Dcr_;
        } else {
            const TSaturationNode n = curve.At(curve.S(tau));
            x.deltaL = std::exp(n.LnDeltaL);
            x.deltaV = std::exp(n.LnDeltaV);
        }
    } catch (...) {
        return false;
    }
    if (!SolveEquilibrium(*this, nullptr, x, EquilibriumTolerance)) return false;
    Ts = (Tcr_ + dta) / x.tau - dta;
    Dl = x.deltaL * Dcr_;
    Dv = x.deltaV * Dcr_;
    Slope = -x.dPidTau * Dcr_ * R_ * x.tau * x.tau / 100;
    return Ts <= Tc_Max_ && Slope > 0;
}

bool THelmholzFluid::IterateSaturationTemperature(double P, double Slope, bool Warm, double& Ts, double& Dl,
                                                  double& Dv, std::string& ErrorMsg, std::int32_t& ErrorCode,
                                                  double Ceiling) const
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
        // A cold start stays cold: every pass then takes the whole state at
        // its temperature, which also holds next to the critical point,
        // where the pressure iteration alone ends on equal phases.
        Warm = Warm && ErrorCode == 0 && Ts <= Tc_Max_;
        const double next = Checked(Ts + Divide(P - Ps, Slope));
        if (std::fabs(Ps - P) / P < PressureMatch) {
            Ts = Min2(next, Ceiling);
            return true;
        }
        Ts = Min2(next, Ceiling);
    }
    Ts = Dl = Dv = 0;
    ErrorCode = ecNoConvergence;
    ErrorMsg = NoConvergence;
    return false;
}

// --- Properties on the saturation curve -------------------------------------

bool THelmholzFluid::SaturationChecks(std::string_view Name, bool ByTemperature, double Value,
                                      const double* X, std::string& ErrorMsg,
                                      std::int32_t& ErrorCode) const
{
    if (ByTemperature) {
        if (RangeFailure(kx::TLimit::Below, Name, Value, Tt_, "Temperature", DegC, ecTemperatureLow, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Above, Name, Value, Tc_, "Temperature", DegC, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return true;
    } else {
        // Every pressure that PsatT answers, also where the curve ends a
        // little beyond the triple or critical pressure.
        const TPressureRange range = SaturationPressureRange();
        if (RangeFailure(kx::TLimit::Below, Name, Value, range.Lowest, "Pressure", "bar(a)", ecPressureLow, ErrorMsg,
                         ErrorCode)
            || RangeFailure(kx::TLimit::Above, Name, Value, range.Highest, "Pressure", "bar(a)", ecPressureHigh,
                            ErrorMsg, ErrorCode))
            return true;
    }
    return X != nullptr
        && (RangeFailure(kx::TLimit::Below, Name, *X, 0, "Vapour Fraction", "-", ecVapourFractionLow, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Above, Name, *X, 1, "Vapour Fraction", "-", ecVapourFractionHigh, ErrorMsg,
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
