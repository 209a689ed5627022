#include "PureFluidObject.h"

#include "KX_Constants.h"
#include "KX_Utils.h"
#include "MathUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kx::rfrgrnt {

namespace {

// Universal gas constant of the correlations, J/(kmol K).
constexpr double UniversalGasConstant = 8314.588;

// Tsat stops when Psat(Tsat) deviates from P by less than this, in percent.
constexpr double TsatTolerancePercent = 0.001;

enum Quantity { qTemperature, qPressure, qVapourFraction, qEnthalpy, qEntropy };

struct TQuantityText {
    std::string_view Name;
    std::string_view Unit;
};

constexpr TQuantityText QuantityText[] = {
    {"Temperature", "\xB0" "C"}, {"Pressure", "bar(a)"}, {"Vapour Fraction", "-"},
    {"Enthalpy", "kJ/kg"},       {"Entropy", "kJ/kgK"}};

// x^y as the correlations take it: an integral y by repeated
// multiplication, otherwise 0^y = 0 and exp(y·ln x) with ln x given.
inline double TermPower(double x, double lnx, double y)
{
    if (y == std::trunc(y)) return IntPower(x, static_cast<std::int64_t>(y));
    if (x == 0.0) return 0.0;
    if (x < 0.0) RaiseArithmeticFault("fractional power of a negative number");
    return Exp(y * lnx);
}

inline double LnOrZero(double x) { return x > 0.0 ? std::log(x) : 0.0; }

// A two-phase h or s from the saturated values.
inline double MixByMass(double Liquid, double Vapour, double X) { return (1.0 - X) * Liquid + X * Vapour; }

// Σ a·x^t over the terms.
double SumOfPowers(std::span<const TTerm> Terms, double x)
{
    const double lnx = LnOrZero(x);
    double sum = 0.0;
    for (const auto& term : Terms) sum += term.Coefficient * TermPower(x, lnx, term.Exponent);
    return Checked(sum);
}

// Evaluates a derived limit with a message buffer of its own.
template <class Call>
double Silently(Call&& call)
{
    std::string message;
    std::int32_t code = 0;
    return call(message, code);
}

// The value of a call that does not fail, else nothing.
template <class Call>
std::optional<double> IfSuccessful(Call&& call)
{
    std::string message;
    std::int32_t code = 0;
    const double value = call(message, code);
    return message.empty() ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

TPureFluid::TPureFluid(const TFluidData& FluidData)
    : Data(FluidData),
      Curve(SaturationCurve()),
      Code(FluidData.Code),
      MolarMass(FluidData.MolarMass),
      Tcritical(FluidData.Tcritical),
      Pcritical(FluidData.Pcritical),
      Dcritical(FluidData.Dcritical),
      TminPsat(FluidData.TminPsat),
      TmaxPsat(FluidData.TmaxPsat),
      PminTSat(Silently([this](auto& m, auto& c) { return Psat(TminPsat, m, c); })),
      PmaxTSat(Silently([this](auto& m, auto& c) { return Psat(TmaxPsat, m, c); })),
      TminD_L(FluidData.TminD_L),
      TmaxD_L(FluidData.TmaxD_L),
      TminH_L(FluidData.TminH_L),
      TmaxH_L(FluidData.TmaxH_L),
      TminS_L(FluidData.TminS_L),
      TmaxS_L(FluidData.TmaxS_L),
      Tmin_V(FluidData.Tmin_V),
      Tmax_V(FluidData.Tmax_V),
      Pmax_V(FluidData.Pmax_V),
      TsatPMaxV(Silently([this](auto& m, auto& c) { return Tsat(Pmax_V, m, c); })),
      PsatTminV(Silently([this](auto& m, auto& c) { return Psat(Tmin_V, m, c); })),
      H_Max_L(Silently([this](auto& m, auto& c) { return HPT_L(TmaxH_L, m, c); })),
      PsatTMinH_L(Silently([this](auto& m, auto& c) { return Psat(TminH_L, m, c); })),
      HMinL(IfSuccessful([this](auto& m, auto& c) { return HPT_L(TminH_L, m, c); })),
      HMaxL(IfSuccessful([this](auto& m, auto& c) { return HPT_L(TmaxH_L, m, c); })),
      SMinL(IfSuccessful([this](auto& m, auto& c) { return SPT_L(0.0, Tmin_V, m, c); }))
{
}

// ---------------------------------------------------------------------------
// Method frame and messages

template <class Body>
double TPureFluid::Guarded(std::string_view Method, std::string& ErrorMsg, std::int32_t& ErrorCode,
                           Body&& body) const
{
    ErrorMsg.clear();
    ErrorCode = ecOk;
    try {
        const double result = body();
        return ErrorMsg.empty() ? result : 0.0;
    } catch (...) {
        Fail({Method, "; Unknown error."}, ErrorMsg, ErrorCode);
        return 0.0;
    }
}

void TPureFluid::Fail(std::initializer_list<std::string_view> Text, std::string& ErrorMsg,
                      std::int32_t& ErrorCode) const
{
    std::string message = Code;
    for (const auto part : Text) message.append(part);
    CutMessage(message, static_cast<std::int32_t>(ShortStringCapacity));
    ErrorMsg = std::move(message);
    ErrorCode = ecUnknown;
}

bool TPureFluid::InnerFailed(std::initializer_list<std::string_view> Label, std::string& ErrorMsg,
                             std::int32_t& ErrorCode) const
{
    if (ErrorMsg.empty()) return false;
    std::string message = Code;
    for (const auto part : Label) message.append(part);
    message.append(ErrorMsg);
    CutMessage(message, static_cast<std::int32_t>(ShortStringCapacity));
    ErrorMsg = std::move(message);
    ErrorCode = ecUnknown;
    return true;
}

bool TPureFluid::OutOfRange(std::string_view Name, const char* Specifier, double Value, double Limit,
                            int Quantity, std::int32_t FailCode, std::string& ErrorMsg,
                            std::int32_t& ErrorCode) const
{
    // The comparison of CheckRange ("<" fails unless Value >= Limit, ">"
    // unless Value <= Limit, so NaN fails both), tested first so that a
    // passing value costs no message building.
    const bool fails = Specifier[0] == '<' ? !(Value >= Limit) : !(Value <= Limit);
    if (!fails) return false;
    const auto& q = QuantityText[Quantity];
    return RangeFails(Specifier, Code, Name, Value, Limit, q.Name, q.Unit, FailCode, ErrorMsg, ErrorCode);
}

std::string TPureFluid::Rewrite_ErrorMsg(std::string_view ErrorMsg, std::string_view FunctionStr) const
{
    if (ErrorMsg.empty()) return {};
    try {
        // Everything after the first ";" stays, nested labels included.
        std::string_view rest = ErrorMsg;
        if (const auto pos = rest.find(';'); pos != std::string_view::npos) rest.remove_prefix(pos + 1);
        std::string result = Code;
        result.append("_").append(FunctionStr).append(";").append(rest);
        CutMessage(result, static_cast<std::int32_t>(ShortStringCapacity));
        return result;
    } catch (...) {
        std::string result = Code;
        result.append("_").append(FunctionStr).append("; Error during rewriting of Error Message.");
        CutMessage(result, static_cast<std::int32_t>(ShortStringCapacity));
        return result;
    }
}

// ---------------------------------------------------------------------------
// Accessors and reduced variables

double TPureFluid::MM(std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg.clear();
    ErrorCode = ecOk;
    return MolarMass;
}

double TPureFluid::Tc(std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg.clear();
    ErrorCode = ecOk;
    return Tcritical;
}

double TPureFluid::Pc(std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    ErrorMsg.clear();
    ErrorCode = ecOk;
    return Pcritical;
}

double TPureFluid::R() const noexcept { return UniversalGasConstant / MolarMass; }

double TPureFluid::Pr(double P) const noexcept
{
    if (Pcritical <= 0.0) return 0.0;
    const double pr = P / Pcritical;
    return std::isfinite(pr) ? pr : 0.0;
}

double TPureFluid::Tr(double T) const noexcept
{
    if (!(T + T0 > 0.0)) return 0.0;
    const double tau = (Tcritical + T0) / (T + T0);
    return std::isfinite(tau) ? tau : 0.0;
}

double TPureFluid::Dr(double D) const noexcept
{
    if (!(D > 0.0)) return 0.0;
    const double delta = D / Dcritical;
    return std::isfinite(delta) ? delta : 0.0;
}

// From the fluid data, so that the constructor can use it before the
// constants are set.
double TPureFluid::Theta(double T) const noexcept
{
    if (Data.Tcritical + T0 <= 0.0) return 0.0;
    const double theta = 1.0 - (T + T0) / (Data.Tcritical + T0);
    return std::isfinite(theta) ? theta : 0.0;
}

// ---------------------------------------------------------------------------
// The six correlations

double TPureFluid::Psat(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_PsatT", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("PsatT", "<", T, TminPsat, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("PsatT", ">", T, TmaxPsat, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        return SaturationPressure(T);
    });
}

