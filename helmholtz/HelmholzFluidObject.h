// A pure fluid described by a reduced Helmholtz energy
// phi(delta, tau) = phi_o (ideal gas) + phi_r (residual), with
// delta = D / Dcr_ and tau = (Tcr_ + dta) / (T + dta).
//
// A fluid class supplies its constants, the tables of the two parts of phi
// (THelmholzModel) and its auxiliary saturation equations; everything else (pressure, caloric properties,
// the density from pressure and temperature, the saturation state, the phase
// decision and the inversions from enthalpy and entropy) is computed here.
//
// Units at every interface: temperature °C, pressure bar, density kg/m3,
// enthalpy kJ/kg, entropy and heat capacities kJ/(kg K), speed of sound m/s.
// Property methods return 0 on failure with a non-zero ErrorCode and the
// complete message ("KX_NH3_FE_HPT; ...") in ErrorMsg; the flat function
// cuts it to the caller's capacity.  A state at which the equation gives cv
// or dP/dD not above zero is none: every method refuses it, all by the one
// test TStateTerms::Stable on the state at the density that DPT gives.
#pragma once

#include "BracketedSolver.h"
#include "HelmholzModel.h"
#include "HelmholzStateTerms.h"
#include "ResidualPlan.h"
#include "SaturationTable.h"
#include "KX_Constants.h"
#include "KX_FlatCall.h"
#include "MathUtils.h"

#include <cstdint>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kx {

// The calculator and the property libraries differ in the saturation state
// above Tc_Max_: the calculator takes the auxiliary densities, a library
// reports none (zero densities), so the two-phase functions fail there.
enum class TBuildVariant { Calculator, Library };

// The constants and limits of one fluid (°C, bar, kg/m3, kJ/kg).
struct THelmholzConstants {
    std::string_view Code;  // message prefix, "KX_NH3_FE"
    double MM_ = 0;         // molar mass, kg/kmol
    double R_ = 0;          // specific gas constant, kJ/(kg K)
    double Ac_ = 0;         // acentric factor (start density only)
    double Tc_ = 0;         // critical temperature
    double Tcr_ = 0;        // reducing temperature
    double Tc_Max_ = 0;     // highest temperature of the saturation iteration
    double Pc_ = 0;         // critical pressure
    double Hc_ = 0;         // critical enthalpy: liquid-like below, vapour-like above
    double Pcr_ = 0;        // below it (or below Tc_) the density solve starts from saturation
    double Dcr_ = 0;        // reducing density
    double Tt_ = 0;         // triple-point temperature
    double Pt_ = 0;         // triple-point pressure
    double Pmin = 0;
    double Pmax = 0;
    double Tmax = 0;
    double Dmax = 0;        // density ceiling, 0 = none
    double Pmax_Dmax = 0;   // above it the ceiling sets the lowest temperature
    // Margins of the inversions' limits as the fluids' records give them.
    // XTPH and XTPS do not narrow their range by them: a value at an end of
    // the range is one that HPT or SPT gives there.
    double dH = 1e-6;
    double dS = 1e-6;
    double dH_XTH = 1e-6;
    double dS_XTS = 0.001;
    // Relative accuracy band of the auxiliary saturation pressure Pse: a
    // (P, T) state farther than this from Pse(T) has its phase known without
    // the saturation iteration.  It must exceed the largest deviation of Pse
    // from the iterated saturation pressure below Tc_Max_.
    double PseBand = 0.01;
    // Where the equation gives states that are none (cv or dP/dD not above
    // zero: hydrogen and nitrogen next to their triple points at thousands
    // of bar, where the fluids are solid), at pressures from UnstablePmin up
    // and temperatures up to UnstableTmax only; there an isobar's stable
    // states may form more than one interval.  None by default.
    double UnstablePmin = std::numeric_limits<double>::infinity();
    double UnstableTmax = -std::numeric_limits<double>::infinity();
};

// The pressures (bar) at the ends of the pieces of the saturation curve
// that PsatT answers: the iterated state from the triple point to Tc_Max_,
// then the auxiliary pressure up to Tc_.  The two pieces need not meet: the
// auxiliary pressure just above Tc_Max_ may lie above the iterated one (a
// gap no temperature reaches) or below it (pressures reached on both
// sides), and the curve's ends need not be Pt_ and Pc_.
struct TSaturationEnds {
    double Triple = 0;         // at Tt_
    double Iterated = 0;       // at Tc_Max_
    double AboveIterated = 0;  // the auxiliary pressure just above Tc_Max_
    double Critical = 0;       // at Tc_ (the auxiliary pressure where Tc_ > Tc_Max_)
};

