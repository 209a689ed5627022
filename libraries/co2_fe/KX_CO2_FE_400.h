/* KX_CO2_FE_400: properties of carbon dioxide by the fundamental equation of
   state, 40 flat functions.  Link with -lKX_CO2_FE_400.

   Inputs in bar(a), degrees Celsius, kJ/kg, kJ/kgK and vapour fraction 0..1;
   results in the same units, density kg/m3, specific volume m3/kg, speed of
   sound m/s, compressibility factor -.
   Each function returns 0 on failure, with a non-zero *ErrorCode and the
   message in *ErrorMsg (at most MaxLen characters, MaxLen 0..255), which
   begins with the function's name (KX_CO2_FE_HPT; ...). */
#ifndef KX_CO2_FE_400_H
#define KX_CO2_FE_400_H

#include <stdint.h>

#include "KX_ShortString.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Generated from the function list by kx_flat_header; change the list, not these lines. ---- */
/* MM: molar mass kg/kmol */
double KX_CO2_FE_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: critical temperature degC */
double KX_CO2_FE_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: critical pressure bar(a) */
double KX_CO2_FE_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tt: triple-point temperature degC */
double KX_CO2_FE_Tt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pt: triple-point pressure bar(a) */
double KX_CO2_FE_Pt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* PsatT: saturation pressure bar(a) from T degC */
double KX_CO2_FE_PsatT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TsatP: saturation temperature degC from P bar(a) */
double KX_CO2_FE_TsatP_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DTX: density kg/m3 from T degC, X 0..1 */
double KX_CO2_FE_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VTX: specific volume m3/kg from T degC, X 0..1 */
double KX_CO2_FE_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HTX: specific enthalpy kJ/kg from T degC, X 0..1 */
double KX_CO2_FE_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STX: specific entropy kJ/kgK from T degC, X 0..1 */
double KX_CO2_FE_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPX: density kg/m3 from P bar(a), X 0..1 */
double KX_CO2_FE_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPX: specific volume m3/kg from P bar(a), X 0..1 */
double KX_CO2_FE_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPX: specific enthalpy kJ/kg from P bar(a), X 0..1 */
double KX_CO2_FE_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPX: specific entropy kJ/kgK from P bar(a), X 0..1 */
double KX_CO2_FE_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ZPT: compressibility factor (-) from P bar(a), T degC */
double KX_CO2_FE_ZPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: density kg/m3 from P bar(a), T degC */
double KX_CO2_FE_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: specific volume m3/kg from P bar(a), T degC */
double KX_CO2_FE_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: specific enthalpy kJ/kg from P bar(a), T degC */
double KX_CO2_FE_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: specific entropy kJ/kgK from P bar(a), T degC */
double KX_CO2_FE_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: temperature degC from P bar(a), H kJ/kg */
double KX_CO2_FE_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPH: vapour fraction 0..1 from P bar(a), H kJ/kg */
double KX_CO2_FE_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPH: specific entropy kJ/kgK from P bar(a), H kJ/kg */
double KX_CO2_FE_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPH: specific volume m3/kg from P bar(a), H kJ/kg */
double KX_CO2_FE_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPH: density kg/m3 from P bar(a), H kJ/kg */
double KX_CO2_FE_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: temperature degC from P bar(a), S kJ/kgK */
double KX_CO2_FE_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPS: vapour fraction 0..1 from P bar(a), S kJ/kgK */
double KX_CO2_FE_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK */
double KX_CO2_FE_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPS: specific volume m3/kg from P bar(a), S kJ/kgK */
double KX_CO2_FE_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPS: density kg/m3 from P bar(a), S kJ/kgK */
double KX_CO2_FE_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XTH: vapour fraction 0..1 from T degC, H kJ/kg */
double KX_CO2_FE_XTH_(double T, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XTS: vapour fraction 0..1 from T degC, S kJ/kgK */
double KX_CO2_FE_XTS_(double T, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CpPT: isobaric heat capacity kJ/kgK from P bar(a), T degC */
double KX_CO2_FE_CpPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CvPT: isochoric heat capacity kJ/kgK from P bar(a), T degC */
double KX_CO2_FE_CvPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KPT: isentropic exponent (-) from P bar(a), T degC */
double KX_CO2_FE_KPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* WPT: speed of sound m/s from P bar(a), T degC */
double KX_CO2_FE_WPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TCPT: thermal conductivity W/mK from P bar(a), T degC; not available: always code 1 */
double KX_CO2_FE_TCPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DVPT: dynamic viscosity Pa.s from P bar(a), T degC; not available: always code 1 */
double KX_CO2_FE_DVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KVPT: kinematic viscosity m2/s from P bar(a), T degC; not available: always code 1 */
double KX_CO2_FE_KVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* PrPT: Prandtl number (-) from P bar(a), T degC; not available: always code 1 */
double KX_CO2_FE_PrPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ---- End of the generated lines. ---- */

#ifdef __cplusplus
}
#endif

#endif
