// The worksheet families of the fluids by fundamental equation, written once:
// the 39 kinds of function and the 16 families.  Everything of a family (its
// records, the imports of its library, its wrappers and its export names) is
// an expansion of these two lists, so every text is a literal joined by the
// preprocessor.
#pragma once

// Argument-help lines of the kinds.  A trailing blank belongs to the line.
#define KX_FE_L1 "is the temperature in T Unit."
#define KX_FE_L2 "is the pressure in P Unit."
#define KX_FE_L3 "is the vapour fraction in X Unit."
#define KX_FE_L4 "is the enthalpy in H Unit."
#define KX_FE_L5 "is the entropy in S Unit."
#define KX_FE_L6 "is the unit for temperature (default is \xB0" "C)."
#define KX_FE_L7 "is the unit for temperature (default is \xB0" "C). "
#define KX_FE_L8 "is the unit for pressure (default is bar(a))."
#define KX_FE_L9 "is the unit for pressure (default is bar(a)). "
#define KX_FE_L10 "is the unit for pressure (default is bar(a)."
#define KX_FE_L11 "is the unit for vapour fraction (default is -)."
#define KX_FE_L12 "is the unit for vapour fraction (default is -). "
#define KX_FE_L13 "is the unit for enthalpy (default is kJ/kg)."
#define KX_FE_L14 "is the unit for enthalpy (default is kJ/kg). "
#define KX_FE_L15 "is the unit for entropy (default is kJ/kgK)."
#define KX_FE_L16 "is the unit for entropy (default is kJ/kgK). "
#define KX_FE_L17 "is the unit for density (default is kg/m3). "
#define KX_FE_L18 "is the unit for specific volume (default is m3/kg). "
#define KX_FE_L19 "is the unit for volume (default is m3/kg). "
#define KX_FE_L20 "is the unit for molar mass (default is kg/kmol). "
#define KX_FE_L21 "is the unit for isobaric heat capacity (default is kJ/kgK). "
#define KX_FE_L22 "is the unit for isochoric heat capacity (default is kJ/kgK). "
#define KX_FE_L23 "is the unit for sonic velocity (default is m/s). "
#define KX_FE_L24 "is the unit for dynamic viscosity (default is Pa.s). "
#define KX_FE_L25 "is the unit for kinematic viscosity (default is m2/s). "
#define KX_FE_L26 "is the unit for thermal conductivity (default is W/mK). "

// The three sentence forms of the function help; F is the fluid word.
#define KX_FE_HELP_A(F, q, in) "This function returns the " q " of " #F "."
#define KX_FE_HELP_B(F, q, in) "This function calculates the " q " of " #F " as function of " in "."
#define KX_FE_HELP_C(F, q, in) "This function calculates the " q " of saturated " #F " vapour function of " in "."