double TPureFluid::SaturationPressure(double T) const
{
    const double theta = Theta(T);
    return Data.PsatCritical * Exp(Divide(1.0, 1.0 - theta) * SumOfPowers(Data.PsatTerms, theta));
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

TPureFluid::TVirialSums TPureFluid::VirialSums(double Tau) const
{
    const double lnTau = LnOrZero(Tau);
    const std::span<const TTerm> orders[3] = {Data.B, Data.C, Data.D};
    TVirialSums sums{};
    for (int k = 0; k < 3; ++k) {
        for (const auto& term : orders[k]) {
            const double p = term.Coefficient * TermPower(Tau, lnTau, term.Exponent);
            sums.Z[k] += p;
            sums.H[k] += (term.Exponent + (k + 1)) * p;
            sums.S[k] += (term.Exponent - 1.0) * p;
        }
    }
    return sums;
}

namespace {

// Z = 1 + δ·Σb + 2δ²·Σc + 3δ³·Σd
inline double Compressibility(const double (&Z)[3], double Delta)
{
    return Checked(1.0 + Delta * Z[0] + 2.0 * Delta * Delta * Z[1] + 3.0 * Delta * Delta * Delta * Z[2]);
}

inline double DeltaSeries(const double (&Sum)[3], double Delta)
{
    return Delta * Sum[0] + Delta * Delta * Sum[1] + Delta * Delta * Delta * Sum[2];
}

}  // namespace

double TPureFluid::ZDT_V(double T, double D, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_ZDT_V", ErrorMsg, ErrorCode,
                   [&] { return Compressibility(VirialSums(Tr(T)).Z, Dr(D)); });
}

