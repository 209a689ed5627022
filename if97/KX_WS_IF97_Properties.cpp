// The water and steam property functions (KX_WS_IF97_Lib): range checks in
// user units, the core in SI units, and the conversion of the result back.
#include "KX_WS_IF97_Properties.h"

#include "KX_Constants.h"
#include "KX_FlatCall.h"
#include "KX_Utils.h"
#include "KX_WS_IF97_Lib_Root.h"
#include "MathUtils.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

using namespace kx::if97;

namespace {

constexpr std::string_view Library = IF97_Library;
constexpr std::size_t PrefixLength = Library.size() + 1;  // "KX_WS_IF97_"
constexpr std::string_view DegreesC = "\xB0" "C";

// Limits in user units, formed from the core's constants.
constexpr double Tmin0 = IF97_T0 - IF97_T0;
// The triple point as written, 0.01 Celsius: IF97_Tt - IF97_T0 in double
// lies 4.8e-14 above it and would refuse the temperature as typed.
constexpr double Ttr = 0.01;
static_assert(Ttr <= IF97_Tt - IF97_T0);
constexpr double Tcrit = IF97_Tc - IF97_T0;
constexpr double Pcrit = IF97_pc / IF97_BarToPa;
constexpr double Pmax = IF97_pMax / IF97_BarToPa;
constexpr double T800 = IF97_T25 - IF97_T0;
constexpr double T2000 = IF97_T5Max - IF97_T0;

// The range checks of the inputs as data, each table in the order it runs.
using kx::TLimit;
constexpr kx::TRangeCheck SaturationTemperature[] = {
    {TLimit::Below, Ttr, "Temperature", DegreesC, kx::ecTemperatureLow},
    {TLimit::Above, Tcrit, "Temperature", DegreesC, kx::ecTemperatureHigh}};
constexpr kx::TRangeCheck VapourFraction[] = {
    {TLimit::Below, 0.0, "Vapour Fraction", "-", kx::ecVapourFractionLow},
    {TLimit::Above, 1.0, "Vapour Fraction", "-", kx::ecVapourFractionHigh}};
constexpr kx::TRangeCheck SaturationPressure[] = {
    {TLimit::BelowOrAt, 0.0, "Pressure", "bar(a)", kx::ecPressureLow},
    {TLimit::Above, Pcrit, "Pressure", "bar(a)", kx::ecPressureHigh}};
constexpr kx::TRangeCheck TwoPhasePressure[] = {
    {TLimit::Below, 0.0, "Pressure", "bar(a)", kx::ecPressureLow},
    {TLimit::Above, Pcrit, "Pressure", "bar(a)", kx::ecPressureHigh}};
constexpr kx::TRangeCheck Pressure[] = {
    {TLimit::BelowOrAt, 0.0, "Pressure", "bar(a)", kx::ecPressureLow},
    {TLimit::Above, Pmax, "Pressure", "bar(a)", kx::ecPressureHigh}};
// Region 5 reaches 2000 Celsius below 100 bar; transport stops at 800.
constexpr kx::TRangeCheck TemperatureTo2000[] = {
    {TLimit::Below, Tmin0, "Temperature", DegreesC, kx::ecTemperatureLow},
    {TLimit::Above, T2000, "Temperature", DegreesC, kx::ecTemperatureHigh}};
constexpr kx::TRangeCheck TemperatureTo800[] = {
    {TLimit::Below, Tmin0, "Temperature", DegreesC, kx::ecTemperatureLow},
    {TLimit::Above, T800, "Temperature", DegreesC, kx::ecTemperatureHigh}};

// The checks of one call over those tables; each returns true when its
// input fails, with the message and code set.
class Checks {
public:
    Checks(std::string_view Name, std::string& Message, std::int32_t& Code)
        : name_(Name.substr(PrefixLength)), full_(Name), msg_(Message), code_(Code)
    {
    }

    // The message is built only for a value that fails: these checks run on
    // every call, and almost every value passes.
    template <std::size_t N>
    bool Fails(const kx::TRangeCheck (&Table)[N], double Value)
    {
        for (const auto& c : Table)
            if (kx::RangeFails(c, full_, Value, msg_, code_)) return true;
        return false;
    }

