#include "KX_FG_PTC_Properties.h"

#include "IsobarInversion.h"
#include "KX_Composition.h"
#include "KX_Constants.h"
#include "KX_FG_Messages.h"
#include "KX_FG_VDI_H2O_Properties.h"
#include "KX_FlatCall.h"
#include "KX_Utils.h"
#include "MathUtils.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

namespace kx::fg {

namespace {

constexpr int ComponentCount = KX_FG_VDI_COMP_COUNT;
constexpr int H2O = KX_FG_VDI_H2O;

// ---------------------------------------------------------------------------
// Pure-component polynomials, T_R in °R, per unit mass in Btu/lbm and
// Btu/(lbm °R):
//   h  = -a0/T + a1 ln T + a2 T + a3 T^2 + a4 T^3 + a5 T^4 + a6 T^5 - a7
//   cp =  a0/T^2 + a1/T + a2 + 2 a3 T + 3 a4 T^2 + 4 a5 T^3 + 5 a6 T^4
//   s° = -a0/(2 T^2) - a1/T + a2 ln T + 2 a3 T + 1.5 a4 T^2 + 4/3 a5 T^3 + 1.25 a6 T^4 + a8
// a7 and a8 put h and s° to 0 at 519.67 °R; the two sets meet at 1800 °R.

using Coefficients = std::array<double, 9>;
using CoefficientSet = std::array<Coefficients, ComponentCount>;

constexpr CoefficientSet SetA = {{
    {5076.903444, -48.72474552, 0.431208942, -0.0001679893331, 1.009860003e-7, -2.925146767e-11, 3.403129176e-15, -123.5670205, -2.641941016},         // N2
    {-6888.073538, 54.14599817, 0.069447256, 7.402341031e-5, -4.364913417e-9, -5.382934954e-12, 1.22855047e-15, 406.9617332, -0.4170991952},          // O2
    {0, 0, 0.124279476, 0, 0, 0, 0, 64.58431507, -0.777143673},                                                                                         // Ar
    {0, 0, 0.2460252873, 0, 0, 0, 0, 127.851961, -1.538443849},                                                                                         // Ne
    {-14100.39482, 114.2053432, 0.102713623, 0.0002211623913, -8.327114025e-8, 2.341441933e-11, -2.807780325e-15, 844.3000544, -0.6488857777},         // H2O
    {7227.711078, -50.87920389, 0.239235281, 3.138394549e-5, -9.87579956e-10, -1.48749738e-12, 2.449873977e-16, -199.50475, -1.612472077},             // CO2
    {3420.52456, -37.29365927, 0.4058629485, -0.0001610240151, 1.062684381e-7, -3.305901382e-11, 4.090037479e-15, -59.69968758, -2.473246828},         // CO
    {-5333.964877, 50.72160967, -0.073060273, 0.0001898189113, -8.007268636e-8, 1.92186454e-11, -1.989719608e-15, 330.8196608, 0.3763229975},          // SO2
}};

constexpr CoefficientSet SetB = {{
    {134989.0343, -285.7350587, 0.43008964, -1.209016552e-5, 1.088015054e-9, -5.844054022e-14, 1.434281709e-18, -1809.588277, -3.003276202},          // N2
    {-208707.2821, 261.9417179, 0.112934906, 2.185673559e-5, -1.397060777e-9, 5.463669086e-14, -9.687873053e-19, 2037.040157, -0.5115381132},         // O2
    {3.238297928, -0.005362306, 0.124282926, -5.51268e-10, 6.16422e-14, -3.87631e-18, 1.021528e-22, 64.54706733, -0.7771702981},                       // Ar
    {0, 0, 0.2460252873, 0, 0, 0, 0, 127.851961, -1.538443849},                                                                                         // Ne
    {369646.9091, -478.7281864, 0.512156854, 7.018191588e-5, -7.753574689e-9, 4.454356391e-13, -1.01277945e-17, -3313.267173, -3.669661579},           // H2O
    {17207.41433, -145.2915082, 0.374147054, -1.15607258e-6, 2.2579091e-11, -3.65792061e-15, 5.44194572e-19, -758.4598037, -2.570716193},              // CO2
    {106108.7756, -248.1795487, 0.4194888052, -1.115532467e-5, 1.020313559e-9, -5.433155659e-14, 1.299562188e-18, -1531.94824, -2.907705273},          // CO
    {-11325.49719, -46.04550381, 0.236090695, -1.72156415e-6, 1.80366793e-10, -7.24777306e-15, 1.723497991e-19, -151.4826348, -1.572710121},           // SO2
}};

constexpr double SetSwitchRankine = 1800.0;
constexpr double RankinePerKelvin = 1.8;
constexpr double KJPerKgPerBtuPerLbm = 2.326;

// The powers of T_R that the polynomials share.
struct RankinePowers {
    explicit RankinePowers(double T)
        : t((T + T0) * RankinePerKelvin),
          inv(Divide(1.0, t)),
          inv2(inv * inv),
          ln(Ln(t)),
          t2(t * t),
          t3(t2 * t),
          t4(t3 * t),
          t5(t4 * t)
    {
    }
    const CoefficientSet& Set() const { return t < SetSwitchRankine ? SetA : SetB; }

