// Properties of water that let the vapour of a flue gas condense: the
// saturation pressure over liquid water (IAPWS-IF97) or over ice (the
// sublimation-pressure equation below the triple point), the amount that
// condenses, the volume of the condensate and the latent heat.
//
// Each function empties Message and sets Code to 0 on entry and reports a
// failure by code and message with the result 0; a fault inside it becomes
// code 1 with "KX_FG_VDI_<function>; Unknown error.".  Messages are whole
// (at most 255 bytes); the exports cut them to the caller's MaxLen.
#pragma once

#include "KX_Constants.h"

#include <cstdint>
#include <string>

namespace kx::fg {

// Boundary between the ice and the liquid branch: the triple-point
// temperature 273.16 K less the Celsius offset.  Liquid from here up.
inline constexpr double TriplePointTemperature = 273.16 - T0;  // °C

// Critical temperature of water, °C.
double TcH2O(std::string& Message, std::int32_t& Code);

// Saturation pressure over liquid water or ice at T (°C), bar(a).
double pSatH2O(double T, std::string& Message, std::int32_t& Code);

// Water that condenses from 100 mol of a gas with yH2O mol % of vapour at
// P (bar(a)) and T (°C), in mol.
double xlH2O(double P, double T, double yH2O, std::string& Message, std::int32_t& Code);

// Specific volume of the condensed phase (ice or saturated liquid) at T, m3/kg.
double VslH2O(double T, std::string& Message, std::int32_t& Code);

// Molar latent heat at T: of evaporation above the triple point, of
// sublimation below it, kJ/kmol; 0 above the critical temperature.
double dHevapH2O(double T, std::string& Message, std::int32_t& Code);

}  // namespace kx::fg
