/* KX_FG_PTC_400: properties of flue gas of eight components (TKX_FG_VDI_Comp,
   per cent) by the ideal-gas polynomials of the PTC method, with the water
   vapour optionally condensing.

   Units: P bar(a), T and TRef °C, H kJ/kg, S kJ/(kg K), results per kg of
   the whole flue gas.  Flag: only the low byte counts, non-zero is true.  For
   VPT and DPT true switches condensation off; for HPT, SPT, TPH, TPS and HPS
   true makes the result relative to TRef (-0.1 to 50.1 °C) without
   condensation, false gives the absolute value with condensation.

   With condensation the enthalpy and entropy jump up at the triple point of
   water (273.16 K), where the latent heat changes from sublimation to
   evaporation: TPH and TPS return the triple-point temperature for a value
   inside that jump, which no temperature has.

   Every function empties ErrorMsg (a 256-byte buffer, cut to MaxLen) and sets
   *ErrorCode to 0 on entry; a failure returns 0 with a code and a message. */
#ifndef KX_FG_PTC_400_H
#define KX_FG_PTC_400_H

#include "KX_FG_VDI_Types.h"
#include "KX_ShortString.h"

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

/* ---- Generated from the function list by kx_flat_header; change the list, not these lines. ---- */
/* MM: molar mass kg/kmol from Comp */
double KX_FG_PTC_MM_(const TKX_FG_VDI_Comp Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* R: specific gas constant kJ/kgK from Comp */
double KX_FG_PTC_R_(const TKX_FG_VDI_Comp Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* VPT: specific volume m3/kg from P bar(a), T degC, Comp, Flag */
double KX_FG_PTC_VPT_(double P, double T, const TKX_FG_VDI_Comp Comp, int32_t Flag, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* DPT: density kg/m3 from P bar(a), T degC, Comp, Flag */
double KX_FG_PTC_DPT_(double P, double T, const TKX_FG_VDI_Comp Comp, int32_t Flag, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPT: specific enthalpy kJ/kg from P bar(a), T degC, TRef degC, Comp, Flag */
double KX_FG_PTC_HPT_(double P, double T, double TRef, const TKX_FG_VDI_Comp Comp, int32_t Flag, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* SPT: specific entropy kJ/kgK from P bar(a), T degC, TRef degC, Comp, Flag */
double KX_FG_PTC_SPT_(double P, double T, double TRef, const TKX_FG_VDI_Comp Comp, int32_t Flag, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPH: temperature degC from P bar(a), H kJ/kg, TRef degC, Comp, Flag */
double KX_FG_PTC_TPH_(double P, double H, double TRef, const TKX_FG_VDI_Comp Comp, int32_t Flag, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* TPS: temperature degC from P bar(a), S kJ/kgK, TRef degC, Comp, Flag */
double KX_FG_PTC_TPS_(double P, double S, double TRef, const TKX_FG_VDI_Comp Comp, int32_t Flag, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* HPS: specific enthalpy kJ/kg from P bar(a), S kJ/kgK, TRef degC, Comp, Flag */
double KX_FG_PTC_HPS_(double P, double S, double TRef, const TKX_FG_VDI_Comp Comp, int32_t Flag, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CpT: isobaric heat capacity kJ/kgK from T degC, Comp */
double KX_FG_PTC_CpT_(double T, const TKX_FG_VDI_Comp Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* CvT: isochoric heat capacity kJ/kgK from T degC, Comp */
double KX_FG_PTC_CvT_(double T, const TKX_FG_VDI_Comp Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* KT: isentropic exponent (-) from T degC, Comp */
double KX_FG_PTC_KT_(double T, const TKX_FG_VDI_Comp Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
/* ---- End of the generated lines. ---- */

#ifdef __cplusplus
}
#endif

#endif