// One kind: K(F, Kind, Shape, ArgumentText, TypeText, HelpOffset, Form, q, in,
//             (help lines), quantities of the inputs..., quantity of the result)
// Shape: C0 a constant (no input), S1 one input, P2 two inputs, Z2 two inputs
// and a result without unit.  Quantity indices: 2 pressure, 4 enthalpy,
// 5 entropy, 11 heat capacity, 15 density, 16 specific volume, 17 and 18
// viscosities, 27 velocity, 31 temperature, 34 vapour fraction, 35 thermal
// conductivity, 38 molar mass.
#define KX_FE_COMMON_KINDS(K, F)                                                                          \
    K(F, MM, C0, "MM Unit", "QD!", 1, A, "molar mass", "", (KX_FE_L20), 38)                             \
    K(F, Tc, C0, "T Unit", "QD!", 2, A, "critical temperature", "", (KX_FE_L7), 31)                      \
    K(F, Pc, C0, "P Unit", "QD!", 3, A, "critical pressure", "", (KX_FE_L9), 2)                          \
    K(F, Tt, C0, "T Unit", "QD!", 4, A, "triple temperature", "", (KX_FE_L7), 31)                        \
    K(F, Pt, C0, "P Unit", "QD!", 5, A, "triple pressure", "", (KX_FE_L9), 2)                            \
    K(F, PsatT, S1, "T,T Unit,P Unit", "QBDD!", 11, B, "saturation pressure", "temperature",             \
      (KX_FE_L1, KX_FE_L6, KX_FE_L9), 31, 2)                                                             \
    K(F, TsatP, S1, "P,P Unit,T Unit", "QBDD!", 12, B, "saturation temperature", "pressure",             \
      (KX_FE_L2, KX_FE_L8, KX_FE_L7), 2, 31)                                                             \
    K(F, DTX, P2, "T,X,T Unit,X Unit,D Unit", "QBBDDD!", 21, C, "density", "temperature and vapour fraction", \
      (KX_FE_L1, KX_FE_L3, KX_FE_L6, KX_FE_L11, KX_FE_L17), 31, 34, 15)                                  \
    K(F, VTX, P2, "T,X,T Unit,X Unit,V Unit", "QBBDDD!", 22, C, "specific volume",                        \
      "temperature and vapour fraction", (KX_FE_L1, KX_FE_L3, KX_FE_L6, KX_FE_L11, KX_FE_L18), 31, 34, 16) \
    K(F, HTX, P2, "T,X,T Unit,X Unit,H Unit", "QBBDDD!", 23, C, "enthalpy", "temperature and vapour fraction", \
      (KX_FE_L1, KX_FE_L3, KX_FE_L6, KX_FE_L11, KX_FE_L14), 31, 34, 4)                                   \
    K(F, STX, P2, "T,X,T Unit,X Unit,S Unit", "QBBDDD!", 24, C, "entropy", "temperature and vapour fraction", \
      (KX_FE_L1, KX_FE_L3, KX_FE_L6, KX_FE_L11, KX_FE_L16), 31, 34, 5)                                   \
    K(F, DPX, P2, "P,X,P Unit,X Unit,D Unit", "QBBDDD!", 31, C, "density", "pressure and vapour fraction", \
      (KX_FE_L2, KX_FE_L3, KX_FE_L10, KX_FE_L11, KX_FE_L17), 2, 34, 15)                                  \
    K(F, VPX, P2, "P,X,P Unit,X Unit,V Unit", "QBBDDD!", 32, C, "specific volume",                        \
      "pressure and vapour fraction", (KX_FE_L2, KX_FE_L3, KX_FE_L10, KX_FE_L11, KX_FE_L18), 2, 34, 16)  \
    K(F, HPX, P2, "P,X,P Unit,X Unit,H Unit", "QBBDDD!", 33, C, "enthalpy", "pressure and vapour fraction", \
      (KX_FE_L2, KX_FE_L3, KX_FE_L10, KX_FE_L11, KX_FE_L14), 2, 34, 4)                                   \
    K(F, SPX, P2, "P,X,P Unit,X Unit,S Unit", "QBBDDD!", 34, C, "entropy", "pressure and vapour fraction", \
      (KX_FE_L2, KX_FE_L3, KX_FE_L10, KX_FE_L11, KX_FE_L16), 2, 34, 5)                                   \
    K(F, ZPT, Z2, "P,T,P Unit,T Unit", "QBBDD!", 40, B, "compressibility", "pressure and temperature",    \
      (KX_FE_L2, KX_FE_L1, KX_FE_L8, KX_FE_L6), 2, 31, 0)                                                \
    KX_FE_PT_KIND(K, F, DPT, "D", 41, "density", KX_FE_L17, 15)                                          \
    KX_FE_PT_KIND(K, F, VPT, "V", 42, "specific volume", KX_FE_L19, 16)                                  \
    KX_FE_PT_KIND(K, F, HPT, "H", 43, "enthalpy", KX_FE_L14, 4)                                          \
    KX_FE_PT_KIND(K, F, SPT, "S", 44, "entropy", KX_FE_L16, 5)                                           \
    KX_FE_PH_KIND(K, F, TPH, "T", 51, "temperature", KX_FE_L7, 31)                                       \
    KX_FE_PH_KIND(K, F, XPH, "X", 52, "vapour fraction", KX_FE_L12, 34)                                  \
    KX_FE_PH_KIND(K, F, SPH, "S", 53, "entropy", KX_FE_L16, 5)                                           \
    KX_FE_PH_KIND(K, F, VPH, "V", 54, "specific volume", KX_FE_L18, 16)                                  \
    KX_FE_PH_KIND(K, F, DPH, "D", 55, "density", KX_FE_L17, 15)                                          \
    K(F, XTH, P2, "T,H,T Unit,H Unit,X Unit", "QBBDDD!", 56, B, "vapour fraction", "temperature and enthalpy", \
      (KX_FE_L1, KX_FE_L4, KX_FE_L7, KX_FE_L13, KX_FE_L12), 31, 4, 34)                                   \
    KX_FE_PS_KIND(K, F, TPS, "T", 61, "temperature", KX_FE_L7, 31)                                       \
    KX_FE_PS_KIND(K, F, XPS, "X", 62, "vapour fraction", KX_FE_L12, 34)                                  \
    KX_FE_PS_KIND(K, F, HPS, "H", 63, "enthalpy", KX_FE_L14, 4)                                          \
    KX_FE_PS_KIND(K, F, VPS, "V", 64, "specific volume", KX_FE_L18, 16)                                  \
    KX_FE_PS_KIND(K, F, DPS, "D", 65, "density", KX_FE_L17, 15)                                          \
    K(F, XTS, P2, "T,S,T Unit,S Unit,X Unit", "QBBDDD!", 66, B, "vapour fraction", "temperature and entropy", \
      (KX_FE_L1, KX_FE_L5, KX_FE_L7, KX_FE_L15, KX_FE_L12), 31, 5, 34)                                   \
    KX_FE_PT_KIND(K, F, CpPT, "Cp", 72, "isobaric heat capacity", KX_FE_L21, 11)                         \
    KX_FE_PT_KIND(K, F, CvPT, "Cv", 73, "isochoric heat capacity", KX_FE_L22, 11)                        \
    K(F, KPT, Z2, "P,T,P Unit,T Unit", "QBBDD!", 74, B, "isentropic exponent", "pressure and temperature", \
      (KX_FE_L2, KX_FE_L1, KX_FE_L8, KX_FE_L6), 2, 31, 0)                                                \
    KX_FE_PT_KIND(K, F, WPT, "W", 75, "sonic velocity", KX_FE_L23, 27)

