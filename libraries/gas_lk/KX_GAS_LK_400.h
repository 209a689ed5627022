/* Gas mixtures by the Lee-Kesler method: the flat functions of
   libKX_GAS_LK_400.so.

   Units: P in bar(a), T in degC, H in kJ/kg, S in kJ/(kg K); compositions
   are 56 amounts in per cent in the order of TKX_GAS_LK_Comp.  Every function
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
/* True when the amounts add up to 100 within Tolerance (per cent, 0 to 10). */
bool KX_GAS_LK_CheckSum_(const double* Comp, double Tolerance, KX_ShortString* ErrorMsg, int32_t MaxLen,
                         int32_t* ErrorCode);

double KX_GAS_LK_MM_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_GAS_LK_R_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_GAS_LK_Pc_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
double KX_GAS_LK_Tc_(const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

/* Heating values in kJ/kg at the reference temperature 0, 15 or 25 degC;
   TRefUnit is "\xB0" "C" or empty. */
double KX_GAS_LK_LHV_(double TRef, const KX_ShortString* TRefUnit, const double* Comp, KX_ShortString* ErrorMsg,
                      int32_t MaxLen, int32_t* ErrorCode);
double KX_GAS_LK_HHV_(double TRef, const KX_ShortString* TRefUnit, const double* Comp, KX_ShortString* ErrorMsg,
                      int32_t MaxLen, int32_t* ErrorCode);

#define KX_GAS_LK_PROPERTY(name, x, y)                                                                   \
    double name(double x, double y, const double* Comp, KX_ShortString* ErrorMsg, int32_t MaxLen,         \
                int32_t* ErrorCode)

KX_GAS_LK_PROPERTY(KX_GAS_LK_ZPT_, P, T);  /* compressibility factor */
KX_GAS_LK_PROPERTY(KX_GAS_LK_DPT_, P, T);  /* density, kg/m3 */
KX_GAS_LK_PROPERTY(KX_GAS_LK_VPT_, P, T);  /* specific volume, m3/kg */
KX_GAS_LK_PROPERTY(KX_GAS_LK_HPT_, P, T);  /* enthalpy, kJ/kg */
KX_GAS_LK_PROPERTY(KX_GAS_LK_SPT_, P, T);  /* entropy, kJ/(kg K) */
KX_GAS_LK_PROPERTY(KX_GAS_LK_TPH_, P, H);  /* temperature, degC */
KX_GAS_LK_PROPERTY(KX_GAS_LK_TPS_, P, S);  /* temperature, degC */
KX_GAS_LK_PROPERTY(KX_GAS_LK_HPS_, P, S);  /* enthalpy, kJ/kg */
KX_GAS_LK_PROPERTY(KX_GAS_LK_CpPT_, P, T); /* isobaric heat capacity, kJ/(kg K) */
KX_GAS_LK_PROPERTY(KX_GAS_LK_CvPT_, P, T); /* isochoric heat capacity, kJ/(kg K) */
KX_GAS_LK_PROPERTY(KX_GAS_LK_KPT_, P, T);  /* isentropic exponent */
KX_GAS_LK_PROPERTY(KX_GAS_LK_DVPT_, P, T); /* dynamic viscosity, Pa s */
KX_GAS_LK_PROPERTY(KX_GAS_LK_KVPT_, P, T); /* kinematic viscosity, m2/s */

#undef KX_GAS_LK_PROPERTY

#ifdef __cplusplus
}
#endif

#endif
