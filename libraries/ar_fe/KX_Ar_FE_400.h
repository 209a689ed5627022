/* KX_Ar_FE_400: properties of argon by the fundamental equation of
   state, 36 flat functions.  Link with -lKX_Ar_FE_400.

   Inputs in bar(a), degrees Celsius, kJ/kg, kJ/kgK and vapour fraction 0..1;
   results in the same units, density kg/m3, specific volume m3/kg, speed of
   sound m/s, compressibility factor -.
   Each function returns 0 on failure, with a non-zero *ErrorCode and the
   message in *ErrorMsg (at most MaxLen characters, MaxLen 0..255), which
   begins with the function's name (KX_Ar_FE_HPT; ...). */
#ifndef KX_Ar_FE_400_H
#define KX_Ar_FE_400_H

#include <stdint.h>

#include "KX_ShortString.h"

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Generated from the function list by kx_flat_header; change the list, not these lines. ---- */
/* MM: kg/kmol */
double KX_Ar_FE_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: degC */
double KX_Ar_FE_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: bar(a) */
double KX_Ar_FE_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tt: degC */
double KX_Ar_FE_Tt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pt: bar(a) */
double KX_Ar_FE_Pt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* PsatT: bar(a) from T degC */
double KX_Ar_FE_PsatT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TsatP: degC from P bar(a) */
double KX_Ar_FE_TsatP_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DTX: kg/m3 from T degC, X 0..1 */
double KX_Ar_FE_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VTX: m3/kg from T degC, X 0..1 */
double KX_Ar_FE_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HTX: kJ/kg from T degC, X 0..1 */
double KX_Ar_FE_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STX: kJ/kgK from T degC, X 0..1 */
double KX_Ar_FE_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPX: kg/m3 from P bar(a), X 0..1 */
double KX_Ar_FE_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPX: m3/kg from P bar(a), X 0..1 */
double KX_Ar_FE_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPX: kJ/kg from P bar(a), X 0..1 */
double KX_Ar_FE_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPX: kJ/kgK from P bar(a), X 0..1 */
double KX_Ar_FE_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ZPT: - from P bar(a), T degC */
double KX_Ar_FE_ZPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: kg/m3 from P bar(a), T degC */
double KX_Ar_FE_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: m3/kg from P bar(a), T degC */
double KX_Ar_FE_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: kJ/kg from P bar(a), T degC */
double KX_Ar_FE_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: kJ/kgK from P bar(a), T degC */
double KX_Ar_FE_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: degC from P bar(a), H kJ/kg */
double KX_Ar_FE_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPH: 0..1 from P bar(a), H kJ/kg */
double KX_Ar_FE_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPH: kJ/kgK from P bar(a), H kJ/kg */
double KX_Ar_FE_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPH: m3/kg from P bar(a), H kJ/kg */
double KX_Ar_FE_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPH: kg/m3 from P bar(a), H kJ/kg */
double KX_Ar_FE_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: degC from P bar(a), S kJ/kgK */
double KX_Ar_FE_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPS: 0..1 from P bar(a), S kJ/kgK */
double KX_Ar_FE_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: kJ/kg from P bar(a), S kJ/kgK */
double KX_Ar_FE_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPS: m3/kg from P bar(a), S kJ/kgK */
double KX_Ar_FE_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPS: kg/m3 from P bar(a), S kJ/kgK */
double KX_Ar_FE_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XTH: 0..1 from T degC, H kJ/kg */
double KX_Ar_FE_XTH_(double T, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XTS: 0..1 from T degC, S kJ/kgK */
double KX_Ar_FE_XTS_(double T, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CpPT: kJ/kgK from P bar(a), T degC */
double KX_Ar_FE_CpPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CvPT: kJ/kgK from P bar(a), T degC */
double KX_Ar_FE_CvPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KPT: - from P bar(a), T degC */
double KX_Ar_FE_KPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* WPT: m/s from P bar(a), T degC */
double KX_Ar_FE_WPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ---- End of the generated lines. ---- */

#ifdef __cplusplus
}
#endif

#endif
