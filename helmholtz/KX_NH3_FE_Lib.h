/* Ammonia by its fundamental equation of state: the flat property functions.
   Inputs in bar(a), degrees Celsius, kJ/kg, kJ/kgK and vapour fraction 0..1; results in
   the same units, density kg/m3, specific volume m3/kg, speed of sound m/s,
   viscosity Pa s, kinematic viscosity m2/s, surface tension N/m.  Each
   function returns 0 on failure, with a non-zero *ErrorCode and the message
   in *ErrorMsg (at most MaxLen characters, MaxLen 0..255). */
#ifndef KX_NH3_FE_LIB_H
#define KX_NH3_FE_LIB_H

#include "KX_ShortString.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

double KX_NH3_FE_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_Tt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_Pt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_PsatT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_TsatP_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_ZPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_XTH_(double T, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_XTS_(double T, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_STT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_CpPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_CvPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_KPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_WPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_TCPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_DVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_KVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_NH3_FE_PrPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

#ifdef __cplusplus
}
#endif

#endif
