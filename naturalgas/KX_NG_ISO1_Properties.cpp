// The property functions declared in KX_NG_ISO1_Properties.h (unit KX_NG_ISO1_Lib).
#include "KX_NG_ISO1_Properties.h"

#include "ForEachIndex.h"
#include "IsobarInversion.h"
#include "KX_Composition.h"
#include "KX_Constants.h"
#include "KX_NG_ISO1_Constants.h"
#include "KX_NG_ISO1_Equation.h"
#include "KX_Utils.h"
#include "MathUtils.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

namespace kx::ng {

namespace {

constexpr std::int32_t ecFractionType = 17;
constexpr std::int32_t ecAtomSumZero = 20;
constexpr std::int32_t ecNoReferenceTemperature = 69;
constexpr std::int32_t ecToleranceLow = 137;
constexpr std::int32_t ecToleranceHigh = 138;
constexpr std::int32_t ecNoCarbon = 151;
constexpr std::int32_t ecNoHydrogen = 152;

constexpr std::int32_t InternalMaxLen = 255;

// The range of the gas-phase equation.
constexpr double TMin = -23.15, TMax = 76.85;  // °C
constexpr double PMax = 300.0;                 // bar(a)

std::string ToUpperAscii(std::string_view s)
{
    std::string r(s);
    for (char& c : r)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return r;
}

// Strips leading and trailing blanks and control characters.
std::string_view Trim(std::string_view s)
{
    auto blank = [](char c) { return static_cast<unsigned char>(c) <= ' '; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

// ---- Composition limits of the gas-phase equation -------------------------

struct TLimit {
    std::array<std::size_t, 3> Groups;  // summed; unused slots repeat NoGroup
    double Low, High;
    std::string_view LowText, HighText;
};

constexpr std::size_t NoGroup = NG_ISO1L_CompCount;

constexpr TLimit Limits[] = {
    {{gNitrogen, NoGroup, NoGroup}, 0, 20, "N2<0", "N2>20"},
    {{gCarbonDioxide, NoGroup, NoGroup}, 0, 20, "CO2<0", "CO2>20"},
    {{gMethane, NoGroup, NoGroup}, 70, 100, "CH4<70", "CH4>100"},
    {{gEthane, NoGroup, NoGroup}, 0, 10, "C2H6<0", "C2H6>10"},
    {{gPropane, NoGroup, NoGroup}, 0, 3.5, "C3H8<0", "C3H8>3.5"},
    {{gNButane, gIsobutane, NoGroup}, 0, 1.5, "C4H10+2mC4H10<0", "C4H10+2mC4H10>1.5"},
    {{gNPentane, gIsopentane, NoGroup}, 0, 0.5, "C5H12+2mC5H12<0", "C5H12+2mC5H12>0.5"},
    {{gNHexane, NoGroup, NoGroup}, 0, 0.1, "C6H14<0", "C6H14>0.1"},
    {{gNHeptane, NoGroup, NoGroup}, 0, 0.05, "C7H16<0", "C7H16>0.05"},
    {{gNOctane, gNNonane, gNDecane}, 0, 0.05, "C8H18+<0", "C8H18+>0.05"},
    {{gHydrogen, NoGroup, NoGroup}, 0, 10, "H2<0", "H2>10"},
    {{gCarbonMonoxide, NoGroup, NoGroup}, 0, 3, "CO<0", "CO>3"},
    {{gWater, NoGroup, NoGroup}, 0, 0.015, "H2O<0", "H2O>0.015"},
    {{gHelium, NoGroup, NoGroup}, 0, 0.5, "He<0", "He>0.5"},
    {{gOxygen, NoGroup, NoGroup}, 0, 0.02, "O2<0", "O2>0.02"},
    {{gHydrogenSulphide, NoGroup, NoGroup}, 0, 0.02, "H2S<0", "H2S>0.02"},
    {{gArgon, NoGroup, NoGroup}, 0, 0.02, "Ar<0", "Ar>0.02"},
};

// ---- Gas-phase equation ---------------------------------------------------

struct TPTFunction {
    std::string_view Name;    // without library prefix
    std::string_view Prefix;  // "KX_NG_ISO1_ZPT; "
};

constexpr std::array<TPTFunction, 10> PTFunctions = {{
    {"ZPT", "KX_NG_ISO1_ZPT; "}, {"DPT", "KX_NG_ISO1_DPT; "}, {"VPT", "KX_NG_ISO1_VPT; "},
    {"HPT", "KX_NG_ISO1_HPT; "}, {"SPT", "KX_NG_ISO1_SPT; "}, {"CpPT", "KX_NG_ISO1_CpPT; "},
    {"CvPT", "KX_NG_ISO1_CvPT; "}, {"KPT", "KX_NG_ISO1_KPT; "}, {"WPT", "KX_NG_ISO1_WPT; "},
    {"JTCPT", "KX_NG_ISO1_JTCPT; "},
}};

bool TemperatureFails(std::string_view Function, double T, std::string& Message, std::int32_t& Code)
{
    return RangeFails(kx::TLimit::Below, NG_ISO1_Library, Function, T, TMin, "Temperature", DegreeCelsius, ecTemperatureLow,
                      Message, Code) ||
           RangeFails(kx::TLimit::Above, NG_ISO1_Library, Function, T, TMax, "Temperature", DegreeCelsius, ecTemperatureHigh,
                      Message, Code);
}

bool PressureFails(std::string_view Function, double P, std::string& Message, std::int32_t& Code)
{
    return RangeFails(kx::TLimit::BelowOrAt, NG_ISO1_Library, Function, P, 0.0, "Pressure", "bar(a)", ecPressureLow, Message,
                      Code) ||
           RangeFails(kx::TLimit::Above, NG_ISO1_Library, Function, P, PMax, "Pressure", "bar(a)", ecPressureHigh, Message, Code);
}

// What a state refused as not stable reports under the function's name:
// a failure of the state, not of the computation, worded as the Helmholtz
// libraries word it.
constexpr std::string_view NotStableText = "No stable state (cv or dP/dD not above zero).";

// Below this pressure (bar) the Joule-Thomson coefficient's numerator
// DPDT - DPDRho, a difference of two groups that are 1 + O(rho), is summed
// from the residual terms instead: the difference's relative error, up to
// about 7e-14 bar / P over gases of the normal range, reaches 1e-9 near
// 1e-4 bar and all of the value near 1e-14 bar.  From 1 bar on it is below
// 1e-13 and the difference stays.
constexpr double JouleThomsonDirectBelow = 1.0;

// The parts of the ideal gas an evaluation for Property needs: Z, density
// and volume need only the residual part for the stability test, and only
// the entropy needs phi0 itself.
constexpr TNG_ISO1_IdealPart IdealPartFor(TNG_ISO1_Property Property)
{
    return Property == TNG_ISO1_Property::S ? TNG_ISO1_IdealPart::All
           : Property <= TNG_ISO1_Property::V ? TNG_ISO1_IdealPart::None
                                              : TNG_ISO1_IdealPart::Derivatives;
}

// The property from the groups d evaluated for it (IdealPartFor) at the
// reduced density Rhor, or none where the state is not stable.  Where Slope
// is given (enthalpy and entropy), it receives the derivative of the
// property with respect to the temperature at constant pressure, cp or
// cp / T, from the same evaluation; it is left alone where that derivative
// is not positive.
[[gnu::always_inline]] inline std::optional<double> PropertyFromGroups(TNG_ISO1_Property Property,
                                                                      const TNG_ISO1_Derivatives& d,
                                                                      const TNG_ISO1_Isotherm& Isotherm,
                                                                      const TNG_ISO1_Mixture& Mix, double Rhor,
                                                                      double Tau, double P, double* Slope)
{
    const double R = NG_ISO1_GasConstant;
    const double T = 1.0 / Tau;
    const double rho = Rhor / Mix.K3();
    const double M = Mix.MolarMass();
    const TNG_ISO1_IdealPart ideal = IdealPartFor(Property);
    const double X = d.DPDRho, Y = d.DPDT, A2 = d.Tau2AlphaTT;
    // A gas state is mechanically and thermally stable: dP/drho > 0 and
    // cv > 0 (then cp > cv > 0 as well).  Where the equation gives neither,
    // far outside its composition range, the density found is no state of
    // the gas and none of its properties is a value.  The ideal-gas cv0 is
    // positive, so a residual part of cv that is not negative settles the
    // test without it, and where it is not, a lower bound of cv0 mostly
    // does.
    const bool cvPositive = ideal != TNG_ISO1_IdealPart::None ? -A2 > 0.0
                            : -A2 >= 0.0 || Isotherm.IdealCvFloor() - A2 > 0.0 || Isotherm.IdealCv() - A2 > 0.0;
    if (!(X > 0.0) || !cvPositive) return std::nullopt;
    switch (Property) {
    case TNG_ISO1_Property::Z: return Divide(Mix.K3() * P * 100.0, Rhor * R * T);
    case TNG_ISO1_Property::D: return rho * M;
    case TNG_ISO1_Property::V: return Divide(1.0, rho * M);
    default: break;
    }
    if (Slope != nullptr) {
        const double cp = R * (Y * Y / X - A2) / M;
        const double slope = Property == TNG_ISO1_Property::S ? cp * Tau : cp;
        if (slope > 0.0 && std::isfinite(slope)) *Slope = slope;
    }
    // cp, cv and the isentropic exponent of a stable state are positive;
    // rounding alone could make them not so, and such a value is refused
    // with the state.
    const auto positive = [](double x) { return x > 0.0 ? std::optional<double>(x) : std::nullopt; };
    switch (Property) {
    case TNG_ISO1_Property::H: return Divide(R * T * (d.TauAlphaT + d.Z), M);
    case TNG_ISO1_Property::S: return Divide(R * (d.TauAlphaT - d.Alpha), M);
    case TNG_ISO1_Property::Cv: return positive(Divide(-R * A2, M));
    case TNG_ISO1_Property::Cp: return positive(Divide(R * (Divide(Y * Y, X) - A2), M));
    case TNG_ISO1_Property::K: return positive(Divide(X - Divide(Y * Y, A2), d.Z));
    case TNG_ISO1_Property::W: return Sqrt(T * (X - Divide(Y * Y, A2)) * Divide(R, M) * 1000.0);
    case TNG_ISO1_Property::JTC:
        if (P < JouleThomsonDirectBelow)
            return Divide(Isotherm.SlopeDifferencePerRho(Rhor) * 100.0, (Y * Y - A2 * X) * R);
        return Divide(Mix.K3() * (Y - X) * 100.0, (Y * Y - A2 * X) * R * Rhor);
    default: RaiseArithmeticFault("unknown property");
    }
}

// The property at the solved state, or none where the state is not stable.
std::optional<double> PropertyFromState(TNG_ISO1_Property Property, const TNG_ISO1_Isotherm& Isotherm,
                                        const TNG_ISO1_Mixture& Mix, double Rhor, double Tau, double P,
                                        double* Slope = nullptr)
{
    return PropertyFromGroups(Property, Isotherm.Evaluate(Rhor, IdealPartFor(Property)), Isotherm, Mix, Rhor, Tau, P,
                              Slope);
}

// Below this pressure (bar) a density of the gas may lie near the smallest
// normal double; above it the ideal gas's molar density 100 P tau / R
// exceeds 3e-292 kmol/m3 in the range of temperature, and its reduced
// density, K^3 times that, 1e-293 (K^3 lies between 0.043, hydrogen, and
// 0.60, n-decane).  A constant, so that ordinary pressures pay one
// comparison.
constexpr double TinyPressure = 1e-290;

// Whether the molar and the reduced density of the ideal gas at P are
// normal doubles.  Below the smallest normal double a density carries ever
// fewer digits (none at the smallest subnormal, some 1e-322 bar): the
// density solve and every property taken from its root would be as short
// of them.
bool DensitiesNormal(const TNG_ISO1_Mixture& Mix, double P, double Tau)
{
    const double rho = P * 100.0 * Tau / NG_ISO1_GasConstant;  // where the solve starts
    return std::min(rho, Mix.K3() * rho) >= std::numeric_limits<double>::min();
}

// The refusal of f with Text and Code: its message and code set, 0.
double Refuse(const TPTFunction& f, std::string_view Text, std::int32_t Code, std::string& Message,
              std::int32_t& CodeOut)
{
    Message = NG_JoinMessage(f.Prefix, Text);
    CodeOut = Code;
    return 0.0;
}

// The property of the ideal gas at P, the limit of the equation at zero
// density, where a density of the gas is no normal double: there B rho,
// Z - 1 and every departure lie hundreds of decades below the rounding of
// the properties, which are those of the ideal gas exactly.  A density or
// volume that no normal double holds is refused as a pressure too low.
[[gnu::cold]] double IdealGasProperty(const TPTFunction& f, TNG_ISO1_Property Property,
                                      const TNG_ISO1_Isotherm& Isotherm, const TNG_ISO1_Mixture& Mix, double P,
                                      double Tau, double* Slope, std::string& Message, std::int32_t& Code)
{
    // kg/m3 per bar(a): rho = P M / (R T), with P itself exact however small.
    const double densityPerBar = 100.0 * Tau * Mix.MolarMass() / NG_ISO1_GasConstant;
    switch (Property) {
    case TNG_ISO1_Property::Z: return 1.0;
    case TNG_ISO1_Property::D:
        if (const double rho = P * densityPerBar; rho >= std::numeric_limits<double>::min()) return rho;
        return Refuse(f, "Density not representable: pressure too low.", ecPressureLow, Message, Code);
    case TNG_ISO1_Property::V:
        if (const double v = 1.0 / densityPerBar / P; std::isfinite(v)) return v;
        return Refuse(f, "Specific volume not representable: pressure too low.", ecPressureLow, Message, Code);
    default: break;
    }
    const std::optional<double> value =
        PropertyFromGroups(Property, Isotherm.IdealGas(P, IdealPartFor(Property)), Isotherm, Mix, 0.0, Tau, P, Slope);
    return value ? *value : Refuse(f, NotStableText, ecUnknown, Message, Code);
}

// TPH and TPS: Newton steps inside a regula-falsi bracket on
// [-23.15, 76.85] °C for the temperature at which Property(P, T) equals
// Target.
struct TInverse {
    std::string_view Name, Prefix;
    TNG_ISO1_Property Property;
    TIsobarInversion Kind;
};

constexpr TInverse InverseTPH = {"TPH", "KX_NG_ISO1_TPH; ", TNG_ISO1_Property::H,
                                 EnthalpyInversion(GasTemperatureSearch(TStepRule::Newton, 1e-5, false))};
constexpr TInverse InverseTPS = {"TPS", "KX_NG_ISO1_TPS; ", TNG_ISO1_Property::S,
                                 EntropyInversion(GasTemperatureSearch(TStepRule::Newton, 1e-6, true))};

// The property at (P, T) of an already lumped gas, with the message and
// code that the exported function of the property leaves after its range
// checks: Mix is null where the composition describes no gas.
double PropertyOfGas(TNG_ISO1_Property Property, const TNG_ISO1_Mixture* Mix, double P, double T,
                     std::string& Message, std::int32_t& Code, double* Slope)
{
    const TPTFunction& f = PTFunctions[static_cast<std::size_t>(Property)];
    const std::string_view name = f.Prefix.substr(0, f.Prefix.size() - 2);
    return GuardedCall(name, "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        if (Mix == nullptr) RaiseArithmeticFault("no gas in the composition");
        const double tau = 1.0 / (T + T0);
        const TNG_ISO1_Isotherm isotherm(*Mix, tau);
        if (P < TinyPressure && !DensitiesNormal(*Mix, P, tau)) [[unlikely]]
            return IdealGasProperty(f, Property, isotherm, *Mix, P, tau, Slope, msg, code);
        const double rhor = isotherm.SolveDensity(P, msg, code);
        if (!msg.empty()) {
            msg = NG_JoinMessage(f.Prefix, msg);
            return 0.0;
        }
        // The density is a normal double here, and so is the volume.
        const std::optional<double> value = PropertyFromState(Property, isotherm, *Mix, rhor, tau, P, Slope);
        return value ? *value : Refuse(f, NotStableText, ecUnknown, msg, code);
    });
}

// The search in the bracket to |y - Target| < the tolerance in at most 100
// steps.  Newton steps take the slope from the same evaluation; the first
// failed evaluation ends such a search, since which temperatures a search
// tries then decides its outcome, and a search by false position alone runs
// instead, in which a failed evaluation counts as the value 0 (and a result
// found after one as an inner failure).
enum class TSearchEnd { Found, InnerFailure, NoConvergence };

TSearchEnd Search(const TInverse& f, const TNG_ISO1_Mixture* Gas, double P, double Target, const TBracket& b,
                  double& T)
{
    const auto newtonStep = [&](double t) {
        std::string innerMessage;
        std::int32_t innerCode = 0;
        double slope = 0.0;
        const double y = PropertyOfGas(f.Property, Gas, P, t, innerMessage, innerCode, &slope);
        return innerMessage.empty() ? TValueSlope{y, slope} : TValueSlope{std::numeric_limits<double>::quiet_NaN()};
    };
    TRootResult r = SolveRisingInBracket(newtonStep, Target, b, NoStart, f.Kind.Solve);
    bool innerFailed = false;
    if (r.Status == TRootStatus::Failed) {
        const auto plainStep = [&](double t) {
            std::string innerMessage;
            std::int32_t innerCode = 0;
            const double y = PropertyOfGas(f.Property, Gas, P, t, innerMessage, innerCode, nullptr);
            if (!innerMessage.empty()) innerFailed = true;
            return TValueSlope{y};
        };
        TBracketSolveSettings plain = f.Kind.Solve;
        plain.Rule = TStepRule::FalsePosition;
        r = SolveRisingInBracket(plainStep, Target, b, NoStart, plain);
    }
    T = r.Value;
    if (!r.Converged()) return TSearchEnd::NoConvergence;
    return innerFailed ? TSearchEnd::InnerFailure : TSearchEnd::Found;
}

// The temperatures of the search along the isobar and the property at
// them: [-23.15, 76.85] °C where the property evaluates at both ends.  Where
// an end has no stable state of the gas, the range ends instead at the
// temperature nearest to it, within 1e-7 K, at which the property
// evaluates: the first and last of nine evenly spaced temperatures that
// evaluate, each narrowed by bisection towards its failing neighbour.
// Where the property changes steeply there (the gas branch ends at a fold
// of the isotherm, where cp grows without bound), the bisection goes on
// until the value at the end moves by less than a quarter of Tolerance in
// a halving, so that the end's value lies within Tolerance of every value
// the property takes beyond it.  Where none of the nine evaluates, Message
// and Code are those of the lower end.
bool EvaluableRange(TNG_ISO1_Property Property, const TNG_ISO1_Mixture* Gas, double P, double Tolerance,
                    TBracket& B, std::string& Message, std::int32_t& Code)
{
    constexpr int Intervals = 8;
    constexpr double Width = 1e-7;  // K
    const auto evaluates = [&](double t, double& y) {
        std::string msg;
        std::int32_t code = 0;
        y = PropertyOfGas(Property, Gas, P, t, msg, code, nullptr);
        if (msg.empty()) return true;
        if (Message.empty()) {
            Message = std::move(msg);
            Code = code;
        }
        return false;
    };
    // The evaluable end of [failing, ok] (in either order).
    const auto edge = [&](double failing, double ok, double& yOk) {
        double moved = std::numeric_limits<double>::infinity();  // the value at ok in its last move
        while (std::fabs(ok - failing) > Width || moved > 0.25 * Tolerance) {
            const double mid = 0.5 * (failing + ok);
            if (mid == failing || mid == ok) break;
            double y = 0.0;
            if (evaluates(mid, y)) {
                moved = std::fabs(y - yOk);
                ok = mid;
                yOk = y;
            } else {
                failing = mid;
            }
        }
        return ok;
    };
    const auto at = [](int k) { return k == Intervals ? TMax : TMin + (TMax - TMin) * k / Intervals; };
    int lo = 0, hi = Intervals;
    while (lo <= Intervals && !evaluates(at(lo), B.YLo)) ++lo;
    if (lo > Intervals) return false;
    while (hi > lo && !evaluates(at(hi), B.YHi)) --hi;
    if (hi == lo) B.YHi = B.YLo;
    B.Lo = lo > 0 ? edge(at(lo - 1), at(lo), B.YLo) : TMin;
    B.Hi = hi < Intervals ? edge(at(hi + 1), at(hi), B.YHi) : TMax;
    Message.clear();
    Code = 0;
    return true;
}

// The temperature at which the property at P equals Target, in
// [-23.15, 76.85] °C.  The gas is lumped and its mixture parameters computed
// once; every evaluation reports as the exported function of the property
// would.
double SolveInverse(const TInverse& f, double P, double Target, const TKX_NG_ISO1_Comp& Comp,
                    std::string& Message, std::int32_t& Code)
{
    TKX_NG_ISO1_Comp scaled;
    TKX_NG_ISO1L_Comp comp21;
    const std::string_view name = f.Prefix.substr(0, f.Prefix.size() - 2);
    if (NG_ReadLumped(name, Comp, scaled, comp21, Message, Code) == nullptr) return 0.0;
    if (PressureFails(f.Name, P, Message, Code)) return 0.0;
    std::optional<TNG_ISO1_Mixture> mix;
    try {
        mix.emplace(comp21);
    } catch (...) {
        // No gas: every evaluation fails as the property function would.
    }
    const TNG_ISO1_Mixture* gas = mix ? &*mix : nullptr;

    TBracket b;
    const double tolerance = f.Kind.Solve.ValueTolerance;
    if (!EvaluableRange(f.Property, gas, P, tolerance, b, Message, Code)) {
        Message = NG_JoinMessage(f.Prefix, Message);
        return 0.0;
    }
    // The range is that of the values at its ends, widened by the search's
    // tolerance: a value that close beyond an end answers the end's state,
    // as the search answers a state whose value lies that close to the one
    // asked for.  This takes in every value of the states just beyond an
    // end that has moved to the nearest gas state.
    if (RangeFails(kx::TLimit::Below, NG_ISO1_Library, f.Name, Target, b.YLo - tolerance, f.Kind.Quantity, f.Kind.Unit,
                   f.Kind.LowCode, Message, Code) ||
        RangeFails(kx::TLimit::Above, NG_ISO1_Library, f.Name, Target, b.YHi + tolerance, f.Kind.Quantity, f.Kind.Unit,
                   f.Kind.HighCode, Message, Code))
        return 0.0;
    if (Target < b.YLo) return b.Lo;
    if (Target > b.YHi) return b.Hi;

    double t = 0.0;
    switch (Search(f, gas, P, Target, b, t)) {
    case TSearchEnd::Found: return t;
    case TSearchEnd::InnerFailure: Message.assign(f.Prefix).append("Unknown error."); break;
    default: Message.assign(f.Prefix).append("No convergence."); break;
    }
    Code = 1;
    return 0.0;
}

}  // namespace

std::string NG_JoinMessage(std::string_view Prefix, std::string_view Inner)
{
    std::string joined(Prefix);
    joined.append(Inner);
    CutMessage(joined, 254);
    return joined;
}

double Sum_ISO1_Comp(const TKX_NG_ISO1_Comp& Comp) { return CompositionSum(Comp); }

namespace {

// NG_ReadComposition in the frame of its caller, so that the sum stays in a
// register.  The index-order sum, a chain of additions, is the read's
// latency; the sign test beside it is integer ORs run in its shadow.
[[gnu::always_inline]] inline const TKX_NG_ISO1_Comp* ReadWithSum(std::string_view Name, const TKX_NG_ISO1_Comp& Comp,
                                                                  TKX_NG_ISO1_Comp& Scaled, std::string& Message,
                                                                  std::int32_t& Code, double& Sum)
{
    const double sum = CompositionSum(Comp);
    if (CompositionFailsWithSum(Name, Comp, NG_ISO1_Comp_Names, sum, Message, Code)) [[unlikely]]
        return nullptr;
    Sum = sum;
    if (AddsUpTo100(sum)) [[likely]]
        return &Comp;
    Scaled = Comp;
    Sum = ScaleTo100(Scaled);
    return &Scaled;
}

}  // namespace

const TKX_NG_ISO1_Comp* NG_ReadComposition(std::string_view Name, const TKX_NG_ISO1_Comp& Comp,
                                           TKX_NG_ISO1_Comp& Scaled, std::string& Message, std::int32_t& Code,
                                           double& Sum)
{
    return ReadWithSum(Name, Comp, Scaled, Message, Code, Sum);
}

const TKX_NG_ISO1_Comp* NG_ReadComposition(std::string_view Name, const TKX_NG_ISO1_Comp& Comp,
                                           TKX_NG_ISO1_Comp& Scaled, std::string& Message, std::int32_t& Code)
{
    return ReadComposition(Name, Comp, NG_ISO1_Comp_Names, Scaled, Message, Code);
}

namespace {

// The first component, in index order, of each lumped group.
constexpr std::array<std::size_t, NG_ISO1L_CompCount> FirstOfGroup = [] {
    std::array<std::size_t, NG_ISO1L_CompCount> first{};
    first.fill(NG_ISO1_CompCount);
    for (std::size_t j = NG_ISO1_CompCount; j-- > 0;) first[NG_ISO1_Components[j].Group] = j;
    return first;
}();
static_assert(std::ranges::none_of(FirstOfGroup, [](std::size_t j) { return j == NG_ISO1_CompCount; }),
              "every lumped group has a component");

// The lumping as one pass over the amounts, each group started by its
// first component instead of added to 0, which gives the same bits for
// every amount without a sign bit; beside it, whether some amount has its
// sign bit set (AnySignSet).
[[gnu::always_inline]] inline bool LumpWithSigns(const TKX_NG_ISO1_Comp& Comp, TKX_NG_ISO1L_Comp& Comp21)
{
    ForEachIndex<NG_ISO1_CompCount>([&](auto J) {
        constexpr std::size_t j = decltype(J)::value;
        constexpr std::size_t g = NG_ISO1_Components[j].Group;
        if constexpr (FirstOfGroup[g] == j)
            Comp21[g] = Comp[j];
        else
            Comp21[g] += Comp[j];
    });
    return AnySignSet(Comp);
}

// The sum of the 21 groups, in four lanes.
double GroupSum(const TKX_NG_ISO1L_Comp& Comp21)
{
    double sum0 = 0.0, sum1 = 0.0, sum2 = 0.0, sum3 = 0.0;
    std::size_t g = 0;
    for (; g + 4 <= Comp21.size(); g += 4) {
        sum0 += Comp21[g];
        sum1 += Comp21[g + 1];
        sum2 += Comp21[g + 2];
        sum3 += Comp21[g + 3];
    }
    for (; g < Comp21.size(); ++g) sum0 += Comp21[g];
    return (sum0 + sum1) + (sum2 + sum3);
}

// The amounts used once they passed the test: Comp where its groups add
// up to Sum = 100, else Scaled, lumped anew.
const TKX_NG_ISO1_Comp* ScaledWhereNeeded(const TKX_NG_ISO1_Comp& Comp, double Sum, TKX_NG_ISO1_Comp& Scaled,
                                          TKX_NG_ISO1L_Comp& Comp21, std::string& Message, std::int32_t& Code)
{
    if (AddsUpTo100(Sum)) [[likely]]
        return &Comp;
    Scaled = Comp;
    ScaleTo100(Scaled);
    Convert_ISO1_to_ISO1L(Scaled, Comp21, Message, Code);
    return &Scaled;
}

// Amounts with a sign bit set (a refusal, or a -0 that is none), a sum that
// is not finite or 0: the test in full, the groups lumped from 0 (so that a
// -0 gives a group of +0).
[[gnu::cold, gnu::noinline]] const TKX_NG_ISO1_Comp* ReadLumpedInFull(std::string_view Name,
                                                                      const TKX_NG_ISO1_Comp& Comp,
                                                                      TKX_NG_ISO1_Comp& Scaled,
                                                                      TKX_NG_ISO1L_Comp& Comp21,
                                                                      std::string& Message, std::int32_t& Code)
{
    Convert_ISO1_to_ISO1L(Comp, Comp21, Message, Code);
    const double sum = GroupSum(Comp21);
    if (CompositionFailsWithSum(Name, Comp, NG_ISO1_Comp_Names, sum, Message, Code)) return nullptr;
    return ScaledWhereNeeded(Comp, sum, Scaled, Comp21, Message, Code);
}

// NG_ReadLumped in the frame of its caller, whose Comp21 is a local that
// the compiler knows to alias nothing: the lumping is the pass over the
// amounts, straight into it; the sum is that of the groups.
[[gnu::always_inline]] inline const TKX_NG_ISO1_Comp* ReadLumped(std::string_view Name, const TKX_NG_ISO1_Comp& Comp,
                                                                TKX_NG_ISO1_Comp& Scaled, TKX_NG_ISO1L_Comp& Comp21,
                                                                std::string& Message, std::int32_t& Code)
{
    const bool signSet = LumpWithSigns(Comp, Comp21);
    const double sum = GroupSum(Comp21);
    if (signSet || !std::isfinite(sum) || sum == 0.0) [[unlikely]]
        return ReadLumpedInFull(Name, Comp, Scaled, Comp21, Message, Code);
    return ScaledWhereNeeded(Comp, sum, Scaled, Comp21, Message, Code);
}

}  // namespace

const TKX_NG_ISO1_Comp* NG_ReadLumped(std::string_view Name, const TKX_NG_ISO1_Comp& Comp, TKX_NG_ISO1_Comp& Scaled,
                                      TKX_NG_ISO1L_Comp& Comp21, std::string& Message, std::int32_t& Code)
{
    return ReadLumped(Name, Comp, Scaled, Comp21, Message, Code);
}

void Convert_ISO1_to_ISO1L(const TKX_NG_ISO1_Comp& Comp, TKX_NG_ISO1L_Comp& Comp21,
                           std::string& /*Message*/, std::int32_t& /*Code*/)
{
    // Plain additions cannot fail; the message parameters keep the calling
    // pattern of the other checks.
    Comp21.fill(0.0);
    ForEachIndex<NG_ISO1_CompCount>([&](auto J) {
        constexpr std::size_t j = decltype(J)::value;
        Comp21[NG_ISO1_Components[j].Group] += Comp[j];
    });
}

namespace {

// The limits' report on the groups (KX_NG_ISOL_Check_Comp_Limits).  Forced
// inline into it: written as that function's own body, Check measured 1 to
// 2 ns slower (22 more instructions).
[[gnu::always_inline]] inline void CheckLimits(const TKX_NG_ISO1L_Comp& Comp21, std::string& Result)
{
    Result.clear();
    // Unrolled, so that the bounds with their allowance are constants.
    ForEachIndex<std::size(Limits)>([&](auto I) {
        constexpr TLimit limit = Limits[decltype(I)::value];
        constexpr double floor = ShareFloor(limit.Low), ceiling = ShareCeiling(limit.High);
        double value = 0.0;
        for (const std::size_t g : limit.Groups)
            if (g != NoGroup) value += Comp21[g];
        if (!(value >= floor)) Result.append(limit.LowText).append(",");
        if (value > ceiling) Result.append(limit.HighText).append(",");
    });
    if (Result.empty())
        Result = std::string("VALID");  // built in place: no call into the string's general assignment
    else
        Result.pop_back();
}

}  // namespace

void KX_NG_ISOL_Check_Comp_Limits(const TKX_NG_ISO1L_Comp& Comp21, std::string& Result,
                                  std::string& /*Message*/, std::int32_t& /*Code*/)
{
    CheckLimits(Comp21, Result);
}

void NG_ISO1_ConvertComp(TKX_NG_ISO1_Comp& Comp, std::string_view FractionType,
                         std::string_view Prefix, std::string& Message, std::int32_t& Code)
{
    Message.clear();
    Code = 0;
    auto fail = [&](std::int32_t code, std::string_view text1, std::string_view text2 = {},
                    std::string_view text3 = {}) {
        Message.assign(Prefix).append(text1).append(text2).append(text3);
        CutMessage(Message, InternalMaxLen);
        Code = code;
    };
    try {
        const std::string type{Trim(ToUpperAscii(FractionType.empty() ? std::string_view("mol%") : FractionType))};
        if (type != "MOL%" && type != "MASS%" && type != "VOL%") {
            fail(ecFractionType, type, " is not a valid fraction type.");
            return;
        }
        std::string fault;
        double sum = 0.0;
        if (const std::int32_t code = CompositionFault(Comp, NG_ISO1_Comp_Names, true, fault, sum); code != 0)
            return fail(code, fault);

        TKX_NG_ISO1_Comp result = Comp;
        for (double& c : result) c = c * 100.0 / sum;
        if (type != "MOL%") {
            // Mole fractions are proportional to mass / M or volume / Z.
            const bool mass = type == "MASS%";
            auto divisor = [&](std::size_t i) {
                return mass ? NG_ISO1_Components[i].MolarMass : NG_ISO1_Components[i].Z0;
            };
            double s = 0.0;
            for (std::size_t i = 0; i < NG_ISO1_CompCount; ++i) s += result[i] / 100.0 / divisor(i);
            for (std::size_t i = 0; i < NG_ISO1_CompCount; ++i) result[i] = Divide(result[i] / divisor(i), s);
        }
        Comp = result;
    } catch (...) {
        fail(ecUnknown, "Unknown error during fraction conversion.");
    }
}

bool NG_ISO1_CheckSum(const TKX_NG_ISO1_Comp& Comp, double Tolerance, std::string& Message,
                      std::int32_t& Code)
{
    Message.clear();
    Code = 0;
    // The sum is the answer here: the amounts are tested, not scaled.
    const double sum = CompositionSum(Comp);
    if (CompositionFailsWithSum("KX_NG_ISO1_CHECK_SUM", Comp, NG_ISO1_Comp_Names, sum, Message, Code)) return false;
    if (Tolerance > 10.0) {
        Message = "KX_NG_ISO1_CHECK_SUM; Tolerance>10%.";
        Code = ecToleranceHigh;
        return false;
    }
    if (Tolerance < 0.0) {
        Message = "KX_NG_ISO1_CHECK_SUM; Tolerance<0%.";
        Code = ecToleranceLow;
        return false;
    }
    if (Tolerance < 1e-10) Tolerance = 1e-10;
    return std::fabs(100.0 - sum) < Tolerance;
}

std::string NG_ISO1_Check(const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code)
{
    std::string result;
    GuardedCall("KX_NG_ISO1_CHECK", "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        TKX_NG_ISO1_Comp scaled;
        TKX_NG_ISO1L_Comp comp21;
        // Read in this frame, into a local that aliases nothing.
        if (ReadLumped("KX_NG_ISO1_CHECK", Comp, scaled, comp21, msg, code) == nullptr) return 0.0;
        KX_NG_ISOL_Check_Comp_Limits(comp21, result, msg, code);
        if (!msg.empty()) {
            msg = NG_JoinMessage("KX_NG_ISO1_CHECK; ", msg);
            result.clear();
        }
        return 0.0;
    });
    if (Code != 0) result.clear();
    return result;
}

namespace {

// The molar mass of a composition as read (NG_ReadComposition) whose
// amounts add up to Sum, kg/kmol.
double MolarMassOf(const TKX_NG_ISO1_Comp& Comp, double Sum)
{
    const double sum = Sum;
    double mm = 0.0;
    for (std::size_t i = 0; i < NG_ISO1_CompCount; ++i) mm += NG_ISO1_Components[i].MolarMass * Comp[i] / sum;
    return mm;
}

}  // namespace

double NG_ISO1_MM(const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_NG_ISO1_MM", "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        TKX_NG_ISO1_Comp scaled;
        double sum = 0.0;
        const TKX_NG_ISO1_Comp* read = ReadWithSum("KX_NG_ISO1_MM", Comp, scaled, msg, code, sum);
        return read == nullptr ? 0.0 : MolarMassOf(*read, sum);
    });
}

