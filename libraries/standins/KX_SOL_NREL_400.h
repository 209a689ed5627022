// The solar position library that the add-in imports: not part of this
// system, so every function is a stand-in (KX_StandIn.h).  Inputs:
// longitude, latitude, time, time zone, daylight saving (a 32-bit slot whose
// low byte counts), time correction, height in m, pressure in bar(a),
// temperature in degrees Celsius, and for the incidence the surface slope and azimuth.
#pragma once

#include "KX_StandIn.h"

#define KX_SOL_NREL_SITE double, double, double, double, int32_t, double, double, double, double

#define KX_SOL_NREL_400_PROPERTIES(F) \
    F(KX_SOL_NREL_AZ_, KX_SOL_NREL_SITE) \
    F(KX_SOL_NREL_EL_, KX_SOL_NREL_SITE) \
    F(KX_SOL_NREL_ZN_, KX_SOL_NREL_SITE) \
    F(KX_SOL_NREL_IN_, KX_SOL_NREL_SITE, double, double) \
    F(KX_SOL_NREL_SR_, KX_SOL_NREL_SITE) \
    F(KX_SOL_NREL_ST_, KX_SOL_NREL_SITE) \
    F(KX_SOL_NREL_SS_, KX_SOL_NREL_SITE)

extern "C" {
KX_SOL_NREL_400_PROPERTIES(KX_STANDIN_DECLARE)
}