// A solved state on an isobar: temperature °C, density kg/m3 and, where
// known, (d ln D / dT)_P in 1/K (else 0).
struct TIsobarState {
    double T = 0, D = 0, DLnDdT = 0;
};

// A state that the temperature solve of an inversion evaluated: its
// temperature (°C, NaN where none) and density, its enthalpy or entropy
// Value with the derivative along the isobar (Slope, cp or cp / T), and the
// state's TStateTerms::Stiffness and Coupling, which tell how the density
// and the value move.
struct TSolvePoint {
    double T = std::numeric_limits<double>::quiet_NaN();
    double D = 0, Value = 0, Slope = 0, Stiffness = 0, Coupling = 0;
};

// The root of the isotherm that a search of an inversion's result keeps
// to: where Split is positive, the liquid's (Liquid) are the states denser
// than Split, the vapour's the less dense ones; else any.  Saturated is the
// branch's value at the saturation state.
struct TIsothermBranch {
    bool Liquid = false;
    double Split = 0;
    double Saturated = 0;
};

// The state at temperature T (°C) on an isobar as HPT and SPT find it: its
// enthalpy or entropy Y, its stability margin (TStateTerms::Margin, NaN
// where the density cannot be solved) and whether it is stable by it.
struct TIsobarPoint {
    double T = 0, Y = 0, Margin = 0;
    bool Stable = false;
};

// A stretch of an isobar whose states are all stable: its ends (°C) and the
// enthalpy or entropy there, which rises from the one to the other.
struct TStableInterval {
    double Lo = 0, Hi = 0, YLo = 0, YHi = 0;
};

class THelmholzFluid : public THelmholzConstants {
public:
    static constexpr double dta = T0;

    // Model refers to tables of static storage; a residual part may have at
    // most TTauFactors::Capacity terms with temperature factors.
    THelmholzFluid(const THelmholzConstants& Constants, const THelmholzModel& Model, TBuildVariant Variant);
    virtual ~THelmholzFluid() = default;
    THelmholzFluid(const THelmholzFluid&) = delete;
    THelmholzFluid& operator=(const THelmholzFluid&) = delete;

    TBuildVariant Variant() const { return variant_; }
    const THelmholzModel& Model() const { return model_; }

    // --- What a fluid supplies ----------------------------------------------

    // Auxiliary saturation equations (start values of the saturation state,
    // and the state itself between Tc_Max_ and Tc_).
    virtual double Pse(double t) const = 0;
    virtual double tse(double p) const = 0;
    virtual double dsle(double t) const = 0;
    virtual double dsve(double t) const = 0;

    // Ideal-gas and residual parts with all derivatives, in one evaluation,
    // from the tables of Model().
    virtual THelmholzTerms Ideal(double Delta, double Tau) const;
    virtual THelmholzTerms Residual(double Delta, double Tau) const;

    // The residual part at fixed temperature, for the density iterations:
    // the temperature factors once, then only the density factors.
    virtual void ResidualTauFactors(double Tau, TTauFactors& Factors) const;
    virtual TDeltaTerms ResidualAtTau(const TTauFactors& Factors, double Delta) const;
    // The same with tt = tau^2 d2phi_r/dtau2 (the residual part's share of
    // cv) in TauTau, in one pass.
    virtual TDeltaTerms ResidualAtTauWithTauTau(const TTauFactors& Factors, double Delta, double& TauTau) const;
    // All of the residual part at the temperature of Factors, from its
    // powers of tau: Residual(Delta, Factors.Tau) to the bit.
    virtual THelmholzTerms FullResidualAtTau(const TTauFactors& Factors, double Delta) const;

    // Lowest temperature at pressure P.
    virtual double Tmin(double P) const;
    // Temperature at which the density at P equals Dmax, where the pressure
    // at Dmax is not below P; none when it cannot be found (or the fluid has
    // no density ceiling).
    virtual std::optional<double> Tmin_Dmax(double P) const;

