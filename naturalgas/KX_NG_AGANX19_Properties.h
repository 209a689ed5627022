// Compressibility factor of natural gas by the AGA NX-19 method from
// pressure, temperature, relative density and the mole per cent of carbon
// dioxide and nitrogen.
// (unit KX_NG_AGANX19_Lib)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace kx::ng {

inline constexpr std::string_view AGANX19_ZPT_Name = "KX_NG_AGANX19_ZPT";

// The region of the correction function E(tau, pi) that holds the point:
// 1 to 8, or 0 when none does (E is then 0, and Z is not computed).
int NX19Region(double tau, double pi) noexcept;

// The correction function E of the reduced temperature tau and the reduced
// pressure pi.
double NX19E(double tau, double pi);

// Z of the gas; Code 0 on success, otherwise Message holds the reason.
double AGANX19_Z(double P, double T, double Dr, double xCO2, double xN2, std::string& Message,
                 std::int32_t& Code);

}  // namespace kx::ng

// The export KX_NG_AGANX19_ZPT_ is declared in KX_NG_ISO1_400.h.