double TPureFluid::IdealH(double Tau) const
{
    const double lnTau = LnOrZero(Tau);
    double ih = Data.IdealH0 + Data.IdealH1 * Tau;
    for (const auto& term : Data.IdealPowers) ih += term.HFactor * TermPower(Tau, lnTau, term.Exponent);
    for (const auto& term : Data.IdealEinstein) {
        const double x = term.Vo * Tau;
        ih += term.M * Divide(x, Exp(x) - 1.0);
    }
    return Checked(ih);
}

double TPureFluid::IdealS(double Tau) const
{
    const double lnTau = Ln(Tau);
    double is = Data.IdealS0 + Data.IdealSLog * (1.0 - lnTau);
    for (const auto& term : Data.IdealPowers) is += term.SFactor * TermPower(Tau, lnTau, term.Exponent);
    for (const auto& term : Data.IdealEinstein) {
        const double x = term.Vo * Tau;
        is += term.M * (Divide(x, Exp(x) - 1.0) - Ln(1.0 - Exp(-x)));
    }
    return Checked(is);
}

double TPureFluid::HPT_V(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return HPT_V(P, T, nullptr, ErrorMsg, ErrorCode);
}

double TPureFluid::HPT_V(double P, double T, TVapourState* State, std::string& ErrorMsg,
                         std::int32_t& ErrorCode) const
{
    return Guarded("_HPT_V", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("HPT_V", "<", T, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("HPT_V", ">", T, Tmax_V, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode) ||
            OutOfRange("HPT_V", "<", P, 0.0, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("HPT_V", ">", P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        const double tau = Tr(T);
        const TVirialSums sums = VirialSums(tau);
        const double D = VapourDensity(P, T, &sums, ErrorMsg, ErrorCode);
        if (InnerFailed({"_HPT_V; ", Data.VapourDensityLabel}, ErrorMsg, ErrorCode)) return 0.0;
        if (State != nullptr) *State = {tau, sums, D};
        const double delta = Dr(D);
        return R() * (T + T0) * (IdealH(tau) + DeltaSeries(sums.H, delta)) / 1000.0;
    });
}

double TPureFluid::SPT_V(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_SPT_V", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("SPT_V", "<", T, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT_V", ">", T, Tmax_V, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT_V", "<", P, 0.0, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT_V", ">", P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        const double tau = Tr(T);
        const TVirialSums sums = VirialSums(tau);
        const double D = VapourDensity(P, T, &sums, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT_V; ", Data.VapourDensityLabel}, ErrorMsg, ErrorCode)) return 0.0;
        return VapourEntropy({tau, sums, D});
    });
}

// SPT_V at the state of an HPT_V that has succeeded: SPT_V runs the same
// checks and density, so only the entropy itself remains.
double TPureFluid::SPT_V(const TVapourState& State, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_SPT_V", ErrorMsg, ErrorCode, [&] { return VapourEntropy(State); });
}

double TPureFluid::VapourEntropy(const TVapourState& State) const
{
    // A zero density (Dr gives 0) makes ln δ fail.
    const double delta = Dr(State.D);
    return R() * (IdealS(State.Tau) - Ln(delta) + DeltaSeries(State.Sums.S, delta)) / 1000.0;
}

double TPureFluid::DPT_L(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_DPT_L", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("DPT_L", "<", T, TminD_L, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("DPT_L", ">", T, TmaxD_L, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        return SumOfPowers(Data.LiquidDensity, Theta(T));
    });
}

