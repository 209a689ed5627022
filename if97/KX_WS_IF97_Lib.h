// The 40 water and steam property functions in the shared convention of
// the property libraries: inputs in bar(a), Celsius, kJ/kg, kJ/kgK and vapour
// fraction, then the message buffer, its capacity MaxLen and the error
// code.  Each returns 0 with a code and a message when it fails.
#pragma once

#include "KX_Export.h"
#include "KX_ShortString.h"

#include <cstdint>

// Exports the property functions as plain entry points that take none, one or two state values and
// then the same three trailing parameters for reporting errors. The groups run in the order of the
// families in KX_WS_IF97_FUNCTIONS, so a function added, removed or moved has to change in both
// places. The inputs are in bar and Celsius while the core in KX_WS_IF97_Lib_Root.h works in Pa
// and K: 10 bar and 200 Celsius are 1e6 Pa and 473.15 K there. Because 0 is also the failure
// value, the error code and not the result tells whether a call succeeded.
KX_EXPORT double KX_WS_IF97_MM_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_Tc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_Pc_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_Tt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_Pt_(KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
// Saturation ends at the critical point, 647.096 K or 373.946 Celsius; above it the core's ps_T
// has no pressure to give and marks that with 0.
KX_EXPORT double KX_WS_IF97_PsatT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_TsatP_(double P, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_DTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_VTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_HTX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_STX_(double T, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
// The first argument is now a pressure, where the four functions before take a temperature. Both
// are doubles, so a mix-up compiles without a warning.
KX_EXPORT double KX_WS_IF97_DPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_VPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_HPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_SPX_(double P, double X, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
// Pressure and temperature do not fix a state on the saturation line, where liquid and vapour
// share both; a wet state needs the vapour fraction from the T, X or P, X functions.
KX_EXPORT double KX_WS_IF97_DPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_VPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_HPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_SPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
// 0 Celsius is a real temperature (273.15 K), so a result of 0 means failure only together with an
// error code.
KX_EXPORT double KX_WS_IF97_TPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
// A fraction of 0 is also saturated liquid, so here too the error code has to be read first.
KX_EXPORT double KX_WS_IF97_XPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_SPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_VPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_DPH_(double P, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_TPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_XPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_HPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_VPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_DPS_(double P, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
// Liquid and vapour coexist only below the critical temperature, so from 373.946 Celsius up there
// is no two-phase state to find.
KX_EXPORT double KX_WS_IF97_XTH_(double T, double H, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_XTS_(double T, double S, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_CpPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_CvPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_KPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_WPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
// Temperature alone is enough, as the core's sigma_T depends on nothing else: at 100 Celsius tau
// is 0.4233 and the result about 0.0589 N/m, falling to 0 at the critical point.
KX_EXPORT double KX_WS_IF97_STT_(double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
// In the core, eta_pT and lambda_pT both start from the volume at p and T. lambda_pT also needs
// slopes over a 0.1 K step, whose root solve raises a fault when it does not converge.
KX_EXPORT double KX_WS_IF97_TCPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_DVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_KVPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
KX_EXPORT double KX_WS_IF97_PrPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
