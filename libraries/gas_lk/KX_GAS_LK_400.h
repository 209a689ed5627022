/* Gas mixtures by the Lee-Kesler method: the flat functions of
   libKX_GAS_LK_400.so.

   Units: P in bar(a), T in degC, H in kJ/kg, S in kJ/(kg K); compositions
   are 56 amounts in per cent (TKX_GAS_LK_Comp), the component
   KX_GAS_LK_<code> at the position KX_GAS_LK_<code> of KX_GAS_LK_Types.h
   (KX_GAS_LK_CH4 = 0, ..., KX_GAS_LK_CO2 = 43, ...).  Every function
   ends with the message triple: a 256-byte ShortString buffer, its capacity
   MaxLen (pass 255) and the error code.  A function that fails returns 0
   (false) with a code other than 0 and a message beginning with its name. */
#ifndef KX_GAS_LK_400_H
#define KX_GAS_LK_400_H

#include "KX_ShortString.h"
#include "KX_GAS_LK_Types.h"

#include <stdint.h>
#ifndef __cplusplus
#include <stdbool.h>
#endif

#ifdef __cplusplus
extern "C" {
#endif

/* Turns Comp in place into mole per cent summing to 100.  FractionType:
   "mol%" (also when empty), "mass%" or "vol%", case and surrounding blanks
   ignored.  Prefix is put in front of every message. */
void KX_GAS_LK_Convert_Comp_(double* Comp, const KX_ShortString* FractionType, const KX_ShortString* Prefix,
                             KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CheckSum: true when the amounts add up to 100 within Tolerance (per cent,
   0 to 10).  LHV, HHV: heating values in kJ/kg at the reference temperature
   0, 15 or 25 degC; TRefUnit is "\xB0" "C" or empty. */
/* ---- Generated from the function list by kx_flat_header; change the list, not these lines. ---- */
/* CheckSum: true or false from Comp, Tolerance % */
bool KX_GAS_LK_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* MM: molar mass kg/kmol from Comp */
double KX_GAS_LK_MM_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* R: specific gas constant kJ/kgK from Comp */
double KX_GAS_LK_R_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: pseudo-critical pressure bar(a) from Comp */
double KX_GAS_LK_Pc_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: pseudo-critical temperature degC from Comp */
double KX_GAS_LK_Tc_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* LHV: heating value kJ/kg from TRef degC, TRefUnit, Comp */
double KX_GAS_LK_LHV_(double TRef, const KX_ShortString* TRefUnit, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HHV: heating value kJ/kg from TRef degC, TRefUnit, Comp */
double KX_GAS_LK_HHV_(double TRef, const KX_ShortString* TRefUnit, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ZPT: compressibility factor (-) from P bar(a), T degC, Comp */
double KX_GAS_LK_ZPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: density kg/m3 from P bar(a), T degC, Comp */
double KX_GAS_LK_DPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: specific volume m3/kg from P bar(a), T degC, Comp */
double KX_GAS_LK_VPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: specific enthalpy kJ/kg from P bar(a), T degC, Comp */
double KX_GAS_LK_HPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: specific entropy kJ/kgK from P bar(a), T degC, Comp */
double KX_GAS_LK_SPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: temperature degC from P bar(a), H kJ/kg, Comp */
double KX_GAS_LK_TPH_(double P, double H, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: temperature degC from P bar(a), S kJ/kgK, Comp */
double KX_GAS_LK_TPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK, Comp */
double KX_GAS_LK_HPS_(double P, double S, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CpPT: isobaric heat capacity kJ/kgK from P bar(a), T degC, Comp */
double KX_GAS_LK_CpPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CvPT: isochoric heat capacity kJ/kgK from P bar(a), T degC, Comp */
double KX_GAS_LK_CvPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KPT: isentropic exponent (-) from P bar(a), T degC, Comp */
double KX_GAS_LK_KPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DVPT: dynamic viscosity Pa.s from P bar(a), T degC, Comp */
double KX_GAS_LK_DVPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KVPT: kinematic viscosity m2/s from P bar(a), T degC, Comp */
double KX_GAS_LK_KVPT_(double P, double T, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ---- End of the generated lines. ---- */

#ifdef __cplusplus
}
#endif

#endif
