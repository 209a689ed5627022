// The process library that the add-in imports: humid air, the natural-gas
// burner and the flue-gas chiller.  It is not part of this system, so every
// function is a stand-in (KX_StandIn.h).  Inputs in bar(a), degrees Celsius,
// kg/s and kW; relative humidity and O2 in per cent as typed; flue-gas
// compositions of 8 and natural-gas compositions of 58 values in mol%.
// Booleans are 32-bit slots whose low byte counts.
#pragma once

#include "KX_StandIn.h"

// Imports that answer a number.
#define KX_PROCS_400_PROPERTIES(F)                                                         \
    F(KX_AIR_TwbTdbBRH_, double, double, double)                                           \
    F(KX_AIR_RHTdbTdew_, double, double)                                                   \
    F(KX_AIR_RHTdbTwbB_, double, double, double)                                           \
    F(KX_AIR_AHTdbTwbB_, double, double, double)                                           \
    F(KX_AIR_MRTdbTwbB_, double, double, double)                                           \
    F(KX_AIR_AHTdbBRH_, double, double, double)                                            \
    F(KX_AIR_MRTdbBRH_, double, double, double)                                            \
    F(KX_AIR_TdewTdbBRH_, double, double, double)                                          \
    F(KX_NGO2_AIRFLOW_, const double*, double, const double*, double, double, int32_t)

// Imports that write their answers through pointers and return nothing.
#define KX_PROCS_400_PROCEDURES(F)                                                         \
    F(KX_Air_Comp_, double*, const KX_ShortString*, double, double, double)                \
    F(KX_NGBurner_MB_, double, const double*, double, const double*, double, double*, double*) \
    F(KX_FG_Chiller_T_OUT_, double, double, double, double, const double*, double,          \
      const KX_ShortString*, double*, double*, double*, double*)

#define KX_STANDIN_DECLARE_PROCEDURE(Name, ...) \
    void Name(__VA_ARGS__, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);
#define KX_STANDIN_DEFINE_PROCEDURE(Name, ...)                                                        \
    KX_EXPORT void Name(__VA_ARGS__, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)  \
    {                                                                                                 \
        ::kx::standins::NotPartOfThisSystem(#Name, ErrorMsg, MaxLen, ErrorCode);                      \
    }

extern "C" {
KX_PROCS_400_PROPERTIES(KX_STANDIN_DECLARE)
KX_PROCS_400_PROCEDURES(KX_STANDIN_DECLARE_PROCEDURE)
}
