// Conversion constants of the quantity-and-unit table.  The computed unit
// factors are formed from these Doubles (see PropertyListObject.cpp).
#pragma once

namespace kx {

inline constexpr double kJPerBTU = 1.055056;           // kJ per BTU
inline constexpr double kgPerLb = 0.4535924;           // kg per lb
inline constexpr double mPerInch = 0.0254;             // m per inch
inline constexpr double mPerFt = 0.3048;               // m per ft
inline constexpr double StandardGravity = 9.80665;     // m/s2
inline constexpr double kWPerHP = 0.7456999;           // kW per HP
inline constexpr double m3PerUKGallon = 0.00454609;    // m3 per UK gallon
inline constexpr double m3PerUSGallon = 0.003785412;   // m3 per US gallon
inline constexpr double barPerPsi = 0.06894757749178498;  // bar per psi

}  // namespace kx
