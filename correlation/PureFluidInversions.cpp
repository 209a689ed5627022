// Temperature and vapour fraction from pressure and enthalpy or entropy,
// and the properties built on them.
#include "PureFluidObject.h"

#include "KX_Constants.h"
#include "KX_Utils.h"

#include <limits>

namespace kx::rfrgrnt {

namespace {

// The searches stop on a step or a bracket of 1e-7 K: far inside the
// tolerances in h and s of the bisections they replace (1e-6 kJ/kg, 1e-6
// kJ/kgK for the liquid, 1e-7 kJ/kgK for the vapour, which leave up to
// 1e-4 K from h and 1e-3 K from s), so that a temperature found from h or s
// is the one they came from to 1e-6 K.
constexpr double TemperatureResolution = 1e-7;  // K

// Two-phase values this close to the saturated liquid or vapour, in the
// vapour fraction, are looked at for the band between Tsat(P) and the phase
// boundary.  Tsat lies within 1e-3 K of the boundary, so the band is
// narrower than 1e-4 in the fraction at every pressure up to Pmax_V.
constexpr double BandFraction = 0.01;

constexpr double NotKnown = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// The temperature at which a property that rises with it meets Target, in
// [Lo, Hi], to TemperatureResolution, within at most 1000 evaluations (the
// last one a failure): points by the secant through the last two, with
// false position between the bracket's ends as the safeguard, in T for an
// enthalpy and in ln T for an entropy (each nearly linear there).
template <class Property>
double TPureFluid::SearchTemperature(std::string_view Method, std::string_view NewLabel, bool Entropy,
                                     TBracket Range, double Target, Property&& property, std::string& ErrorMsg,
                                     std::int32_t& ErrorCode) const
{
    TBracketSolveSettings settings;
    settings.Rule = TStepRule::Secant;
    settings.StepTolerance = TemperatureResolution;
    settings.WidthTolerance = TemperatureResolution;
    settings.MaxSteps = 999;
    settings.Logarithmic = Entropy;
    settings.LogOffset = T0;
    const auto evaluate = [&](double t) {
        const double y = property(t);
        return TValueSlope{ErrorMsg.empty() ? y : std::numeric_limits<double>::quiet_NaN()};
    };
    const TRootResult r = SolveRisingInBracket(evaluate, Target, Range, NoStart, settings);
    if (r.Converged()) return r.Value;
    if (InnerFailed({Method, "; ", NewLabel}, ErrorMsg, ErrorCode)) return 0.0;
    // No convergence, or a target beyond the values at the ends.
    Fail({Method, "; Maximum number of iterations exceeded."}, ErrorMsg, ErrorCode);
    return 0.0;
}

double TPureFluid::TPH_V(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("TPH_V", ErrorMsg, ErrorCode, [&] {
        const double Ts = Tsat(P, ErrorMsg, ErrorCode);
        if (InnerFailed({"_TPH_V; T_Min; "}, ErrorMsg, ErrorCode)) return 0.0;
        const double Hmin = HPX(P, 1.0, Ts, nullptr, ErrorMsg, ErrorCode);
        if (InnerFailed({"_TPH_V; H_Min; "}, ErrorMsg, ErrorCode)) return 0.0;
        const double Hmax = HPT_V(P, Tmax_V, ErrorMsg, ErrorCode);
        if (InnerFailed({"_TPH_V; H_Max; "}, ErrorMsg, ErrorCode)) return 0.0;
        return TPH_V(P, H, {Ts, Tmax_V, Hmin, Hmax}, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::TPH_V(double P, double H, TBracket Range, std::string& ErrorMsg,
                         std::int32_t& ErrorCode) const
{
    return Guarded("TPH_V", ErrorMsg, ErrorCode, [&] {
        return SearchTemperature("_TPH_V", "H_New during iteration; ", false, Range, H,
                                 [&](double t) { return HPT_V(P, t, ErrorMsg, ErrorCode); }, ErrorMsg,
                                 ErrorCode);
    });
}

double TPureFluid::TPS_V(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("TPS_V", ErrorMsg, ErrorCode, [&] {
        const double Ts = Tsat(P, ErrorMsg, ErrorCode);
        if (InnerFailed({"_TPS_V; T_Min; "}, ErrorMsg, ErrorCode)) return 0.0;
        TSaturatedState sat{};
        SPX(P, 1.0, Ts, &sat, ErrorMsg, ErrorCode);
        if (InnerFailed({"_TPS_V; S_Min; "}, ErrorMsg, ErrorCode)) return 0.0;
        const double Smax = SPT_V(P, Tmax_V, ErrorMsg, ErrorCode);
        if (InnerFailed({"_TPS_V; S_Max; "}, ErrorMsg, ErrorCode)) return 0.0;
        return TPS_V(P, S, {Ts, Tmax_V, sat.Vapour, Smax}, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::TPS_V(double P, double S, TBracket Range, std::string& ErrorMsg,
                         std::int32_t& ErrorCode) const
{
    return Guarded("TPS_V", ErrorMsg, ErrorCode, [&] {
        return SearchTemperature("_TPS_V", "S_New during iteration; ", true, Range, S,
                                 [&](double t) { return SPT_V(P, t, ErrorMsg, ErrorCode); }, ErrorMsg,
                                 ErrorCode);
    });
}

double TPureFluid::TPH_L(double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return TPH_L(H, {TminH_L, TmaxH_L, NotKnown, NotKnown}, ErrorMsg, ErrorCode);
}

double TPureFluid::TPH_L(double H, TBracket Range, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("TPH_L", ErrorMsg, ErrorCode, [&] {
        return SearchTemperature("_TPH_L", "H_New during iteration; ", false, Range, H,
                                 [&](double t) { return HPT_L(t, ErrorMsg, ErrorCode); }, ErrorMsg,
                                 ErrorCode);
    });
}

double TPureFluid::TPS_L(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("TPS_L", ErrorMsg, ErrorCode, [&] {
        const double Ts = Tsat(P, ErrorMsg, ErrorCode);
        if (InnerFailed({"_TPS_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        const double Smin = SMinL ? *SMinL : SPT_L(P, Tmin_V, ErrorMsg, ErrorCode);
        if (InnerFailed({"_TPS_L; S_Min; "}, ErrorMsg, ErrorCode)) return 0.0;
        TSaturatedState sat{};
        SPX(P, 0.0, Ts, &sat, ErrorMsg, ErrorCode);
        if (InnerFailed({"_TPS_L; S_Max; "}, ErrorMsg, ErrorCode)) return 0.0;
        return TPS_L(P, S, {Tmin_V, Ts, Smin, sat.Liquid}, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::TPS_L(double P, double S, TBracket Range, std::string& ErrorMsg,
                         std::int32_t& ErrorCode) const
{
    return Guarded("TPS_L", ErrorMsg, ErrorCode, [&] {
        return SearchTemperature("_TPS_L", "S_New during iteration; ", true, Range, S,
                                 [&](double t) { return SPT_L(P, t, ErrorMsg, ErrorCode); }, ErrorMsg,
                                 ErrorCode);
    });
}

double TPureFluid::CaloricValue(TCaloric Kind, bool Liquid, double P, double T, std::string& ErrorMsg,
                                std::int32_t& ErrorCode) const
{
    if (Kind == TCaloric::Enthalpy) return Liquid ? HPT_L(T, ErrorMsg, ErrorCode) : HPT_V(P, T, ErrorMsg, ErrorCode);
    return Liquid ? SPT_L(P, T, ErrorMsg, ErrorCode) : SPT_V(P, T, ErrorMsg, ErrorCode);
}

double TPureFluid::CaloricTemperature(TCaloric Kind, bool Liquid, double P, double Y, TBracket Range,
                                      std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    if (Kind == TCaloric::Enthalpy)
        return Liquid ? TPH_L(Y, Range, ErrorMsg, ErrorCode) : TPH_V(P, Y, Range, ErrorMsg, ErrorCode);
    return Liquid ? TPS_L(P, Y, Range, ErrorMsg, ErrorCode) : TPS_V(P, Y, Range, ErrorMsg, ErrorCode);
}

// The state of (P, Y) against the saturated state at Tsat(P): superheated
// above its vapour value, liquid below its liquid value, two-phase between,
// with T = Tsat(P).  Tsat(P) lies within 0.001 % in pressure of the phase
// boundary Tb, Psat(Tb) = P, by which the (P, T) functions decide; in the
// band between the two a temperature from the searches would lie on the
// other side of the boundary than the phase named.  So a vapour is kept at
// or above Tb and a liquid at or below it, and the values between Tsat(P)
// and Tb, which no state on that side has, are the saturated state at
// Tsat(P) (X = 1 or X = 0); a two-phase value next to the saturated liquid
// or vapour whose state lies in the band is liquid or vapour.
void TPureFluid::DecidePhase(std::string_view Name, TCaloric Kind, double P, double Y, const TSaturatedState& Sat,
                             TBracket Ends, double& X, double& T, std::string& ErrorMsg,
                             std::int32_t& ErrorCode) const
{
    const std::string_view letter = Kind == TCaloric::Enthalpy ? "H" : "S";
    const auto valueAtBoundary = [&](bool liquid, double Tb) {
        const double y = CaloricValue(Kind, liquid, P, Tb, ErrorMsg, ErrorCode);
        return InnerFailed({"_", Name, "; ", letter, liquid ? "_Sat_L; " : "_Sat_V; "}, ErrorMsg, ErrorCode)
                   ? std::optional<double>()
                   : std::optional<double>(y);
    };
    const auto search = [&](bool liquid, TBracket range) {
        const double t = CaloricTemperature(Kind, liquid, P, Y, range, ErrorMsg, ErrorCode);
        return InnerFailed({"_", Name, liquid ? "; T (liquid); " : "; T (vapour); "}, ErrorMsg, ErrorCode)
                   ? std::optional<double>()
                   : std::optional<double>(t);
    };
    const double Ts = Sat.T;
    if (Y > Sat.Vapour || Y < Sat.Liquid) {
        const bool liquid = Y < Sat.Liquid;
        X = liquid ? 0.0 : 1.0;
        const auto t = liquid ? search(true, {Ends.Lo, Ts, Ends.YLo, Sat.Liquid})
                              : search(false, {Ts, Ends.Hi, Sat.Vapour, Ends.YHi});
        if (!t) return;
        T = *t;
        // On its side by the test of the (P, T) functions, as nearly always.
        if (liquid ? P > SaturationPressure(T) : T >= TmaxPsat || P <= SaturationPressure(T)) return;
        // In the band: the boundary state itself where Y reaches its value
        // there (the search stopped a little beyond it), else saturated.
        const double Tb = BoundaryTemperature(P, Ts);
        const auto yb = valueAtBoundary(liquid, Tb);
        if (!yb) return;
        T = (liquid ? Y <= *yb : Y >= *yb) ? Tb : Ts;
        return;
    }
    if (Sat.Vapour == Sat.Liquid) {
        Fail({"_", Name, "; Error when calculating X"}, ErrorMsg, ErrorCode);
        return;
    }
    X = (Y - Sat.Liquid) / (Sat.Vapour - Sat.Liquid);
    T = Ts;
    const bool nearLiquid = X < BandFraction;
    if (!nearLiquid && (X <= 1.0 - BandFraction || Y == Sat.Vapour)) return;
    const double Tb = BoundaryTemperature(P, Ts);
    // The band lies inside the two-phase values on the liquid side when Tb
    // is above Tsat(P), on the vapour side when below.
    if (nearLiquid ? !(Tb > Ts) : !(Tb < Ts)) return;
    const auto yb = valueAtBoundary(nearLiquid, Tb);
    if (!yb) return;
    if (nearLiquid ? Y > *yb : Y < *yb) return;
    const auto t = nearLiquid ? search(true, {Ts, Tb, Sat.Liquid, *yb}) : search(false, {Tb, Ts, *yb, Sat.Vapour});
    if (!t) return;
    X = nearLiquid ? 0.0 : 1.0;
    T = *t;
}

// Phase from (P, H): a liquid when H lies below the liquid enthalpy at the
// upper liquid temperature and the saturation pressure at the liquid
// temperature of H does not exceed P; otherwise as DecidePhase has it.
// Every call is deterministic, so a value computed here without failure
// stands for the same call further in: Tsat(P) and h'(Tsat) come from
// HPX(P, 1), the liquid enthalpies at the ends of the liquid range from
// construction, and the searches start from the end values found here.
void TPureFluid::XTPH(double P, double H, double& X, double& T, std::string& ErrorMsg,
                      std::int32_t& ErrorCode) const
{
    X = 0.0;
    T = 0.0;
    Guarded("XTPH", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("XTPH", kx::TLimit::Below, P, PsatTMinH_L, qPressure, ecPressureLow, ErrorMsg, ErrorCode))
            return 0.0;
        const double Hmin = HMinL ? *HMinL : HPT_L(TminH_L, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPH; H_Min_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (OutOfRange("XTPH", kx::TLimit::Below, H, Hmin, qEnthalpy, ecEnthalpyLow, ErrorMsg, ErrorCode)) return 0.0;
        const double HmaxL = HMaxL ? *HMaxL : HPT_L(TmaxH_L, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPH; H_Max_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (H < HmaxL) {
            const double TL = TPH_L(H, {TminH_L, TmaxH_L, Hmin, HmaxL}, ErrorMsg, ErrorCode);
            if (InnerFailed({"_XTPH; T (liquid); "}, ErrorMsg, ErrorCode)) return 0.0;
            const double PsL = Psat(TL, ErrorMsg, ErrorCode);
            if (InnerFailed({"_XTPH; Psat; "}, ErrorMsg, ErrorCode)) return 0.0;
            if (PsL <= P) {
                T = TL;
                return 0.0;
            }
        }
        if (OutOfRange("XTPH", kx::TLimit::Above, P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode)) return 0.0;
        const double HmaxV = HPT(P, Tmax_V, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPH; H_Max_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (OutOfRange("XTPH", kx::TLimit::Above, H, HmaxV, qEnthalpy, ecEnthalpyHigh, ErrorMsg, ErrorCode)) return 0.0;
        TSaturatedState sat{};
        HPX(P, 1.0, std::nullopt, &sat, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPH; H_Sat_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        // HPT(P, Tmax_V) is HPT_V(P, Tmax_V) when Tmax_V lies above the
        // liquid range.
        const double vapourEnd = Tmax_V > TmaxH_L ? HmaxV : NotKnown;
        DecidePhase("XTPH", TCaloric::Enthalpy, P, H, sat, {TminH_L, Tmax_V, Hmin, vapourEnd}, X, T, ErrorMsg,
                    ErrorCode);
        return 0.0;
    });
    if (!ErrorMsg.empty()) {
        X = 0.0;
        T = 0.0;
    }
}

// Phase from (P, S): liquid below the saturated-liquid entropy at P,
// superheated above the saturated-vapour entropy, two-phase between, as
// DecidePhase has it.
void TPureFluid::XTPS(double P, double S, double& X, double& T, std::string& ErrorMsg,
                      std::int32_t& ErrorCode) const
{
    X = 0.0;
    T = 0.0;
    Guarded("XTPS", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("XTPS", kx::TLimit::Below, P, PsatTminV, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("XTPS", kx::TLimit::Above, P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        const double SminL = SMinL ? *SMinL : SPT_L(P, Tmin_V, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPS; S_Min_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (OutOfRange("XTPS", kx::TLimit::Below, S, SminL, qEntropy, ecEntropyLow, ErrorMsg, ErrorCode)) return 0.0;
        const double SmaxV = SPT_V(P, Tmax_V, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPS; S_Max_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (OutOfRange("XTPS", kx::TLimit::Above, S, SmaxV, qEntropy, ecEntropyHigh, ErrorMsg, ErrorCode)) return 0.0;
        TSaturatedState sat{};
        SPX(P, 0.0, std::nullopt, &sat, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPS; S_Sat_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        DecidePhase("XTPS", TCaloric::Entropy, P, S, sat, {Tmin_V, Tmax_V, SminL, SmaxV}, X, T, ErrorMsg,
                    ErrorCode);
        return 0.0;
    });
    if (!ErrorMsg.empty()) {
        X = 0.0;
        T = 0.0;
    }
}

template <class Select>
double TPureFluid::FromPhase(std::string_view Name, TPhaseDecision Decide, double P, double Y, Select&& select,
                             std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    double X = 0.0;
    double T = 0.0;
    (this->*Decide)(P, Y, X, T, ErrorMsg, ErrorCode);
    if (!ErrorMsg.empty()) {
        ErrorMsg = Rewrite_ErrorMsg(ErrorMsg, Name);
        return 0.0;
    }
    return select(X, T);
}

// The density of a decided state: liquid, vapour or two-phase at P.
double TPureFluid::DensityOfState(std::string_view Name, double P, double X, double T, std::string& ErrorMsg,
                                  std::int32_t& ErrorCode) const
{
    if (X != 0.0 && X != 1.0) return DPX(P, X, ErrorMsg, ErrorCode);
    const double d = X == 0.0 ? DPT_L(T, ErrorMsg, ErrorCode) : DPT_V(P, T, ErrorMsg, ErrorCode);
    return InnerFailed({"_", Name, "; "}, ErrorMsg, ErrorCode) ? 0.0 : d;
}

// 1/D of a density that a (P, H) or (P, S) function has left, whose failure
// is reported under Name with its code.
double TPureFluid::VolumeOfDensity(std::string_view Name, double D, std::string& ErrorMsg,
                                   std::int32_t& ErrorCode) const
{
    if (!ErrorMsg.empty()) {
        ErrorMsg = Rewrite_ErrorMsg(ErrorMsg, Name);
        return 0.0;
    }
    if (D == 0.0) {
        Fail({"_", Name, "; D=0."}, ErrorMsg, ErrorCode);
        return 0.0;
    }
    return 1.0 / D;
}

double TPureFluid::TPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("TPH", ErrorMsg, ErrorCode, [&] {
        return FromPhase("TPH", &TPureFluid::XTPH, P, H, [](double, double T) { return T; }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::XPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("XPH", ErrorMsg, ErrorCode, [&] {
        return FromPhase("XPH", &TPureFluid::XTPH, P, H, [](double X, double) { return X; }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::SPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("SPH", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("SPH", kx::TLimit::Above, P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode) ||
            OutOfRange("SPH", kx::TLimit::Below, P, PsatTminV, qPressure, ecPressureLow, ErrorMsg, ErrorCode))
            return 0.0;
        return FromPhase("SPH", &TPureFluid::XTPH, P, H, [&](double X, double T) {
            if (X != 0.0 && X != 1.0) return SPX(P, X, ErrorMsg, ErrorCode);
            const double s = X == 0.0 ? SPT_L(P, T, ErrorMsg, ErrorCode) : SPT_V(P, T, ErrorMsg, ErrorCode);
            return InnerFailed({"_SPH; "}, ErrorMsg, ErrorCode) ? 0.0 : s;
        }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::DPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("DPH", ErrorMsg, ErrorCode, [&] {
        return FromPhase("DPH", &TPureFluid::XTPH, P, H, [&](double X, double T) {
            return DensityOfState("DPH", P, X, T, ErrorMsg, ErrorCode);
        }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::VPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("VPH", ErrorMsg, ErrorCode, [&] {
        return VolumeOfDensity("VPH", DPH(P, H, ErrorMsg, ErrorCode), ErrorMsg, ErrorCode);
    });
}

double TPureFluid::TPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("TPS", ErrorMsg, ErrorCode, [&] {
        return FromPhase("TPS", &TPureFluid::XTPS, P, S, [](double, double T) { return T; }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::XPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("XPS", ErrorMsg, ErrorCode, [&] {
        return FromPhase("XPS", &TPureFluid::XTPS, P, S, [](double X, double) { return X; }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::HPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("HPS", ErrorMsg, ErrorCode, [&] {
        return FromPhase("HPS", &TPureFluid::XTPS, P, S, [&](double X, double T) {
            if (X != 0.0 && X != 1.0) return HPX(P, X, ErrorMsg, ErrorCode);
            const double h = X == 0.0 ? HPT_L(T, ErrorMsg, ErrorCode) : HPT_V(P, T, ErrorMsg, ErrorCode);
            return InnerFailed({"_HPS; "}, ErrorMsg, ErrorCode) ? 0.0 : h;
        }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::DPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("DPS", ErrorMsg, ErrorCode, [&] {
        return FromPhase("DPS", &TPureFluid::XTPS, P, S, [&](double X, double T) {
            return DensityOfState("DPS", P, X, T, ErrorMsg, ErrorCode);
        }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::VPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("VPS", ErrorMsg, ErrorCode, [&] {
        return VolumeOfDensity("VPS", DPS(P, S, ErrorMsg, ErrorCode), ErrorMsg, ErrorCode);
    });
}

}  // namespace kx::rfrgrnt