    // Single derivatives of the two parts (unscaled), as the formulation
    // writes them.
    double Phio(double Delta, double Tau) const { return Ideal(Delta, Tau).phi; }
    double Phiot(double Delta, double Tau) const;
    double Phiott(double Delta, double Tau) const;
    double Phiod(double Delta, double Tau) const;
    double Phiodd(double Delta, double Tau) const;
    double Phiodt(double Delta, double Tau) const;
    double Phir(double Delta, double Tau) const { return Residual(Delta, Tau).phi; }
    double Phirt(double Delta, double Tau) const;
    double Phirtt(double Delta, double Tau) const;
    double Phird(double Delta, double Tau) const;
    double Phirdd(double Delta, double Tau) const;
    double Phirdt(double Delta, double Tau) const;

    // --- Relations of density and temperature (no checks) -------------------

    double PDT(double D, double T) const;
    double PTD(double T, double D) const { return PDT(D, T); }
    double dPdDT(double D, double T) const;
    double HDT(double D, double T) const;
    double SDT(double D, double T) const;
    double CvDT(double D, double T) const;
    double CpDT(double D, double T) const;
    double WDT(double D, double T) const;

    // --- Constants ----------------------------------------------------------

    double MM(std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double Tc(std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double Pc(std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double Tt(std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double Pt(std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // --- Density from pressure and temperature -------------------------------

    // Density of the single phase at (P, T); no range check, ErrorCode 1
    // and no message on failure.
    double Solve_DPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // Largest root of the Peng-Robinson equation, 0 when it has none.
    double PengRobinson_Density(double P, double T) const;

    double DPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double ZPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double HPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double CpPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double CvPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double KPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double WPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // --- Saturation ----------------------------------------------------------

    // Residual of the pressure equation at reduced density delta and its
    // derivative by delta.
    double Rdelta(double ps, const TTauFactors& Tau, double delta) const;
    double Rdeltad(double ps, const TTauFactors& Tau, double delta) const;
    // Reduced density with pressure ps at the temperature of Tau, by Newton
    // from delta.  ErrorCode 1 "Unknown Error." on failure.
    double Newton_Raphson_Density(double ps, const TTauFactors& Tau, double delta,
                                  std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // Saturation pressure and densities at T (equal Gibbs energies).  No
    // range check; code 26 "No Convergence." or 1 "Unknown Error."
    void Maxwell_Criterion_Ps(double T, double& Ps, double& Dl, double& Dv,
                              std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // The critical point of the equation of state (which may lie a little
    // off the reducing point Tcr_, Dcr_ of its fitted form).
    TCriticalPoint EquationCriticalPoint() const;
    // Saturation temperature and densities at P.
    void Maxwell_Criterion_Ts(double P, double& Ts, double& Dl, double& Dv,
                              std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    double PsatT(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TsatP(double P, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double DTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double HTX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double STX(double T, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double DPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double HPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SPX(double P, double X, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // --- Inversions from enthalpy and entropy --------------------------------

    // Enthalpy and entropy at (P, T) in the argument order of TD2Function
    // (P fixed, T varied); a failed density is an arithmetic fault.  The
    // temperature solve of the inversions takes ValueAndSlopePT instead.
    double HPTFunction(double P, double T) const;
    double SPTFunction(double P, double T) const;

    // Enthalpy or entropy at (P, T) with its derivative by T at constant P
    // (cp, cp/T), from the density that DPT finds but without its range
    // checks (T lies within the inversion's bracket), whether or not the
    // state is stable; a failed density is an arithmetic fault.  Nearby
    // carries the state from one call to the next along the isobar, as
    // SolveDensity takes it (D = 0 to start afresh).
    // Point, where given, receives the state.
    TValueSlope ValueAndSlopePT(bool ByEntropy, double P, double T, TIsobarState& Nearby,
                                TSolvePoint* Point = nullptr) const;

    // The state at (P, T) that the functions of pressure and temperature
    // find (to the bit), without their range checks, stable or not; a
    // failed density is an arithmetic fault.
    TIsobarPoint IsobarPoint(bool ByEntropy, double P, double T) const;
    // The stable states of the isobar P from Lo to Hi (°C, both in range),
    // as intervals, coldest first.  Each end is a temperature at which HPT
    // answers, within 1e-9 K of the last one, with HPT's or SPT's value
    // there.  The isobar is sampled where the equation may give states that
    // are none (up to UnstableTmax, and on while the states are none); a
    // band of such states or a stable island between two samples is found
    // from the turn of the stability margin.  Empty where no state is
    // stable.
    std::vector<TStableInterval> StableIntervals(bool ByEntropy, double P, double Lo, double Hi) const;

    // Vapour fraction (0 liquid-like, 1 vapour-like outside the two-phase
    // region; where the phase decision has a saturation temperature but no
    // saturated densities, as a library next to the critical point, 0 below
    // it and 1 above) and temperature; Dl, Dv the saturated densities at P
    // when the phase decision computed them, else 0.  The temperature is
    // that of a stable state whose enthalpy (entropy) is the input's.
    void XTPH(double P, double H, double& X, double& T, double& Dl, double& Dv,
              std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    void XTPS(double P, double S, double& X, double& T, double& Dl, double& Dv,
              std::string& ErrorMsg, std::int32_t& ErrorCode) const;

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
    double XTH(double T, double H, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double XTS(double T, double S, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

protected:
    // Newton iteration for the temperature at which the density at P equals
    // Dmax, from the fluid's start value: converged to 1e-6 of P in
    // pressure, then refined to the root, on the side where the density
    // solve accepts P.
    std::optional<double> TemperatureAtDmax(double P, double TStart) const;
    // The pressure at Dmax and T, by the path of the density solve's check
    // and by PDT, whichever is lower.
    double CeilingPressure(double T) const;

    // Code + "_" + Name.
    std::string Prefix(std::string_view Name) const;
    // Sets ErrorMsg := Code_Name; Unknown error. and ErrorCode := 1.
    void SetUnknownError(std::string_view Name, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // Sets ErrorMsg := Code_Name; and the text of a state that is not
    // stable, and ErrorCode := 1.
    void SetNotStable(std::string_view Name, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // Sets ErrorMsg := Code_Name; and the text of a wet state next to the
    // critical point that the calculator does not answer, and ErrorCode := 1.
    void SetNearCriticalWet(std::string_view Name, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // A range check of the property methods: true (message and code set)
    // when Value fails against Limit.
    bool RangeFailure(TLimit Kind, std::string_view Name, double Value, double Limit,
                      std::string_view Quantity, std::string_view Unit, std::int32_t FailCode,
                      std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // The frame of every property method (kx::GuardedCall) under the name
    // Code_Name.
    template <class Body>
    double Guarded(std::string_view Name, std::string& ErrorMsg, std::int32_t& ErrorCode,
                   Body&& body) const
    {
        return GuardedCall(TCallName(Code, Name), UnknownErrorText, ErrorMsg, ErrorCode, std::forward<Body>(body));
    }

private:
    enum class TSatProperty { Density, Volume, Enthalpy, Entropy };
    enum class TSinglePhaseProperty { Enthalpy, Entropy, Cp, Cv, Kappa, SpeedOfSound };
    enum class TInversionResult { T, X, H, S, V, D };

    // A state at (P, T): its density and the terms of the model there.
    struct TPTState {
        double D;
        TStateTerms Terms;
    };
    // The density solve at (P, T) from DPT's start and the terms at its
    // root; none where it fails.
    std::optional<TPTState> SolvedState(double P, double T, const TTauFactors& Tau) const;
    // DPT's range checks and the density solve at (P, T) under the name
    // Name, with the temperature factors in Tau and the terms of the solve's
    // last Newton step in Step where given; none (the failure's message and
    // code set) where a check or the solve fails.
    std::optional<double> DensityInRange(std::string_view Name, double P, double T, TTauFactors& Tau,
                                         TNewtonStepTerms* Step, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // DensityInRange and the terms at its density.
    std::optional<TPTState> StateInRange(std::string_view Name, double P, double T, std::string& ErrorMsg,
                                         std::int32_t& ErrorCode) const;
    // The state that every function of pressure and temperature answers:
    // StateInRange, and a state that is not stable fails (SetNotStable).
    std::optional<TPTState> StablePTState(std::string_view Name, double P, double T, std::string& ErrorMsg,
                                          std::int32_t& ErrorCode) const;
    // The density of that state, and the same failures, where only the
    // density is wanted: the terms at it are evaluated only where the last
    // Newton step leaves its stability in doubt.
    std::optional<double> StableDensity(std::string_view Name, double P, double T, std::string& ErrorMsg,
                                        std::int32_t& ErrorCode) const;
    // Below the pressure at which the density at T (°C) would not be a
    // normal double (TinyPressure), the model's arithmetic (the reduced
    // density, its logarithm, the density solve) loses digits; the gas is
    // ideal to the last bit there and many decades higher.  Such a state
    // is computed on the isobar raised by 2^256 (RaisedPressure): its
    // density is the state's times 2^256 exactly, its entropy lower by
    // TinyPressureEntropy, every other property the same.
    bool TinyPressure(double P, double T) const;
    double RaisedPressure(double P, bool Tiny) const;
    double TinyPressureEntropy() const;
    // The density (Volume: specific volume) at such a pressure, refused
    // with code 4 where no normal double holds it.
    [[gnu::cold]] double TinyPressureDensity(bool Volume, std::string_view Name, double P, double T,
                                             std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // The density and the specific volume of pressure and temperature
    // under the name Name.
    double DensityPT(std::string_view Name, double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VolumePT(std::string_view Name, double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // A property of pressure and temperature under the name Name.
    double PropertyPT(TSinglePhaseProperty What, std::string_view Name, double P, double T,
                      std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SaturatedMixture(TSatProperty What, double T, double Dl, double Dv, double X) const;
    double SaturationTX(TSatProperty What, std::string_view Name, double T, double X,
                        std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double SaturationPX(TSatProperty What, std::string_view Name, double P, double X,
                        std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // Range checks of the saturation functions; X is checked when given.
    bool SaturationChecks(std::string_view Name, bool ByTemperature, double Value, const double* X,
                          std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // Newton_Raphson_Density that also gives phi_r at the result.
    double NewtonDensityAndPhi(double ps, const TTauFactors& Tau, double delta, double& Phi,
                               std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // The saturation curve of the equation, tabulated at the first call
    // that needs it (the auxiliary equations, which start its coldest
    // state, are the fluid class's and not yet there in this constructor).
    // Empty when it could not be built.
    const TSaturationTable& SaturationCurve() const;
    TSaturationTable BuildSaturationCurve() const;
    // The ends of the curve that PsatT answers, found with the tabulated
    // curve (the iterated ones as PsatT finds them, to the bit).
    const TSaturationEnds& SaturationEndPressures() const;
    TSaturationEnds BuildSaturationEnds(const TSaturationTable& Curve) const;
    // Maxwell_Criterion_Ps at T <= Tc_Max_ with the tabulated curve Curve.
    void IteratedSaturation(const TSaturationTable& Curve, double T, double& Ps, double& Dl, double& Dv,
                            std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // The pressure limits of TsatP and the (P, X) functions: the curve's
    // end at Tt_ (not Pt_: the equation's pressure there differs a little),
    // and Pc_ widened to the curve's end where PsatT answers beyond it.
    // The inversions decide the phase from the lower one up.
    struct TPressureRange {
        double Lowest, Highest;
    };
    TPressureRange SaturationPressureRange() const;
    // The saturation state at T by Newton's method on the conditions of
    // phase equilibrium from the tabulated curve; false when there is no
    // curve or the iteration fails.
    bool SaturationFromCurve(const TSaturationTable& Curve, const TTauFactors& Tau, double& Ps, double& Dl,
                             double& Dv) const;
    // Sets the curve's critical band, from its state solved at the band's
    // end (see TSaturationTable::SetCriticalBand).
    void AddCriticalBand(TSaturationTable& Curve) const;
    // Maxwell_Criterion_Ts at a pressure up to that at Tc_Max_, where the
    // state is the iterated one (from the tabulated curve when there is one).
    void IteratedSaturationTemperature(double P, double& Ts, double& Dl, double& Dv, std::string& ErrorMsg,
                                       std::int32_t& ErrorCode) const;
    // Maxwell_Criterion_Ts at a pressure above that at Tc_Max_, where
    // the auxiliary pressure stands for the state; false below it (or when
    // there is no tabulated curve).
    bool SaturationAboveIteratedRange(double P, double& Ts, double& Dl, double& Dv, std::string& ErrorMsg,
                                      std::int32_t& ErrorCode) const;
    // The temperature above Tc_Max_ at which the auxiliary pressure is P:
    // the lowest temperature above Tc_Max_ for a pressure below the
    // auxiliary one there, Tc_ for one above the auxiliary one at Tc_.
    double BandTemperature(double P, const TSaturationEnds& Ends) const;
    // The state at T by Newton's method from the auxiliary densities and
    // the pressure iteration, or when that fails, by the pressure iteration
    // from the auxiliary equations alone.
    void SaturationFromAuxiliaries(double T, const TTauFactors& Tau, double& Ps, double& Dl, double& Dv,
                                   std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // The iteration of Maxwell_Criterion_Ps at T (temperature factors Tau)
    // from the start values Ps, Dl, Dv.
    void IterateSaturation(double T, const TTauFactors& Tau, double& Ps, double& Dl, double& Dv,
                           std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // The same from the state that Newton's method on the conditions of
    // phase equilibrium reaches from the auxiliary densities; false when
    // either fails, and the caller starts afresh from the auxiliary
    // equations.
    bool SaturationByNewton(double T, const TTauFactors& Tau, double& Ps, double& Dl, double& Dv,
                            std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // The iteration of Maxwell_Criterion_Ts from Ts with the fixed slope
    // Slope of the saturation pressure; Warm when Dl and Dv are the
    // saturation state near Ts (then each pass starts from the last one's
    // densities while it succeeds).  False (code 26) after its passes.
    // Ceiling bounds the temperature of every pass and the result (Tc_Max_
    // where P is at most the pressure there: above it the state jumps to
    // the auxiliary equations').
    bool IterateSaturationTemperature(double P, double Slope, bool Warm, double& Ts, double& Dl, double& Dv,
                                      std::string& ErrorMsg, std::int32_t& ErrorCode,
                                      double Ceiling = std::numeric_limits<double>::infinity()) const;
    // The state searched on the curve's pressures about T0, where the
    // iterations fail next to the critical band (see the definition); false
    // where there is none.
    bool SaturationAtStep(double P, double T0, double& Ts, double& Dl, double& Dv) const;
    // Saturation temperature, densities and slope dPs/dT at P by Newton's
    // method on the conditions of phase equilibrium from T0; false when it
    // does not converge below Tc_Max_.
    bool SaturationTemperatureByNewton(double P, double T0, double& Ts, double& Dl, double& Dv,
                                       double& Slope) const;

    // Whether the isobar P from T up may hold states that are none.
    bool MayHoldUnstableStates(double P, double T) const { return P >= UnstablePmin && T < UnstableTmax; }
    // The state at (P, T) as IsobarPoint gives it, or one that is not
    // stable (NaN margin) where the density cannot be solved.
    TIsobarPoint IsobarPointOrNone(bool ByEntropy, double P, double T) const;
    // A stable state within 1e-9 K of the stability boundary between A and
    // B (one stable, the other not), on the stable side.
    TIsobarPoint StabilityEdge(bool ByEntropy, double P, TIsobarPoint A, TIsobarPoint B) const;
    // A state between A and C of the stability opposite to theirs, where
    // the margin turns towards zero at B between them; none when the search
    // finds none.
    std::optional<TIsobarPoint> HiddenCrossing(bool ByEntropy, double P, const TIsobarPoint& A,
                                               const TIsobarPoint& B, const TIsobarPoint& C) const;
    // The outcome of an inversion's temperature solve: its result, the
    // range it searched (with the values HPT or SPT give at its ends), the
    // bracket it ended with and its last evaluation.
    struct TTemperatureSolve {
        TRootResult Result;
        TBracket Range, Last;
        TSolvePoint Point;
    };
    // The state that an inversion answers: its density, and its enthalpy
    // where asked for (else NaN).
    struct TInversionState {
        double D, H;
    };
    // The states that one inversion's searches have evaluated, by
    // temperature (none where not stable): each is solved once, and no more
    // than a fixed number of them, so that a value that no state has is
    // refused in bounded time.
    using TSearchedStates = std::vector<std::pair<double, std::optional<TPTState>>>;
    // The state that an inversion of the value Y (within Tol) on the
    // isobar P answers after the temperature solve Solve: the one DPT gives
    // at the temperature found where it is stable and its value is Y's
    // (taken with its terms WithEnthalpy); at an edge of the stable states a
    // stable end of the range with Y's value; else the one StateOfValue
    // finds.  T becomes its temperature; none (the refusal's message and
    // code set) where there is no such state.
    std::optional<TInversionState> ResultState(bool ByEntropy, std::string_view Name, double P, double Y, double Tol,
                                               const TTemperatureSolve& Solve, bool WithEnthalpy,
                                               TSearchedStates& Searched, double& T, std::string& ErrorMsg,
                                               std::int32_t& ErrorCode) const;
    // A stable state with Y's value that the functions of pressure and
    // temperature give in Solve.Last (a bracket of Y by the values the solve
    // went by), searched on their own values, or a few temperatures beyond
    // where those step across Y; none (the stability refusal) where no
    // temperature there has the value.
    // Where Branch is given, a state on the other root of the isotherm
    // stands back for the nearest temperatures whose state is on Branch's.
    std::optional<TInversionState> StateOfValue(bool ByEntropy, std::string_view Name, double P, double Y,
                                                double Tol, const TTemperatureSolve& Solve,
                                                TSearchedStates& Searched, double& T, std::string& ErrorMsg,
                                                std::int32_t& ErrorCode, TIsothermBranch Branch = {}) const;
    // The tolerance of the inversions at the value Y: RelativeResidual of
    // it, or of R Tcr for an enthalpy and R for an entropy where larger.
    double InversionTolerance(bool ByEntropy, double Y) const;
    // The temperature next to T (above it where Up) at which the state DPT
    // gives may differ from T's: the model sees T through T + dta, the
    // density solve's start also by its side of Tc_ and Tc_Max_.
    double NextDistinctTemperature(double T, bool Up) const;
    // The common frame of XTPH and XTPS; D is the density of a single-phase
    // result (X 0 or 1), that of the state the functions of pressure and
    // temperature give at T, else 0.  ValueShift is added to the values
    // that range messages print (the entropy of an isobar raised for a
    // tiny pressure, whose values lie lower by it).  The saturation
    // state decides the phase from the triple pressure up to Pc, and
    // beyond it where DecideAbovePc (and TsatP answers there).
    void InvertPH(bool ByEntropy, double P, double Y, double& X, double& T, double& D, double& Dl,
                  double& Dv, std::string& ErrorMsg, std::int32_t& ErrorCode, double ValueShift = 0,
                  bool DecideAbovePc = false) const;
    double Inversion(bool ByEntropy, TInversionResult What, std::string_view Name, double P,
                     double Y, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double VapourFractionAtT(bool ByEntropy, double T, double Y, std::string& ErrorMsg,
                             std::int32_t& ErrorCode) const;

    // P(D, T) at the temperature of Tau.
    double PressureAtTau(const TTauFactors& Tau, double D, double T) const;
    // The density solve at the temperature of Tau.  Nearby, where its D is
    // positive, is a state at the same pressure above the critical
    // temperature of the equation: carried along the isobar's tangent, the
    // start in place of the cubic one.  On return it is this state where T
    // lies above that temperature too, else D = 0.  Step, where given,
    // receives the terms of the last Newton step (TNewtonStepTerms).
    TRootResult SolveDensity(double P, double T, const TTauFactors& Tau, TIsobarState& Nearby,
                             TNewtonStepTerms* Step = nullptr) const;
    TRootResult SolveDensity(double P, double T, const TTauFactors& Tau, TNewtonStepTerms* Step = nullptr) const;
    // The Newton solve, and the bracketed one where it fails, from D0; the
    // last Newton step's terms in Step WithStep (else Step is not used).
    template <bool WithStep>
    TRootResult SolveDensityFrom(double P, double T, const TTauFactors& Tau, double D0, bool LiquidStart,
                                 TNewtonStepTerms* Step) const;
    // The start of the density solve: the saturated liquid when P is at or
    // above the saturation pressure at T (below Pcr_, or at any pressure
    // below Tc_), else 0.
    double SaturatedLiquidStart(double P, double T) const;

    THelmholzModel model_;
    TResidualPlan residualPlan_;  // model_.Residual, prepared once
    TBuildVariant variant_;
    mutable std::once_flag curveOnce_;
    mutable TSaturationTable curve_;  // set once, by SaturationCurve
    mutable TSaturationEnds ends_;    // set with curve_
};

}  // namespace kx