double TPureFluid::HPT_L(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_HPT_L", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("HPT_L", "<", T, TminH_L, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("HPT_L", ">", T, TmaxH_L, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        return Data.LiquidEnthalpyA * Exp(SumOfPowers(Data.LiquidEnthalpy, Theta(T))) + Data.LiquidEnthalpyB;
    });
}

// ---------------------------------------------------------------------------
// Saturation and two-phase states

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
    return Guarded("_TsatP", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("TsatP", "<", P, PminTSat, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("TsatP", ">", P, PmaxTSat, qPressure, ecPressureHigh, ErrorMsg, ErrorCode))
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

namespace {

// ln(Psat/PsatCritical) = S(θ)/(1 − θ) with S = Σ n·θ^t, and its derivative
// with respect to θ, in one pass over the terms.
struct TLnPsat {
    double Value;
    double DTheta;
};

TLnPsat LnPsatRatio(std::span<const TTerm> Terms, double Theta)
{
    const double lnTheta = LnOrZero(Theta);
    double s = 0.0;
    double tS = 0.0;  // θ·S'(θ) = Σ t·n·θ^t
    for (const auto& term : Terms) {
        const double p = term.Coefficient * TermPower(Theta, lnTheta, term.Exponent);
        s += p;
        tS += term.Exponent * p;
    }
    const double r = 1.0 / (1.0 - Theta);
    return {s * r, tS / Theta * r + s * r * r};
}

}  // namespace

// Newton on ln Psat from the curve's nodes (1/T linear in ln P between
// them, as Clausius-Clapeyron has it); then one evaluation on either side,
// a quarter band width outside the tolerance band, confirms the two bounds.
// A bound that is not confirmed stays open, which only costs evaluations.
TPureFluid::TSaturationBounds TPureFluid::SaturationBounds(double P) const noexcept
{
    constexpr double Infinity = std::numeric_limits<double>::infinity();
    const TSaturationBounds open{-Infinity, Infinity};
    if (!Curve.Rising) return open;
    try {
        const double lnP = std::log(P);
        const double TcK = Data.Tcritical + T0;
        const double target = lnP - std::log(Data.PsatCritical);
        const auto node = std::upper_bound(Curve.LnP.begin() + 1, Curve.LnP.end() - 1, lnP);
        const auto k = node - Curve.LnP.begin();
        const double invT = Curve.InvT[k - 1] + (lnP - Curve.LnP[k - 1]) *
                                                    (Curve.InvT[k] - Curve.InvT[k - 1]) /
                                                    (Curve.LnP[k] - Curve.LnP[k - 1]);
        double T = 1.0 / invT - T0;
        double slope = 0.0;  // d ln Psat / dT, 1/K
        for (int iteration = 0; iteration < 8; ++iteration) {
            T = std::clamp(T, TminPsat, TmaxPsat);
            const TLnPsat f = LnPsatRatio(Data.PsatTerms, Theta(T));
            slope = -f.DTheta / TcK;
            if (!(slope > 0.0) || !std::isfinite(slope)) return open;
            const double step = (target - f.Value) / slope;
            T += step;
            if (std::fabs(step) < 1e-3) break;
        }
        // Half width of the band in kelvin: 0.001 % in pressure.
        const double halfWidth = TsatTolerancePercent / 100.0 / slope;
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

bool TPureFluid::SaturationRangeFails(std::string_view Name, bool FromPressure, double Y, double X,
                                      std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    if (FromPressure) {
        if (OutOfRange(Name, "<", Y, PsatTminV, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
            OutOfRange(Name, ">", Y, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode))
            return true;
    } else {
        if (OutOfRange(Name, "<", Y, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange(Name, ">", Y, TsatPMaxV, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return true;
    }
    return OutOfRange(Name, "<", X, 0.0, qVapourFraction, ecVapourFractionLow, ErrorMsg, ErrorCode) ||
           OutOfRange(Name, ">", X, 1.0, qVapourFraction, ecVapourFractionHigh, ErrorMsg, ErrorCode);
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
    return Guarded("_DTX", ErrorMsg, ErrorCode, [&] {
        const auto liquid = [&](double, double t) { return DPT_L(t, ErrorMsg, ErrorCode); };
        const auto vapour = [&](double p, double t) { return DPT_V(p, t, ErrorMsg, ErrorCode); };
        return Saturated("DTX", "D", false, T, X, true, liquid, vapour, std::nullopt, nullptr,
                         ErrorMsg, ErrorCode);
    });
}

double TPureFluid::HTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_HTX", ErrorMsg, ErrorCode, [&] {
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
    return Guarded("_STX", ErrorMsg, ErrorCode, [&] {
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
    return Guarded("_DPX", ErrorMsg, ErrorCode, [&] {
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
    return Guarded("_HPX", ErrorMsg, ErrorCode, [&] {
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
    return Guarded("_SPX", ErrorMsg, ErrorCode, [&] {
        const auto liquid = [&](double p, double t) { return SPT_L(p, t, ErrorMsg, ErrorCode); };
        const auto vapour = [&](double p, double t) { return SPT_V(p, t, ErrorMsg, ErrorCode); };
        return Saturated("SPX", "S", true, P, X, false, liquid, vapour, KnownTs, State,
                         ErrorMsg, ErrorCode);
    });
}

double TPureFluid::VTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_VTX", ErrorMsg, ErrorCode, [&] {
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
    return Guarded("_VPX", ErrorMsg, ErrorCode, [&] {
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

// ---------------------------------------------------------------------------
// Single phase from pressure and temperature

double TPureFluid::DPT_V(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return VapourDensity(P, T, nullptr, ErrorMsg, ErrorCode);
}

// Successive substitution D := D·P/P(D, T) from the ideal-gas density, to a
// relative pressure deviation below 0.0001 %.  The τ-sums of Z depend on T
// only, so they are formed once (or taken from the caller).
double TPureFluid::VapourDensity(double P, double T, const TVirialSums* Sums, std::string& ErrorMsg,
                                 std::int32_t& ErrorCode) const
{
    return Guarded("_DPT_V", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("DPT_V", "<", T, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("DPT_V", ">", T, Tmax_V, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        const TVirialSums sums = Sums != nullptr ? *Sums : VirialSums(Tr(T));
        const double TK = T + T0;
        const double Rg = R();
        double D = Checked(P * 100000.0 / Rg / TK);
        int n = 0;
        for (;;) {
            ++n;
            const double Z = Compressibility(sums.Z, Dr(D));
            const double Pcalc = Checked(TK * Rg * Z * D / 100000.0);
            D = Divide(D * P, Pcalc);
            if (n > 100) {
                Fail({"_DPT_V; Maximum number of iterations exceeded."}, ErrorMsg, ErrorCode);
                return 0.0;
            }
            if (Divide(std::fabs(Pcalc - P), P) * 100.0 < 0.0001) break;
        }
        return D;
    });
}

// s' = s'' − (h'' − h')/T: the saturated-vapour entropy less the latent
// heat over the absolute temperature.  P only keeps the vapour signature.
double TPureFluid::SPT_L(double /*P*/, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_SPT_L", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("SPT_L", "<", T, TminS_L, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT_L", ">", T, TmaxS_L, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        const double Ps = SaturationPressureForVapour(Psat(T, ErrorMsg, ErrorCode));
        if (InnerFailed({"_SPT_L; Psat; "}, ErrorMsg, ErrorCode)) return 0.0;
        const double hl = HPT_L(T, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT_L; H_Sat_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        TVapourState vapour{};
        const double hv = HPT_V(Ps, T, &vapour, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT_L; H_Sat_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        const double sv = SPT_V(vapour, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT_L; S_Sat_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        return sv - (hv - hl) / (T + T0);
    });
}

// DPT and HPT: a liquid below its upper temperature when P exceeds Psat(T)
// (the liquid values depend on T only), otherwise vapour.
double TPureFluid::SinglePhasePT(std::string_view Name, bool Enthalpy, double P, double T,
                                 std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    if (OutOfRange(Name, "<", P, PsatTMinH_L, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, "<", T, TminH_L, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode))
        return 0.0;
    const bool liquidRange = Enthalpy ? T <= TmaxH_L : T < TmaxH_L;
    if (liquidRange) {
        const double Ps = Psat(T, ErrorMsg, ErrorCode);
        if (InnerFailed({"_", Name, "; Ps;"}, ErrorMsg, ErrorCode)) return 0.0;
        if (P > Ps) {
            const double value = Enthalpy ? HPT_L(T, ErrorMsg, ErrorCode) : DPT_L(T, ErrorMsg, ErrorCode);
            if (InnerFailed({"_", Name, "; "}, ErrorMsg, ErrorCode)) return 0.0;
            return value;
        }
    }
    if (OutOfRange(Name, "<", T, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, ">", T, Tmax_V, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, ">", P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, "<", P, PminTSat, qPressure, ecPressureLow, ErrorMsg, ErrorCode))
        return 0.0;
    const double value = Enthalpy ? HPT_V(P, T, ErrorMsg, ErrorCode) : DPT_V(P, T, ErrorMsg, ErrorCode);
    if (InnerFailed({"_", Name, "; "}, ErrorMsg, ErrorCode)) return 0.0;
    return value;
}

double TPureFluid::DPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_DPT", ErrorMsg, ErrorCode,
                   [&] { return SinglePhasePT("DPT", false, P, T, ErrorMsg, ErrorCode); });
}

double TPureFluid::HPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_HPT", ErrorMsg, ErrorCode,
                   [&] { return SinglePhasePT("HPT", true, P, T, ErrorMsg, ErrorCode); });
}

double TPureFluid::VPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_VPT", ErrorMsg, ErrorCode, [&] {
        const double D = DPT(P, T, ErrorMsg, ErrorCode);
        if (!ErrorMsg.empty()) {
            // The message of DPT under this name, with its code.
            ErrorMsg = Rewrite_ErrorMsg(ErrorMsg, "VPT");
            return 0.0;
        }
        if (D <= 0.0) {
            Fail({"_VPT; D equals 0."}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        return 1.0 / D;
    });
}

double TPureFluid::SPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_SPT", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("SPT", "<", T, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT", ">", T, Tmax_V, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT", ">", P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT", "<", P, PsatTminV, qPressure, ecPressureLow, ErrorMsg, ErrorCode))
            return 0.0;
        const double Ts = Tsat(P, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT; "}, ErrorMsg, ErrorCode)) return 0.0;
        const bool liquid = T < Ts && T <= Tcritical;
        const double s = liquid ? SPT_L(P, T, ErrorMsg, ErrorCode) : SPT_V(P, T, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT; "}, ErrorMsg, ErrorCode)) return 0.0;
        return s;
    });
}

// ---------------------------------------------------------------------------
// Inversions from (P, H) and (P, S)

// The temperature at which a property that rises with it meets Target to
// within Tolerance, in [Lo, Hi].  The search keeps the stop of a bisection
// (|y − Target| < Tolerance, at most 1000 evaluations, the last one a
// failure) but places its points by the secant through the last two, with
// false position between the bracket's ends as the safeguard: the same
// tolerance in a handful of evaluations instead of some thirty.
template <class Property>
double TPureFluid::SearchTemperature(std::string_view Method, std::string_view NewLabel, TBracket Range,
                                     double Target, double Tolerance, Property&& property,
                                     std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    TBracketSolveSettings settings;
    settings.Rule = TStepRule::Secant;
    settings.ValueTolerance = Tolerance;
    settings.MaxSteps = 999;
    const auto evaluate = [&](double t) {
        const double y = property(t);
        return TValueSlope{ErrorMsg.empty() ? y : std::numeric_limits<double>::quiet_NaN()};
    };
    const TRootResult r = SolveRisingInBracket(evaluate, Target, Range,
                                               NoStart, settings);
    if (r.Converged()) return r.Value;
    if (InnerFailed({Method, "; ", NewLabel}, ErrorMsg, ErrorCode)) return 0.0;
    // No convergence, or a target beyond the values at the ends.
    Fail({Method, "; Maximum number of iterations exceeded."}, ErrorMsg, ErrorCode);
    return 0.0;
}

namespace {

constexpr double NotKnown = std::numeric_limits<double>::quiet_NaN();

}  // namespace

double TPureFluid::TPH_V(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_TPH_V", ErrorMsg, ErrorCode, [&] {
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
    return Guarded("_TPH_V", ErrorMsg, ErrorCode, [&] {
        return SearchTemperature("_TPH_V", "H_New during iteration; ", Range, H, 0.000001,
                                 [&](double t) { return HPT_V(P, t, ErrorMsg, ErrorCode); }, ErrorMsg,
                                 ErrorCode);
    });
}

double TPureFluid::TPS_V(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_TPS_V", ErrorMsg, ErrorCode, [&] {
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
    return Guarded("_TPS_V", ErrorMsg, ErrorCode, [&] {
        return SearchTemperature("_TPS_V", "S_New during iteration; ", Range, S, 0.0000001,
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
    return Guarded("_TPH_L", ErrorMsg, ErrorCode, [&] {
        return SearchTemperature("_TPH_L", "H_New during iteration; ", Range, H, 0.000001,
                                 [&](double t) { return HPT_L(t, ErrorMsg, ErrorCode); }, ErrorMsg,
                                 ErrorCode);
    });
}

double TPureFluid::TPS_L(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_TPS_L", ErrorMsg, ErrorCode, [&] {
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
    return Guarded("_TPS_L", ErrorMsg, ErrorCode, [&] {
        return SearchTemperature("_TPS_L", "S_New during iteration; ", Range, S, 0.000001,
                                 [&](double t) { return SPT_L(P, t, ErrorMsg, ErrorCode); }, ErrorMsg,
                                 ErrorCode);
    });
}

// Phase from (P, H): a liquid when H lies below the liquid enthalpy at the
// upper liquid temperature and the saturation pressure at the liquid
// temperature of H does not exceed P; otherwise two-phase up to the
// saturated-vapour enthalpy, superheated above it.  Every call is
// deterministic, so a value computed here without failure stands for the
// same call further in: Tsat(P) and h'(Tsat) come from HPX(P, 1), the
// liquid enthalpies at the ends of the liquid range from construction, and
// the searches start from the end values found here.
void TPureFluid::XTPH(double P, double H, double& X, double& T, std::string& ErrorMsg,
                      std::int32_t& ErrorCode) const
{
    X = 0.0;
    T = 0.0;
    Guarded("_XTPH", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("XTPH", "<", P, PsatTMinH_L, qPressure, ecPressureLow, ErrorMsg, ErrorCode))
            return 0.0;
        const double Hmin = HMinL ? *HMinL : HPT_L(TminH_L, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPH; H_Min_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (OutOfRange("XTPH", "<", H, Hmin, qEnthalpy, ecEnthalpyLow, ErrorMsg, ErrorCode)) return 0.0;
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
        if (OutOfRange("XTPH", ">", P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode)) return 0.0;
        const double HmaxV = HPT(P, Tmax_V, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPH; H_Max_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (OutOfRange("XTPH", ">", H, HmaxV, qEnthalpy, ecEnthalpyHigh, ErrorMsg, ErrorCode)) return 0.0;
        TSaturatedState sat{};
        const double Hv = HPX(P, 1.0, std::nullopt, &sat, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPH; H_Sat_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (H > Hv) {
            X = 1.0;
            // HPT(P, Tmax_V) is HPT_V(P, Tmax_V) when Tmax_V lies above the
            // liquid range; then TPH_V's own tests have all been passed here.
            T = Tmax_V > TmaxH_L ? TPH_V(P, H, {sat.T, Tmax_V, Hv, HmaxV}, ErrorMsg, ErrorCode)
                                 : TPH_V(P, H, ErrorMsg, ErrorCode);
            InnerFailed({"_XTPH; T (vapour); "}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        const double Ts = sat.T;
        const double Hl = sat.Liquid;
        if (Hv == Hl) {
            Fail({"_XTPH; Error when calculating X"}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        // The liquid test above locates the saturated liquid by TPH_L, this
        // branch by Tsat; the two agree only to their tolerances, so an
        // enthalpy within about 0.001 kJ/kg of h'(Tsat) can land here just
        // below h'.  That is saturated liquid, not a negative fraction.
        X = Max2(0.0, (H - Hl) / (Hv - Hl));
        T = Ts;
        return 0.0;
    });
    if (!ErrorMsg.empty()) {
        X = 0.0;
        T = 0.0;
    }
}

// Phase from (P, S): liquid below the saturated-liquid entropy at P,
// superheated above the saturated-vapour entropy, two-phase between.
void TPureFluid::XTPS(double P, double S, double& X, double& T, std::string& ErrorMsg,
                      std::int32_t& ErrorCode) const
{
    X = 0.0;
    T = 0.0;
    Guarded("_XTPS", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("XTPS", "<", P, PsatTminV, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("XTPS", ">", P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        const double SminL = SMinL ? *SMinL : SPT_L(P, Tmin_V, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPS; S_Min_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (OutOfRange("XTPS", "<", S, SminL, qEntropy, ecEntropyLow, ErrorMsg, ErrorCode)) return 0.0;
        const double SmaxV = SPT_V(P, Tmax_V, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPS; S_Max_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        if (OutOfRange("XTPS", ">", S, SmaxV, qEntropy, ecEntropyHigh, ErrorMsg, ErrorCode)) return 0.0;
        // SPX(P, 1) repeats the saturated state of SPX(P, 0) and mixes it by 1.
        TSaturatedState sat{};
        const double Sl = SPX(P, 0.0, std::nullopt, &sat, ErrorMsg, ErrorCode);
        if (InnerFailed({"_XTPS; S_Sat_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        const double Sv = MixByMass(sat.Liquid, sat.Vapour, 1.0);
        if (S < Sl) {
            T = TPS_L(P, S, {Tmin_V, sat.T, SminL, sat.Liquid}, ErrorMsg, ErrorCode);
            InnerFailed({"_XTPS; T (liquid); "}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        if (S > Sv) {
            X = 1.0;
            T = TPS_V(P, S, {sat.T, Tmax_V, sat.Vapour, SmaxV}, ErrorMsg, ErrorCode);
            InnerFailed({"_XTPS; T (vapour); "}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        if (Sl == Sv) {
            Fail({"_XTPS; Error when calculating X"}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        X = (S - Sl) / (Sv - Sl);
        T = sat.T;
        return 0.0;
    });
    if (!ErrorMsg.empty()) {
        X = 0.0;
        T = 0.0;
    }
}

template <class Select>
double TPureFluid::FromPH(std::string_view Name, double P, double H, Select&& select, std::string& ErrorMsg,
                          std::int32_t& ErrorCode) const
{
    double X = 0.0;
    double T = 0.0;
    XTPH(P, H, X, T, ErrorMsg, ErrorCode);
    if (!ErrorMsg.empty()) {
        ErrorMsg = Rewrite_ErrorMsg(ErrorMsg, Name);
        return 0.0;
    }
    return select(X, T);
}

template <class Select>
double TPureFluid::FromPS(std::string_view Name, double P, double S, Select&& select, std::string& ErrorMsg,
                          std::int32_t& ErrorCode) const
{
    double X = 0.0;
    double T = 0.0;
    XTPS(P, S, X, T, ErrorMsg, ErrorCode);
    if (!ErrorMsg.empty()) {
        ErrorMsg = Rewrite_ErrorMsg(ErrorMsg, Name);
        return 0.0;
    }
    return select(X, T);
}

double TPureFluid::TPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_TPH", ErrorMsg, ErrorCode, [&] {
        return FromPH("TPH", P, H, [](double, double T) { return T; }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::XPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_XPH", ErrorMsg, ErrorCode, [&] {
        return FromPH("XPH", P, H, [](double X, double) { return X; }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::SPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_SPH", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("SPH", ">", P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode) ||
            OutOfRange("SPH", "<", P, PsatTminV, qPressure, ecPressureLow, ErrorMsg, ErrorCode))
            return 0.0;
        return FromPH("SPH", P, H, [&](double X, double T) {
            if (X != 0.0 && X != 1.0) return SPX(P, X, ErrorMsg, ErrorCode);
            const double s = X == 0.0 ? SPT_L(P, T, ErrorMsg, ErrorCode) : SPT_V(P, T, ErrorMsg, ErrorCode);
            return InnerFailed({"_SPH; "}, ErrorMsg, ErrorCode) ? 0.0 : s;
        }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::DPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_DPH", ErrorMsg, ErrorCode, [&] {
        return FromPH("DPH", P, H, [&](double X, double T) {
            if (X != 0.0 && X != 1.0) return DPX(P, X, ErrorMsg, ErrorCode);
            const double d = X == 0.0 ? DPT_L(T, ErrorMsg, ErrorCode) : DPT_V(P, T, ErrorMsg, ErrorCode);
            return InnerFailed({"_DPH; "}, ErrorMsg, ErrorCode) ? 0.0 : d;
        }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::VPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_VPH", ErrorMsg, ErrorCode, [&] {
        const double D = DPH(P, H, ErrorMsg, ErrorCode);
        if (!ErrorMsg.empty()) {
            ErrorMsg = Rewrite_ErrorMsg(ErrorMsg, "VPH");
            return 0.0;
        }
        if (D == 0.0) {
            Fail({"_VPH; D=0."}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        return 1.0 / D;
    });
}

double TPureFluid::TPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_TPS", ErrorMsg, ErrorCode, [&] {
        return FromPS("TPS", P, S, [](double, double T) { return T; }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::XPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_XPS", ErrorMsg, ErrorCode, [&] {
        return FromPS("XPS", P, S, [](double X, double) { return X; }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::HPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_HPS", ErrorMsg, ErrorCode, [&] {
        return FromPS("HPS", P, S, [&](double X, double T) {
            if (X != 0.0 && X != 1.0) return HPX(P, X, ErrorMsg, ErrorCode);
            const double h = X == 0.0 ? HPT_L(T, ErrorMsg, ErrorCode) : HPT_V(P, T, ErrorMsg, ErrorCode);
            return InnerFailed({"_HPS; "}, ErrorMsg, ErrorCode) ? 0.0 : h;
        }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::DPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_DPS", ErrorMsg, ErrorCode, [&] {
        return FromPS("DPS", P, S, [&](double X, double T) {
            if (X != 0.0 && X != 1.0) return DPX(P, X, ErrorMsg, ErrorCode);
            const double d = X == 0.0 ? DPT_L(T, ErrorMsg, ErrorCode) : DPT_V(P, T, ErrorMsg, ErrorCode);
            return InnerFailed({"_DPS; "}, ErrorMsg, ErrorCode) ? 0.0 : d;
        }, ErrorMsg, ErrorCode);
    });
}

double TPureFluid::VPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("_VPS", ErrorMsg, ErrorCode, [&] {
        const double D = DPS(P, S, ErrorMsg, ErrorCode);
        if (!ErrorMsg.empty()) {
            ErrorMsg = Rewrite_ErrorMsg(ErrorMsg, "VPS");
            return 0.0;
        }
        if (D == 0.0) {
            Fail({"_VPS; D=0."}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        return 1.0 / D;
    });
}

}  // namespace kx::rfrgrnt