    double t, inv, inv2, ln, t2, t3, t4, t5;
};

double Enthalpy(const Coefficients& a, const RankinePowers& p)
{
    return -a[0] * p.inv + a[1] * p.ln + a[2] * p.t + a[3] * p.t2 + a[4] * p.t3 + a[5] * p.t4 +
           a[6] * p.t5 - a[7];
}

double HeatCapacity(const Coefficients& a, const RankinePowers& p)
{
    return a[0] * p.inv2 + a[1] * p.inv + a[2] + 2.0 * a[3] * p.t + 3.0 * a[4] * p.t2 +
           4.0 * a[5] * p.t3 + 5.0 * a[6] * p.t4;
}

double StandardEntropy(const Coefficients& a, const RankinePowers& p)
{
    return -a[0] * p.inv2 / 2.0 - a[1] * p.inv + a[2] * p.ln + 2.0 * a[3] * p.t +
           1.5 * a[4] * p.t2 + (4.0 / 3.0) * a[5] * p.t3 + 1.25 * a[6] * p.t4 + a[8];
}

// Sum over the components of y_i * Property(a_i) * factor * M_i.
template <class Property>
double MixtureSum(const Composition& c, const RankinePowers& p, double factor, Property property)
{
    const CoefficientSet& set = p.Set();
    double sum = 0.0;
    for (int i = 0; i < ComponentCount; ++i)
        sum += c.x[i] / c.sum * (property(set[i], p) * factor * ComponentMolarMass[i]);
    return sum;
}

}  // namespace

// ---------------------------------------------------------------------------
// Model

double CompSum(const std::array<double, KX_FG_VDI_COMP_COUNT>& x)
{
    double sum = 0.0;
    for (const double xi : x) sum += xi;
    // An overflowing or undefined sum counts as no composition at all.
    return std::isfinite(sum) ? sum : 0.0;
}

Composition::Composition(const std::array<double, KX_FG_VDI_COMP_COUNT>& Amounts)
    : x(Amounts), sum(CompSum(Amounts))
{
}

namespace {

std::array<double, KX_FG_VDI_COMP_COUNT> CopyAmounts(const double* Amounts)
{
    if (Amounts == nullptr) throw std::invalid_argument("no composition");
    std::array<double, KX_FG_VDI_COMP_COUNT> x;
    for (int i = 0; i < ComponentCount; ++i) x[i] = Amounts[i];
    return x;
}

}  // namespace

Composition::Composition(const double* Amounts) : Composition(CopyAmounts(Amounts)) {}

double MixtureEnthalpy(double T, const Composition& c)
{
    if (!(c.sum > 0.0)) return 0.0;
    return MixtureSum(c, RankinePowers(T), KJPerKgPerBtuPerLbm, Enthalpy);
}

double MixtureHeatCapacity(double T, const Composition& c)
{
    if (!(c.sum > 0.0)) return 0.0;
    return MixtureSum(c, RankinePowers(T), RankinePerKelvin * KJPerKgPerBtuPerLbm, HeatCapacity);
}

double MixtureEntropy(double P, double T, const Composition& c)
{
    double sm = 0.0;
    if (c.sum > 0.0) {
        const double pressureTerm = GasConstant * LnRatio(P, EntropyReferencePressure);
        const RankinePowers p(T);
        const CoefficientSet& set = p.Set();
        for (int i = 0; i < ComponentCount; ++i) {
            const double si = StandardEntropy(set[i], p) * RankinePerKelvin * KJPerKgPerBtuPerLbm *
                              ComponentMolarMass[i] - pressureTerm;
            sm += c.x[i] / c.sum * si;
        }
    }
    return sm - MixingTerm(c);
}

double MixingTerm(const Composition& c)
{
    if (!(c.sum > 0.0)) return 0.0;
    double term = 0.0;
    for (const double xi : c.x) {
        if (xi > 0.0) {
            const double y = xi / c.sum;
            term += y * std::log(y);
        }
    }
    term *= GasConstant;
    return std::isfinite(term) ? term : 0.0;
}

Composition GasAfterCondensation(const Composition& c, double xl)
{
    std::array<double, KX_FG_VDI_COMP_COUNT> gas{};
    const double left = c.sum - xl;
    if (left == 0.0) return Composition(gas);  // everything condensed
    for (int i = 0; i < ComponentCount; ++i) gas[i] = 100.0 * c.x[i] / left;
    gas[H2O] = 100.0 * (c.x[H2O] - xl) / left;
    for (const double g : gas)
        if (!std::isfinite(g)) return Composition(std::array<double, KX_FG_VDI_COMP_COUNT>{});
    return Composition(gas);
}

// ---------------------------------------------------------------------------
// Property functions

namespace {

constexpr std::string_view Library = "KX_FG_PTC";
constexpr std::string_view DegC = "\xB0" "C";

// The name of a function in its messages, and the text of a fault in it.
struct FunctionId {
    std::string_view Name;   // "KX_FG_PTC_HPT"
    std::string_view Short;  // "HPT"
    std::string_view UnknownText = UnknownErrorText;
};

constexpr FunctionId fnMM{"KX_FG_PTC_MM", "MM", "Unknown Error."};
constexpr FunctionId fnR{"KX_FG_PTC_R", "R", "Unknown Error."};
constexpr FunctionId fnVPT{"KX_FG_PTC_VPT", "VPT"};
constexpr FunctionId fnDPT{"KX_FG_PTC_DPT", "DPT"};
constexpr FunctionId fnHPT{"KX_FG_PTC_HPT", "HPT"};
constexpr FunctionId fnSPT{"KX_FG_PTC_SPT", "SPT"};
constexpr FunctionId fnTPH{"KX_FG_PTC_TPH", "TPH"};
constexpr FunctionId fnTPS{"KX_FG_PTC_TPS", "TPS"};
constexpr FunctionId fnHPS{"KX_FG_PTC_HPS", "HPS"};
constexpr FunctionId fnCpT{"KX_FG_PTC_CpT", "CpT"};
constexpr FunctionId fnCvT{"KX_FG_PTC_CvT", "CvT"};
constexpr FunctionId fnKT{"KX_FG_PTC_KT", "KT"};

constexpr std::int32_t ecDivisionByZero = 70;

// A Boolean argument: the low byte of its 32-bit slot counts.
bool IsSet(std::int32_t Flag) { return (Flag & 0xFF) != 0; }

// Calls the function fn of this library with Body and passes a failure on
// re-prefixed with the caller's name; the caller stops when Message is set.
template <class Body>
double Nested(const FunctionId& fn, const FunctionId& caller, std::string& Message,
              std::int32_t& Code, Body&& body)
{
    const double result = GuardedCall(fn.Name, fn.UnknownText, Message, Code, std::forward<Body>(body));
    if (!Message.empty()) RewriteErrorMessage(Message, 255, caller.Name);
    return result;
}

// The body of a property function run in its frame, Body(c, msg, code) on
// the composition c as the function reads it (KX_Composition.h): a function
// refuses a composition that is no gas before it checks any other input.
template <class Body>
double WithComposition(const FunctionId& fn, const TKX_FG_VDI_Comp Comp, std::string& Message, std::int32_t& Code,
                       Body&& body)
{
    return GuardedCall(fn.Name, fn.UnknownText, Message, Code, [&](std::string& msg, std::int32_t& code) {
        // Read in place: the copy is scaled where it must be.
        Composition c(CopyAmounts(Comp), 0.0);
        if (ReadComposition(fn.Name, c.x, FG_VDI_Comp_Names, c.x, msg, code, c.sum) == nullptr) return 0.0;
        return body(c, msg, code);
    });
}

// The range checks pass values inside the window without building a message.
bool TemperatureFails(const FunctionId& fn, double T, std::string& msg, std::int32_t& code)
{
    if (T >= LowestTemperature && T <= HighestTemperature) return false;
    return RangeFails(kx::TLimit::Below, Library, fn.Short, T, LowestTemperature, "Temperature", DegC,
                      ecTemperatureLow, msg, code) ||
           RangeFails(kx::TLimit::Above, Library, fn.Short, T, HighestTemperature, "Temperature", DegC,
                      ecTemperatureHigh, msg, code);
}

bool RefTemperatureFails(const FunctionId& fn, double TRef, std::string& msg, std::int32_t& code)
{
    if (TRef >= LowestRefTemperature && TRef <= HighestRefTemperature) return false;
    return RangeFails(kx::TLimit::Below, Library, fn.Short, TRef, LowestRefTemperature, "Ref Temp", DegC,
                      ecTemperatureLow, msg, code) ||
           RangeFails(kx::TLimit::Above, Library, fn.Short, TRef, HighestRefTemperature, "Ref Temp", DegC,
                      ecTemperatureHigh, msg, code);
}

bool PressureFails(const FunctionId& fn, double P, std::string& msg, std::int32_t& code)
{
    if (P >= 0.0) return false;
    return RangeFails(kx::TLimit::Below, Library, fn.Short, P, 0.0, "Pressure", "bar(a)", ecPressureLow, msg, code);
}

// ----- bodies of the exports ------------------------------------------------

double MolarMassBody(const Composition& c, std::string& msg, std::int32_t& code)
{
    if (!(c.sum > 0.0)) {
        msg.assign(fnMM.Name).append("; Sum of Fractions is 0.");
        code = ecSumOfFractionsZero;
        return 0.0;
    }
    double mm = 0.0;
    for (int i = 0; i < ComponentCount; ++i) mm += ComponentMolarMass[i] * c.x[i];
    return mm / c.sum;
}

double MolarMassFor(const FunctionId& caller, const Composition& c, std::string& msg, std::int32_t& code)
{
    return Nested(fnMM, caller, msg, code,
                  [&](std::string& m, std::int32_t& k) { return MolarMassBody(c, m, k); });
}

double GasConstantBody(const Composition& c, std::string& msg, std::int32_t& code)
{
    const double mm = MolarMassFor(fnR, c, msg, code);
    if (!msg.empty()) return 0.0;
    return Divide(GasConstant, mm);
}

// The water that condenses from the gas at (P, T) and its molar latent
// heat; a failure of a water function is joined behind the caller's name.
struct Condensate {
    double xl = 0.0;  // mol per 100 mol of mixture
    double dh = 0.0;  // kJ/kmol
};

Condensate Condensation(const FunctionId& caller, double P, double T, const Composition& c,
                        std::string& msg, std::int32_t& code)
{
    Condensate w;
    w.xl = xlH2O(P, T, c.x[H2O], msg, code);
    if (msg.empty() && w.xl > 0.0) w.dh = dHevapH2O(T, msg, code);
    if (!msg.empty()) JoinMessage(caller.Name, msg);
    return w;
}

// A refusal of fn: Text behind its name.
double Refuse(const FunctionId& fn, std::string_view Text, std::int32_t Code, std::string& msg, std::int32_t& code)
{
    msg.assign(fn.Name).append("; ").append(Text);
    code = Code;
    return 0.0;
}

// The volume of a kilogram of the mixture at (P, T), after the checks of
// VPT: Gas / P / 100 for the gas left after condensation as an ideal gas
// (kJ/bar / 100 = m3) plus the volume of the condensate.
struct VolumeParts {
    double Gas = 0.0;
    double Liquid = 0.0;
};

VolumeParts Volume(double P, double T, const Composition& c, bool dry, std::string& msg, std::int32_t& code)
{
    if (TemperatureFails(fnVPT, T, msg, code) || PressureFails(fnVPT, P, msg, code)) return {};
    const double mm = MolarMassFor(fnVPT, c, msg, code);
    if (!msg.empty()) return {};
    double xl = 0.0;
    double vl = 0.0;
    if (!dry) {
        xl = xlH2O(P, T, c.x[H2O], msg, code);
        if (msg.empty() && xl > 0.0) vl = VslH2O(T, msg, code);
        if (!msg.empty()) {
            RewriteErrorMessage(msg, 255, fnVPT.Name);
            return {};
        }
    }
    return {(1.0 - xl / 100.0) * GasConstant * (T + T0) / mm, (xl / 100.0) * ComponentMolarMass[H2O] / mm * vl};
}

double VolumeBody(double P, double T, const Composition& c, bool dry, std::string& msg,
                  std::int32_t& code)
{
    const VolumeParts w = Volume(P, T, c, dry, msg, code);
    if (!msg.empty()) return 0.0;
    if (P == 0.0) return Refuse(fnVPT, "Specific volume not representable: pressure 0.", ecUnknown, msg, code);
    const double v = DivideInTurn(w.Gas, P, 100.0) + w.Liquid;
    if (!std::isfinite(v))
        return Refuse(fnVPT, "Specific volume not representable: pressure too low.", ecPressureLow, msg, code);
    return v;
}

double DensityBody(double P, double T, const Composition& c, bool dry, std::string& msg,
                   std::int32_t& code)
{
    VolumeParts w;
    Nested(fnVPT, fnDPT, msg, code, [&](std::string& m, std::int32_t& k) {
        w = Volume(P, T, c, dry, m, k);
        return 0.0;
    });
    if (!msg.empty()) return 0.0;
    if (P == 0.0) return Refuse(fnDPT, "Density 0 at pressure 0: no gas.", ecUnknown, msg, code);
    // Where the volume overflows the condensate's is nothing beside it: the
    // ideal gas's density.
    const double v = w.Gas / P / 100.0 + w.Liquid;
    const double rho = std::isfinite(v) ? 1.0 / v : 100.0 * P / w.Gas;
    if (!(rho >= std::numeric_limits<double>::min()))
        return Refuse(fnDPT, "Density not representable: pressure too low.", ecPressureLow, msg, code);
    return rho;
}

double EnthalpyBody(double P, double T, double TRef, const Composition& c, bool relative,
                    std::string& msg, std::int32_t& code)
{
    if (TemperatureFails(fnHPT, T, msg, code) ||
        (relative && RefTemperatureFails(fnHPT, TRef, msg, code)) || PressureFails(fnHPT, P, msg, code))
        return 0.0;
    double h = MixtureEnthalpy(T, c);
    if (relative) {
        h -= MixtureEnthalpy(TRef, c);
    } else {
        const Condensate w = Condensation(fnHPT, P, T, c, msg, code);
        if (!msg.empty()) return 0.0;
        h -= w.xl / 100.0 * w.dh;
    }
    const double mm = MolarMassFor(fnHPT, c, msg, code);
    if (!msg.empty()) return 0.0;
    return h / mm;
}

double EntropyBody(double P, double T, double TRef, const Composition& c, bool relative,
                   std::string& msg, std::int32_t& code)
{
    if (TemperatureFails(fnSPT, T, msg, code) ||
        (relative && RefTemperatureFails(fnSPT, TRef, msg, code)) || PressureFails(fnSPT, P, msg, code))
        return 0.0;
    // ln P: the entropy of a gas rises without bound as P goes to 0.
    if (P == 0.0) return Refuse(fnSPT, "Entropy infinite at pressure 0.", ecUnknown, msg, code);
    double s = MixtureEntropy(P, T, c);
    if (relative) {
        s -= MixtureEntropy(P, TRef, c);  // pressure and mixing terms cancel
    } else {
        const Condensate w = Condensation(fnSPT, P, T, c, msg, code);
        if (!msg.empty()) return 0.0;
        // Latent heat leaves at T, and the gas left mixes as its own composition.
        s -= w.xl / 100.0 * w.dh / (T + T0);
        s += MixingTerm(c) - MixingTerm(GasAfterCondensation(c, w.xl));
    }
    const double mm = MolarMassFor(fnSPT, c, msg, code);
    if (!msg.empty()) return 0.0;
    return s / mm;
}

double HeatCapacityBody(double T, const Composition& c, std::string& msg, std::int32_t& code)
{
    if (TemperatureFails(fnCpT, T, msg, code)) return 0.0;
    const double cp = MixtureHeatCapacity(T, c);
    const double mm = MolarMassFor(fnCpT, c, msg, code);
    if (!msg.empty()) return 0.0;
    return cp / mm;
}

double IsochoricHeatCapacityBody(double T, const Composition& c, std::string& msg, std::int32_t& code)
{
    if (TemperatureFails(fnCvT, T, msg, code)) return 0.0;
    const double cp = Nested(fnCpT, fnCvT, msg, code, [&](std::string& m, std::int32_t& k) {
        return HeatCapacityBody(T, c, m, k);
    });
    if (!msg.empty()) return 0.0;
    const double r = Nested(fnR, fnCvT, msg, code, [&](std::string& m, std::int32_t& k) {
        return GasConstantBody(c, m, k);
    });
    if (!msg.empty()) return 0.0;
    return cp - r;
}

double IsentropicExponentBody(double T, const Composition& c, std::string& msg, std::int32_t& code)
{
    if (TemperatureFails(fnKT, T, msg, code)) return 0.0;
    const double cp = Nested(fnCpT, fnKT, msg, code, [&](std::string& m, std::int32_t& k) {
        return HeatCapacityBody(T, c, m, k);
    });
    if (!msg.empty()) return 0.0;
    const double cv = Nested(fnCvT, fnKT, msg, code, [&](std::string& m, std::int32_t& k) {
        return IsochoricHeatCapacityBody(T, c, m, k);
    });
    if (!msg.empty()) return 0.0;
    if (cv > 0.0) return cp / cv;
    msg.assign(fnKT.Name).append("; Division by zero.");
    code = ecDivisionByZero;
    return 0.0;
}

// ----- temperature from enthalpy or entropy ---------------------------------

using StateBody = double (*)(double P, double T, double TRef, const Composition& c, bool relative,
                             std::string& msg, std::int32_t& code);

// The inversion of one state function Y(T) at fixed P over the whole
// temperature window by false position (Illinois).
struct TemperatureSearch {
    FunctionId self;        // TPH, TPS
    FunctionId inner;       // HPT, SPT
    StateBody body;
    TIsobarInversion kind;
};

constexpr TemperatureSearch EnthalpySearch{
    fnTPH, fnHPT, EnthalpyBody,
    EnthalpyInversion(GasTemperatureSearch(TStepRule::FalsePosition, 0.00001, false))};
constexpr TemperatureSearch EntropySearch{
    fnTPS, fnSPT, EntropyBody, EntropyInversion(GasTemperatureSearch(TStepRule::FalsePosition, 0.000001, true))};

// At the triple point the latent heat of a condensate changes from
// sublimation to evaporation, so the enthalpy and entropy of a gas that
// condenses there jump up along the isobar: Tbelow is the last temperature
// of the ice branch and TriplePointTemperature the first of the liquid one.
// Narrows the bracket to the branch that holds Y.  Returns true with T set
// when Y lies inside the jump, where no temperature has the value: the
// boundary, the triple point, is the answer there.
template <class State>
bool SplitAtTriplePoint(double Y, const State& state, double& tlo, double& thi, double& ylo,
                        double& yhi, double& T, std::string& msg, std::int32_t& code)
{
    const double Tbelow = std::nextafter(TriplePointTemperature, LowestTemperature);
    const double yBelow = state(Tbelow, msg, code);
    if (!msg.empty()) return false;
    const double yAbove = state(TriplePointTemperature, msg, code);
    if (!msg.empty()) return false;
    if (Y <= yBelow) {
        thi = Tbelow;
        yhi = yBelow;
        return false;
    }
    if (Y >= yAbove) {
        tlo = TriplePointTemperature;
        ylo = yAbove;
        return false;
    }
    T = TriplePointTemperature;
    return true;
}

double SearchTemperature(const TemperatureSearch& s, double P, double Y, double TRef,
                         const Composition& c, bool relative, std::string& msg, std::int32_t& code)
{
    if (PressureFails(s.self, P, msg, code) ||
        (relative && RefTemperatureFails(s.self, TRef, msg, code)))
        return 0.0;
    const auto state = [&](double T, std::string& m, std::int32_t& k) {
        return GuardedCall(s.inner.Name, s.inner.UnknownText, m, k,
                           [&](std::string& mm, std::int32_t& kk) {
                               return s.body(P, T, TRef, c, relative, mm, kk);
                           });
    };
    double tlo = LowestTemperature;
    double thi = HighestTemperature;
    double ylo = state(tlo, msg, code);
    double yhi = msg.empty() ? state(thi, msg, code) : 0.0;
    if (!msg.empty()) {
        JoinMessage(s.self.Name, msg);
        return 0.0;
    }
    if (RangeFails(kx::TLimit::Below, Library, s.self.Short, Y, ylo, s.kind.Quantity, s.kind.Unit, s.kind.LowCode, msg,
                   code) ||
        RangeFails(kx::TLimit::Above, Library, s.self.Short, Y, yhi, s.kind.Quantity, s.kind.Unit, s.kind.HighCode, msg,
                   code))
        return 0.0;
    const auto unknownError = [&] {
        msg.assign(s.self.Name).append("; ").append(UnknownErrorText);
        code = ecUnknown;
        return 0.0;
    };
    // Only a gas whose vapour condenses at the triple point jumps there.
    if (!relative) {
        const double xl = xlH2O(P, TriplePointTemperature, c.x[H2O], msg, code);
        if (!msg.empty()) return unknownError();
        double T = 0.0;
        if (xl > 0.0 && SplitAtTriplePoint(Y, state, tlo, thi, ylo, yhi, T, msg, code)) return T;
        if (!msg.empty()) return unknownError();
    }
    std::string m;
    std::int32_t k = 0;
    const auto evaluate = [&](double T) {
        const double y = state(T, m, k);
        return TValueSlope{m.empty() ? y : std::numeric_limits<double>::quiet_NaN()};
    };
    const TRootResult r = SolveRisingInBracket(evaluate, Y, {tlo, thi, ylo, yhi}, NoStart, s.kind.Solve);
    if (r.Converged()) return r.Value;
    if (r.Status == TRootStatus::Failed) return unknownError();
    msg.assign(s.self.Name).append("; No convergence.");
    code = ecUnknown;
    return 0.0;
}

double EnthalpyFromEntropyBody(double P, double S, double TRef, const Composition& c, bool relative,
                               std::string& msg, std::int32_t& code)
{
    const double T = Nested(fnTPS, fnHPS, msg, code, [&](std::string& m, std::int32_t& k) {
        return SearchTemperature(EntropySearch, P, S, TRef, c, relative, m, k);
    });
    if (!msg.empty()) return 0.0;
    return Nested(fnHPT, fnHPS, msg, code, [&](std::string& m, std::int32_t& k) {
        return EnthalpyBody(P, T, TRef, c, relative, m, k);
    });
}

}  // namespace


// The property functions of the library, each in its frame.

double MM(const TKX_FG_VDI_Comp Comp,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnMM, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return MolarMassBody(c, msg, code);
    });
}

