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

double KX_WS_IF97_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_Tt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_Pt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_PsatT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_TsatP_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_XTH_(double T, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_XTS_(double T, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_CpPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_CvPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_KPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_WPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_STT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_TCPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_DVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_KVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_WS_IF97_PrPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

#ifdef __cplusplus
}
#endif

#endif
