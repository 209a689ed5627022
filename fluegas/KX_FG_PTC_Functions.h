/* The twelve flue-gas property functions as one list (KX_FlatArguments.h),
   in export order; Lib is FG_PTC.  Expanded into the exports, the C header's
   prototypes and the tables of the tests.  Flag: for VPT and DPT true
   switches condensation off; for the others true makes the result relative
   to TRef without condensation. */
#ifndef KX_FG_PTC_FUNCTIONS_H
#define KX_FG_PTC_FUNCTIONS_H

#define KX_FG_PTC_COMP (Comp, const TKX_FG_VDI_Comp, Comp)
#define KX_FG_PTC_FLAG (Flag, int32_t, Flag)
#define KX_FG_PTC_P (Double, AbsolutePressure, P)
#define KX_FG_PTC_T (Double, Temperature, T)
#define KX_FG_PTC_TREF (Double, Temperature, TRef)

#define KX_FG_PTC_FUNCTIONS(Lib, F)                                                                         \
    F(Lib, MM, Double, MolarMass, KX_FG_PTC_COMP)                                                           \
    F(Lib, R, Double, GasConstant, KX_FG_PTC_COMP)                                                          \
    F(Lib, VPT, Double, SpecificVolume, KX_FG_PTC_P, KX_FG_PTC_T, KX_FG_PTC_COMP, KX_FG_PTC_FLAG)           \
    F(Lib, DPT, Double, Density, KX_FG_PTC_P, KX_FG_PTC_T, KX_FG_PTC_COMP, KX_FG_PTC_FLAG)                  \
    F(Lib, HPT, Double, Enthalpy, KX_FG_PTC_P, KX_FG_PTC_T, KX_FG_PTC_TREF, KX_FG_PTC_COMP, KX_FG_PTC_FLAG) \
    F(Lib, SPT, Double, Entropy, KX_FG_PTC_P, KX_FG_PTC_T, KX_FG_PTC_TREF, KX_FG_PTC_COMP, KX_FG_PTC_FLAG)  \
    F(Lib, TPH, Double, Temperature, KX_FG_PTC_P, (Double, Enthalpy, H), KX_FG_PTC_TREF, KX_FG_PTC_COMP,    \
      KX_FG_PTC_FLAG)                                                                                       \
    F(Lib, TPS, Double, Temperature, KX_FG_PTC_P, (Double, Entropy, S), KX_FG_PTC_TREF, KX_FG_PTC_COMP,     \
      KX_FG_PTC_FLAG)                                                                                       \
    F(Lib, HPS, Double, Enthalpy, KX_FG_PTC_P, (Double, Entropy, S), KX_FG_PTC_TREF, KX_FG_PTC_COMP,        \
      KX_FG_PTC_FLAG)                                                                                       \
    F(Lib, CpT, Double, IsobaricHeatCapacity, KX_FG_PTC_T, KX_FG_PTC_COMP)                                  \
    F(Lib, CvT, Double, IsochoricHeatCapacity, KX_FG_PTC_T, KX_FG_PTC_COMP)                                 \
    F(Lib, KT, Double, IsentropicExponent, KX_FG_PTC_T, KX_FG_PTC_COMP)

#endif
