// The worksheet families of the refrigerants by correlation, written once:
// the 27 kinds of function and the five fluids of the one correlation
// library.  Help sentences use the forms of FeFamilies.h.
#pragma once

#include "FeFamilies.h"

// Argument-help lines.  Lines 12 to 20 end in a blank.
#define KX_WE_L1 "is the temperature in T Unit."
// The literal is split after \xB0 because a hex escape takes every hex digit that follows, and C
// is one: "\xB0C" would be read as a single escape too large for a char. The compiler joins the
// two pieces again. Keep the split wherever the degree sign stands before a letter from A to F.
#define KX_WE_L2 "is the unit for temperature (default is \xB0" "C)."
#define KX_WE_L3 "is the pressure in P Unit."
// Pressure unit as an input, used by TsatP and the PT, PH and PS kinds. The PX kinds take KX_WE_L7
// instead, so a change of wording here does not reach them.
#define KX_WE_L4 "is the unit for pressure (default is bar(a))."
#define KX_WE_L5 "is the vapour fraction in X Unit."
#define KX_WE_L6 "is the unit for vapour fraction (default is -)."
// Used by the PX kinds alone. The text differs from KX_WE_L4 in its closing parenthesis, so the
// two are separate macros and cannot be merged without changing the help shown for DPX, VPX, HPX
// and SPX.
#define KX_WE_L7 "is the unit for pressure (default is bar(a)."
#define KX_WE_L8 "is the enthalpy in H Unit."
#define KX_WE_L9 "is the unit for enthalpy (default is kJ/kg)."
#define KX_WE_L10 "is the entropy in S Unit."
#define KX_WE_L11 "is the unit for entropy (default is kJ/kgK)."
// From here on the lines describe the unit of a result. They stand last in a kind's list of help
// lines, after the lines for the inputs and their units.
#define KX_WE_L12 "is the unit for molar mass (default is kg/kmol). "
// Same words as KX_WE_L2 plus the closing blank: this one is for a temperature that is returned
// (Tc, TsatP, TPH, TPS), the other for one that is passed in.
#define KX_WE_L13 "is the unit for temperature (default is \xB0" "C). "
#define KX_WE_L14 "is the unit for pressure (default is bar(a)). "
#define KX_WE_L15 "is the unit for density (default is kg/m3). "
#define KX_WE_L16 "is the unit for specific volume (default is m3/kg). "
#define KX_WE_L17 "is the unit for enthalpy (default is kJ/kg). "
#define KX_WE_L18 "is the unit for entropy (default is kJ/kgK). "
// Only VPT uses this wording; the other specific volume kinds use KX_WE_L16. The quantity is 16 in
// both cases, so the difference lies in the help text alone.
#define KX_WE_L19 "is the unit for volume (default is m3/kg). "
#define KX_WE_L20 "is the unit for vapour fraction (default is -). "

// K(F, Kind, Shape, LibraryKind, ArgumentText, TypeText, HelpOffset, Form, q, in,
//   (help lines), quantities of the inputs..., quantity of the result);
// shapes and quantities as in FeFamilies.h.  The saturation kinds call the
// library's Psat and Tsat.
#define KX_WE_KINDS(K, F)                                                                                \
    K(F, MM, C0, MM, "MM Unit", "QD!", 1, A, "molar mass", "", (KX_WE_L12), 38)                         \
    K(F, Tc, C0, Tc, "T Unit", "QD!", 2, A, "critical temperature", "", (KX_WE_L13), 31)                \
    K(F, Pc, C0, Pc, "P Unit", "QD!", 3, A, "critical pressure", "", (KX_WE_L14), 2)                    \
    K(F, PsatT, S1, Psat, "T,T Unit,P Unit", "QBDD!", 11, B, "saturation pressure", "temperature",      \
      (KX_WE_L1, KX_WE_L2, KX_WE_L14), 31, 2)                                                            \
    K(F, TsatP, S1, Tsat, "P,P Unit,T Unit", "QBDD!", 12, B, "saturation temperature", "pressure",      \
      (KX_WE_L3, KX_WE_L4, KX_WE_L13), 2, 31)                                                            \
    KX_WE_TX_KIND(K, F, DTX, "D", 21, "density", KX_WE_L15, 15)                                         \
    KX_WE_TX_KIND(K, F, VTX, "V", 22, "specific volume", KX_WE_L16, 16)                                 \
    KX_WE_TX_KIND(K, F, HTX, "H", 23, "enthalpy", KX_WE_L17, 4)                                         \
    KX_WE_TX_KIND(K, F, STX, "S", 24, "entropy", KX_WE_L18, 5)                                          \
    KX_WE_PX_KIND(K, F, DPX, "D", 31, "density", KX_WE_L15, 15)                                         \
    KX_WE_PX_KIND(K, F, VPX, "V", 32, "specific volume", KX_WE_L16, 16)                                 \
    KX_WE_PX_KIND(K, F, HPX, "H", 33, "enthalpy", KX_WE_L17, 4)                                         \
    KX_WE_PX_KIND(K, F, SPX, "S", 34, "entropy", KX_WE_L18, 5)                                          \
    KX_WE_PT_KIND(K, F, DPT, "D", 41, "density", KX_WE_L15, 15)                                         \
    KX_WE_PT_KIND(K, F, HPT, "H", 42, "enthalpy", KX_WE_L17, 4)                                         \
    KX_WE_PT_KIND(K, F, SPT, "S", 43, "entropy", KX_WE_L18, 5)                                          \
    KX_WE_PT_KIND(K, F, VPT, "V", 44, "specific volume", KX_WE_L19, 16)                                 \
    KX_WE_PH_KIND(K, F, TPH, "T", 51, "temperature", KX_WE_L13, 31)                                     \
    KX_WE_PH_KIND(K, F, XPH, "X", 52, "vapour fraction", KX_WE_L20, 34)                                 \
    KX_WE_PH_KIND(K, F, SPH, "S", 53, "entropy", KX_WE_L18, 5)                                          \
    KX_WE_PH_KIND(K, F, VPH, "V", 54, "specific volume", KX_WE_L16, 16)                                 \
    KX_WE_PH_KIND(K, F, DPH, "D", 55, "density", KX_WE_L15, 15)                                         \
    KX_WE_PS_KIND(K, F, TPS, "T", 61, "temperature", KX_WE_L13, 31)                                     \
    KX_WE_PS_KIND(K, F, XPS, "X", 62, "vapour fraction", KX_WE_L20, 34)                                 \
    KX_WE_PS_KIND(K, F, HPS, "H", 63, "enthalpy", KX_WE_L17, 4)                                         \
    KX_WE_PS_KIND(K, F, VPS, "V", 64, "specific volume", KX_WE_L16, 16)                                 \
    KX_WE_PS_KIND(K, F, DPS, "D", 65, "density", KX_WE_L15, 15)

