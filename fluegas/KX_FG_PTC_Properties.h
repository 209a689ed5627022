// The flue-gas model of the PTC method: eight ideal-gas components whose
// enthalpy, heat capacity and entropy are polynomials in the Rankine
// temperature (two coefficient sets, switched at 1800 °R), mixed by mole
// fraction, with the water vapour optionally condensing.
//
// The model beneath, and the library's property functions (KX_FG_PTC_Lib):
// inputs in bar(a), degrees Celsius, kJ/kg and kJ/(kg K), the composition in
// per cent, range checks with the library's messages and (Message, Code)
// out.  The library build exports them (libraries/fg_ptc).
#pragma once

#include "KX_FG_VDI_Types.h"

#include <array>
#include <cstdint>
#include <string>

namespace kx::fg {

inline constexpr double GasConstant = 8.314472;         // kJ/(kmol K)
inline constexpr double EntropyReferencePressure = 1.01325;  // bar(a)
inline constexpr double LowestTemperature = -73.15;     // °C, 200 K
inline constexpr double HighestTemperature = 5726.85;   // °C, 6000 K
inline constexpr double LowestRefTemperature = -0.1;    // °C
inline constexpr double HighestRefTemperature = 50.1;   // °C

// Molar masses in component order, kg/kmol.
inline constexpr std::array<double, KX_FG_VDI_COMP_COUNT> ComponentMolarMass = {
    28.01348, 31.9988, 39.948, 20.1797, 18.01528, 44.0098, 28.0101, 64.0648};

// A private copy of a caller's composition, in per cent, with its sum (0
// when the sum is not a finite number).
struct Composition {
    explicit Composition(const double* Amounts);  // a null address is a fault
    explicit Composition(const std::array<double, KX_FG_VDI_COMP_COUNT>& Amounts);
    // Amounts whose sum in index order, CompSum, is Sum.
    Composition(const std::array<double, KX_FG_VDI_COMP_COUNT>& Amounts, double Sum) : x(Amounts), sum(Sum) {}

    std::array<double, KX_FG_VDI_COMP_COUNT> x;
    double sum;
};

double CompSum(const std::array<double, KX_FG_VDI_COMP_COUNT>& x);

// Molar enthalpy of the mixture at T (°C), kJ/kmol, datum 519.67 °R.
double MixtureEnthalpy(double T, const Composition& c);

// Molar entropy of the mixture at P (bar(a)) and T (°C) with the entropy of
// mixing, kJ/(kmol K).
double MixtureEntropy(double P, double T, const Composition& c);

// Molar isobaric heat capacity of the mixture, kJ/(kmol K).
double MixtureHeatCapacity(double T, const Composition& c);

// R * sum(y ln y) over the components present, kJ/(kmol K); not positive.
double MixingTerm(const Composition& c);

// The gas left when xl mol of water per 100 mol have condensed, in per cent.
Composition GasAfterCondensation(const Composition& c, double xl);

// The property functions.  Flag: only the low byte counts; for VPT and DPT
// true switches condensation off, for HPT, SPT, TPH, TPS and HPS true makes
// the result relative to TRef without condensation.
double MM(const TKX_FG_VDI_Comp Comp, std::string& Message, std::int32_t& Code);
double R(const TKX_FG_VDI_Comp Comp, std::string& Message, std::int32_t& Code);
double VPT(double P, double T, const TKX_FG_VDI_Comp Comp, std::int32_t Flag, std::string& Message,
           std::int32_t& Code);
double DPT(double P, double T, const TKX_FG_VDI_Comp Comp, std::int32_t Flag, std::string& Message,
           std::int32_t& Code);
double HPT(double P, double T, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code);
double SPT(double P, double T, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code);
double TPH(double P, double H, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code);
double TPS(double P, double S, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code);
double HPS(double P, double S, double TRef, const TKX_FG_VDI_Comp Comp, std::int32_t Flag,
           std::string& Message, std::int32_t& Code);
double CpT(double T, const TKX_FG_VDI_Comp Comp, std::string& Message, std::int32_t& Code);
double CvT(double T, const TKX_FG_VDI_Comp Comp, std::string& Message, std::int32_t& Code);
double KT(double T, const TKX_FG_VDI_Comp Comp, std::string& Message, std::int32_t& Code);

}  // namespace kx::fg
