/* KX_WS_IF97_400: properties of water and steam by IAPWS-IF97.

   Every property function takes its inputs in bar(a), degrees Celsius,
   kJ/kg, kJ/kgK or as a vapour fraction (0 to 1), then a message buffer,
   its capacity MaxLen (pass 255) and the address of the error code.  It
   returns the property in bar(a), Celsius, kJ/kg, kJ/kgK, kg/m3, m3/kg,
   m/s, Pa s, m2/s, W/mK or N/m; on failure it returns 0 with a non-zero
   code and a message "KX_WS_IF97_<name>; <text>". */
#ifndef KX_WS_IF97_400_H
#define KX_WS_IF97_400_H

#include <stdint.h>

#include "KX_ShortString.h"

#ifdef __cplusplus
extern "C" {
#endif

/* Enthalpy of evaporation at the triple point, kJ/kg. */
double KX_WS_IF97_dHtriple_(void);

/* ---- Generated from the function list by kx_flat_header; change the list, not these lines. ---- */
/* MM: kg/kmol */
double KX_WS_IF97_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: degC */
double KX_WS_IF97_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: bar(a) */
double KX_WS_IF97_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tt: degC */
double KX_WS_IF97_Tt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pt: bar(a) */
double KX_WS_IF97_Pt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* PsatT: bar(a) from T degC */
double KX_WS_IF97_PsatT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TsatP: degC from P bar(a) */
double KX_WS_IF97_TsatP_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DTX: kg/m3 from T degC, X 0..1 */
double KX_WS_IF97_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VTX: m3/kg from T degC, X 0..1 */
double KX_WS_IF97_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HTX: kJ/kg from T degC, X 0..1 */
double KX_WS_IF97_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STX: kJ/kgK from T degC, X 0..1 */
double KX_WS_IF97_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPX: kg/m3 from P bar(a), X 0..1 */
double KX_WS_IF97_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPX: m3/kg from P bar(a), X 0..1 */
double KX_WS_IF97_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPX: kJ/kg from P bar(a), X 0..1 */
double KX_WS_IF97_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPX: kJ/kgK from P bar(a), X 0..1 */
double KX_WS_IF97_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: kg/m3 from P bar(a), T degC */
double KX_WS_IF97_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: m3/kg from P bar(a), T degC */
double KX_WS_IF97_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: kJ/kg from P bar(a), T degC */
double KX_WS_IF97_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: kJ/kgK from P bar(a), T degC */
double KX_WS_IF97_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: degC from P bar(a), H kJ/kg */
double KX_WS_IF97_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPH: 0..1 from P bar(a), H kJ/kg */
double KX_WS_IF97_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPH: kJ/kgK from P bar(a), H kJ/kg */
double KX_WS_IF97_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPH: m3/kg from P bar(a), H kJ/kg */
double KX_WS_IF97_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPH: kg/m3 from P bar(a), H kJ/kg */
double KX_WS_IF97_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: degC from P bar(a), S kJ/kgK */
double KX_WS_IF97_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPS: 0..1 from P bar(a), S kJ/kgK */
double KX_WS_IF97_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: kJ/kg from P bar(a), S kJ/kgK */
double KX_WS_IF97_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPS: m3/kg from P bar(a), S kJ/kgK */
double KX_WS_IF97_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPS: kg/m3 from P bar(a), S kJ/kgK */
double KX_WS_IF97_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XTH: 0..1 from T degC, H kJ/kg */
double KX_WS_IF97_XTH_(double T, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XTS: 0..1 from T degC, S kJ/kgK */
double KX_WS_IF97_XTS_(double T, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CpPT: kJ/kgK from P bar(a), T degC */
double KX_WS_IF97_CpPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CvPT: kJ/kgK from P bar(a), T degC */
double KX_WS_IF97_CvPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KPT: - from P bar(a), T degC */
double KX_WS_IF97_KPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* WPT: m/s from P bar(a), T degC */
double KX_WS_IF97_WPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STT: N/m from T degC */
double KX_WS_IF97_STT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TCPT: W/mK from P bar(a), T degC */
double KX_WS_IF97_TCPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DVPT: Pa s from P bar(a), T degC */
double KX_WS_IF97_DVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KVPT: m2/s from P bar(a), T degC */
double KX_WS_IF97_KVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* PrPT: - from P bar(a), T degC */
double KX_WS_IF97_PrPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ---- End of the generated lines. ---- */

#ifdef __cplusplus
}
#endif

#endif
