// Compressibility factor of natural gas by the SGERG-88 method (ISO 12213-3)
// from pressure, temperature, superior calorific value, relative density and
// the mole per cent of carbon dioxide and hydrogen.
//
// The gas is modelled as five components: an equivalent hydrocarbon (CH),
// N2, CO2, H2 and CO, with CO tied to H2 and N2 taking the remainder.
// (unit KX_NG_SGERG88_Lib)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::ng {

// The name that messages of the method begin with: the worksheet function's.
inline constexpr std::string_view SGERG88A_ZPT_Name = "KX_NG_SGERG88A_ZPT";

// Z of the gas; Code 0 on success, otherwise Message holds the reason and
// the result is to be discarded.
double SGERG88_Z(double P, double T, double Hs, double d, double xCO2, double xH2,
                 std::string& Message, std::int32_t& Code);

}  // namespace kx::ng

// The exports KX_NG_SGERGA_ZPT_ (this method) and KX_NG_SGERGB_ZPT_ to
// KX_NG_SGERGD_ZPT_ (input variants not computed here, -1) are declared in
// KX_NG_ISO1_400.h.