double NG_ISO1_R(const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_NG_ISO1_R", "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        const double mm = NG_ISO1_MM(Comp, msg, code);
        if (!msg.empty()) {
            RewriteErrorMessage(msg, InternalMaxLen, "KX_NG_ISO1_R");
            return 0.0;
        }
        return Divide(NG_ISO1_GasConstant, mm);
    });
}

double NG_ISO1_HeatingValue(TNG_HeatingValue Kind, double TRef, std::string_view TUnit,
                            const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code)
{
    const bool gross = Kind == TNG_HeatingValue::Higher;
    const std::string_view name = gross ? "KX_NG_ISO1_HHV" : "KX_NG_ISO1_LHV";
    return GuardedCall(name, "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        TKX_NG_ISO1_Comp scaled;
        double sum = 0.0;
        const TKX_NG_ISO1_Comp* read = NG_ReadComposition(name, Comp, scaled, msg, code, sum);
        if (read == nullptr) return 0.0;
        const TKX_NG_ISO1_Comp& comp = *read;
        // The reference temperature selects a column only inside a window of
        // +-0.001 around 0, 15, 20 or 25 °C, or 60 °F.
        const std::string unit = ToUpperAscii(TUnit);
        auto near = [&](double t) { return TRef > t - 0.001 && TRef < t + 0.001; };
        int column = -1;
        if (unit.empty() || unit == DegreeCelsius) {
            if (near(0.0)) column = rt0C;
            else if (near(15.0)) column = rt15C;
            else if (near(20.0)) column = rt20C;
            else if (near(25.0)) column = rt25C;
        } else if (unit == "\xB0" "F" && near(60.0)) {
            column = rt60F;
        }
        if (column < 0) {
            msg.assign(name).append("; No valid reference temperature.");
            code = ecNoReferenceTemperature;
            return 0.0;
        }
        double molar = 0.0;  // kJ/mol
        for (std::size_t i = 0; i < NG_ISO1_CompCount; ++i) {
            const TNG_ISO1_CalorificValues& cv = NG_ISO1_CalorificValues[i];
            molar += (gross ? cv.Gross : cv.Net)[column] * comp[i] / 100.0;
        }
        return Divide(molar, MolarMassOf(comp, sum)) * 1000.0;
    });
}

