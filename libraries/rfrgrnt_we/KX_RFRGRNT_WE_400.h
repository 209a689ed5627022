/* KX_RFRGRNT_WE_400: properties of ammonia, R22, R134a, R123 and R152a by
   a correlation model.  27 functions per fluid, named
   KX_<fluid>_WE_<property>_ with <fluid> one of NH3, R22, R134a, R123,
   R152a, for example

     double KX_NH3_WE_HPT_(double P, double T,
                           KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

   Units: P bar(a), T °C, X vapour fraction 0..1, H kJ/kg, S kJ/kgK,
   D kg/m3, V m3/kg, molar mass kg/kmol.  ErrorMsg receives at most MaxLen
   (low eight bits, so 0..255) characters of the message; pass 255 with a
   256-byte buffer.  ErrorCode 0 is success; on failure the result is 0,
   ErrorCode is 1 to 11 and the message begins with the function's name
   (KX_NH3_WE_HPT; ...). */
#ifndef KX_RFRGRNT_WE_400_H
#define KX_RFRGRNT_WE_400_H

#include "KX_ShortString.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Generated from the function list by kx_flat_header; change the list, not these lines. ---- */
/* MM: molar mass kg/kmol */
double KX_NH3_WE_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: critical temperature degC */
double KX_NH3_WE_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: critical pressure bar(a) */
double KX_NH3_WE_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Psat: saturation pressure bar(a) from T degC */
double KX_NH3_WE_Psat_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tsat: saturation temperature degC from P bar(a) */
double KX_NH3_WE_Tsat_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DTX: density kg/m3 from T degC, X 0..1 */
double KX_NH3_WE_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VTX: specific volume m3/kg from T degC, X 0..1 */
double KX_NH3_WE_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HTX: specific enthalpy kJ/kg from T degC, X 0..1 */
double KX_NH3_WE_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STX: specific entropy kJ/kgK from T degC, X 0..1 */
double KX_NH3_WE_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPX: density kg/m3 from P bar(a), X 0..1 */
double KX_NH3_WE_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPX: specific volume m3/kg from P bar(a), X 0..1 */
double KX_NH3_WE_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPX: specific enthalpy kJ/kg from P bar(a), X 0..1 */
double KX_NH3_WE_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPX: specific entropy kJ/kgK from P bar(a), X 0..1 */
double KX_NH3_WE_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: density kg/m3 from P bar(a), T degC */
double KX_NH3_WE_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: specific volume m3/kg from P bar(a), T degC */
double KX_NH3_WE_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: specific enthalpy kJ/kg from P bar(a), T degC */
double KX_NH3_WE_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: specific entropy kJ/kgK from P bar(a), T degC */
double KX_NH3_WE_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: temperature degC from P bar(a), H kJ/kg */
double KX_NH3_WE_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPH: vapour fraction 0..1 from P bar(a), H kJ/kg */
double KX_NH3_WE_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPH: specific entropy kJ/kgK from P bar(a), H kJ/kg */
double KX_NH3_WE_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPH: specific volume m3/kg from P bar(a), H kJ/kg */
double KX_NH3_WE_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPH: density kg/m3 from P bar(a), H kJ/kg */
double KX_NH3_WE_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: temperature degC from P bar(a), S kJ/kgK */
double KX_NH3_WE_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPS: vapour fraction 0..1 from P bar(a), S kJ/kgK */
double KX_NH3_WE_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK */
double KX_NH3_WE_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPS: specific volume m3/kg from P bar(a), S kJ/kgK */
double KX_NH3_WE_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPS: density kg/m3 from P bar(a), S kJ/kgK */
double KX_NH3_WE_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* MM: molar mass kg/kmol */
double KX_R22_WE_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: critical temperature degC */
double KX_R22_WE_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: critical pressure bar(a) */
double KX_R22_WE_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Psat: saturation pressure bar(a) from T degC */
double KX_R22_WE_Psat_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tsat: saturation temperature degC from P bar(a) */
double KX_R22_WE_Tsat_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DTX: density kg/m3 from T degC, X 0..1 */
double KX_R22_WE_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VTX: specific volume m3/kg from T degC, X 0..1 */
double KX_R22_WE_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HTX: specific enthalpy kJ/kg from T degC, X 0..1 */
double KX_R22_WE_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STX: specific entropy kJ/kgK from T degC, X 0..1 */
double KX_R22_WE_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPX: density kg/m3 from P bar(a), X 0..1 */
double KX_R22_WE_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPX: specific volume m3/kg from P bar(a), X 0..1 */
double KX_R22_WE_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPX: specific enthalpy kJ/kg from P bar(a), X 0..1 */
double KX_R22_WE_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPX: specific entropy kJ/kgK from P bar(a), X 0..1 */
double KX_R22_WE_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: density kg/m3 from P bar(a), T degC */
double KX_R22_WE_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: specific volume m3/kg from P bar(a), T degC */
double KX_R22_WE_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: specific enthalpy kJ/kg from P bar(a), T degC */
double KX_R22_WE_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: specific entropy kJ/kgK from P bar(a), T degC */
double KX_R22_WE_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: temperature degC from P bar(a), H kJ/kg */
double KX_R22_WE_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPH: vapour fraction 0..1 from P bar(a), H kJ/kg */
double KX_R22_WE_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPH: specific entropy kJ/kgK from P bar(a), H kJ/kg */
double KX_R22_WE_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPH: specific volume m3/kg from P bar(a), H kJ/kg */
double KX_R22_WE_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPH: density kg/m3 from P bar(a), H kJ/kg */
double KX_R22_WE_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: temperature degC from P bar(a), S kJ/kgK */
double KX_R22_WE_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPS: vapour fraction 0..1 from P bar(a), S kJ/kgK */
double KX_R22_WE_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK */
double KX_R22_WE_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPS: specific volume m3/kg from P bar(a), S kJ/kgK */
double KX_R22_WE_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPS: density kg/m3 from P bar(a), S kJ/kgK */
double KX_R22_WE_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* MM: molar mass kg/kmol */
double KX_R134a_WE_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: critical temperature degC */
double KX_R134a_WE_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: critical pressure bar(a) */
double KX_R134a_WE_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Psat: saturation pressure bar(a) from T degC */
double KX_R134a_WE_Psat_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tsat: saturation temperature degC from P bar(a) */
double KX_R134a_WE_Tsat_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DTX: density kg/m3 from T degC, X 0..1 */
double KX_R134a_WE_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VTX: specific volume m3/kg from T degC, X 0..1 */
double KX_R134a_WE_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HTX: specific enthalpy kJ/kg from T degC, X 0..1 */
double KX_R134a_WE_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STX: specific entropy kJ/kgK from T degC, X 0..1 */
double KX_R134a_WE_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPX: density kg/m3 from P bar(a), X 0..1 */
double KX_R134a_WE_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPX: specific volume m3/kg from P bar(a), X 0..1 */
double KX_R134a_WE_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPX: specific enthalpy kJ/kg from P bar(a), X 0..1 */
double KX_R134a_WE_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPX: specific entropy kJ/kgK from P bar(a), X 0..1 */
double KX_R134a_WE_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: density kg/m3 from P bar(a), T degC */
double KX_R134a_WE_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: specific volume m3/kg from P bar(a), T degC */
double KX_R134a_WE_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: specific enthalpy kJ/kg from P bar(a), T degC */
double KX_R134a_WE_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: specific entropy kJ/kgK from P bar(a), T degC */
double KX_R134a_WE_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: temperature degC from P bar(a), H kJ/kg */
double KX_R134a_WE_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPH: vapour fraction 0..1 from P bar(a), H kJ/kg */
double KX_R134a_WE_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPH: specific entropy kJ/kgK from P bar(a), H kJ/kg */
double KX_R134a_WE_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPH: specific volume m3/kg from P bar(a), H kJ/kg */
double KX_R134a_WE_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPH: density kg/m3 from P bar(a), H kJ/kg */
double KX_R134a_WE_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: temperature degC from P bar(a), S kJ/kgK */
double KX_R134a_WE_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPS: vapour fraction 0..1 from P bar(a), S kJ/kgK */
double KX_R134a_WE_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK */
double KX_R134a_WE_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPS: specific volume m3/kg from P bar(a), S kJ/kgK */
double KX_R134a_WE_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPS: density kg/m3 from P bar(a), S kJ/kgK */
double KX_R134a_WE_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* MM: molar mass kg/kmol */
double KX_R123_WE_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: critical temperature degC */
double KX_R123_WE_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: critical pressure bar(a) */
double KX_R123_WE_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Psat: saturation pressure bar(a) from T degC */
double KX_R123_WE_Psat_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tsat: saturation temperature degC from P bar(a) */
double KX_R123_WE_Tsat_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DTX: density kg/m3 from T degC, X 0..1 */
double KX_R123_WE_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VTX: specific volume m3/kg from T degC, X 0..1 */
double KX_R123_WE_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HTX: specific enthalpy kJ/kg from T degC, X 0..1 */
double KX_R123_WE_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STX: specific entropy kJ/kgK from T degC, X 0..1 */
double KX_R123_WE_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPX: density kg/m3 from P bar(a), X 0..1 */
double KX_R123_WE_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPX: specific volume m3/kg from P bar(a), X 0..1 */
double KX_R123_WE_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPX: specific enthalpy kJ/kg from P bar(a), X 0..1 */
double KX_R123_WE_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPX: specific entropy kJ/kgK from P bar(a), X 0..1 */
double KX_R123_WE_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: density kg/m3 from P bar(a), T degC */
double KX_R123_WE_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: specific volume m3/kg from P bar(a), T degC */
double KX_R123_WE_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: specific enthalpy kJ/kg from P bar(a), T degC */
double KX_R123_WE_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: specific entropy kJ/kgK from P bar(a), T degC */
double KX_R123_WE_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: temperature degC from P bar(a), H kJ/kg */
double KX_R123_WE_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPH: vapour fraction 0..1 from P bar(a), H kJ/kg */
double KX_R123_WE_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPH: specific entropy kJ/kgK from P bar(a), H kJ/kg */
double KX_R123_WE_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPH: specific volume m3/kg from P bar(a), H kJ/kg */
double KX_R123_WE_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPH: density kg/m3 from P bar(a), H kJ/kg */
double KX_R123_WE_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: temperature degC from P bar(a), S kJ/kgK */
double KX_R123_WE_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPS: vapour fraction 0..1 from P bar(a), S kJ/kgK */
double KX_R123_WE_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK */
double KX_R123_WE_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPS: specific volume m3/kg from P bar(a), S kJ/kgK */
double KX_R123_WE_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPS: density kg/m3 from P bar(a), S kJ/kgK */
double KX_R123_WE_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* MM: molar mass kg/kmol */
double KX_R152a_WE_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tc: critical temperature degC */
double KX_R152a_WE_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Pc: critical pressure bar(a) */
double KX_R152a_WE_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Psat: saturation pressure bar(a) from T degC */
double KX_R152a_WE_Psat_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* Tsat: saturation temperature degC from P bar(a) */
double KX_R152a_WE_Tsat_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DTX: density kg/m3 from T degC, X 0..1 */
double KX_R152a_WE_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VTX: specific volume m3/kg from T degC, X 0..1 */
double KX_R152a_WE_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HTX: specific enthalpy kJ/kg from T degC, X 0..1 */
double KX_R152a_WE_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* STX: specific entropy kJ/kgK from T degC, X 0..1 */
double KX_R152a_WE_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPX: density kg/m3 from P bar(a), X 0..1 */
double KX_R152a_WE_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPX: specific volume m3/kg from P bar(a), X 0..1 */
double KX_R152a_WE_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPX: specific enthalpy kJ/kg from P bar(a), X 0..1 */
double KX_R152a_WE_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPX: specific entropy kJ/kgK from P bar(a), X 0..1 */
double KX_R152a_WE_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: density kg/m3 from P bar(a), T degC */
double KX_R152a_WE_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: specific volume m3/kg from P bar(a), T degC */
double KX_R152a_WE_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: specific enthalpy kJ/kg from P bar(a), T degC */
double KX_R152a_WE_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: specific entropy kJ/kgK from P bar(a), T degC */
double KX_R152a_WE_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: temperature degC from P bar(a), H kJ/kg */
double KX_R152a_WE_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPH: vapour fraction 0..1 from P bar(a), H kJ/kg */
double KX_R152a_WE_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPH: specific entropy kJ/kgK from P bar(a), H kJ/kg */
double KX_R152a_WE_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPH: specific volume m3/kg from P bar(a), H kJ/kg */
double KX_R152a_WE_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPH: density kg/m3 from P bar(a), H kJ/kg */
double KX_R152a_WE_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: temperature degC from P bar(a), S kJ/kgK */
double KX_R152a_WE_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* XPS: vapour fraction 0..1 from P bar(a), S kJ/kgK */
double KX_R152a_WE_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK */
double KX_R152a_WE_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPS: specific volume m3/kg from P bar(a), S kJ/kgK */
double KX_R152a_WE_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPS: density kg/m3 from P bar(a), S kJ/kgK */
double KX_R152a_WE_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ---- End of the generated lines. ---- */

#ifdef __cplusplus
}
#endif

#endif
