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
/* MM: molar mass kg/kmol */
double KX_WS_IF97_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: critical temperature degC */
double KX_WS_IF97_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: critical pressure bar(a) */
double KX_WS_IF97_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tt: triple-point temperature degC */
double KX_WS_IF97_Tt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pt: triple-point pressure bar(a) */
double KX_WS_IF97_Pt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* PsatT: saturation pressure bar(a) from T degC */
double KX_WS_IF97_PsatT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TsatP: saturation temperature degC from P bar(a) */
double KX_WS_IF97_TsatP_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DTX: density kg/m3 from T degC, X 0..1 */
double KX_WS_IF97_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VTX: specific volume m3/kg from T degC, X 0..1 */
double KX_WS_IF97_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HTX: specific enthalpy kJ/kg from T degC, X 0..1 */
double KX_WS_IF97_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STX: specific entropy kJ/kgK from T degC, X 0..1 */
double KX_WS_IF97_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPX: density kg/m3 from P bar(a), X 0..1 */
double KX_WS_IF97_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPX: specific volume m3/kg from P bar(a), X 0..1 */
double KX_WS_IF97_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPX: specific enthalpy kJ/kg from P bar(a), X 0..1 */
double KX_WS_IF97_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPX: specific entropy kJ/kgK from P bar(a), X 0..1 */
double KX_WS_IF97_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: density kg/m3 from P bar(a), T degC */
double KX_WS_IF97_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: specific volume m3/kg from P bar(a), T degC */
double KX_WS_IF97_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: specific enthalpy kJ/kg from P bar(a), T degC */
double KX_WS_IF97_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: specific entropy kJ/kgK from P bar(a), T degC */
double KX_WS_IF97_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: temperature degC from P bar(a), H kJ/kg */
double KX_WS_IF97_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPH: vapour fraction 0..1 from P bar(a), H kJ/kg */
double KX_WS_IF97_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPH: specific entropy kJ/kgK from P bar(a), H kJ/kg */
double KX_WS_IF97_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPH: specific volume m3/kg from P bar(a), H kJ/kg */
double KX_WS_IF97_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPH: density kg/m3 from P bar(a), H kJ/kg */
double KX_WS_IF97_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: temperature degC from P bar(a), S kJ/kgK */
double KX_WS_IF97_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPS: vapour fraction 0..1 from P bar(a), S kJ/kgK */
double KX_WS_IF97_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK */
double KX_WS_IF97_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPS: specific volume m3/kg from P bar(a), S kJ/kgK */
double KX_WS_IF97_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPS: density kg/m3 from P bar(a), S kJ/kgK */
double KX_WS_IF97_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XTH: vapour fraction 0..1 from T degC, H kJ/kg */
double KX_WS_IF97_XTH_(double T, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XTS: vapour fraction 0..1 from T degC, S kJ/kgK */
double KX_WS_IF97_XTS_(double T, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CpPT: isobaric heat capacity kJ/kgK from P bar(a), T degC */
double KX_WS_IF97_CpPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CvPT: isochoric heat capacity kJ/kgK from P bar(a), T degC */
double KX_WS_IF97_CvPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KPT: isentropic exponent (-) from P bar(a), T degC */
double KX_WS_IF97_KPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* WPT: speed of sound m/s from P bar(a), T degC */
double KX_WS_IF97_WPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STT: surface tension N/m from T degC */
double KX_WS_IF97_STT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TCPT: thermal conductivity W/mK from P bar(a), T degC */
double KX_WS_IF97_TCPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DVPT: dynamic viscosity Pa.s from P bar(a), T degC */
double KX_WS_IF97_DVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KVPT: kinematic viscosity m2/s from P bar(a), T degC */
double KX_WS_IF97_KVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* PrPT: Prandtl number (-) from P bar(a), T degC */
double KX_WS_IF97_PrPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ---- End of the generated lines. ---- */

#ifdef __cplusplus
}
#endif

#endif