double NG_ISO1_AtomRatio(TNG_AtomRatio Kind, const TKX_NG_ISO1_Comp& Comp, bool IncludeCO2,
                         std::string& Message, std::int32_t& Code)
{
    constexpr double HydrogenMass = 1.008, CarbonMass = 12.011;
    const bool hc = Kind == TNG_AtomRatio::HydrogenToCarbon;
    const std::string_view name = hc ? "KX_NG_ISO1_HC_Ratio" : "KX_NG_ISO1_CH_Ratio";
    return GuardedCall(name, "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        TKX_NG_ISO1_Comp scaled;
        double sum = 0.0;
        const TKX_NG_ISO1_Comp* read = NG_ReadComposition(name, Comp, scaled, msg, code, sum);
        if (read == nullptr) {
            if (code != ecSumOfFractionsZero) return 0.0;
            // The atom ratios keep their own code for a gas of nothing.
            msg.assign(name).append("; Sum of Fraction 0.");
            code = ecAtomSumZero;
            return 0.0;
        }
        const TKX_NG_ISO1_Comp& comp = *read;
        double nC = 0.0, nH = 0.0;
        for (std::size_t i = 0; i < NG_ISO1_CompCount; ++i) {
            const double x = comp[i] / sum;
            if (i != cCarbonDioxide || IncludeCO2) nC += x * NG_ISO1_Components[i].CarbonAtoms;
            nH += x * NG_ISO1_Components[i].HydrogenAtoms;
        }
        if (hc && nC <= 0.0) {
            msg = "KX_NG_ISO1_HC_Ratio; No C.";
            code = ecNoCarbon;
            return 0.0;
        }
        if (!hc && nH <= 0.0) {
            msg = "KX_NG_ISO1_CH_Ratio; No H.";
            code = ecNoHydrogen;
            return 0.0;
        }
        return hc ? Divide(HydrogenMass * nH, CarbonMass * nC) : Divide(CarbonMass * nC, HydrogenMass * nH);
    });
}

