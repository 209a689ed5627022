/* The groups of flat functions that the pure-fluid libraries (water and
   steam, the Helmholtz fluids, the refrigerant correlations) share, as
   pieces of their function lists (KX_FlatList.h).  Quantities of
   KX_Quantities.h. */
#ifndef KX_FLAT_FAMILIES_H
#define KX_FLAT_FAMILIES_H

#include "KX_Quantities.h"

/* The critical and triple points. */
#define KX_FAMILY_CRITICAL_POINT(Lib, F0) \
    F0(Lib, MM, MolarMass) F0(Lib, Tc, CriticalTemperature) F0(Lib, Pc, CriticalPressure)
/* Entries stand side by side without separators, so a list can chain this family with others; the
   row expansion KX_FLAT_ROW0 brings its own trailing comma, and a comma added here would break the
   declarations and definitions. The third argument must be a token of KX_QUANTITIES, because the
   rows turn it into kx::TQuantity::TriplePointTemperature, which gives degC, and
   TriplePointPressure, which gives bar(a). Neither property takes an input: with Lib as WS_IF97,
   the first entry defines KX_WS_IF97_Tt_(ErrorMsg, MaxLen, ErrorCode) and a row of arity 0. */
#define KX_FAMILY_TRIPLE_POINT(Lib, F0) F0(Lib, Tt, TriplePointTemperature) F0(Lib, Pt, TriplePointPressure)

/* Two-phase states from temperature or pressure and vapour fraction. */
#define KX_FAMILY_TWO_PHASE(Lib, F2)                                                                           \
    F2(Lib, DTX, Density, Temperature, T, VapourFraction, X)                                                   \
    F2(Lib, VTX, SpecificVolume, Temperature, T, VapourFraction, X)                                            \
    F2(Lib, HTX, Enthalpy, Temperature, T, VapourFraction, X)                                                  \
    F2(Lib, STX, Entropy, Temperature, T, VapourFraction, X)                                                   \
    F2(Lib, DPX, Density, AbsolutePressure, P, VapourFraction, X)                                              \
    F2(Lib, VPX, SpecificVolume, AbsolutePressure, P, VapourFraction, X)                                       \
    F2(Lib, HPX, Enthalpy, AbsolutePressure, P, VapourFraction, X)                                             \
    F2(Lib, SPX, Entropy, AbsolutePressure, P, VapourFraction, X)

/* Single-phase states from pressure and temperature. */
#define KX_FAMILY_STATE_PT(Lib, F2)                                                                            \
    F2(Lib, DPT, Density, AbsolutePressure, P, Temperature, T)                                                 \
    F2(Lib, VPT, SpecificVolume, AbsolutePressure, P, Temperature, T)                                          \
    F2(Lib, HPT, Enthalpy, AbsolutePressure, P, Temperature, T)                                                \
    F2(Lib, SPT, Entropy, AbsolutePressure, P, Temperature, T)

/* States from pressure and enthalpy, and from pressure and entropy. */
#define KX_FAMILY_FROM_PH(Lib, F2)                                                                             \
    F2(Lib, TPH, Temperature, AbsolutePressure, P, Enthalpy, H)                                                \
    F2(Lib, XPH, VapourFraction, AbsolutePressure, P, Enthalpy, H)                                             \
    F2(Lib, SPH, Entropy, AbsolutePressure, P, Enthalpy, H)                                                    \
    F2(Lib, VPH, SpecificVolume, AbsolutePressure, P, Enthalpy, H)                                             \
    F2(Lib, DPH, Density, AbsolutePressure, P, Enthalpy, H)
/* The order of the inputs is part of the exported signature: pressure comes first, then entropy.
   Both are plain doubles, so a caller that swaps them still compiles. With Lib as WS_IF97, the TPS
   entry becomes KX_WS_IF97_TPS_(double P, double S, ...), taking bar(a) and kJ/kgK and returning
   degC, and its table row is named "KX_WS_IF97_TPS" with inputs "P" and "S". P and S serve both as
   parameter names and as those strings, so they must be valid and distinct identifiers. Each line
   but the last needs its closing backslash, or the family ends early. */
#define KX_FAMILY_FROM_PS(Lib, F2)                                                                             \
    F2(Lib, TPS, Temperature, AbsolutePressure, P, Entropy, S)                                                 \
    F2(Lib, XPS, VapourFraction, AbsolutePressure, P, Entropy, S)                                              \
    F2(Lib, HPS, Enthalpy, AbsolutePressure, P, Entropy, S)                                                    \
    F2(Lib, VPS, SpecificVolume, AbsolutePressure, P, Entropy, S)                                              \
    F2(Lib, DPS, Density, AbsolutePressure, P, Entropy, S)

/* Vapour fraction from temperature and enthalpy or entropy. */
#define KX_FAMILY_X_FROM_T(Lib, F2)                                                                             \
    F2(Lib, XTH, VapourFraction, Temperature, T, Enthalpy, H)                                                   \
    F2(Lib, XTS, VapourFraction, Temperature, T, Entropy, S)

/* Caloric and acoustic properties from pressure and temperature. */
#define KX_FAMILY_CALORIC_PT(Lib, F2)                                                                                   \
    F2(Lib, CpPT, IsobaricHeatCapacity, AbsolutePressure, P, Temperature, T)                                            \
    F2(Lib, CvPT, IsochoricHeatCapacity, AbsolutePressure, P, Temperature, T)                                           \
    F2(Lib, KPT, IsentropicExponent, AbsolutePressure, P, Temperature, T)                                               \
    F2(Lib, WPT, SpeedOfSound, AbsolutePressure, P, Temperature, T)

/* Surface tension and the transport properties; N2 marks those a fluid has
   no correlation for. */
#define KX_FAMILY_TRANSPORT(Lib, F1, TC, DV, KV, PR)                                                           \
    F1(Lib, STT, SurfaceTension, Temperature, T)                                                               \
    TC(Lib, TCPT, ThermalConductivity, AbsolutePressure, P, Temperature, T)                                    \
    DV(Lib, DVPT, DynamicViscosity, AbsolutePressure, P, Temperature, T)                                       \
    KV(Lib, KVPT, KinematicViscosity, AbsolutePressure, P, Temperature, T)                                     \
    PR(Lib, PrPT, PrandtlNumber, AbsolutePressure, P, Temperature, T)

#endif
