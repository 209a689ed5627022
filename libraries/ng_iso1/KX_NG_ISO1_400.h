/* libKX_NG_ISO1_400: properties of natural gas from a 58-component
   composition in per cent (component order: NG_ISO1_Comp_Names).

   Every property function takes its Double inputs in bar(a), °C, kJ/kg and
   kJ/(kg K), then the composition, then the caller's message buffer, its
   capacity (pass 255) and the error code.  It returns 0 and a non-zero code
   with a message on failure. */
#ifndef KX_NG_ISO1_400_H
#define KX_NG_ISO1_400_H

#include "KX_ShortString.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

typedef double KX_NG_ISO1_Comp[58];

/* Composition, molar mass and gas constant.  Booleans are returned in one
   byte (non-zero is true).  KX_NG_ISO1_Check_ writes its result text into the
   caller's 256-byte buffer Result. */
void KX_NG_ISO1_Convert_Comp_(double* Comp, const KX_ShortString* FractionType,
                              const KX_ShortString* Prefix, KX_ShortString* ErrorMsg,
                              int32_t MaxLen, int32_t* ErrorCode);
uint8_t KX_NG_ISO1_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg,
                             int32_t MaxLen, int32_t* ErrorCode);
void KX_NG_ISO1_Check_(KX_ShortString* Result, const double* Comp, KX_ShortString* ErrorMsg,
                       int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_ISO1_MM_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_ISO1_R_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

/* Heating values (kJ/kg) at the reference temperature TRef in TUnit ("°C",
   empty, or "°F"), and the H/C and C/H mass ratios.  IncludeCO2: a 32-bit
   slot whose low byte counts. */
double KX_NG_ISO1_LHV_(double TRef, const KX_ShortString* TUnit, const double* Comp,
                       KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_ISO1_HHV_(double TRef, const KX_ShortString* TUnit, const double* Comp,
                       KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_ISO1_HC_Ratio_(const double* Comp, uint32_t IncludeCO2, KX_ShortString* ErrorMsg,
                            int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_ISO1_CH_Ratio_(const double* Comp, uint32_t IncludeCO2, KX_ShortString* ErrorMsg,
                            int32_t MaxLen, int32_t* ErrorCode);

/* ISO 20765-1 gas-phase equation: P in bar(a), T in °C. */
#define KX_NG_ISO1_PT_FUNCTION(name) \
    double name(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, \
                int32_t MaxLen, int32_t* ErrorCode)
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_ZPT_);   /* compressibility factor */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_DPT_);   /* density, kg/m3 */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_VPT_);   /* specific volume, m3/kg */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_HPT_);   /* enthalpy, kJ/kg */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_SPT_);   /* entropy, kJ/(kg K) */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_CpPT_);  /* isobaric heat capacity, kJ/(kg K) */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_CvPT_);  /* isochoric heat capacity, kJ/(kg K) */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_KPT_);   /* isentropic exponent */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_WPT_);   /* speed of sound, m/s */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_JTCPT_); /* Joule-Thomson coefficient, K/bar */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_DVPT_);  /* dynamic viscosity, Pa s */
KX_NG_ISO1_PT_FUNCTION(KX_NG_ISO1_KVPT_);  /* kinematic viscosity, m2/s */
#undef KX_NG_ISO1_PT_FUNCTION

/* Temperature (°C) from pressure and enthalpy or entropy; enthalpy from
   pressure and entropy. */
double KX_NG_ISO1_TPH_(double P, double H, const double* Comp, KX_ShortString* ErrorMsg,
                       int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_ISO1_TPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg,
                       int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_ISO1_HPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg,
                       int32_t MaxLen, int32_t* ErrorCode);

/* SGERG-88 from the superior calorific value Hs, relative density d and the
   CO2 and H2 mole fractions.  The B, C and D variants return -1. */
#define KX_NG_SGERG_FUNCTION(name) \
    double name(double P, double T, double Hs, double d, double xCO2, double xH2, \
                KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
KX_NG_SGERG_FUNCTION(KX_NG_SGERGA_ZPT_);
KX_NG_SGERG_FUNCTION(KX_NG_SGERGB_ZPT_);
KX_NG_SGERG_FUNCTION(KX_NG_SGERGC_ZPT_);
KX_NG_SGERG_FUNCTION(KX_NG_SGERGD_ZPT_);
#undef KX_NG_SGERG_FUNCTION

/* AGA NX-19 from the relative density Dr and the CO2 and N2 fractions. */
double KX_NG_AGANX19_ZPT_(double P, double T, double Dr, double xCO2, double xN2,
                          KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

/* EN 16726 ternary-system selection; returns -1 on success. */
double KX_NG_EN_MN_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

#ifdef __cplusplus
}
#endif

#endif
