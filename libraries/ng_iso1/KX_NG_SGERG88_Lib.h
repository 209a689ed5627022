// Compressibility factor of natural gas by the SGERG-88 method (ISO 12213-3)
// from pressure, temperature, superior calorific value, relative density and
// the mole per cent of carbon dioxide and hydrogen.
//
// The gas is modelled as five components: an equivalent hydrocarbon (CH),
// N2, CO2, H2 and CO, with CO tied to H2 and N2 taking the remainder.
#pragma once

#include "KX_Export.h"
#include "KX_ShortString.h"

#include <cstdint>
#include <string>

namespace kx::ng {

// Z of the gas; Code 0 on success, otherwise Message holds the reason and
// the result is to be discarded.
double SGERG88_Z(double P, double T, double Hs, double d, double xCO2, double xH2,
                 std::string& Message, std::int32_t& Code);

}  // namespace kx::ng

// P bar(a), T °C, Hs MJ/m3 (combustion 25 °C, metering 0 °C, 1.01325 bar),
// d relative density, xCO2 and xH2 mol%.  Returns Z, 0 on failure.
KX_EXPORT double KX_NG_SGERGA_ZPT_(double P, double T, double Hs, double d, double xCO2,
                                   double xH2, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                   std::int32_t* ErrorCode);

// Input variants not computed in this library: each returns -1 at once and
// leaves ErrorMsg and ErrorCode as they are.
KX_EXPORT double KX_NG_SGERGB_ZPT_(double, double, double, double, double, double,
                                   KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                   std::int32_t* ErrorCode);
KX_EXPORT double KX_NG_SGERGC_ZPT_(double, double, double, double, double, double,
                                   KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                   std::int32_t* ErrorCode);
KX_EXPORT double KX_NG_SGERGD_ZPT_(double, double, double, double, double, double,
                                   KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                   std::int32_t* ErrorCode);
