// The Lee-Kesler corresponding-states model of a gas mixture.
//
// A mixture becomes one pseudo-pure fluid through mixing rules for its
// critical volume, temperature and pressure and its acentric factor.  Its
// compressibility and its departures from the ideal gas are interpolated
// linearly in the acentric factor between a simple fluid (omega = 0) and a
// reference fluid (n-octane, omega = 0.3978), each described by a modified
// BWR equation in reduced variables (Lee and Kesler, AIChE J. 21 (1975) 510).
//
// t is a temperature in degC, T = t + 273.15 in K, P a pressure in bar(a).
// The operations throw kx::ArithmeticFault where the computation cannot go
// on; the composition-level ones catch their own faults and return 0.
#pragma once

#include "KX_GAS_LK_Constants.h"
#include "MathUtils.h"

#include <array>

namespace kx::gas_lk {

using TComposition = std::array<double, CompCount>;

// Everything a state computation needs of a composition, derived once.
struct TLKMixture {
    double Sum = 0;    // sum of the amounts, per cent
    double M = 0;      // molar mass, kg/kmol
    double R = 0;      // specific gas constant, kJ/(kg K)
    double omega = 0;  // acentric factor
    double Vc = 0;     // pseudo-critical volume, dm3/mol
    double Tc = 0;     // pseudo-critical temperature, K
    double Pc = 0;     // pseudo-critical pressure, bar
    TComposition x{};  // mole fractions
    std::array<double, CpTerms> cp0{};  // mole-fraction weighted cp0 coefficients, kJ/(kmol K)
};

// Composition level.  Each amount counts as c_i / Sum, so a composition that
// does not add up to 100 acts as normalised.  An empty composition (Sum <= 0)
// and a floating-point fault leave the mixture values 0.
double LK_CompSum(const TComposition& Comp);
TLKMixture LK_Mixture(const TComposition& Comp);
// The same for amounts whose sum in index order, LK_CompSum, is Sum.
TLKMixture LK_Mixture(const TComposition& Comp, double Sum);
double LK_MolarMass(const TComposition& Comp);
double LK_GasConstant(const TComposition& Comp);
double LK_AcentricFactor(const TComposition& Comp);
double LK_CriticalVolume(int Component);
double LK_PseudoCriticalVolume(const TComposition& Comp);
double LK_PseudoCriticalTemperature(const TComposition& Comp);
double LK_PseudoCriticalPressure(const TComposition& Comp);

// Ideal-gas parts relative to 0.01 degC (and 0.006112 bar for the entropy);
// each is 0 outside -175 to 1200 degC, where the polynomials do not hold.
bool InIdealGasWindow(double t);
double LK_IdealEnthalpy(const TLKMixture& Mix, double t);
double LK_IdealEntropy(const TLKMixture& Mix, double t, double P);
double LK_IdealHeatCapacity(const TLKMixture& Mix, double t);

// Fluid level.
double LK_SaturationEstimate(const TLKFluid& Fluid, double Tr);
double LK_ReducedVolume(const TLKFluid& Fluid, double Tr, double Pr);

// Compressibility and the dimensionless departures of one fluid or of the
// mixture: dH = (H0 - H)/(R Tc), dS = (S0 - S)/R without the pressure term,
// dCv = (Cv0 - Cv)/R, dCp = (Cp0 - Cp)/R.  ZBetaP = Z - Pr (dZ/dPr)_Tr is Z
// times P times the isothermal compressibility, formed per fluid as
// -Pr^2 / (Tr (dPr/dVr)_Tr): in a liquid it is a tiny difference of nearly
// equal numbers that no difference of Z over a step of P resolves.
struct TLKDepartures {
    double Z = 0;
    double dH = 0;
    double dS = 0;
    double dCv = 0;
    double dCp = 0;
    double ZBetaP = 0;
};

TLKDepartures LK_FluidDepartures(const TLKFluid& Fluid, double Tr, double Pr);

// A state at which the equation has no answer: neither the fluids' own
// roots nor a common branch of the two gives a positive Z, or the state's
// heat capacity or isothermal compressibility is not positive.  What()
// names the cause.
class TNoStateFault : public ArithmeticFault {
public:
    using ArithmeticFault::ArithmeticFault;
};

// The departures of the mixture at (t, P); throws TNoStateFault where the
// equation has no state there.
TLKDepartures LK_Departures(const TLKMixture& Mix, double t, double P);

// Departures of enthalpy and entropy at the reference state 0.01 degC and
// 0.006112 bar, where h and s are 0 for every composition: a constant of the
// composition, also where the interpolated Z there is not positive.
struct TLKReference {
    double dH = 0;
    double dS = 0;
};
TLKReference LK_ReferenceDepartures(const TLKMixture& Mix);

// Properties of the real gas.
double LK_Compressibility(const TLKMixture& Mix, double t, double P);
double LK_Enthalpy(const TLKMixture& Mix, double t, double P);       // kJ/kg
double LK_Entropy(const TLKMixture& Mix, double t, double P);        // kJ/(kg K)
double LK_Enthalpy(const TLKMixture& Mix, const TLKReference& Ref, double t, double P);
double LK_Entropy(const TLKMixture& Mix, const TLKReference& Ref, double t, double P);
double LK_HeatCapacityP(const TLKMixture& Mix, double t, double P);  // kJ/(kg K)
double LK_HeatCapacityV(const TLKMixture& Mix, double t, double P);  // kJ/(kg K)
double LK_DZDP(const TLKMixture& Mix, double t, double P);           // 1/bar
// (dZ/dP)_T of the state from the fluids' derivatives at their roots, on the
// branch the state is solved on; 1/bar.
double LK_AnalyticDZDP(const TLKMixture& Mix, double t, double P);
double LK_IsentropicExponent(const TLKMixture& Mix, double t, double P);

// Dense-gas factor of the viscosity chart at (Tr, Pr); false where the chart
// has no data.
bool LK_ViscosityChartFactor(double Tr, double Pr, double& F);
// Dynamic viscosity, Pa s; false where the chart has no data.
bool LK_Viscosity(const TLKMixture& Mix, double t, double P, double& Mu);

}  // namespace kx::gas_lk