    bool TSat(double T) { return Fails(SaturationTemperature, T); }
    bool X(double X) { return Fails(VapourFraction, X); }
    bool PSat(double P) { return Fails(SaturationPressure, P); }
    bool PWet(double P) { return Fails(TwoPhasePressure, P); }
    bool P(double P) { return Fails(Pressure, P); }
    bool PT(double P, double T, bool Transport = false)
    {
        if (this->P(P)) return true;
        return !Transport && P * IF97_BarToPa < IF97_p5Max ? Fails(TemperatureTo2000, T) : Fails(TemperatureTo800, T);
    }
    // Enthalpy or entropy between its values at 0 Celsius and the highest
    // temperature at this pressure.
    bool PH(double P, double H) { return PBounded(P, H, EnthalpyRange); }
    bool PS(double P, double S) { return PBounded(P, S, EntropyRange); }
    // Enthalpy or entropy between the saturated liquid and vapour at T (both
    // limits come from one computation of the saturated phases).
    bool TH(double T, double H)
    {
        if (TSat(T)) return true;
        const auto sat = h_Tx_ends(T + IF97_T0);
        return Between(H, sat.liquid / 1000, sat.vapour / 1000, "Enthalpy", "kJ/kg", kx::ecEnthalpyLow);
    }
    bool TS(double T, double S)
    {
        if (TSat(T)) return true;
        const auto sat = s_Tx_ends(T + IF97_T0);
        return Between(S, sat.liquid / 1000, sat.vapour / 1000, "Entropy", "kJ/kgK", kx::ecEntropyLow);
    }

    // A result no double holds at the lowest pressures, refused as the gas
    // libraries refuse it; returns 0.
    double TooLow(std::string_view Quantity)
    {
        msg_.assign(full_).append("; ").append(Quantity).append(" not representable: pressure too low.");
        code_ = kx::ecPressureLow;
        return 0.0;
    }

private:
    static double h(double p, double T) { return h_pT(-1, p, T); }
    static double s(double p, double T) { return s_pT(p, T); }

    // The range of h or s at a pressure: the property, bounds that its
    // limits never cross (in kJ/kg or kJ/kgK), and the texts of a failure.
    struct CaloricRange {
        double (*property)(double, double);
        double minBelow, maxAbove;
        std::string_view letter, quantity, unit;
        std::int32_t lowCode;
    };
    static constexpr CaloricRange EnthalpyRange{&h, IF97_hT0Below / 1000, IF97_hT25Above / 1000, "H",
                                                "Enthalpy", "kJ/kg", kx::ecEnthalpyLow};
    static constexpr CaloricRange EntropyRange{&s, IF97_sT0Below / 1000, IF97_sT25Above / 1000, "S",
                                               "Entropy", "kJ/kgK", kx::ecEntropyLow};

    bool PBounded(double P, double Y, const CaloricRange& r)
    {
        if (this->P(P)) return true;
        const double p = P * IF97_BarToPa;
        // Between the bounds of its limits a value passes without either
        // limit computed (they cost two evaluations of the equations).
        if (p >= IF97_Pt && Y > r.minBelow && Y < r.maxAbove) return false;
        const double Tx = p < IF97_p5Max ? IF97_T5Max : IF97_T25;
        double YMin, YMax;
        if (Bound(r.property, p, IF97_T0, YMin, r.letter, "_Min.") ||
            Bound(r.property, p, Tx, YMax, r.letter, "_Max."))
            return true;
        return Between(Y, YMin, YMax, r.quantity, r.unit, r.lowCode);
    }

    // A range whose limits are computed for the call, so no table: the code
    // of the upper failure follows LowCode.
    bool Between(double Y, double YMin, double YMax, std::string_view Quantity, std::string_view Unit,
                 std::int32_t LowCode)
    {
        return kx::RangeFails(TLimit::Below, Library, name_, Y, YMin, Quantity, Unit, LowCode, msg_, code_) ||
               kx::RangeFails(TLimit::Above, Library, name_, Y, YMax, Quantity, Unit, LowCode + 1, msg_, code_);
    }

