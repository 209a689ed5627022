// TPureFluid: the refrigerant correlation model.  A fluid is described by
// six correlations (saturation pressure, vapour compressibility, vapour
// enthalpy and entropy, saturated-liquid density and enthalpy); all other
// properties, the saturation temperature, the phase decisions and the
// inversions from enthalpy and entropy are derived from them here, once for
// every fluid.  A fluid is a TFluidData record of constants and coefficient
// tables (one file per fluid).  The methods are defined in three units:
// PureFluidObject.cpp (constants, messages, the vapour and liquid
// correlations and the single phase from P and T), PureFluidSaturation.cpp
// (saturation pressure and temperature, two-phase states) and
// PureFluidInversions.cpp (from P and H or S).
//
// Units at every method: T in °C, P in bar(a), D in kg/m3, h in kJ/kg,
// s in kJ/kgK, molar mass in kg/kmol, X vapour fraction 0..1.
//
// Every computing method empties ErrorMsg and sets ErrorCode to 0 on entry,
// and on failure returns 0 with a code and a message that begins with the
// fluid's code.  An inner call has failed when it leaves a non-empty message.
// Messages are complete (up to 255 characters) inside the library; they are
// cut to the caller's MaxLen only where they leave through an export.
#pragma once

#include "BracketedSolver.h"
#include "KX_Constants.h"
#include "KX_FlatCall.h"
#include "KX_Utils.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace kx::rfrgrnt {

// One term a·x^t of a correlation sum.
struct TTerm {
    double Coefficient;
    double Exponent;
};

// One power term of the ideal-gas parts: HFactor·τ^Exponent in I_h and
// SFactor·τ^Exponent in I_s.
struct TIdealPowerTerm {
    double Exponent;
    double HFactor;
    double SFactor;
};

// One Planck-Einstein term m·[Vo·τ/(exp(Vo·τ) − 1)] of I_h, with
// m·[Vo·τ/(exp(Vo·τ) − 1) − ln(1 − exp(−Vo·τ))] in I_s.
struct TEinsteinTerm {
    double M;
    double Vo;
};

// The constants and coefficients of one fluid.
struct TFluidData {
    std::string_view Code;  // library code, first part of every message
    double MolarMass;       // kg/kmol
    double Tcritical;       // °C
    double Pcritical;       // bar
    double Dcritical;       // kg/m3, reducing density of the compressibility equation
    double TminPsat, TmaxPsat;
    double TminD_L, TmaxD_L, TminH_L, TmaxH_L, TminS_L, TmaxS_L;
    double Tmin_V, Tmax_V, Pmax_V;

    // Psat = PsatCritical·exp(Σ n·θ^t / (1 − θ))
    double PsatCritical;
    std::span<const TTerm> PsatTerms;

    // Z = 1 + δ·Σ b·τ^e + 2δ²·Σ c·τ^f + 3δ³·Σ d·τ^g
    std::span<const TTerm> B, C, D;

    // I_h = H0 + H1·τ + Σ HFactor·τ^q + Σ Einstein
    // I_s = S0 + SLog·(1 − ln τ) + Σ SFactor·τ^q + Σ Einstein
    double IdealH0, IdealH1, IdealS0, IdealSLog;
    std::span<const TIdealPowerTerm> IdealPowers;
    std::span<const TEinsteinTerm> IdealEinstein;

    // D' = Σ a·θ^t
    std::span<const TTerm> LiquidDensity;
    // h' = A·exp(Σ n·θ^t) + B
    double LiquidEnthalpyA, LiquidEnthalpyB;
    std::span<const TTerm> LiquidEnthalpy;

    // Label between "_HPT_V; " / "_SPT_V; " and a failure of the vapour
    // density ("D; " for ammonia, empty for the others).
    std::string_view VapourDensityLabel;
};

class TPureFluid {
    // First member: the constants below are derived from it in the constructor.
    const TFluidData& Data;

    // The saturation curve as Tsat's shortcut needs it (see Tsat): whether
    // Psat rises over [TminPsat, TmaxPsat], and ln Psat against 1/T at
    // equally spaced temperatures for a start value.
    static constexpr int CurveNodes = 65;
    struct TSaturationCurve {
        bool Rising;
        std::array<double, CurveNodes> LnP;
        std::array<double, CurveNodes> InvT;  // 1/K
    };
    const TSaturationCurve Curve;

public:
    explicit TPureFluid(const TFluidData& FluidData);
    virtual ~TPureFluid() = default;
    TPureFluid(const TPureFluid&) = delete;
    TPureFluid& operator=(const TPureFluid&) = delete;

