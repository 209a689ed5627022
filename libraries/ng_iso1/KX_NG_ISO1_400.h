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

void KX_NG_ISO1_Convert_Comp_(double* Comp, const KX_ShortString* FractionType,
                              const KX_ShortString* Prefix, KX_ShortString* ErrorMsg,
                              int32_t MaxLen, int32_t* ErrorCode);

/* SGERG-88 input sets B, C and D: not computed, they return -1. */
double KX_NG_SGERGB_ZPT_(double P, double T, double Hs, double d, double xCO2, double xH2,
                         KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_SGERGC_ZPT_(double P, double T, double Hs, double d, double xCO2, double xH2,
                         KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NG_SGERGD_ZPT_(double P, double T, double Hs, double d, double xCO2, double xH2,
                         KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

/* EN 16726 ternary-system selection; returns -1 on success. */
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
/* CheckSum: - from Comp, Tolerance - */
uint8_t KX_NG_ISO1_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Check: text in Result from Comp */
void KX_NG_ISO1_Check_(KX_ShortString* Result, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* MM: kg/kmol from Comp */
double KX_NG_ISO1_MM_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* R: kJ/kgK from Comp */
double KX_NG_ISO1_R_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* LHV: kJ/kg from TRef degC, TUnit, Comp */
double KX_NG_ISO1_LHV_(double TRef, const KX_ShortString* TUnit, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HHV: kJ/kg from TRef degC, TUnit, Comp */
double KX_NG_ISO1_HHV_(double TRef, const KX_ShortString* TUnit, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HC_Ratio: - from Comp, IncludeCO2 */
double KX_NG_ISO1_HC_Ratio_(const double* Comp, uint32_t IncludeCO2, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CH_Ratio: - from Comp, IncludeCO2 */
double KX_NG_ISO1_CH_Ratio_(const double* Comp, uint32_t IncludeCO2, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ZPT: - from P bar(a), T degC, Comp */
double KX_NG_ISO1_ZPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: kg/m3 from P bar(a), T degC, Comp */
double KX_NG_ISO1_DPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: m3/kg from P bar(a), T degC, Comp */
double KX_NG_ISO1_VPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: kJ/kg from P bar(a), T degC, Comp */
double KX_NG_ISO1_HPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: kJ/kgK from P bar(a), T degC, Comp */
double KX_NG_ISO1_SPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CpPT: kJ/kgK from P bar(a), T degC, Comp */
double KX_NG_ISO1_CpPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CvPT: kJ/kgK from P bar(a), T degC, Comp */
double KX_NG_ISO1_CvPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KPT: - from P bar(a), T degC, Comp */
double KX_NG_ISO1_KPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* WPT: m/s from P bar(a), T degC, Comp */
double KX_NG_ISO1_WPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* JTCPT: K/bar from P bar(a), T degC, Comp */
double KX_NG_ISO1_JTCPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DVPT: Pa s from P bar(a), T degC, Comp */
double KX_NG_ISO1_DVPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KVPT: m2/s from P bar(a), T degC, Comp */
double KX_NG_ISO1_KVPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: degC from P bar(a), H kJ/kg, Comp */
double KX_NG_ISO1_TPH_(double P, double H, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: degC from P bar(a), S kJ/kgK, Comp */
double KX_NG_ISO1_TPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: kJ/kg from P bar(a), S kJ/kgK, Comp */
double KX_NG_ISO1_HPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ZPT: - from P bar(a), T degC, Hs -, d -, xCO2 -, xH2 - */
double KX_NG_SGERGA_ZPT_(double P, double T, double Hs, double d, double xCO2, double xH2, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ZPT: - from P bar(a), T degC, Dr -, xCO2 -, xN2 - */
double KX_NG_AGANX19_ZPT_(double P, double T, double Dr, double xCO2, double xN2, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ---- End of the generated lines. ---- */

#ifdef __cplusplus
}
#endif

#endif