    bool Bound(double (*property)(double, double), double p, double T, double& Y, std::string_view Letter,
               std::string_view Which)
    {
        try {
            Y = property(p, T) / 1000;
            return false;
        } catch (...) {
            msg_.assign(full_).append("; Error in ").append(Letter).append(Which);
            code_ = kx::ecUnknown;
            return true;
        }
    }

    std::string_view name_, full_;
    std::string& msg_;
    std::int32_t& code_;
};

// Runs Body(Checks&) -> double in the frame of the function Name.
template <class Body>
double Flat(std::string_view Name, std::string& Message, std::int32_t& Code, Body body)
{
    return kx::GuardedCall(Name, kx::UnknownErrorText, Message, Code, [&](std::string& msg, std::int32_t& code) {
        Checks checks(Name, msg, code);
        return body(checks);
    });
}

// The core marks states it cannot compute by values; a flat function
// reports them as failures instead of passing them on.
double Positive(double x)
{
    if (!(x > 0.0)) kx::RaiseArithmeticFault("state not computed");
    return x;
}
// Steam at the lowest pressures is an ideal gas, v = R T / p: its volume
// passes the largest double below 7e-309 to 6e-308 bar (the hotter, the
// higher), and its density falls short of the smallest normal double (and
// of full precision) at four times those pressures.  Those are refused by
// name; any other volume that is not positive is a state not computed.
double Volume(Checks& c, double v)
{
    return v == std::numeric_limits<double>::infinity() ? c.TooLow("Specific volume") : Positive(v);
}
double Density(Checks& c, double v)
{
    const double rho = 1.0 / Positive(v);
    return rho >= std::numeric_limits<double>::min() ? rho : c.TooLow("Density");
}
double NonZero(double x)
{
    if (x == 0.0) kx::RaiseArithmeticFault("state not computed");
    return x;
}
// A temperature of an inversion: 173.15 K marks a state outside the range
// of the formulation, -1 and -2 a failed root search.
double SolvedTemperature(double T)
{
    if (!(T > 173.15)) kx::RaiseArithmeticFault("no temperature for the state");
    return T;
}
void KnownRegion(int region)
{
    if (region == RegionOutside) kx::RaiseArithmeticFault("state outside the formulation");
}
// Two-phase states from pressure exist from the lowest saturation pressure on.
double WetPressure(double P)
{
    const double p = P * IF97_BarToPa;
    if (p < IF97_Pt) kx::RaiseArithmeticFault("pressure below the two-phase range");
    return p;
}
// (p, T) in Pa and K, inside the formulation.
double InFormulation(double p, double T)
{
    if (Region_pT(p, T) == RegionOutside) kx::RaiseArithmeticFault("state outside the formulation");
    return p;
}

constexpr double K(double T) { return T + IF97_T0; }
constexpr double Pa(double P) { return P * IF97_BarToPa; }

}  // namespace

namespace kx::ws_if97 {

// ---- Constants ----

double MM(std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_MM", Message, Code, [](Checks&) { return IF97_MM; });
}
double Tc(std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_Tc", Message, Code, [](Checks&) { return IF97_Tc - IF97_T0; });
}
double Pc(std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_Pc", Message, Code, [](Checks&) { return IF97_pc / IF97_BarToPa; });
}
double Tt(std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_Tt", Message, Code, [](Checks&) { return IF97_Tt - IF97_T0; });
}
double Pt(std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_Pt", Message, Code, [](Checks&) { return IF97_Pt / IF97_BarToPa; });
}

// ---- Saturation line ----

double PsatT(double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_PsatT", Message, Code, [&](Checks& c) {
        return c.TSat(T) ? 0.0 : Positive(ps_T(K(T))) / IF97_BarToPa;
    });
}
double TsatP(double P, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_TsatP", Message, Code, [&](Checks& c) {
        return c.PSat(P) ? 0.0 : Positive(Ts_p(Pa(P))) - IF97_T0;
    });
}

