/* The 40 water and steam property functions as one list, in export order:
   F0(Lib, Name, Result), F1(Lib, Name, Result, Quantity, Input) and
   F2(Lib, Name, Result, Quantity1, Input1, Quantity2, Input2), with the
   quantities of KX_Quantities.h and the inputs in argument order.  Lib is
   the library code after "KX_" (WS_IF97); N2 is the form of a function
   without a correlation behind it (none here).  Expanded into the property
   functions' declarations, the exports, the C header and the tables of the
   tests (KX_FlatList.h). */
#ifndef KX_WS_IF97_FUNCTIONS_H
#define KX_WS_IF97_FUNCTIONS_H

#include "KX_Quantities.h"

#define KX_WS_IF97_FUNCTIONS(Lib, F0, F1, F2, N2)                                                              \
    F0(Lib, MM, MolarMass) F0(Lib, Tc, Temperature) F0(Lib, Pc, AbsolutePressure) F0(Lib, Tt, Temperature)     \
    F0(Lib, Pt, AbsolutePressure)                                                                              \
    F1(Lib, PsatT, AbsolutePressure, Temperature, T) F1(Lib, TsatP, Temperature, AbsolutePressure, P)          \
    F2(Lib, DTX, Density, Temperature, T, VapourFraction, X)                                                   \
    F2(Lib, VTX, SpecificVolume, Temperature, T, VapourFraction, X)                                            \
    F2(Lib, HTX, Enthalpy, Temperature, T, VapourFraction, X)                                                  \
    F2(Lib, STX, Entropy, Temperature, T, VapourFraction, X)                                                   \
    F2(Lib, DPX, Density, AbsolutePressure, P, VapourFraction, X)                                              \
    F2(Lib, VPX, SpecificVolume, AbsolutePressure, P, VapourFraction, X)                                       \
    F2(Lib, HPX, Enthalpy, AbsolutePressure, P, VapourFraction, X)                                             \
    F2(Lib, SPX, Entropy, AbsolutePressure, P, VapourFraction, X)                                              \
    F2(Lib, DPT, Density, AbsolutePressure, P, Temperature, T)                                                 \
    F2(Lib, VPT, SpecificVolume, AbsolutePressure, P, Temperature, T)                                          \
    F2(Lib, HPT, Enthalpy, AbsolutePressure, P, Temperature, T)                                                \
    F2(Lib, SPT, Entropy, AbsolutePressure, P, Temperature, T)                                                 \
    F2(Lib, TPH, Temperature, AbsolutePressure, P, Enthalpy, H)                                                \
    F2(Lib, XPH, VapourFraction, AbsolutePressure, P, Enthalpy, H)                                             \
    F2(Lib, SPH, Entropy, AbsolutePressure, P, Enthalpy, H)                                                    \
    F2(Lib, VPH, SpecificVolume, AbsolutePressure, P, Enthalpy, H)                                             \
    F2(Lib, DPH, Density, AbsolutePressure, P, Enthalpy, H)                                                    \
    F2(Lib, TPS, Temperature, AbsolutePressure, P, Entropy, S)                                                 \
    F2(Lib, XPS, VapourFraction, AbsolutePressure, P, Entropy, S)                                              \
    F2(Lib, HPS, Enthalpy, AbsolutePressure, P, Entropy, S)                                                    \
    F2(Lib, VPS, SpecificVolume, AbsolutePressure, P, Entropy, S)                                              \
    F2(Lib, DPS, Density, AbsolutePressure, P, Entropy, S)                                                     \
    F2(Lib, XTH, VapourFraction, Temperature, T, Enthalpy, H)                                                  \
    F2(Lib, XTS, VapourFraction, Temperature, T, Entropy, S)                                                   \
    F2(Lib, CpPT, HeatCapacity, AbsolutePressure, P, Temperature, T)                                           \
    F2(Lib, CvPT, HeatCapacity, AbsolutePressure, P, Temperature, T)                                           \
    F2(Lib, KPT, Undefined, AbsolutePressure, P, Temperature, T)                                               \
    F2(Lib, WPT, Velocity, AbsolutePressure, P, Temperature, T)                                                \
    F1(Lib, STT, SurfaceTension, Temperature, T)                                                               \
    F2(Lib, TCPT, ThermalConductivity, AbsolutePressure, P, Temperature, T)                                    \
    F2(Lib, DVPT, DynamicViscosity, AbsolutePressure, P, Temperature, T)                                       \
    F2(Lib, KVPT, KinematicViscosity, AbsolutePressure, P, Temperature, T)                                     \
    F2(Lib, PrPT, PrandtlNumber, AbsolutePressure, P, Temperature, T)

#endif