namespace {

// The property at (P, T) of a gas whose composition is read and lumped;
// in its callers' frames, as the one body it was (split out of line, it
// costs PropertyPT about 1 % in time).
[[gnu::always_inline]] inline double PropertyOfLumped(TNG_ISO1_Property Property, double P, double T,
                                                     const TKX_NG_ISO1L_Comp& Comp21, std::string& Message,
                                                     std::int32_t& Code)
{
    const TPTFunction& f = PTFunctions[static_cast<std::size_t>(Property)];
    if (TemperatureFails(f.Name, T, Message, Code) || PressureFails(f.Name, P, Message, Code)) return 0.0;
    const TNG_ISO1_Mixture mix(Comp21);
    return PropertyOfGas(Property, &mix, P, T, Message, Code, nullptr);
}

std::string_view NameOf(TNG_ISO1_Property Property)
{
    const std::string_view prefix = PTFunctions[static_cast<std::size_t>(Property)].Prefix;
    return prefix.substr(0, prefix.size() - 2);
}

}  // namespace

double NG_ISO1_PropertyPT(TNG_ISO1_Property Property, double P, double T, const TKX_NG_ISO1_Comp& Comp,
                          std::string& Message, std::int32_t& Code)
{
    const std::string_view name = NameOf(Property);
    return GuardedCall(name, "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        TKX_NG_ISO1_Comp scaled;
        TKX_NG_ISO1L_Comp comp21;
        if (ReadLumped(name, Comp, scaled, comp21, msg, code) == nullptr) return 0.0;
        return PropertyOfLumped(Property, P, T, comp21, msg, code);
    });
}