// ---- Two-phase states from temperature ----

double DTX(double T, double X, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_DTX", Message, Code, [&](Checks& c) {
        return c.TSat(T) || c.X(X) ? 0.0 : Density(c, v_Tx(K(T), X));
    });
}
double VTX(double T, double X, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_VTX", Message, Code, [&](Checks& c) {
        return c.TSat(T) || c.X(X) ? 0.0 : Positive(v_Tx(K(T), X));
    });
}
double HTX(double T, double X, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_HTX", Message, Code, [&](Checks& c) {
        return c.TSat(T) || c.X(X) ? 0.0 : h_Tx(K(T), X) / 1000;
    });
}
double STX(double T, double X, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_STX", Message, Code, [&](Checks& c) {
        return c.TSat(T) || c.X(X) ? 0.0 : s_Tx(K(T), X) / 1000;
    });
}

// ---- Two-phase states from pressure ----

double DPX(double P, double X, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_DPX", Message, Code, [&](Checks& c) {
        return c.PWet(P) || c.X(X) ? 0.0 : Density(c, v_px(WetPressure(P), X));
    });
}
double VPX(double P, double X, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_VPX", Message, Code, [&](Checks& c) {
        return c.PWet(P) || c.X(X) ? 0.0 : Positive(v_px(WetPressure(P), X));
    });
}
double HPX(double P, double X, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_HPX", Message, Code, [&](Checks& c) {
        return c.PWet(P) || c.X(X) ? 0.0 : h_px(WetPressure(P), X) / 1000;
    });
}
double SPX(double P, double X, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_SPX", Message, Code, [&](Checks& c) {
        return c.PWet(P) || c.X(X) ? 0.0 : s_px(WetPressure(P), X) / 1000;
    });
}

// ---- Single-phase states from pressure and temperature ----

double DPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_DPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T) ? 0.0 : Density(c, v_pT(InFormulation(Pa(P), K(T)), K(T)));
    });
}
double VPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_VPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T) ? 0.0 : Volume(c, v_pT(InFormulation(Pa(P), K(T)), K(T)));
    });
}
double HPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_HPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T) ? 0.0 : h_pT(-1, InFormulation(Pa(P), K(T)), K(T)) / 1000;
    });
}
double SPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_SPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T) ? 0.0 : s_pT(InFormulation(Pa(P), K(T)), K(T)) / 1000;
    });
}

// ---- From pressure and enthalpy ----

double TPH(double P, double H, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_TPH", Message, Code, [&](Checks& c) {
        return c.PH(P, H) ? 0.0 : Positive(T_ph(Pa(P), H * 1000)) - IF97_T0;
    });
}
double XPH(double P, double H, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_XPH", Message, Code, [&](Checks& c) {
        if (c.PH(P, H)) return 0.0;
        KnownRegion(StateRegion_ph(Pa(P), H * 1000));
        return x_ph(Pa(P), H * 1000);
    });
}
double SPH(double P, double H, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_SPH", Message, Code, [&](Checks& c) {
        if (c.PH(P, H)) return 0.0;
        KnownRegion(StateRegion_ph(Pa(P), H * 1000));
        return NonZero(s_ph(Pa(P), H * 1000)) / 1000;
    });
}
double VPH(double P, double H, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_VPH", Message, Code, [&](Checks& c) {
        if (c.PH(P, H)) return 0.0;
        KnownRegion(StateRegion_ph(Pa(P), H * 1000));
        return Volume(c, v_ph(Pa(P), H * 1000));
    });
}
double DPH(double P, double H, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_DPH", Message, Code, [&](Checks& c) {
        if (c.PH(P, H)) return 0.0;
        KnownRegion(StateRegion_ph(Pa(P), H * 1000));
        return Density(c, v_ph(Pa(P), H * 1000));
    });
}

// ---- From pressure and entropy ----