    // Accessors: empty the message, code 0.
    double MM(std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double Tc(std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double Pc(std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // Reduced variables (0 where the guard applies).
    double Dc() const noexcept { return Dcritical; }
    double R() const noexcept;            // J/kgK
    double Pr(double P) const noexcept;   // P / Pcritical
    double Tr(double T) const noexcept;   // τ = Tc/T in kelvin
    double Dr(double D) const noexcept;   // δ = D / Dcritical
    // θ = 1 − T/Tc in kelvin, from the fluid data, so that the constructor
    // can use it before the constants are set.
    double Theta(double T) const noexcept
    {
        if (Data.Tcritical + T0 <= 0.0) return 0.0;
        const double theta = 1.0 - (T + T0) / (Data.Tcritical + T0);
        return std::isfinite(theta) ? theta : 0.0;
    }

    // Code + "_" + FunctionStr + ";" + the text after the FIRST ";" of
    // ErrorMsg (all of it when there is none); empty for an empty message.
    std::string Rewrite_ErrorMsg(std::string_view ErrorMsg, std::string_view FunctionStr) const;

    // The six fluid correlations.
    double Psat(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double ZDT_V(double T, double D, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double HPT_V(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SPT_V(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double DPT_L(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double HPT_L(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // Saturation and two-phase states.
    double Tsat(double P, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double DTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double HTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double STX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double DPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double HPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // Single phase from pressure and temperature.
    double DPT_V(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SPT_L(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double DPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double HPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // Inversions from (P, H) and (P, S).
    double TPH_V(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TPS_V(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TPH_L(double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TPS_L(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    void XTPH(double P, double H, double& X, double& T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    void XTPS(double P, double S, double& X, double& T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double XPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double DPH(double P, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double XPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double HPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double DPS(double P, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // Constants and derived limits, read-only after construction.
    const std::string Code;
    const double MolarMass;
    const double Tcritical;
    const double Pcritical;
    const double Dcritical;
    const double TminPsat, TmaxPsat;
    const double PminTSat, PmaxTSat;  // Psat(TminPsat), Psat(TmaxPsat)
    const double TminD_L, TmaxD_L, TminH_L, TmaxH_L, TminS_L, TmaxS_L;
    const double Tmin_V, Tmax_V, Pmax_V;
    const double TsatPMaxV;    // Tsat(Pmax_V)
    const double PsatTminV;    // Psat(Tmin_V)
    const double H_Max_L;      // HPT_L(TmaxH_L)
    const double PsatTMinH_L;  // Psat(TminH_L)

private:
    // The quantities of the range checks, with their texts in OutOfRange.
    enum Quantity { qTemperature, qPressure, qVapourFraction, qEnthalpy, qEntropy };

    TSaturationCurve SaturationCurve() const;
    // Psat without range checks (may throw ArithmeticFault).
    double SaturationPressure(double T) const;
    // ln(Psat/PsatCritical) and its derivative with respect to θ.
    struct TLnPsat {
        double Value;
        double DTheta;
    };
    TLnPsat LnPsatRatio(double Theta) const;
    // Temperatures below and above Tsat(P) whose saturation pressures lie
    // outside Tsat's tolerance band (−∞ / +∞ when not established).
    struct TSaturationBounds {
        double Below, Above;
    };
    TSaturationBounds SaturationBounds(double P) const noexcept;
    // Newton on ln Psat = ln P from Start (NaN: from the curve).
    struct TNewtonSaturation {
        double T, Slope;
        bool Converged;
    };
    std::optional<TNewtonSaturation> NewtonSaturation(double P, double Start, double StepTolerance,
                                                      int Steps) const;
    // The temperature at which Psat equals P to rounding: the phase boundary
    // of the (P, T) functions, which decide by P against Psat(T).  Ts is
    // Tsat(P), the start.
    double BoundaryTemperature(double P, double Ts) const;

    // The τ-sums of each virial order k = 1, 2, 3: plain (compressibility),
    // weighted by (e + k) (enthalpy) and by (e − 1) (entropy).
    struct TVirialSums {
        double Z[3];
        double H[3];
        double S[3];
    };
    TVirialSums VirialSums(double Tau) const;
    // A vapour state as HPT_V has computed it.
    struct TVapourState {
        double Tau;
        TVirialSums Sums;
        double D;
    };
    double HPT_V(double P, double T, TVapourState* State,
                 std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SPT_V(const TVapourState& State, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    bool VapourStateAt(std::string_view Name, double P, double T, TVapourState& State, std::string& ErrorMsg,
                       std::int32_t& ErrorCode) const;
    double VapourEntropy(const TVapourState& State) const;
    double IdealH(double Tau) const;
    double IdealS(double Tau) const;
    double VapourDensity(double P, double T, const TVirialSums* Sums, std::string& ErrorMsg,
                         std::int32_t& ErrorCode) const;
    // Psat of a temperature from Tsat, for the vapour functions: Pmax_V when
    // it exceeds Pmax_V by less than the tolerance of Tsat.
    double SaturationPressureForVapour(double Ps) const;

    // The frame of every computing method (kx::GuardedCall) under its name.
    template <class Body>
    double Guarded(std::string_view Method, std::string& ErrorMsg, std::int32_t& ErrorCode,
                   Body&& body) const
    {
        return GuardedCall(TCallName(Code, Method), UnknownErrorText, ErrorMsg, ErrorCode,
                           std::forward<Body>(body));
    }
    // A two-phase h or s from the saturated values.
    static double MixByMass(double Liquid, double Vapour, double X) noexcept
    {
        return (1.0 - X) * Liquid + X * Vapour;
    }
    // A search's temperature interval is a TBracket: the property at its
    // ends is NaN where not known.
    template <class Property>
    double SearchTemperature(std::string_view Method, std::string_view NewLabel, bool Entropy, TBracket Range,
                             double Target, Property&& property, std::string& ErrorMsg,
                             std::int32_t& ErrorCode) const;
    // The saturated state behind a two-phase value: its temperature and the
    // saturated-liquid and saturated-vapour values.
    struct TSaturatedState {
        double T, Liquid, Vapour;
    };
    template <class Liquid, class Vapour>
    double Saturated(std::string_view Name, std::string_view Letter, bool FromPressure, double Y, double X,
                     bool Density, Liquid&& liquid, Vapour&& vapour, std::optional<double> KnownTs,
                     TSaturatedState* State, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // HPX and SPX with Tsat(P) already computed by the caller (when given),
    // reporting the saturated state (when asked).
    double HPX(double P, double X, std::optional<double> KnownTs, TSaturatedState* State,
               std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SPX(double P, double X, std::optional<double> KnownTs, TSaturatedState* State,
               std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // The searches of TPH_V, TPS_V, TPH_L and TPS_L alone, for callers that
    // have passed their validity tests and know the property at the ends.
    double TPH_V(double P, double H, TBracket Range,
                 std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TPS_V(double P, double S, TBracket Range,
                 std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TPH_L(double H, TBracket Range, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TPS_L(double P, double S, TBracket Range,
                 std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // Enthalpy or entropy: the property a (P, Y) state is found from, its
    // liquid or vapour value at T and the liquid or vapour temperature of Y.
    enum class TCaloric { Enthalpy, Entropy };
    double CaloricValue(TCaloric Kind, bool Liquid, double P, double T, std::string& ErrorMsg,
                        std::int32_t& ErrorCode) const;
    double CaloricTemperature(TCaloric Kind, bool Liquid, double P, double Y, TBracket Range,
                              std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // X and T of (P, Y) from the saturated state at Tsat(P); Ends: the low
    // end of the liquid search and the high end of the vapour search, with
    // their values where known.  Failures are labelled "_" + Name.
    void DecidePhase(std::string_view Name, TCaloric Kind, double P, double Y, const TSaturatedState& Sat,
                     TBracket Ends, double& X, double& T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // A (P, H) or (P, S) function: the phase decision XTPH or XTPS, whose
    // failure is reported under Name, then the result Select(X, T).
    using TPhaseDecision = void (TPureFluid::*)(double, double, double&, double&, std::string&,
                                                std::int32_t&) const;
    template <class Select>
    double FromPhase(std::string_view Name, TPhaseDecision Decide, double P, double Y, Select&& select,
                     std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double DensityOfState(std::string_view Name, double P, double X, double T, std::string& ErrorMsg,
                          std::int32_t& ErrorCode) const;
    double VolumeOfDensity(std::string_view Name, double D, std::string& ErrorMsg,
                           std::int32_t& ErrorCode) const;
    std::optional<bool> CompressedLiquid(std::string_view Name, std::string_view Label, double P, double T,
                                         std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SinglePhasePT(std::string_view Name, bool Enthalpy, double P, double T, std::string& ErrorMsg,
                         std::int32_t& ErrorCode) const;

    bool SaturationRangeFails(std::string_view Name, bool FromPressure, double Y, double X,
                              std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // A failing range check reports its message and code (ReportOutOfRange).
    bool OutOfRange(std::string_view Name, TLimit Kind, double Value, double Limit, int Quantity,
                    std::int32_t FailCode, std::string& ErrorMsg, std::int32_t& ErrorCode) const
    {
        return Fails(Kind, Value, Limit) &&
               ReportOutOfRange(Name, Kind, Value, Limit, Quantity, FailCode, ErrorMsg, ErrorCode);
    }
    bool ReportOutOfRange(std::string_view Name, TLimit Kind, double Value, double Limit, int Quantity,
                          std::int32_t FailCode, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    bool InnerFailed(std::initializer_list<std::string_view> Label, std::string& ErrorMsg,
                     std::int32_t& ErrorCode) const;
    void Fail(std::initializer_list<std::string_view> Text, std::string& ErrorMsg,
              std::int32_t& ErrorCode) const;

    // Calls that depend on no input, evaluated once (empty when they fail,
    // so that a call gives the message): HPT_L(TminH_L), HPT_L(TmaxH_L) and
    // SPT_L(P, Tmin_V), whose P has no influence.
    const std::optional<double> HMinL, HMaxL, SMinL;
};

}  // namespace kx::rfrgrnt