double NG_ISO1_PropertyPT(TNG_ISO1_Property Property, double P, double T, const TKX_NG_ISO1L_Comp& Comp21,
                          std::string& Message, std::int32_t& Code)
{
    return GuardedCall(NameOf(Property), "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        return PropertyOfLumped(Property, P, T, Comp21, msg, code);
    });
}

double NG_ISO1_TPH(double P, double H, const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_NG_ISO1_TPH", "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        return SolveInverse(InverseTPH, P, H, Comp, msg, code);
    });
}

double NG_ISO1_TPS(double P, double S, const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_NG_ISO1_TPS", "Unknown Error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        return SolveInverse(InverseTPS, P, S, Comp, msg, code);
    });
}

double NG_ISO1_HPS(double P, double S, const TKX_NG_ISO1_Comp& Comp, std::string& Message, std::int32_t& Code)
{
    return GuardedCall("KX_NG_ISO1_HPS", "Unknown error.", Message, Code, [&](std::string& msg, std::int32_t& code) {
        const double t = NG_ISO1_TPS(P, S, Comp, msg, code);
        const double h = msg.empty() ? NG_ISO1_PropertyPT(TNG_ISO1_Property::H, P, t, Comp, msg, code) : 0.0;
        if (!msg.empty()) {
            RewriteErrorMessage(msg, InternalMaxLen, "KX_NG_ISO1_HPS");
            return 0.0;
        }
        return h;
    });
}

}  // namespace kx::ng
