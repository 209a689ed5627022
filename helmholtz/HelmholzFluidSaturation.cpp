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

constexpr const char* NoConvergence = "No Convergence";
constexpr const char* UnknownInner = "Unknown Error";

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
        Ps = Pse(T);
        Dl = dsle(T);
        Dv = dsve(T);
        if (T > Tc_Max_) {
            // Close to the critical point the auxiliary equations stand for
            // the iteration; a library reports no saturated densities there.
            if (variant_ == TBuildVariant::Library) Dl = Dv = 0;
            return;
        }
        IterateSaturation(T, Ps, Dl, Dv, ErrorMsg, ErrorCode);
    } catch (...) {
        ErrorCode = 1;
        ErrorMsg = UnknownInner;
    }
}

void THelmholzFluid::IterateSaturation(double T, double& Ps, double& Dl, double& Dv, std::string& ErrorMsg,
                                       std::int32_t& ErrorCode) const
{
    ErrorMsg.clear();
    ErrorCode = 0;
    try {
        TTauFactors tau;
        ResidualTauFactors((Tcr_ + dta) / (T + dta), tau);
        double deltaL = Dl / Dcr_, deltaV = Dv / Dcr_;
        for (int pass = 1;; ++pass) {
            double phiL = 0, phiV = 0;
            deltaL = NewtonDensityAndPhi(Ps, tau, deltaL, phiL, ErrorMsg, ErrorCode);
            if (ErrorCode != 0) return;
            deltaV = NewtonDensityAndPhi(Ps, tau, deltaV, phiV, ErrorMsg, ErrorCode);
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
    try {
        Ts = tse(P);
        // Fixed slope of the auxiliary pressure for the whole iteration.
        const double s = Ts < Tcr_ - SlopeStep ? (Pse(Ts + SlopeStep) - Pse(Ts)) / SlopeStep
                                              : (Pse(Ts) - Pse(Ts - SlopeStep)) / SlopeStep;
        // tse and Pse are inverses only to about 1 %; two steps on the
        // auxiliary pressure start the iteration where it matches P, within
        // the auxiliary equation's own distance from the saturation state.
        for (int step = 0; step < AuxiliarySteps; ++step) Ts = Checked(Ts + Divide(P - Pse(Ts), s));
        bool warm = false;
        for (int pass = 1; pass <= TemperaturePasses; ++pass) {
            double Ps = 0;
            if (warm && Ts <= Tc_Max_) {
                // The last pass moved Ts so that the pressure there should be
                // P; its densities are close to the new ones.
                Ps = P;
                IterateSaturation(Ts, Ps, Dl, Dv, ErrorMsg, ErrorCode);
            } else {
                Maxwell_Criterion_Ps(Ts, Ps, Dl, Dv, ErrorMsg, ErrorCode);
            }
            warm = ErrorCode == 0 && Ts <= Tc_Max_;
            Ts = Checked(Ts + Divide(P - Ps, s));
            if (std::fabs(Ps - P) / P < PressureMatch) return;
        }
        Ts = Dl = Dv = 0;
        ErrorCode = 26;
        ErrorMsg = NoConvergence;
    } catch (...) {
        ErrorCode = 1;
        ErrorMsg = UnknownInner;
    }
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
        if (RangeFailure(kx::TLimit::Below, Name, Value, Pt_, "Pressure", "bar(a)", ecPressureLow, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Above, Name, Value, Pc_, "Pressure", "bar(a)", ecPressureHigh, ErrorMsg, ErrorCode))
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