// Kind is passed twice, as worksheet kind and as library kind, since the two names agree here,
// unlike PsatT and Psat. Out is joined to its neighbours as a string literal: "D" gives "T,X,T
// Unit,X Unit,D Unit". These five names match the five letters between Q and ! and the five help
// lines. Being defined below KX_WE_KINDS does no harm, because the macro is looked up only when
// that table is expanded.
#define KX_WE_TX_KIND(K, F, Kind, Out, Offset, q, Line, Q)                                              \
    K(F, Kind, P2, Kind, "T,X,T Unit,X Unit," Out " Unit", "QBBDDD!", Offset, C, q,                      \
      "temperature and vapour fraction", (KX_WE_L1, KX_WE_L5, KX_WE_L2, KX_WE_L6, Line), 31, 34, Q)
// As the TX kinds with pressure in place of temperature, so the first quantity is 2 instead of 31.
// The help lines follow the argument order: both values, both units, then the result's unit passed
// as Line.
#define KX_WE_PX_KIND(K, F, Kind, Out, Offset, q, Line, Q)                                              \
    K(F, Kind, P2, Kind, "P,X,P Unit,X Unit," Out " Unit", "QBBDDD!", Offset, C, q,                      \
      "pressure and vapour fraction", (KX_WE_L3, KX_WE_L5, KX_WE_L7, KX_WE_L6, Line), 2, 34, Q)
// Inputs are quantities 2 and 31 in that order, and the names, help lines and input words must be
// swapped together with them. The Form is B here, while the TX and PX kinds use C.
#define KX_WE_PT_KIND(K, F, Kind, Out, Offset, q, Line, Q)                                              \
    K(F, Kind, P2, Kind, "P,T,P Unit,T Unit," Out " Unit", "QBBDDD!", Offset, B, q,                      \
      "pressure and temperature", (KX_WE_L3, KX_WE_L1, KX_WE_L4, KX_WE_L2, Line), 2, 31, Q)
// The second input is an enthalpy, quantity 4. The parentheses round the help lines keep their
// commas from splitting them into separate macro arguments, so K receives the whole list as one.
#define KX_WE_PH_KIND(K, F, Kind, Out, Offset, q, Line, Q)                                              \
    K(F, Kind, P2, Kind, "P,H,P Unit,H Unit," Out " Unit", "QBBDDD!", Offset, B, q,                      \
      "pressure and enthalpy", (KX_WE_L3, KX_WE_L8, KX_WE_L4, KX_WE_L9, Line), 2, 4, Q)
// The second input is an entropy, quantity 5. The offsets of this group end at 65, the highest in
// the table, which stays below the step of 100 between the help-id bases of the fluids.
#define KX_WE_PS_KIND(K, F, Kind, Out, Offset, q, Line, Q)                                              \
    K(F, Kind, P2, Kind, "P,S,P Unit,S Unit," Out " Unit", "QBBDDD!", Offset, B, q,                      \
      "pressure and entropy", (KX_WE_L3, KX_WE_L10, KX_WE_L4, KX_WE_L11, Line), 2, 5, Q)

// The fluids: X(Fluid word, help-id base); the category is "KX <fluid> WE".
#define KX_WE_FLUIDS(X) X(NH3, 12100) X(R22, 12200) X(R134a, 12300) X(R123, 12400) X(R152a, 12500)
