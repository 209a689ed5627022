// Viscosity of natural gas: a corresponding-states viscosity of the dilute
// gas with a residual term in the reduced density, the density from the
// ISO 20765-1 gas-phase equation.
#pragma once

#include "KX_NG_ISO1_Types.h"

#include <cstdint>
#include <string>

namespace kx::ng {

// Dynamic viscosity (Pa s) of the lumped gas Comp21 (per cent, not
// normalised) at T (°C) and density Rho (kg/m3).
double NG_DynamicViscosity(const TKX_NG_ISO1L_Comp& Comp21, double T, double Rho);

// Dynamic (Pa s) and kinematic (m2/s) viscosity from P (bar(a)) and T (°C),
// in the narrower range -20..40 °C, 0..100 bar(a).  Same calling pattern as
// the operations of KX_NG_ISO1_Properties.
double NG_ISO1_DVPT(double P, double T, const TKX_NG_ISO1_Comp& Comp, std::string& Message,
                    std::int32_t& Code);
double NG_ISO1_KVPT(double P, double T, const TKX_NG_ISO1_Comp& Comp, std::string& Message,
                    std::int32_t& Code);

}  // namespace kx::ng
