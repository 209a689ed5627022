// The flow-metering library that the add-in imports: devices, expansion of
// materials, diameters, opening ratio, expansibility, Reynolds number,
// discharge coefficient, mass flow and liquid hydrocarbon density.  It is
// not part of this system, so every function is a stand-in (KX_StandIn.h).
//
// Unlike the property libraries, its functions take the error code by
// value (the caller passes 0 and reads nothing back); only KX_FLOW_ALPHA_
// takes the address of a code.  Texts (device types, materials or mean
// coefficients of expansion written as text, hydrocarbon groups, the unit
// of temperature) are ShortStrings by address; a calibration table is the
// address of the caller's reference to its 1-D table of (Re, C) pairs,
// read in place during the call.  The three text functions write their
// answer into the ShortString of their first argument.  Inputs in °C,
// bar(a) (bar(g) for LH_API_DPT), mbar for pressure differentials, kg/s,
// Pa.s, m, kg/m3, m3/s and 1/K; results in the same units, except the two
// diameter corrections, which answer in the unit of their D.
#pragma once

#include "KX_1DTableObject.h"
#include "KX_StandIn.h"

using KX_FLOW_Table = kx::TD1Table* const*;

// Imports that answer a number.
#define KX_FLOW_400_NUMBERS(F)                                                                                  \
    F(KX_FLOW_D_TO_D20_, double, double, const KX_ShortString*)                                                 \
    F(KX_FLOW_D20_TO_D_, double, double, const KX_ShortString*)                                                 \
    F(KX_FLOW_BETA_, const KX_ShortString*, double, double, double, const KX_ShortString*, const KX_ShortString*) \
    F(KX_FLOW_EPS_, const KX_ShortString*, double, double, double, double)                                      \
    F(KX_FLOW_Re_, const KX_ShortString*, double, double, double, double)                                       \
    F(KX_FLOW_Re_D_, double, double, double)                                                                    \
    F(KX_FLOW_C_MEAS_, const KX_ShortString*, double, double, double, double, double, double)                   \
    F(KX_FLOW_C_CAL_, double, KX_FLOW_Table)                                                                    \
    F(KX_FLOW_C_, const KX_ShortString*, double, double, double)                                                \
    F(KX_FLOW_M_CAL_, const KX_ShortString*, KX_FLOW_Table, double, double, double, double, double, double,     \
      double, double, const KX_ShortString*, const KX_ShortString*)                                             \
    F(KX_FLOW_M_, const KX_ShortString*, double, double, double, double, double, double, double, double,        \
      const KX_ShortString*, const KX_ShortString*)                                                             \
    F(KX_FLOW_PLOSS_, const KX_ShortString*, double, double, double)                                            \
    F(KX_FLOW_DM_, const KX_ShortString*, double, double, double, double, double, double)                       \
    F(KX_FLOW_MVD_, double, double)                                                                             \
    F(KX_FLOW_LH_DIN_DT_, double, double, double, const KX_ShortString*)                                        \
    F(KX_FLOW_LH_API_DPT_, double, double, double, double, double, double, double, const KX_ShortString*,       \
      const KX_ShortString*)

// Imports that write a text into their first argument.
#define KX_FLOW_400_TEXTS(F)                                                                                    \
    F(KX_FLOW_Get_Device_Abbr_, const KX_ShortString*)                                                          \
    F(KX_FLOW_Get_Device_Descr_, const KX_ShortString*)                                                         \
    F(KX_FLOW_Check_, const KX_ShortString*, double, double, double, double, double, double, double, double,    \
      const KX_ShortString*, const KX_ShortString*)

// The one import with the property functions' form: the code by address.
#define KX_FLOW_400_PROPERTIES(F) F(KX_FLOW_ALPHA_, double, const KX_ShortString*)

#define KX_FLOW_DECLARE_NUMBER(Name, ...) \
    double Name(__VA_ARGS__, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t ErrorCode);
#define KX_FLOW_DECLARE_TEXT(Name, ...) \
    void Name(KX_ShortString* Text, __VA_ARGS__, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t ErrorCode);

extern "C" {
KX_FLOW_400_NUMBERS(KX_FLOW_DECLARE_NUMBER)
KX_FLOW_400_TEXTS(KX_FLOW_DECLARE_TEXT)
KX_FLOW_400_PROPERTIES(KX_STANDIN_DECLARE)
}
