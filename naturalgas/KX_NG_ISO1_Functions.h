/* The natural-gas functions as one list (KX_FlatArguments.h), in export
   order; Lib is NG, so that a name carries its method (ISO1_ZPT, SGERGA_ZPT).
   Expanded into the exports, the C header's prototypes and the tables of
   the tests.  Written out in the library instead: Convert_Comp (changes the
   caller's composition in place), the SGERG-88 input sets B to D (not
   computed) and EN_MN (fills the method's objects). */
#ifndef KX_NG_ISO1_FUNCTIONS_H
#define KX_NG_ISO1_FUNCTIONS_H

/* Each argument is a parenthesised triple of kind, quantity or C type, and parameter name. The
   parentheses keep its commas from splitting it when it passes through F as one macro argument. */
#define KX_NG_COMP (Comp, const double*, Comp)
#define KX_NG_P (Double, AbsolutePressure, P)
#define KX_NG_T (Double, Temperature, T)
/* This expands to two triples, yet F first receives it as a single argument. A macro that counts
   or walks the arguments must therefore let them expand once before it does so. The unit belongs
   with the number: 60 selects a heating-value column only with °F, while 0, 15, 20 and 25 need °C
   or an empty unit. */
#define KX_NG_TREF (Double, Temperature, TRef), (Text, const KX_ShortString*, TUnit)
#define KX_NG_ISO1_PT(Lib, F, Name, R) F(Lib, Name, Double, R, KX_NG_P, KX_NG_T, KX_NG_COMP)
/* R is the quantity returned, Q and Y the quantity and name of the second input. ISO1_TPH with
   Temperature, Enthalpy, H thus becomes a Double function returning a Temperature from P, (Double,
   Enthalpy, H) and Comp. */
#define KX_NG_ISO1_PS(Lib, F, Name, R, Q, Y) F(Lib, Name, Double, R, KX_NG_P, (Double, Q, Y), KX_NG_COMP)

/* A row gives F the library, name, return kind, result quantity and then the arguments in call
   order; Undefined stands where the result is a Byte or Text. Lib and F are replaced wherever they
   occur as whole tokens, so no argument may bear either name. Lines are spliced before comments
   are removed, so a // comment inside the list would swallow the rows after it. */
#define KX_NG_ISO1_FUNCTIONS(Lib, F)                                                                    \
    F(Lib, ISO1_CheckSum, Byte, Undefined, KX_NG_COMP, (Double, Percent, Tolerance))                    \
    F(Lib, ISO1_Check, Text, Undefined, KX_NG_COMP)                                                     \
    F(Lib, ISO1_MM, Double, MolarMass, KX_NG_COMP)                                                      \
    F(Lib, ISO1_R, Double, GasConstant, KX_NG_COMP)                                                     \
    F(Lib, ISO1_LHV, Double, HeatingValue, KX_NG_TREF, KX_NG_COMP)                                      \
    F(Lib, ISO1_HHV, Double, HeatingValue, KX_NG_TREF, KX_NG_COMP)                                      \
    F(Lib, ISO1_HC_Ratio, Double, MassRatio, KX_NG_COMP, (Bool, uint32_t, IncludeCO2))                  \
    F(Lib, ISO1_CH_Ratio, Double, MassRatio, KX_NG_COMP, (Bool, uint32_t, IncludeCO2))                  \
    KX_NG_ISO1_PT(Lib, F, ISO1_ZPT, Compressibility)                                                    \
    KX_NG_ISO1_PT(Lib, F, ISO1_DPT, Density)                                                            \
    KX_NG_ISO1_PT(Lib, F, ISO1_VPT, SpecificVolume)                                                     \
    KX_NG_ISO1_PT(Lib, F, ISO1_HPT, Enthalpy)                                                           \
    KX_NG_ISO1_PT(Lib, F, ISO1_SPT, Entropy)                                                            \
    KX_NG_ISO1_PT(Lib, F, ISO1_CpPT, IsobaricHeatCapacity)                                              \
    KX_NG_ISO1_PT(Lib, F, ISO1_CvPT, IsochoricHeatCapacity)                                             \
    KX_NG_ISO1_PT(Lib, F, ISO1_KPT, IsentropicExponent)                                                 \
    KX_NG_ISO1_PT(Lib, F, ISO1_WPT, SpeedOfSound)                                                       \
    KX_NG_ISO1_PT(Lib, F, ISO1_JTCPT, JouleThomsonCoefficient)                                          \
    KX_NG_ISO1_PT(Lib, F, ISO1_DVPT, DynamicViscosity)                                                  \
    KX_NG_ISO1_PT(Lib, F, ISO1_KVPT, KinematicViscosity)                                                \
    KX_NG_ISO1_PS(Lib, F, ISO1_TPH, Temperature, Enthalpy, H)                                           \
    KX_NG_ISO1_PS(Lib, F, ISO1_TPS, Temperature, Entropy, S)                                            \
    KX_NG_ISO1_PS(Lib, F, ISO1_HPS, Enthalpy, Entropy, S)                                               \
    F(Lib, SGERGA_ZPT, Double, Compressibility, KX_NG_P, KX_NG_T, (Double, VolumetricHeatingValue, Hs), \
      (Double, RelativeDensity, d), (Double, MolePercent, xCO2), (Double, MolePercent, xH2))            \
    F(Lib, AGANX19_ZPT, Double, Compressibility, KX_NG_P, KX_NG_T, (Double, RelativeDensity, Dr),       \
      (Double, MolePercent, xCO2), (Double, MolePercent, xN2))

#endif