double TPS(double P, double S, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_TPS", Message, Code, [&](Checks& c) {
        return c.PS(P, S) ? 0.0 : SolvedTemperature(T_ps(Pa(P), S * 1000)) - IF97_T0;
    });
}
double XPS(double P, double S, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_XPS", Message, Code, [&](Checks& c) {
        if (c.PS(P, S)) return 0.0;
        KnownRegion(StateRegion_ps(Pa(P), S * 1000));
        return x_ps(Pa(P), S * 1000);
    });
}
double HPS(double P, double S, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_HPS", Message, Code, [&](Checks& c) {
        if (c.PS(P, S)) return 0.0;
        KnownRegion(StateRegion_ps(Pa(P), S * 1000));
        return NonZero(h_ps(Pa(P), S * 1000)) / 1000;
    });
}
double VPS(double P, double S, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_VPS", Message, Code, [&](Checks& c) {
        if (c.PS(P, S)) return 0.0;
        KnownRegion(StateRegion_ps(Pa(P), S * 1000));
        return Volume(c, v_ps(Pa(P), S * 1000));
    });
}
double DPS(double P, double S, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_DPS", Message, Code, [&](Checks& c) {
        if (c.PS(P, S)) return 0.0;
        KnownRegion(StateRegion_ps(Pa(P), S * 1000));
        return Density(c, v_ps(Pa(P), S * 1000));
    });
}

// ---- Vapour fraction from temperature ----

double XTH(double T, double H, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_XTH", Message, Code, [&](Checks& c) {
        return c.TH(T, H) ? 0.0 : x_Th(K(T), H * 1000);
    });
}
double XTS(double T, double S, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_XTS", Message, Code, [&](Checks& c) {
        return c.TS(T, S) ? 0.0 : x_Ts(K(T), S * 1000);
    });
}

// ---- Caloric and acoustic properties from pressure and temperature ----

double CpPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_CpPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T) ? 0.0 : Positive(cp_pT(InFormulation(Pa(P), K(T)), K(T))) / 1000;
    });
}
double CvPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_CvPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T) ? 0.0 : Positive(cv_pT(InFormulation(Pa(P), K(T)), K(T))) / 1000;
    });
}
double KPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_KPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T) ? 0.0 : Positive(kappa_pT(Pa(P), K(T)));
    });
}
double WPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_WPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T) ? 0.0 : Positive(w_pT(InFormulation(Pa(P), K(T)), K(T)));
    });
}

// ---- Surface tension and transport properties ----

double STT(double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_STT", Message, Code, [&](Checks& c) {
        return c.TSat(T) ? 0.0 : sigma_T(K(T));
    });
}
double TCPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_TCPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T, true) ? 0.0 : Positive(lambda_pT(InFormulation(Pa(P), K(T)), K(T)));
    });
}
double DVPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_DVPT", Message, Code, [&](Checks& c) {
        return c.PT(P, T, true) ? 0.0 : Positive(eta_pT(InFormulation(Pa(P), K(T)), K(T))) * 1e-6;
    });
}
double KVPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_KVPT", Message, Code, [&](Checks& c) {
        if (c.PT(P, T, true)) return 0.0;
        const double p = InFormulation(Pa(P), K(T));
        const double eta = Positive(eta_pT(p, K(T))) * 1e-6, v = Positive(v_pT(p, K(T)));
        constexpr double Infinity = std::numeric_limits<double>::infinity();
        if (v < Infinity) [[likely]]
            return eta * v;
        // Past the largest volume steam is the ideal gas, v = R T / p; eta R T
        // (about 2 m2 Pa/s) formed first keeps eta v a double down to about 1e-313 bar.
        const double nu = eta * IF97_R * K(T) / p;
        return nu < Infinity ? nu : c.TooLow("Kinematic viscosity");
    });
}
double PrPT(double P, double T, std::string& Message, std::int32_t& Code)
{
    return Flat("KX_WS_IF97_PrPT", Message, Code, [&](Checks& c) {
        if (c.PT(P, T, true)) return 0.0;
        const double p = InFormulation(Pa(P), K(T));
        return Positive(eta_pT(p, K(T))) * 1e-6 * Positive(cp_pT(p, K(T))) / Positive(lambda_pT(p, K(T)));
    });
}

}  // namespace kx::ws_if97
