/* libKX_NG_ISO1_400: properties of natural gas from a 58-component
   composition in per cent, in the order of the enum below.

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

/* The composition: 58 amounts in per cent, the component KX_NG_ISO1_<code>
   at the position KX_NG_ISO1_<code>; messages and worksheet ranges name the
   components by these codes. */
/* ---- Generated from the component names by kx_flat_header; change the names, not these lines. ---- */
enum {
    KX_NG_ISO1_CH4 = 0,
    KX_NG_ISO1_C2H6 = 1,
    KX_NG_ISO1_C3H8 = 2,
    KX_NG_ISO1_C4H10 = 3,
    KX_NG_ISO1_2mC4H10 = 4,
    KX_NG_ISO1_C5H12 = 5,
    KX_NG_ISO1_2mC5H12 = 6,
    KX_NG_ISO1_22dimC5H12 = 7,
    KX_NG_ISO1_C6H14 = 8,
    KX_NG_ISO1_2mC6H14 = 9,
    KX_NG_ISO1_3mC6H14 = 10,
    KX_NG_ISO1_22dimC6H14 = 11,
    KX_NG_ISO1_23dimC6H14 = 12,
    KX_NG_ISO1_C7H16 = 13,
    KX_NG_ISO1_C8H18 = 14,
    KX_NG_ISO1_C9H20 = 15,
    KX_NG_ISO1_C10H22 = 16,
    KX_NG_ISO1_C2H4 = 17,
    KX_NG_ISO1_C3H6 = 18,
    KX_NG_ISO1_1C4H8 = 19,
    KX_NG_ISO1_cisC4H8 = 20,
    KX_NG_ISO1_trC4H8 = 21,
    KX_NG_ISO1_2mC4H8 = 22,
    KX_NG_ISO1_1C5H10 = 23,
    KX_NG_ISO1_C3H4 = 24,
    KX_NG_ISO1_12C4H6 = 25,
    KX_NG_ISO1_13C4H6 = 26,
    KX_NG_ISO1_C2H2 = 27,
    KX_NG_ISO1_cyC5H10 = 28,
    KX_NG_ISO1_mcyC6H12 = 29,
    KX_NG_ISO1_ecyC7H14 = 30,
    KX_NG_ISO1_cyC6H12 = 31,
    KX_NG_ISO1_mcyC7H14 = 32,
    KX_NG_ISO1_ecyC8H16 = 33,
    KX_NG_ISO1_C6H6 = 34,
    KX_NG_ISO1_C7H8 = 35,
    KX_NG_ISO1_eC8H10 = 36,
    KX_NG_ISO1_dimC8H10 = 37,
    KX_NG_ISO1_CH3OH = 38,
    KX_NG_ISO1_CH3SH = 39,
    KX_NG_ISO1_H2 = 40,
    KX_NG_ISO1_H2O = 41,
    KX_NG_ISO1_H2S = 42,
    KX_NG_ISO1_NH3 = 43,
    KX_NG_ISO1_HCN = 44,
    KX_NG_ISO1_CO = 45,
    KX_NG_ISO1_COS = 46,
    KX_NG_ISO1_CS2 = 47,
    KX_NG_ISO1_He = 48,
    KX_NG_ISO1_Ne = 49,
    KX_NG_ISO1_Ar = 50,
    KX_NG_ISO1_N2 = 51,
    KX_NG_ISO1_O2 = 52,
    KX_NG_ISO1_CO2 = 53,
    KX_NG_ISO1_SO2 = 54,
    KX_NG_ISO1_N2O = 55,
    KX_NG_ISO1_Kr = 56,
    KX_NG_ISO1_Xe = 57,
    KX_NG_ISO1_COMP_COUNT = 58
};
/* ---- End of the generated lines. ---- */

typedef double KX_NG_ISO1_Comp[KX_NG_ISO1_COMP_COUNT];

/* Turns Comp in place into mole per cent summing to 100.  FractionType:
   "mol%" (also when empty), "mass%" or "vol%", case and surrounding blanks
   ignored.  Prefix is put in front of every message. */
void KX_NG_ISO1_Convert_Comp_(double* Comp, const KX_ShortString* FractionType,
                              const KX_ShortString* Prefix, KX_ShortString* ErrorMsg,
                              int32_t MaxLen, int32_t* ErrorCode);

/* SGERG-88 input sets B, C and D: not computed; they return -1 at once
   with code 0 and an empty message. */
