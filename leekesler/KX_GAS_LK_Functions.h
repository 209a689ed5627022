/* The Lee-Kesler functions as one list (KX_FlatArguments.h), in export
   order; Lib is GAS_LK.  Expanded into the exports, the C header's
   prototypes and the tables of the tests.  Convert_Comp, which changes the
   caller's composition in place, is written out in the library. */
#ifndef KX_GAS_LK_FUNCTIONS_H
#define KX_GAS_LK_FUNCTIONS_H

/* Each argument is a parenthesised triple: a kind, a C type or physical quantity, and the
   parameter name. The parentheses shield the inner commas, so a triple travels through the macros
   as one argument. */
#define KX_GAS_LK_COMP (Comp, const double*, Comp)
#define KX_GAS_LK_P (Double, AbsolutePressure, P)
#define KX_GAS_LK_T (Double, Temperature, T)
/* This expands to two triples, the value and its unit text. While F's arguments are being
   collected it still counts as one; the second appears only once F has substituted it and passed
   it on. */
#define KX_GAS_LK_TREF (Double, Temperature, TRef), (Text, const KX_ShortString*, TRefUnit)
/* With ZPT and Compressibility this gives F(Lib, ZPT, Double, Compressibility, ...) followed by
   the pressure, temperature and composition triples, in that order. */
#define KX_GAS_LK_PT(Lib, F, Name, R) F(Lib, Name, Double, R, KX_GAS_LK_P, KX_GAS_LK_T, KX_GAS_LK_COMP)

/* An entry is library, name, result kind, result quantity, then the argument triples in call
   order. Their number varies, so F has to be variadic. Nothing separates the entries, so F must
   supply any semicolon or comma its expansion needs. CheckSum alone takes an argument after the
   composition. */
#define KX_GAS_LK_FUNCTIONS(Lib, F)                                                                    \
    F(Lib, CheckSum, Boolean, Undefined, KX_GAS_LK_COMP, (Double, Percent, Tolerance))                 \
    F(Lib, MM, Double, MolarMass, KX_GAS_LK_COMP)                                                      \
    F(Lib, R, Double, GasConstant, KX_GAS_LK_COMP)                                                     \
    F(Lib, Pc, Double, PseudoCriticalPressure, KX_GAS_LK_COMP)                                         \
    F(Lib, Tc, Double, PseudoCriticalTemperature, KX_GAS_LK_COMP)                                      \
    F(Lib, LHV, Double, HeatingValue, KX_GAS_LK_TREF, KX_GAS_LK_COMP)                                  \
    F(Lib, HHV, Double, HeatingValue, KX_GAS_LK_TREF, KX_GAS_LK_COMP)                                  \
    KX_GAS_LK_PT(Lib, F, ZPT, Compressibility)                                                         \
    KX_GAS_LK_PT(Lib, F, DPT, Density)                                                                 \
    KX_GAS_LK_PT(Lib, F, VPT, SpecificVolume)                                                          \
    KX_GAS_LK_PT(Lib, F, HPT, Enthalpy)                                                                \
    KX_GAS_LK_PT(Lib, F, SPT, Entropy)                                                                 \
    F(Lib, TPH, Double, Temperature, KX_GAS_LK_P, (Double, Enthalpy, H), KX_GAS_LK_COMP)               \
    F(Lib, TPS, Double, Temperature, KX_GAS_LK_P, (Double, Entropy, S), KX_GAS_LK_COMP)                \
    F(Lib, HPS, Double, Enthalpy, KX_GAS_LK_P, (Double, Entropy, S), KX_GAS_LK_COMP)                   \
    KX_GAS_LK_PT(Lib, F, CpPT, IsobaricHeatCapacity)                                                   \
    KX_GAS_LK_PT(Lib, F, CvPT, IsochoricHeatCapacity)                                                  \
    KX_GAS_LK_PT(Lib, F, KPT, IsentropicExponent)                                                      \
    KX_GAS_LK_PT(Lib, F, DVPT, DynamicViscosity)                                                       \
    KX_GAS_LK_PT(Lib, F, KVPT, KinematicViscosity)

#endif
