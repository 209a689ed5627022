// The correlation model itself: the constants and derived limits, the
// message frame, the reduced variables, the six correlations and the
// single-phase properties from pressure and temperature.
#include "PureFluidObject.h"

#include "CorrelationTerms.h"
#include "KX_Constants.h"
#include "KX_Utils.h"
#include "MathUtils.h"

#include <cmath>

namespace kx::rfrgrnt {

namespace {

// Universal gas constant of the correlations, J/(kmol K).
constexpr double UniversalGasConstant = 8314.588;

// Both views refer to string literals in the table below, so they stay valid for the life of the
// program.
struct TQuantityText {
    std::string_view Name;
    std::string_view Unit;
};

// ReportOutOfRange indexes this table with the Quantity number, so the rows must keep the order of
// the q constants. The degree sign is a literal of its own because a hex escape takes in as many
// hex digits as follow, and the C would become part of it.
constexpr TQuantityText QuantityText[] = {
    {"Temperature", "\xB0" "C"}, {"Pressure", "bar(a)"}, {"Vapour Fraction", "-"},
    {"Enthalpy", "kJ/kg"},       {"Entropy", "kJ/kgK"}};

// Evaluates a derived limit with a message buffer of its own.
template <class Call>
double Silently(Call&& call)
{
    // The message and code end with this scope. A limit whose call fails therefore holds whatever
    // number the call returned, with no sign of the failure; IfSuccessful is the variant that
    // keeps the difference.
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
    // Success is judged by the empty message, not by the code, the same convention InnerFailed
    // follows.
    return message.empty() ? std::optional<double>(value) : std::nullopt;
}

}  // namespace

// Members are initialised in the order the class declares them, whatever the order of this list.
// The derived limits call member functions on the half-built object, so the fields those read must
// be declared earlier: HPT_L, for instance, compares T with TminH_L and TmaxH_L, which have to be
// set before H_Max_L, HMinL and HMaxL. H_Max_L and HMaxL come from the same call, but HMaxL is
// empty when it fails. SMinL is the saturated-liquid entropy at Tmin_V; SPT_L ignores its
// pressure, hence the 0.0.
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

void TPureFluid::Fail(std::initializer_list<std::string_view> Text, std::string& ErrorMsg,
                      std::int32_t& ErrorCode) const
{
    // The fluid code is put in front here, so callers pass text that begins with the underscore,
    // as in "_VPT; D equals 0.".
    std::string message = Code;
    for (const auto part : Text) message.append(part);
    CutMessage(message, static_cast<std::int32_t>(ShortStringCapacity));
    ErrorMsg = std::move(message);
    ErrorCode = ecUnknown;
}

bool TPureFluid::InnerFailed(std::initializer_list<std::string_view> Label, std::string& ErrorMsg,
                             std::int32_t& ErrorCode) const
{
    // An empty message means the inner call succeeded, so this test must come straight after that
    // call, before another one can write to ErrorMsg.
    if (ErrorMsg.empty()) return false;
    // Labels pile up from the outside in. A Psat failure met by SPT_L inside SPT reads: code,
    // "_SPT; ", code, "_SPT_L; Psat; ", then the text of Psat. The code of the inner failure gives
    // way to ecUnknown, so a range code does not survive this wrapping.
    std::string message = Code;
    for (const auto part : Label) message.append(part);
    message.append(ErrorMsg);
    CutMessage(message, static_cast<std::int32_t>(ShortStringCapacity));
    ErrorMsg = std::move(message);
    ErrorCode = ecUnknown;
    return true;
}

bool TPureFluid::ReportOutOfRange(std::string_view Name, TLimit Kind, double Value, double Limit, int Quantity,
                                  std::int32_t FailCode, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    // Quantity is used as an index without a check, so it must be one of the q constants that have
    // a row in the table.
    const auto& q = QuantityText[Quantity];
    return RangeFails(Kind, Code, Name, Value, Limit, q.Name, q.Unit, FailCode, ErrorMsg, ErrorCode);
}

std::string TPureFluid::Rewrite_ErrorMsg(std::string_view ErrorMsg, std::string_view FunctionStr) const
{
    if (ErrorMsg.empty()) return {};
    try {
        // Everything after the first ";" stays, nested labels included.
        std::string_view rest = ErrorMsg;
        // Removes the old function label. With a fluid code X, "X_DPT; Ps;text" becomes "X_VPT;
        // Ps;text"; a message without a semicolon is kept whole behind the new label.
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
    // Callers read an empty ErrorMsg as success, so even a plain accessor must clear what an
    // earlier call left there.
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

// Dividing by the molar mass in kg/kmol gives the specific constant in J/(kg K): a molar mass of
// 100 gives 83.146. The enthalpy and entropy formulas divide by 1000 later to reach kJ.
double TPureFluid::R() const noexcept { return UniversalGasConstant / MolarMass; }

double TPureFluid::Pr(double P) const noexcept
{
    if (Pcritical <= 0.0) return 0.0;
    const double pr = P / Pcritical;
    return std::isfinite(pr) ? pr : 0.0;
}

double TPureFluid::Tr(double T) const noexcept
{
    // The negated comparison also catches a NaN temperature, which a plain "<= 0" would let
    // through.
    if (!(T + T0 > 0.0)) return 0.0;
    // This is the inverse reduced temperature, critical over actual, both absolute. It is 1 at the
    // critical temperature and grows as the fluid gets colder.
    const double tau = (Tcritical + T0) / (T + T0);
    return std::isfinite(tau) ? tau : 0.0;
}

double TPureFluid::Dr(double D) const noexcept
{
    // Zero, negative and NaN densities all give 0. The density series then vanish and leave the
    // ideal-gas value, while the entropy still needs ln δ.
    if (!(D > 0.0)) return 0.0;
    const double delta = D / Dcritical;
    return std::isfinite(delta) ? delta : 0.0;
}

// ---------------------------------------------------------------------------
// The vapour and liquid correlations (Psat with the saturation states)

TPureFluid::TVirialSums TPureFluid::VirialSums(double Tau) const
{
    const double lnTau = LnOrZero(Tau);
    // Index k stands for the power k + 1 of the reduced density, so B goes with δ, C with δ² and D
    // with δ³.
    const std::span<const TTerm> orders[3] = {Data.B, Data.C, Data.D};
    TVirialSums sums{};
    for (int k = 0; k < 3; ++k) {
        for (const auto& term : orders[k]) {
            const double p = term.Coefficient * TermPower(Tau, lnTau, term.Exponent);
            sums.Z[k] += p;
            // With i = k + 1, each term is c·τ^e·δ^i of the residual Helmholtz energy. Enthalpy
            // takes the τ and δ derivatives together, weight e + i; entropy takes the τ derivative
            // less the term itself, weight e - 1. For k = 1 and e = 2 the weights are 4 and 1. The
            // sums contain no density, so one set serves every density at the same temperature.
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
    // The factors 1, 2 and 3 are the δ derivative of each power; VirialSums leaves them out of Z.
    // With sums -1, 0.5 and 0 and δ = 0.1 the result is 1 - 0.1 + 0.01 = 0.91.
    return Checked(1.0 + Delta * Z[0] + 2.0 * Delta * Delta * Z[1] + 3.0 * Delta * Delta * Delta * Z[2]);
}

// No order factors here, because VirialSums has already put them into the H and S sums. Passing
// the Z sums would lose them.
inline double DeltaSeries(const double (&Sum)[3], double Delta)
{
    return Delta * Sum[0] + Delta * Delta * Sum[1] + Delta * Delta * Delta * Sum[2];
}

}  // namespace

double TPureFluid::ZDT_V(double T, double D, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    // No range check is made on T or D. A density of zero or below reaches the series as δ = 0,
    // which leaves Z = 1.
    return Guarded("ZDT_V", ErrorMsg, ErrorCode,
                   [&] { return Compressibility(VirialSums(Tr(T)).Z, Dr(D)); });
}

double TPureFluid::IdealH(double Tau) const
{
    const double lnTau = LnOrZero(Tau);
    // The result is h/(R·T). As τ is the critical temperature over T, the IdealH1 part becomes a
    // constant once HPT_V multiplies by R·T, so it shifts the zero point of enthalpy; IdealH0
    // gives a part proportional to T.
    double ih = Data.IdealH0 + Data.IdealH1 * Tau;
    for (const auto& term : Data.IdealPowers) ih += term.HFactor * TermPower(Tau, lnTau, term.Exponent);
    for (const auto& term : Data.IdealEinstein) {
        // Vibrational (Einstein) contribution x/(e^x - 1): with M = 2 and x = 1 it adds 2/1.718 =
        // 1.164.
        const double x = term.Vo * Tau;
        ih += term.M * Divide(x, Exp(x) - 1.0);
    }
    return Checked(ih);
}

double TPureFluid::IdealS(double Tau) const
{
    // ln τ is a term of the sum here and not just a helper for the powers, so Ln is used where
    // IdealH has LnOrZero.
    const double lnTau = Ln(Tau);
    double is = Data.IdealS0 + Data.IdealSLog * (1.0 - lnTau);
    // The same power terms as in IdealH, but with their entropy weight. SFactor and HFactor of a
    // term belong together and must be changed together.
    for (const auto& term : Data.IdealPowers) is += term.SFactor * TermPower(Tau, lnTau, term.Exponent);
    for (const auto& term : Data.IdealEinstein) {
        // The entropy of the same vibrational term has an extra -ln(1 - e^-x). For x = 1 and M = 1
        // it is 0.582 + 0.459 = 1.041.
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
    return Guarded("HPT_V", ErrorMsg, ErrorCode, [&] {
        TVapourState local;
        // With a caller's State the density and sums outlive this call, so SPT_V(State) can use
        // them without a second density iteration.
        TVapourState& vapour = State != nullptr ? *State : local;
        if (!VapourStateAt("HPT_V", P, T, vapour, ErrorMsg, ErrorCode)) return 0.0;
        const double delta = Dr(vapour.D);
        // R·T·(ideal part + density part) is in J/kg, and the division by 1000 makes it kJ/kg. The
        // absolute temperature is needed here, not the Celsius value.
        return R() * (T + T0) * (IdealH(vapour.Tau) + DeltaSeries(vapour.Sums.H, delta)) / 1000.0;
    });
}

double TPureFluid::SPT_V(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("SPT_V", ErrorMsg, ErrorCode, [&] {
        TVapourState vapour;
        if (!VapourStateAt("SPT_V", P, T, vapour, ErrorMsg, ErrorCode)) return 0.0;
        return VapourEntropy(vapour);
    });
}

// The range checks of HPT_V and SPT_V (Name) and the vapour state they
// share, written into State; false on failure.
bool TPureFluid::VapourStateAt(std::string_view Name, double P, double T, TVapourState& State,
                               std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    // The first limit that fails writes the message and ends the chain, so the order decides which
    // one is reported when several are broken.
    if (OutOfRange(Name, kx::TLimit::Below, T, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, kx::TLimit::Above, T, Tmax_V, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, kx::TLimit::Below, P, 0.0, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, kx::TLimit::Above, P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode))
        return false;
    State.Tau = Tr(T);
    // The sums must be complete before the next line passes their address to the density
    // iteration. They stay in State for the enthalpy or entropy series afterwards.
    State.Sums = VirialSums(State.Tau);
    State.D = VapourDensity(P, T, &State.Sums, ErrorMsg, ErrorCode);
    return !InnerFailed({"_", Name, "; ", Data.VapourDensityLabel}, ErrorMsg, ErrorCode);
}

// SPT_V at the state of an HPT_V that has succeeded: SPT_V runs the same
// checks and density, so only the entropy itself remains.
double TPureFluid::SPT_V(const TVapourState& State, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    // Nothing is checked again here, so State must come from an HPT_V call that left no message; a
    // state from a failed call may be only partly filled.
    return Guarded("SPT_V", ErrorMsg, ErrorCode, [&] { return VapourEntropy(State); });
}

double TPureFluid::VapourEntropy(const TVapourState& State) const
{
    // A zero density (Dr gives 0) makes ln δ fail.
    const double delta = Dr(State.D);
    // -ln δ is the ideal-gas density term: doubling the density lowers s/R by 0.693 before the
    // real-gas series is added.
    return R() * (IdealS(State.Tau) - Ln(delta) + DeltaSeries(State.Sums.S, delta)) / 1000.0;
}

double TPureFluid::DPT_L(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("DPT_L", ErrorMsg, ErrorCode, [&] {
        // Density has temperature limits of its own, apart from those of the liquid enthalpy.
        // SinglePhasePT chooses the liquid by TmaxH_L, so a temperature it lets through can still
        // be refused here.
        if (OutOfRange("DPT_L", kx::TLimit::Below, T, TminD_L, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("DPT_L", kx::TLimit::Above, T, TmaxD_L, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        return SumOfPowers(Data.LiquidDensity, Theta(T));
    });
}

double TPureFluid::HPT_L(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("HPT_L", ErrorMsg, ErrorCode, [&] {
        if (OutOfRange("HPT_L", kx::TLimit::Below, T, TminH_L, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("HPT_L", kx::TLimit::Above, T, TmaxH_L, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        // The exponential carries the whole temperature dependence; LiquidEnthalpyB is a plain
        // offset that moves every liquid enthalpy by the same amount. Pressure has no part in it.
        return Data.LiquidEnthalpyA * Exp(SumOfPowers(Data.LiquidEnthalpy, Theta(T))) + Data.LiquidEnthalpyB;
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
    return Guarded("DPT_V", ErrorMsg, ErrorCode, [&] {
        // Only the temperature is tested here. Pressure limits are left to the callers,
        // VapourStateAt and SinglePhasePT, so a direct DPT_V call runs without them.
        if (OutOfRange("DPT_V", kx::TLimit::Below, T, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("DPT_V", kx::TLimit::Above, T, Tmax_V, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        const TVirialSums sums = Sums != nullptr ? *Sums : VirialSums(Tr(T));
        const double TK = T + T0;
        const double Rg = R();
        // Ideal-gas start, with 100000 turning bar into Pa. For 1 bar, R = 83.146 and 300 K it
        // gives about 4.01 kg/m³.
        double D = Checked(P * 100000.0 / Rg / TK);
        int n = 0;
        for (;;) {
            ++n;
            const double Z = Compressibility(sums.Z, Dr(D));
            const double Pcalc = Checked(TK * Rg * Z * D / 100000.0);
            // Since Pcalc contains D, this equals P·100000/(R·T·Z(D)). A start of 4.0 with Z = 0.9
            // at 1 bar gives Pcalc = 0.9 and a new D of 4.44. D stops moving once Pcalc equals P.
            D = Divide(D * P, Pcalc);
            // This stands before the convergence test, so 100 passes can succeed and pass 101
            // fails whatever its deviation. Without the limit a diverging state would loop
            // forever.
            if (n > 100) {
                Fail({"_DPT_V; Maximum number of iterations exceeded."}, ErrorMsg, ErrorCode);
                return 0.0;
            }
            // The deviation belongs to the density before the update, so the D returned is one
            // step further on than the one tested. The limit is one part in a million: 0.00001 bar
            // at 10 bar.
            if (Divide(std::fabs(Pcalc - P), P) * 100.0 < 0.0001) break;
        }
        return D;
    });
}

// s' = s'' − (h'' − h')/T: the saturated-vapour entropy less the latent
// heat over the absolute temperature.  P only keeps the vapour signature.
double TPureFluid::SPT_L(double /*P*/, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("SPT_L", ErrorMsg, ErrorCode, [&] {
        // T must also lie within the limits of HPT_L and the vapour range of HPT_V, both called
        // below. A breach there is reported under their labels with ecUnknown.
        if (OutOfRange("SPT_L", kx::TLimit::Below, T, TminS_L, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT_L", kx::TLimit::Above, T, TmaxS_L, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0.0;
        const double Ps = SaturationPressureForVapour(Psat(T, ErrorMsg, ErrorCode));
        if (InnerFailed({"_SPT_L; Psat; "}, ErrorMsg, ErrorCode)) return 0.0;
        const double hl = HPT_L(T, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT_L; H_Sat_L; "}, ErrorMsg, ErrorCode)) return 0.0;
        // HPT_V fills this state and SPT_V reads it, so both saturated-vapour values rest on the
        // same density. The enthalpy call has to come first.
        TVapourState vapour{};
        const double hv = HPT_V(Ps, T, &vapour, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT_L; H_Sat_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        const double sv = SPT_V(vapour, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT_L; S_Sat_V; "}, ErrorMsg, ErrorCode)) return 0.0;
        // Both phases have the same Gibbs energy at saturation, which gives this relation. With
        // s'' = 1.75, a latent heat of 200 kJ/kg and 250 K the liquid entropy is 1.75 - 0.8 = 0.95
        // kJ/(kg K).
        return sv - (hv - hl) / (T + T0);
    });
}

// The phase decision of every (P, T) function: a liquid when P exceeds the
// saturation pressure of T.  Psat is the one exact relation between the
// two; Tsat meets its pressure only to 0.001 %, so a test of T against
// Tsat(P) would call a band of states within about 1e-4 K of saturation
// liquid where this test calls them vapour.  A failure of Psat is labelled
// Name + Label; nothing is returned then.
std::optional<bool> TPureFluid::CompressedLiquid(std::string_view Name, std::string_view Label, double P,
                                                 double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    const double Ps = Psat(T, ErrorMsg, ErrorCode);
    // An empty optional means the decision could not be made. Callers must test it before reading
    // the value, since "no answer" is not the same as "vapour".
    if (InnerFailed({"_", Name, Label}, ErrorMsg, ErrorCode)) return std::nullopt;
    // The comparison is strict, so a state exactly at the saturation pressure counts as vapour.
    return P > Ps;
}

// DPT and HPT: a liquid below its upper temperature when P exceeds Psat(T)
// (the liquid values depend on T only), otherwise vapour.
double TPureFluid::SinglePhasePT(std::string_view Name, bool Enthalpy, double P, double T,
                                 std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    if (OutOfRange(Name, kx::TLimit::Below, P, PsatTMinH_L, qPressure, ecPressureLow, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, kx::TLimit::Below, T, TminH_L, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode))
        return 0.0;
    // The two quantities differ at the end point: at exactly TmaxH_L enthalpy still tests for
    // liquid, while density goes straight to the vapour branch. Above it no liquid is considered,
    // however high the pressure.
    const bool liquidRange = Enthalpy ? T <= TmaxH_L : T < TmaxH_L;
    if (liquidRange) {
        const auto liquid = CompressedLiquid(Name, "; Ps;", P, T, ErrorMsg, ErrorCode);
        if (!liquid) return 0.0;
        if (*liquid) {
            // P has done its work in the phase decision and is not passed on, so compressing the
            // liquid further at constant T leaves the result unchanged. Pmax_V is not tested on
            // this path.
            const double value = Enthalpy ? HPT_L(T, ErrorMsg, ErrorCode) : DPT_L(T, ErrorMsg, ErrorCode);
            if (InnerFailed({"_", Name, "; "}, ErrorMsg, ErrorCode)) return 0.0;
            return value;
        }
    }
    // Reached above the liquid range or when P does not exceed Psat(T). The vapour limits are
    // applied only now, because a liquid state may lie outside them.
    if (OutOfRange(Name, kx::TLimit::Below, T, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, kx::TLimit::Above, T, Tmax_V, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, kx::TLimit::Above, P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode) ||
        OutOfRange(Name, kx::TLimit::Below, P, PminTSat, qPressure, ecPressureLow, ErrorMsg, ErrorCode))
        return 0.0;
    const double value = Enthalpy ? HPT_V(P, T, ErrorMsg, ErrorCode) : DPT_V(P, T, ErrorMsg, ErrorCode);
    if (InnerFailed({"_", Name, "; "}, ErrorMsg, ErrorCode)) return 0.0;
    return value;
}

double TPureFluid::DPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("DPT", ErrorMsg, ErrorCode,
                   [&] { return SinglePhasePT("DPT", false, P, T, ErrorMsg, ErrorCode); });
}

double TPureFluid::HPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("HPT", ErrorMsg, ErrorCode,
                   [&] { return SinglePhasePT("HPT", true, P, T, ErrorMsg, ErrorCode); });
}

double TPureFluid::VPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("VPT", ErrorMsg, ErrorCode, [&] {
        const double D = DPT(P, T, ErrorMsg, ErrorCode);
        // InnerFailed is not used here: it would nest the label of DPT and replace the code by
        // ecUnknown. The rewrite swaps the label, so a temperature or pressure range code from DPT
        // reaches the caller unchanged.
        if (!ErrorMsg.empty()) {
            // The message of DPT under this name, with its code.
            ErrorMsg = Rewrite_ErrorMsg(ErrorMsg, "VPT");
            return 0.0;
        }
        // Guards the reciprocal below. A density of 0 without a message would otherwise turn into
        // an infinite volume.
        if (D <= 0.0) {
            Fail({"_VPT; D equals 0."}, ErrorMsg, ErrorCode);
            return 0.0;
        }
        return 1.0 / D;
    });
}

double TPureFluid::SPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("SPT", ErrorMsg, ErrorCode, [&] {
        // These limits hold for both phases, unlike in SinglePhasePT: a liquid colder than Tmin_V
        // or above Pmax_V is refused before the phase is known.
        if (OutOfRange("SPT", kx::TLimit::Below, T, Tmin_V, qTemperature, ecTemperatureLow, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT", kx::TLimit::Above, T, Tmax_V, qTemperature, ecTemperatureHigh, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT", kx::TLimit::Above, P, Pmax_V, qPressure, ecPressureHigh, ErrorMsg, ErrorCode) ||
            OutOfRange("SPT", kx::TLimit::Below, P, PsatTminV, qPressure, ecPressureLow, ErrorMsg, ErrorCode))
            return 0.0;
        // Liquid by the test of DPT and HPT; above the critical temperature,
        // where Psat ends, vapour.
        bool liquid = false;
        // Psat is asked up to and including the critical temperature. Leaving out this test would
        // turn each warmer state into a Psat failure instead of a vapour entropy.
        if (T <= Tcritical) {
            const auto compressed = CompressedLiquid("SPT", "; ", P, T, ErrorMsg, ErrorCode);
            if (!compressed) return 0.0;
            liquid = *compressed;
        }
        // SPT_L takes P for the sake of the signature, so a compressed liquid gets the
        // saturated-liquid entropy at T.
        const double s = liquid ? SPT_L(P, T, ErrorMsg, ErrorCode) : SPT_V(P, T, ErrorMsg, ErrorCode);
        if (InnerFailed({"_SPT; "}, ErrorMsg, ErrorCode)) return 0.0;
        return s;
    });
}

}  // namespace kx::rfrgrnt