double KX_NG_SGERGB_ZPT_(double P, double T, double Hs, double d, double xCO2, double xH2,
                         KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_SGERGC_ZPT_(double P, double T, double Hs, double d, double xCO2, double xH2,
                         KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_SGERGD_ZPT_(double P, double T, double Hs, double d, double xCO2, double xH2,
                         KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

/* EN 16726 ternary-system selection from a composition in mole per cent;
   the methane number itself is not computed: returns -1 on success, 0 with
   a code and a message on failure. */
double KX_NG_EN_MN_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

/* ISO1_Check writes its result text into the caller's 256-byte buffer
   Result.  ISO1_CheckSum: the Boolean in one byte (non-zero is true).  LHV,
   HHV: heating values (kJ/kg) at the reference temperature TRef in TUnit
   ("°C", empty, or "°F").  HC_Ratio, CH_Ratio: mass ratios; IncludeCO2 is a
   32-bit slot whose low byte counts.  ZPT to KVPT: ISO 20765-1 gas-phase
   equation.  SGERGA_ZPT: SGERG-88 from the superior calorific value Hs
   (MJ/m3), relative density d and the CO2 and H2 contents (mol%); code 153
   where they contradict each other (the nitrogen that makes up the rest of
   the model gas below -2 mol%).
   AGANX19_ZPT: AGA NX-19 from the relative density Dr and the CO2 and N2
   contents (mol%). */
/* ---- Generated from the function list by kx_flat_header; change the list, not these lines. ---- */
/* ISO1_CheckSum: true (non-zero) or false (0) in one byte from Comp, Tolerance % */
uint8_t KX_NG_ISO1_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_Check: text in Result from Comp */
void KX_NG_ISO1_Check_(KX_ShortString* Result, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_MM: molar mass kg/kmol from Comp */
double KX_NG_ISO1_MM_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_R: specific gas constant kJ/kgK from Comp */
double KX_NG_ISO1_R_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_LHV: heating value kJ/kg from TRef degC, TUnit, Comp */
double KX_NG_ISO1_LHV_(double TRef, const KX_ShortString* TUnit, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_HHV: heating value kJ/kg from TRef degC, TUnit, Comp */
double KX_NG_ISO1_HHV_(double TRef, const KX_ShortString* TUnit, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_HC_Ratio: mass ratio (-) from Comp, IncludeCO2 */
double KX_NG_ISO1_HC_Ratio_(const double* Comp, uint32_t IncludeCO2, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_CH_Ratio: mass ratio (-) from Comp, IncludeCO2 */
double KX_NG_ISO1_CH_Ratio_(const double* Comp, uint32_t IncludeCO2, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_ZPT: compressibility factor (-) from P bar(a), T degC, Comp */
double KX_NG_ISO1_ZPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_DPT: density kg/m3 from P bar(a), T degC, Comp */
double KX_NG_ISO1_DPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_VPT: specific volume m3/kg from P bar(a), T degC, Comp */
double KX_NG_ISO1_VPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_HPT: specific enthalpy kJ/kg from P bar(a), T degC, Comp */
double KX_NG_ISO1_HPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_SPT: specific entropy kJ/kgK from P bar(a), T degC, Comp */
double KX_NG_ISO1_SPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_CpPT: isobaric heat capacity kJ/kgK from P bar(a), T degC, Comp */
double KX_NG_ISO1_CpPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_CvPT: isochoric heat capacity kJ/kgK from P bar(a), T degC, Comp */
double KX_NG_ISO1_CvPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_KPT: isentropic exponent (-) from P bar(a), T degC, Comp */
double KX_NG_ISO1_KPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_WPT: speed of sound m/s from P bar(a), T degC, Comp */
double KX_NG_ISO1_WPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_JTCPT: Joule-Thomson coefficient K/bar from P bar(a), T degC, Comp */
double KX_NG_ISO1_JTCPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_DVPT: dynamic viscosity Pa.s from P bar(a), T degC, Comp */
double KX_NG_ISO1_DVPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_KVPT: kinematic viscosity m2/s from P bar(a), T degC, Comp */
double KX_NG_ISO1_KVPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_TPH: temperature degC from P bar(a), H kJ/kg, Comp */
double KX_NG_ISO1_TPH_(double P, double H, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_TPS: temperature degC from P bar(a), S kJ/kgK, Comp */
double KX_NG_ISO1_TPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ISO1_HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK, Comp */
double KX_NG_ISO1_HPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SGERGA_ZPT: compressibility factor (-) from P bar(a), T degC, Hs MJ/m3, d (-), xCO2 mol%, xH2 mol% */
double KX_NG_SGERGA_ZPT_(double P, double T, double Hs, double d, double xCO2, double xH2, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* AGANX19_ZPT: compressibility factor (-) from P bar(a), T degC, Dr (-), xCO2 mol%, xN2 mol% */
double KX_NG_AGANX19_ZPT_(double P, double T, double Dr, double xCO2, double xN2, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ---- End of the generated lines. ---- */

#ifdef __cplusplus
}
#endif

#endif
