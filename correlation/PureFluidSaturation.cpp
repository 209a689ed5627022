// The saturation pressure and temperature, and the saturated and two-phase
// states from temperature or pressure and the vapour fraction.
#include "PureFluidObject.h"

#include "CorrelationTerms.h"
#include "KX_Constants.h"
#include "KX_Utils.h"
#include "MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kx::rfrgrnt {

namespace {

// Tsat stops when Psat(Tsat) deviates from P by less than this, in percent.
constexpr double TsatTolerancePercent = 0.001;

// The Newton step on the phase boundary below which the boundary
// temperature is taken as found, K: the next step would be below rounding.
constexpr double BoundaryStep = 1e-9;

}  // namespace

double TPureFluid::Psat(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("PsatT", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("PsatT", kx::TLimit::Below, T, TminPsat, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("PsatT", kx::TLimit::Above, T, TmaxPsat, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        return SaturationPressure(T);
    });
}

double TPureFluid::SaturationPressure(double T) const
{
    const double theta = Theta(T);
    return Data.PsatCritical * Exp(Divide(1.0, 1.0 - theta) * SumOfPowers(Data.PsatTerms, theta));
}

// ln(Psat/PsatCritical) = S(θ)/(1 − θ) with S = Σ n·θ^t, and its derivative
// with respect to θ, in one pass over the terms.
TPureFluid::TLnPsat TPureFluid::LnPsatRatio(double Theta) const
{
    const double lnTheta = LnOrZero(Theta);
    double s = 0.0;
    double tS = 0.0;  // θ·S'(θ) = Σ t·n·θ^t
    for (const auto& term : Data.PsatTerms) {
        const double p = term.Coefficient * TermPower(Theta, lnTheta, term.Exponent);
        s += p;
        tS += term.Exponent * p;
    }
    const double r = 1.0 / (1.0 - Theta);
    return {s * r, tS / Theta * r + s * r * r};
}

// Tsat meets its pressure only to TsatTolerancePercent, so at Pmax_V it can
// return a temperature whose saturation pressure lies just above Pmax_V,
// which the vapour functions reject.  Within that tolerance the state is the
// saturated one at Pmax_V; a pressure further above stays as it is and fails.
double TPureFluid::SaturationPressureForVapour(double Ps) const
{
    const bool withinTsatTolerance = (Ps - Pmax_V) / Pmax_V * 100.0 < TsatTolerancePercent;
    return Ps > Pmax_V && withinTsatTolerance ? Pmax_V : Ps;
}

// Bisection on Psat to a relative pressure deviation below 0.001 %.  Psat
// rises with T, so a midpoint at or below a temperature whose saturation
// pressure lies below the tolerance band is known to move lo and not to
// meet the tolerance, and one at or above a temperature beyond the band
// moves hi: such midpoints need no evaluation.  SaturationBounds places
// these two temperatures just outside the band around a Newton solution,
// so the loop takes exactly the steps and returns exactly the midpoint of
// the full bisection, evaluating Psat only next to the solution.
double TPureFluid::Tsat(double P, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("TsatP", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("TsatP", kx::TLimit::Below, P, PminTSat, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("TsatP", kx::TLimit::Above, P, PmaxTSat, qPressure, ecPressureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        const TSaturationBounds known = SaturationBounds(P);
        double lo = TminPsat;
        double hi = TmaxPsat;
        double mid = 0.0;
        int n = 0;
        for (;;) {
            mid = (lo + hi) / 2.0;
            bool met = false;
            if (mid <= known.Below) {
                lo = mid;
            } else if (mid >= known.Above) {
                hi = mid;
            } else {
                const double ps = Psat(mid, ErrorMsg, ErrorCode);
                if (P < ps)
                    hi = mid;
                else
                    lo = mid;
                if (!ErrorMsg.empty()) {
                    Fail({"_Tsat; Internal calculation error."}, ErrorMsg, ErrorCode);
                    return 0.0;
                }
                met = Divide(std::fabs(ps - P), P) * 100.0 < TsatTolerancePercent;
            }
            ++n;
            if (met || n > 100) break;
        }
        if (n > 100) {
            Fail({"_TsatP; Maximum number of iterations exceeded."}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        return mid;
    });
}

// The skipped midpoints of Tsat rest on Psat being finite and rising over
// the whole range, which a fine grid confirms for each fluid here; a curve
// that fails it is bisected in full.
TPureFluid::TSaturationCurve TPureFluid::SaturationCurve() const
{
    constexpr int PerNode = 64;
    constexpr int Steps = (CurveNodes - 1) * PerNode;
    TSaturationCurve curve{};
    try {
        double previous = 0.0;
        for (int i = 0; i <= Steps; ++i) {
            const double T = i == Steps ? Data.TmaxPsat
                                        : Data.TminPsat + (Data.TmaxPsat - Data.TminPsat) * i / Steps;
            const double p = SaturationPressure(T);
            if (!(p > previous)) return curve;
            previous = p;
            if (i % PerNode == 0) {
                curve.LnP[i / PerNode] = std::log(p);
                curve.InvT[i / PerNode] = 1.0 / (T + T0);
            }
        }
        curve.Rising = std::isfinite(curve.LnP.front()) && std::isfinite(curve.LnP.back()) &&
                       std::isfinite(curve.InvT.front()) && std::isfinite(curve.InvT.back());
    } catch (const ArithmeticFault&) {
    }
    return curve;
}

// Newton on ln Psat from Start (NaN: from the curve's nodes, 1/T linear in
// ln P between them as Clausius-Clapeyron has it) until a step is shorter
// than StepTolerance, in at most Steps steps.  The result is the last
// iterate with the slope d ln Psat / dT there (1/K); nothing where the slope
// is not positive and finite (as at the critical point, θ = 0).
std::optional<TPureFluid::TNewtonSaturation> TPureFluid::NewtonSaturation(double P, double Start,
                                                                          double StepTolerance,
                                                                          int Steps) const
{
    const double lnP = std::log(P);
    const double TcK = Data.Tcritical + T0;
    const double target = lnP - std::log(Data.PsatCritical);
    double T = Start;
    if (std::isnan(T)) {
        const auto node = std::upper_bound(Curve.LnP.begin() + 1, Curve.LnP.end() - 1, lnP);
        const auto k = node - Curve.LnP.begin();
        const double invT = Curve.InvT[k - 1] + (lnP - Curve.LnP[k - 1]) *
                                                    (Curve.InvT[k] - Curve.InvT[k - 1]) /
                                                    (Curve.LnP[k] - Curve.LnP[k - 1]);
        T = 1.0 / invT - T0;
    }
    TNewtonSaturation result{T, 0.0, false};
    for (int iteration = 0; iteration < Steps; ++iteration) {
        result.T = std::clamp(result.T, TminPsat, TmaxPsat);
        const TLnPsat f = LnPsatRatio(Theta(result.T));
        result.Slope = -f.DTheta / TcK;
        if (!(result.Slope > 0.0) || !std::isfinite(result.Slope)) return std::nullopt;
        const double step = (target - f.Value) / result.Slope;
        result.T += step;
        if (std::fabs(step) < StepTolerance) {
            result.Converged = true;
            break;
        }
    }
    return result;
}

// Newton to within a millikelvin; then one evaluation on either side, a
// quarter band width outside the tolerance band, confirms the two bounds.
// A bound that is not confirmed stays open, which only costs evaluations.
TPureFluid::TSaturationBounds TPureFluid::SaturationBounds(double P) const noexcept
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const TSaturationBounds open{-Infinity, Infinity};
    if (!Curve.Rising) return open;
    try {
        const auto newton = NewtonSaturation(P, NoStart, 1e-3, 8);
        if (!newton) return open;
        const double T = newton->T;
        // Half width of the band in kelvin: 0.001 % in pressure.
        const double halfWidth = TsatTolerancePercent / 100.0 / newton->Slope;
        // The bounds must lie outside the band by far more than the rounding
        // of Psat (about 1e-14 relative).
        const double outside = TsatTolerancePercent * 1.001;
        TSaturationBounds bounds = open;
        if (const double a = T - 1.25 * halfWidth; a > TminPsat && a < TmaxPsat) {
            const double pa = SaturationPressure(a);
            if (pa < P && (P - pa) / P * 100.0 >= outside) bounds.Below = a;
        }
        if (const double b = T + 1.25 * halfWidth; b > TminPsat && b < TmaxPsat) {
            const double pb = SaturationPressure(b);
            if (pb > P && (pb - P) / P * 100.0 >= outside) bounds.Above = b;
        }
        return bounds.Below < bounds.Above ? bounds : open;
    } catch (...) {
        return open;
    }
}

// Newton from Tsat(P), which lies within its tolerance band of the root, so
// that two or three steps reach it to rounding; a bisection on Psat to the
// last bit where Newton does not settle (next to the critical point).
double TPureFluid::BoundaryTemperature(double P, double Ts) const
{
    if (Curve.Rising) {
        const auto newton = NewtonSaturation(P, Ts, BoundaryStep, 20);
        if (newton && newton->Converged && newton->T >= TminPsat && newton->T <= TmaxPsat) return newton->T;
    }
    double lo = TminPsat;
    double hi = TmaxPsat;
    for (double mid = 0.5 * (lo + hi); mid > lo && mid < hi; mid = 0.5 * (lo + hi)) {
        if (SaturationPressure(mid) < P)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

bool TPureFluid::SaturationRangeFails(std::string_view Name, bool FromPressure, double Y, double X,
                                      std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    if (FromPressure) {
        if (OutOfRange(Name, kx::TLimit::Below, Y, PsatTminV, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
            OutOfRange(Name, kx::TLimit::Above, Y, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode))
            return true;
    } else {
        if (OutOfRange(Name, kx::TLimit::Below, Y, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange(Name, kx::TLimit::Above, Y, TsatPMaxV, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return true;
    }
    return OutOfRange(Name, kx::TLimit::Below, X, 0.0, qVapourFraction, ecVapourFractionLow, ErrorMsg, ErrorCode) ||
           OutOfRange(Name, kx::TLimit::Above, X, 1.0, qVapourFraction, ecVapourFractionHigh, ErrorMsg, ErrorCode);
}

// The saturated-liquid and saturated-vapour values at T (or at Tsat(P)),
// both always computed, mixed by X: by mass for h and s, by volume for D.
// Tsat is deterministic, so a Tsat(P) the caller has computed without
// failure stands for the call here.
template <class Liquid, class Vapour>
double TPureFluid::Saturated(std::string_view Name, std::string_view Letter, bool FromPressure, double Y,
                             double X, bool Density, Liquid&& liquid, Vapour&& vapour,
                             std::optional<double> KnownTs, TSaturatedState* State, std::string& ErrorMsg,
                             std::int32_t& ErrorCode) const
{
    if (SaturationRangeFails(Name, FromPressure, Y, X, ErrorMsg, ErrorCode)) return 0.0;
    double P = Y;
    double T = Y;
    if (FromPressure && KnownTs) {
        T = *KnownTs;
    } else if (FromPressure) {
        T = Tsat(P, ErrorMsg, ErrorCode);
        if (InnerFailed({"_", Name, "; Tsat; "}, ErrorMsg, ErrorCode)) return 0.0;
    } else {
        P = Psat(T, ErrorMsg, ErrorCode);
        if (InnerFailed({"_", Name, "; Psat; "}, ErrorMsg, ErrorCode)) return 0.0;
    }
    const double l = liquid(P, T);
    if (InnerFailed({"_", Name, "; ", Letter, "_Sat_L; "}, ErrorMsg, ErrorCode)) return 0.0;
    const double v = vapour(P, T);
    if (InnerFailed({"_", Name, "; ", Letter, "_Sat_V; "}, ErrorMsg, ErrorCode)) return 0.0;
    if (State != nullptr) *State = {T, l, v};
    if (Density) return Divide(1.0, Divide(1.0 - X, l) + Divide(X, v));
    return MixByMass(l, v, X);
}

double TPureFluid::DTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("DTX", ErrorMsg, ErrorCode, [&] {
        const auto liquid = [&](double, double t) { return DPT_L(t, ErrorMsg, ErrorCode); };
        const auto vapour = [&](double p, double t) { return DPT_V(p, t, ErrorMsg, ErrorCode); };
        return Saturated("DTX", "D", false, T, X, true, liquid, vapour, std::nullopt, nullptr,
                         ErrorMsg, ErrorCode);
    });
}

double TPureFluid::HTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("HTX", ErrorMsg, ErrorCode, [&] {
        const auto liquid = [&](double, double t) { return HPT_L(t, ErrorMsg, ErrorCode); };
        const auto vapour = [&](double p, double t) {
            return HPT_V(SaturationPressureForVapour(p), t, ErrorMsg, ErrorCode);
        };
        return Saturated("HTX", "H", false, T, X, false, liquid, vapour, std::nullopt, nullptr,
                         ErrorMsg, ErrorCode);
    });
}

double TPureFluid::STX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("STX", ErrorMsg, ErrorCode, [&] {
        const auto liquid = [&](double p, double t) { return SPT_L(p, t, ErrorMsg, ErrorCode); };
        const auto vapour = [&](double p, double t) {
            return SPT_V(SaturationPressureForVapour(p), t, ErrorMsg, ErrorCode);
        };
        return Saturated("STX", "S", false, T, X, false, liquid, vapour, std::nullopt, nullptr,
                         ErrorMsg, ErrorCode);
    });
}

double TPureFluid::DPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("DPX", ErrorMsg, ErrorCode, [&] {
        const auto liquid = [&](double, double t) { return DPT_L(t, ErrorMsg, ErrorCode); };
        const auto vapour = [&](double p, double t) { return DPT_V(p, t, ErrorMsg, ErrorCode); };
        return Saturated("DPX", "D", true, P, X, true, liquid, vapour, std::nullopt, nullptr,
                         ErrorMsg, ErrorCode);
    });
}

double TPureFluid::HPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return HPX(P, X, std::nullopt, nullptr, ErrorMsg, ErrorCode);
}

double TPureFluid::HPX(double P, double X, std::optional<double> KnownTs, TSaturatedState* State,
                       std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("HPX", ErrorMsg, ErrorCode, [&] {
        const auto liquid = [&](double, double t) { return HPT_L(t, ErrorMsg, ErrorCode); };
        const auto vapour = [&](double p, double t) { return HPT_V(p, t, ErrorMsg, ErrorCode); };
        return Saturated("HPX", "H", true, P, X, false, liquid, vapour, KnownTs, State,
                         ErrorMsg, ErrorCode);
    });
}

double TPureFluid::SPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return SPX(P, X, std::nullopt, nullptr, ErrorMsg, ErrorCode);
}

double TPureFluid::SPX(double P, double X, std::optional<double> KnownTs, TSaturatedState* State,
                       std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("SPX", ErrorMsg, ErrorCode, [&] {
        const auto liquid = [&](double p, double t) { return SPT_L(p, t, ErrorMsg, ErrorCode); };
        const auto vapour = [&](double p, double t) { return SPT_V(p, t, ErrorMsg, ErrorCode); };
        return Saturated("SPX", "S", true, P, X, false, liquid, vapour, KnownTs, State,
                         ErrorMsg, ErrorCode);
    });
}

double TPureFluid::VTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("VTX", ErrorMsg, ErrorCode, [&] {
        if (SaturationRangeFails("VTX", false, T, X, ErrorMsg, ErrorCode)) return 0.0;
        const double D = DTX(T, X, ErrorMsg, ErrorCode);
        if (InnerFailed({"_VTX; Psat; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (D == 0.0) {
            Fail({"_VTX; D equals 0."}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        return 1.0 / D;
    });
}

double TPureFluid::VPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("VPX", ErrorMsg, ErrorCode, [&] {
        if (SaturationRangeFails("VPX", true, P, X, ErrorMsg, ErrorCode)) return 0.0;
        const double D = DPX(P, X, ErrorMsg, ErrorCode);
        if (InnerFailed({"_VPX; Psat; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (D == 0.0) {
            Fail({"_VPX; D equals 0."}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        return 1.0 / D;
    });
}

}  // namespace kx::rfrgrnt