// The extras, always in this relative order.
#define KX_FE_DVPT(K, F) KX_FE_PT_KIND(K, F, DVPT, "DV", 77, "dynamic viscosity", KX_FE_L24, 17)
#define KX_FE_KVPT(K, F) KX_FE_PT_KIND(K, F, KVPT, "KV", 78, "kinematic viscosity", KX_FE_L25, 18)
#define KX_FE_TCPT(K, F) KX_FE_PT_KIND(K, F, TCPT, "TC", 76, "thermal conductivity", KX_FE_L26, 35)

// The rows that differ only in their result: (P,T), (P,H) and (P,S) inputs.
#define KX_FE_PT_KIND(K, F, Kind, Out, Offset, q, Line, Q)                                              \
    K(F, Kind, P2, "P,T,P Unit,T Unit," Out " Unit", "QBBDDD!", Offset, B, q, "pressure and temperature", \
      (KX_FE_L2, KX_FE_L1, KX_FE_L8, KX_FE_L6, Line), 2, 31, Q)
#define KX_FE_PH_KIND(K, F, Kind, Out, Offset, q, Line, Q)                                              \
    K(F, Kind, P2, "P,H,P Unit,H Unit," Out " Unit", "QBBDDD!", Offset, B, q, "pressure and enthalpy",   \
      (KX_FE_L2, KX_FE_L4, KX_FE_L8, KX_FE_L13, Line), 2, 4, Q)
#define KX_FE_PS_KIND(K, F, Kind, Out, Offset, q, Line, Q)                                              \
    K(F, Kind, P2, "P,S,P Unit,S Unit," Out " Unit", "QBBDDD!", Offset, B, q, "pressure and entropy",    \
      (KX_FE_L2, KX_FE_L5, KX_FE_L8, KX_FE_L15, Line), 2, 5, Q)

// The kinds of each family: the common ones, then its extras.
#define KX_FE_EXTRAS_NONE(K, F)
#define KX_FE_EXTRAS_DV(K, F) KX_FE_DVPT(K, F)
#define KX_FE_EXTRAS_DV_KV(K, F) KX_FE_DVPT(K, F) KX_FE_KVPT(K, F)
#define KX_FE_EXTRAS_DV_KV_TC(K, F) KX_FE_DVPT(K, F) KX_FE_KVPT(K, F) KX_FE_TCPT(K, F)

// The fluids: X(Fluid word, help-id base, extras); the categories stand
// with the builders in FamilyOrder.cpp.  The three hydrogen variants share
// one library, one builder, one category and one set of help topics.
#define KX_FE_FLUIDS(X)                                        \
    X(NH3, 20100, DV_KV)                          \
    X(R22, 20200, NONE)                           \
    X(R134a, 20300, NONE)                       \
    X(R123, 20400, NONE)                         \
    X(R152a, 20500, NONE)                       \
    X(R1234yf, 20900, NONE)                   \
    X(R1234zeE, 21000, NONE)                 \
    X(R290, 21100, NONE)                         \
    X(R32, 20600, NONE)                           \
    X(N2, 16100, DV_KV_TC)                         \
    X(O2, 16200, DV)                               \
    X(H2, 16500, NONE)                             \
    X(H2p, 16500, NONE)                            \
    X(H2o, 16500, NONE)                            \
    X(Ar, 16300, NONE)                             \
    X(CO2, 16400, DV_KV_TC)

// Every kind of one fluid.
#define KX_FE_KINDS_OF(K, F, Extras) KX_FE_COMMON_KINDS(K, F) KX_FE_EXTRAS_##Extras(K, F)

// Expands the rest only for a bound fluid (KxFeBound.h defines
// KX_FE_BIND_<fluid> as 1 or 0): KX_FE_WHEN(KX_FE_BIND_NH3, ...).
#define KX_FE_WHEN(Bound, ...) KX_FE_WHEN_I(Bound, __VA_ARGS__)
#define KX_FE_WHEN_I(Bound, ...) KX_FE_WHEN_##Bound(__VA_ARGS__)
#define KX_FE_WHEN_1(...) __VA_ARGS__
#define KX_FE_WHEN_0(...)