double R(const TKX_FG_VDI_Comp Comp,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnR, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return GasConstantBody(c, msg, code);
    });
}

double VPT(double P, double T, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnVPT, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return VolumeBody(P, T, c, IsSet(Flag), msg, code);
    });
}

double DPT(double P, double T, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnDPT, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return DensityBody(P, T, c, IsSet(Flag), msg, code);
    });
}

double HPT(double P, double T, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnHPT, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return EnthalpyBody(P, T, TRef, c, IsSet(Flag), msg, code);
    });
}

double SPT(double P, double T, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnSPT, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return EntropyBody(P, T, TRef, c, IsSet(Flag), msg, code);
    });
}

double TPH(double P, double H, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnTPH, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return SearchTemperature(EnthalpySearch, P, H, TRef, c, IsSet(Flag), msg, code);
    });
}

double TPS(double P, double S, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnTPS, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return SearchTemperature(EntropySearch, P, S, TRef, c, IsSet(Flag), msg, code);
    });
}

double HPS(double P, double S, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnHPS, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return EnthalpyFromEntropyBody(P, S, TRef, c, IsSet(Flag), msg, code);
    });
}

double CpT(double T, const TKX_FG_VDI_Comp Comp,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnCpT, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return HeatCapacityBody(T, c, msg, code);
    });
}

double CvT(double T, const TKX_FG_VDI_Comp Comp,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnCvT, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return IsochoricHeatCapacityBody(T, c, msg, code);
    });
}

double KT(double T, const TKX_FG_VDI_Comp Comp,
           std::string& Message, std::int32_t& Code)
{
    return WithComposition(fnKT, Comp, Message, Code, [&](const Composition& c, std::string& msg, std::int32_t& code) {
        return IsentropicExponentBody(T, c, msg, code);
    });
}

}  // namespace kx::fg
