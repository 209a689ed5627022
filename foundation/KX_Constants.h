// Constants shared by every library.
#pragma once

#include <cstdint>

namespace kx {

inline constexpr std::int32_t VersionNumber = 400;  // version 4.00

// Celsius zero on the thermodynamic scale: every interface takes °C, the
// equations work in kelvin.
inline constexpr double T0 = 273.15;

// The shared error codes of every property function.
enum ErrorCode : std::int32_t {
    ecOk = 0,
    ecUnknown = 1,
    ecTemperatureLow = 2,
    ecTemperatureHigh = 3,
    ecPressureLow = 4,
    ecPressureHigh = 5,
    ecVapourFractionLow = 6,
    ecVapourFractionHigh = 7,
    ecEnthalpyLow = 8,
    ecEnthalpyHigh = 9,
    ecEntropyLow = 10,
    ecEntropyHigh = 11,
    // Helmholtz library: the saturation iteration did not converge.
    ecNoConvergence = 26,
    // Helmholtz library: density above a viscosity correlation's ceiling.
    ecDensityHigh = 107,
};

}  // namespace kx
