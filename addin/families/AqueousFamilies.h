// The worksheet families of the aqueous mixtures, one row per function:
//   R(Family, Code, Type, Library, ArgumentText, HelpId, FunctionHelp, (help lines),
//     HasX, Result, checks...)
// Type: the worksheet function's type letters (the numbers come first, then
// the texts).  Library: the library function's inputs, N<numbers>F<fraction
// types>; the numbers go in argument order, X unconverted, then the
// normalised fraction types in argument order.  HasX: the last number is
// the composition X, which has no unit; every other number is converted
// by the text argument of its own position.  Result: the text argument
// whose unit the result is converted into, or -1 for a result passed on as
// the library returns it.  Checks, in the order they run: KX_AQ_C(text
// argument, quantity index), or with KX_AQ_MOL / KX_AQ_MASS a fraction type
// with that default.
#pragma once

// Negative, so that the check loop can tell a fraction type from a quantity index, which is 0 or
// above. The sign selects the kind of check; the value then selects the default type.
#define KX_AQ_MOL (-1)
#define KX_AQ_MASS (-2)

// Lithium bromide solution.  Lines 13 to 22 end in a blank.
#define KX_AQLB_L1 "is the fraction in mol% or mass%."
// Goes with KX_AQ_C(0, KX_AQ_MOL) in the XX row, as KX_AQLB_L3 goes with KX_AQ_C(1, KX_AQ_MASS):
// with both types left empty, XX converts from mol% to mass%. A default changed in the check has
// to be changed in the text too.
#define KX_AQLB_L2 "is the unit for orignal fraction (default is mol%)."
#define KX_AQLB_L3 "is the unit for target fraction (default is mass%)."
// Stands for the type of an input fraction, and its default is the one that KX_AQ_MOL fills in for
// an empty text in the same row.
#define KX_AQLB_L4 "is the unit for fraction (default is mol%)."
#define KX_AQLB_L5 "is the unit for molar mass (default is kg/kmol)."
#define KX_AQLB_L6 "is the temperature in T Unit."
#define KX_AQLB_L7 "is the temperature."
#define KX_AQLB_L8 "is the pressure in P Unit."
#define KX_AQLB_L9 "is the enthalpy in H Unit."
#define KX_AQLB_L10 "is the entropy in S Unit."
// The literal is split because a hex escape takes in every hex digit that follows it, and C is
// one: written together, \xB0C would be a single escape too large for a char. The compiler joins
// the two pieces again after reading the escape.
#define KX_AQLB_L11 "is the unit for temperature (default is \xB0" "C)."
#define KX_AQLB_L12 "is the unit for pressure (default is bar(a))."
// Has the words of KX_AQLB_L12 and a final blank. The (P, T, X) rows take L12, while the
// saturation rows and the (P, H or S, X) rows take this one, so merging the two would change help
// texts.
#define KX_AQLB_L13 "is the unit for pressure (default is bar(a)). "
#define KX_AQLB_L14 "is the unit for density (default is kg/m3). "
#define KX_AQLB_L15 "is the unit for volume (default is m3/kg). "
#define KX_AQLB_L16 "is the unit for heat capacity (default is kJ/kgK). "
#define KX_AQLB_L17 "is the unit for enthalpy (default is kJ/kg). "
#define KX_AQLB_L18 "is the unit for entropy (default is kJ/kgK). "
// Gives the same kJ/kg default as the enthalpy line, in step with the rows uwPTX and uLiBrPTX,
// whose result unit is checked as quantity 4 just like that of HPTX.
#define KX_AQLB_L19 "is the unit for chem pot (default is kJ/kg). "
#define KX_AQLB_L20 "is the unit for dynamic viscosity (default is Pa.s). "
#define KX_AQLB_L21 "is the unit for kinematic viscosity (default is m2/s). "
#define KX_AQLB_L22 "is the unit for thermal conductivity (default is W/mK). "

// Works by joining adjacent string literals, so both arguments must be literals or macros that
// expand to them; a variable would not compile. The result is one constant string with no work at
// run time.
#define KX_AQLB_SENTENCE(what, in) "This function calculates the " what " as function of " in "."
// Puts " of AqLiBr" behind the property: "density" with KX_AQLB_TX gives "This function calculates
// the density of AqLiBr as function of temparature and fraction." A property of one component,
// such as the chemical potential of water, needs KX_AQLB_SENTENCE with its full wording.
#define KX_AQLB_HELP(q, in) KX_AQLB_SENTENCE(q " of AqLiBr", in)
// A piece of a help sentence, not a row; the row macro with the similar name is KX_AQLB_TX_ROW,
// which passes this text on to KX_AQLB_HELP.
#define KX_AQLB_TX "temparature and fraction"
#define KX_AQLB_PTX "pressure, temparature and fraction"

// The functions both lithium-bromide families have, at base + the same offset.
#define KX_AQLIBR_HEAD(R, Fam, Base)                                                                     \
    R(Fam, XX, QBDD, N1F2, "X,X Org Unit,X Target Unit", Base + 2,                                      \
      "This function converts the fraction of AqLiBr.", (KX_AQLB_L1, KX_AQLB_L2, KX_AQLB_L3), 1, -1,     \
      KX_AQ_C(0, KX_AQ_MOL), KX_AQ_C(1, KX_AQ_MASS))                                                     \
    R(Fam, MMX, QBDD, N1F1, "X,X Unit,MM Unit", Base + 1,                                               \
      "This function calculates molar mass of AqLiBr as function of fraction.",                          \
      (KX_AQLB_L1, KX_AQLB_L4, KX_AQLB_L5), 1, 1, KX_AQ_C(0, KX_AQ_MOL), KX_AQ_C(1, 38))                \
    R(Fam, PsatTX, QBBDDD, N2F1, "T,X,T Unit,X Unit,P Unit", Base + 11,                                 \
      KX_AQLB_HELP("saturation pressure", KX_AQLB_TX), (KX_AQLB_L6, KX_AQLB_L1, KX_AQLB_L11, KX_AQLB_L4, KX_AQLB_L13), \
      1, 2, KX_AQ_C(0, 31), KX_AQ_C(2, 2), KX_AQ_C(1, KX_AQ_MOL))                                        \
    R(Fam, TsatPX, QBBDDD, N2F1, "P,X,P Unit,X Unit,T Unit", Base + 12,                                 \
      KX_AQLB_HELP("saturation temperature", "pressure and fraction"),                                   \
      (KX_AQLB_L8, KX_AQLB_L1, KX_AQLB_L13, KX_AQLB_L4, KX_AQLB_L11), 1, 2, KX_AQ_C(0, 2), KX_AQ_C(2, 31), \
      KX_AQ_C(1, KX_AQ_MOL))                                                                             \
    R(Fam, TcrX, QBDD, N1F1, "X,X Unit,T Unit", Base + 21,                                              \
      "This function calculates crystalization temperature of AqLiBr as function of fraction.",          \
      (KX_AQLB_L1, KX_AQLB_L4, KX_AQLB_L11), 1, 1, KX_AQ_C(0, KX_AQ_MOL), KX_AQ_C(1, 31))               \
    R(Fam, XcrT, QBDD, N1F1, "T,T Unit,X Unit", Base + 22,                                              \
      "This function calculates crystalization fraction of AqLiBr as function of temperature.",          \
      (KX_AQLB_L7, KX_AQLB_L11, KX_AQLB_L1), 0, -1, KX_AQ_C(0, 31), KX_AQ_C(1, KX_AQ_MOL))              \
    KX_AQLB_TX_ROW(R, Fam, DTX, "D", Base + 41, "density", KX_AQLB_L14, 15)                             \
    KX_AQLB_TX_ROW(R, Fam, VTX, "V", Base + 42, "specific volume", KX_AQLB_L15, 16)
// Kept apart from KX_AQLIBR_HEAD so that each family can place its own rows between the two, with
// offsets 43 to 52 between the head's 42 and the tail's 71. KX_AQLB_TX_ROW is defined further
// down, which works because a macro body is expanded only where the macro is used.
#define KX_AQLIBR_TAIL(R, Fam, Base)                                                                     \
    KX_AQLB_TX_ROW(R, Fam, DVTX, "DV", Base + 71, "dynamic viscosity", KX_AQLB_L20, 17)                 \
    KX_AQLB_TX_ROW(R, Fam, KVTX, "KV", Base + 72, "kinematic viscosity", KX_AQLB_L21, 18)               \
    KX_AQLB_TX_ROW(R, Fam, TCTX, "TC", Base + 73, "thermal conductivity", KX_AQLB_L22, 35)

// (T, X) -> a property with a unit; (P, T, X) -> a property with a unit,
// whose help names what it calculates in full ("enthalpy of AqLiBr",
// "chemical potential of water in AqLiBr").
#define KX_AQLB_TX_ROW(R, Fam, Code, Out, Id, q, Line, Q)                                               \
    R(Fam, Code, QBBDDD, N2F1, "T,X,T Unit,X Unit," Out " Unit", Id, KX_AQLB_HELP(q, KX_AQLB_TX),       \
      (KX_AQLB_L6, KX_AQLB_L1, KX_AQLB_L11, KX_AQLB_L4, Line), 1, 2, KX_AQ_C(0, 31), KX_AQ_C(2, Q),      \
      KX_AQ_C(1, KX_AQ_MOL))
// For HPTX the texts are P Unit, T Unit, X Unit and H Unit, numbered 0 to 3. P and T are converted
// by texts 0 and 1, text 2 goes to the library as the fraction type, and the result is converted
// into text 3. The result's unit is checked before the fraction type, so when both are wrong the
// user sees the unit message.
#define KX_AQLB_PTX_ROW(R, Fam, Code, Out, Id, what, Line, Q)                                           \
    R(Fam, Code, QBBBDDDD, N3F1, "P,T,X,P Unit,T Unit,X Unit," Out " Unit", Id,                          \
      KX_AQLB_SENTENCE(what, KX_AQLB_PTX),                                                               \
      (KX_AQLB_L8, KX_AQLB_L6, KX_AQLB_L1, KX_AQLB_L12, KX_AQLB_L11, KX_AQLB_L4, Line), 1, 3,            \
      KX_AQ_C(0, 2), KX_AQ_C(1, 31), KX_AQ_C(3, Q), KX_AQ_C(2, KX_AQ_MOL))
// (P, H or S, X) -> temperature; the fraction type is checked before the result's unit.
#define KX_AQLB_PYX_ROW(R, Fam, Code, Y, Id, in, LineY, LineYUnit, QY)                                   \
    R(Fam, Code, QBBBDDDD, N3F1, "P," Y ",X,P Unit," Y " Unit,X Unit,T Unit", Id, KX_AQLB_HELP("temperature", in), \
      (KX_AQLB_L8, LineY, KX_AQLB_L1, KX_AQLB_L13, LineYUnit, KX_AQLB_L4, KX_AQLB_L11), 1, 3,           \
      KX_AQ_C(0, 2), KX_AQ_C(1, QY), KX_AQ_C(2, KX_AQ_MOL), KX_AQ_C(3, 31))
// (H or S, X) -> temperature.
#define KX_AQLB_YX_ROW(R, Fam, Code, Y, Id, in, LineY, LineYUnit, QY)                                    \
    R(Fam, Code, QBBDDD, N2F1, Y ",X," Y " Unit,X Unit,T Unit", Id, KX_AQLB_HELP("temperature", in),    \
      (LineY, KX_AQLB_L1, LineYUnit, KX_AQLB_L4, KX_AQLB_L11), 1, 2, KX_AQ_C(0, QY), KX_AQ_C(2, 31),     \
      KX_AQ_C(1, KX_AQ_MOL))

// Each row yields a library declaration, a record, an AqueousRow and an exported function, all
// named from Fam and Code. A code must therefore be unique within its family, and a new row needs
// a library function of the matching name to link against. Here heat capacity, enthalpy and
// entropy depend on pressure as well, so they use the seven-argument shape.
#define KX_AQLIBR_FE_ROWS(R, Fam)                                                                        \
    KX_AQLIBR_HEAD(R, Fam, 20700)                                                                        \
    KX_AQLB_PTX_ROW(R, Fam, CpPTX, "Cp", 20743, "isobaric heat capacity of AqLiBr", KX_AQLB_L16, 11)    \
    KX_AQLB_PTX_ROW(R, Fam, HPTX, "H", 20744, "enthalpy of AqLiBr", KX_AQLB_L17, 4)                     \
    KX_AQLB_PTX_ROW(R, Fam, SPTX, "S", 20745, "entropy of AqLiBr", KX_AQLB_L18, 5)                      \
    KX_AQLB_PTX_ROW(R, Fam, uwPTX, "u", 20746, "chemical potential of water in AqLiBr", KX_AQLB_L19, 4) \
    KX_AQLB_PTX_ROW(R, Fam, uLiBrPTX, "u", 20747, "chemical potential of LiBr in AqLiBr", KX_AQLB_L19, 4) \
    KX_AQLB_PYX_ROW(R, Fam, TPHX, "H", 20751, "pressure, enthalpy and fraction", KX_AQLB_L9, KX_AQLB_L17, 4) \
    KX_AQLB_PYX_ROW(R, Fam, TPSX, "S", 20752, "pressure, entropy and fraction", KX_AQLB_L10, KX_AQLB_L18, 5) \
    KX_AQLIBR_TAIL(R, Fam, 20700)                                                                        \
    R(Fam, PrPTX, QBBBDDD, N3F1, "P,T,X,P Unit,T Unit,X Unit", 20774, KX_AQLB_HELP("Prandtl number", KX_AQLB_TX), \
      (KX_AQLB_L8, KX_AQLB_L6, KX_AQLB_L1, KX_AQLB_L12, KX_AQLB_L11, KX_AQLB_L4), 1, -1, KX_AQ_C(0, 2),  \
      KX_AQ_C(1, 31), KX_AQ_C(2, KX_AQ_MOL))

// The base moves the shared rows as a block: PsatTX at offset 11 gets 12611 here and 20711 in the
// other family, and DVTX at offset 71 gets 12671 and 20771. Heat capacity, enthalpy and entropy
// take only T and X in this family, so their inverses THX and TSX need no pressure either.
#define KX_AQLIBR_WE_ROWS(R, Fam)                                                                        \
    KX_AQLIBR_HEAD(R, Fam, 12600)                                                                        \
    KX_AQLB_TX_ROW(R, Fam, CpTX, "Cp", 12643, "isobaric heat capacity", KX_AQLB_L16, 11)                \
    KX_AQLB_TX_ROW(R, Fam, HTX, "H", 12644, "enthalpy", KX_AQLB_L17, 4)                                 \
    KX_AQLB_TX_ROW(R, Fam, STX, "S", 12645, "entropy", KX_AQLB_L18, 5)                                  \
    KX_AQLB_YX_ROW(R, Fam, THX, "H", 12651, "enthalpy and fraction", KX_AQLB_L9, KX_AQLB_L17, 4)        \
    KX_AQLB_YX_ROW(R, Fam, TSX, "S", 12652, "entropy and fraction", KX_AQLB_L10, KX_AQLB_L18, 5)        \
    KX_AQLIBR_TAIL(R, Fam, 12600)                                                                        \
    R(Fam, PrTX, QBBDD, N2F1, "T,X,T Unit,X Unit", 12674, KX_AQLB_HELP("Prandtl number", KX_AQLB_TX),    \
      (KX_AQLB_L6, KX_AQLB_L1, KX_AQLB_L11, KX_AQLB_L4), 1, -1, KX_AQ_C(0, 31), KX_AQ_C(1, KX_AQ_MOL))

// Ammonia-water by fundamental equation.  Lines 10, 13, 14 and 15 end in a blank.
#define KX_AQNF_L1 "is the fraction in mol% or mass%."
// The defaults run the other way round from lithium bromide: the XX row checks text 0 with
// KX_AQ_MASS and text 1 with KX_AQ_MOL, so with both types left empty a mass% value is converted
// to mol%.
#define KX_AQNF_L2 "is the unit for orignal fraction (default is mass%)."
#define KX_AQNF_L3 "is the unit for target fraction (default is mol%)."
#define KX_AQNF_L4 "is the unit for fraction (default is mass%)."
// Describes the type of the input fraction. The rows that use it check that text with KX_AQ_MASS,
// which is what makes the stated default true.
#define KX_AQNF_L5 "is the unit for molar mass (default is kg/kmol)."
#define KX_AQNF_L6 "is the pressure in P Unit."
#define KX_AQNF_L7 "is the temperature in T Unit."
#define KX_AQNF_L8 "is the density in D Unit."
// Used where density is an input. The number is then converted by its own unit text before the
// library sees it, so the library works with the standard density unit whatever the user enters.
#define KX_AQNF_L9 "is the unit for pressure (default is bar(a))."
#define KX_AQNF_L10 "is the unit for pressure (default is bar(a)). "
// The variant with a final blank, used by PDTX for the unit of its result; the rows that take
// pressure as an input use KX_AQNF_L9.
#define KX_AQNF_L11 "is the unit for temperature (default is \xB0" "C)."
// Split after the escape for the same reason as KX_AQLB_L11: the C would otherwise be read as a
// third hex digit.
#define KX_AQNF_L12 "is the unit for density (default is kg/m3)."
#define KX_AQNF_L13 "is the unit for density (default is kg/m3). "
// Describes the unit of a density result, in DPTX; KX_AQNF_L12, without the blank, describes the
// unit of a density input.
#define KX_AQNF_L14 "is the unit for enthalpy (default is kJ/kg). "
#define KX_AQNF_L15 "is the unit for entropy (default is kJ/kgK). "

// Has the argument layout and check order of KX_AQLB_PTX_ROW, but an empty fraction type becomes
// MASS% instead of MOL%. For DPTX the checks run on text 0 (quantity 2), text 1 (31), text 3 (15)
// and last on text 2, the fraction type.
#define KX_AQNF_PTX_ROW(R, Fam, Code, Out, Id, q, Line, Q)                                              \
    R(Fam, Code, QBBBDDDD, N3F1, "P,T,X,P Unit,T Unit,X Unit," Out " Unit", Id,                          \
      "This function calculates the " q " of AqNH3 as function of pressure, temparature and fraction.",  \
      (KX_AQNF_L6, KX_AQNF_L7, KX_AQNF_L1, KX_AQNF_L9, KX_AQNF_L11, KX_AQNF_L4, Line), 1, 3,            \
      KX_AQ_C(0, 2), KX_AQ_C(1, 31), KX_AQ_C(3, Q), KX_AQ_C(2, KX_AQ_MASS))
// Takes density where the property rows take pressure, so text 0 is checked as quantity 15. There
// is no argument for a result unit: Result is -1, and the cell shows the number as the library
// returns it.
#define KX_AQNF_FUGACITY_ROW(R, Fam, Code, q)                                                           \
    R(Fam, Code, QBBBDDD, N3F1, "D,T,X,D Unit,T Unit,X Unit", 20815,                                     \
      "This function calculates the " q " of AqNH3 as function of density, temperature and fraction.",   \
      (KX_AQNF_L8, KX_AQNF_L7, KX_AQNF_L1, KX_AQNF_L12, KX_AQNF_L11, KX_AQNF_L4), 1, -1, KX_AQ_C(0, 15),  \
      KX_AQ_C(1, 31), KX_AQ_C(2, KX_AQ_MASS))

// PDTX is the counterpart of DPTX: quantity 15 moves from the result to text 0, and quantity 2
// from text 0 to the result at text 3. The position in the check, not the quantity, decides which
// way a unit is used, since numbers are converted to the standard unit and the result from it.
#define KX_AQNH3_FE_ROWS(R, Fam)                                                                         \
    R(Fam, XX, QBDD, N1F2, "X,X Org Unit,X Target Unit", 20801, "This function converts the fraction of AqNH3.", \
      (KX_AQNF_L1, KX_AQNF_L2, KX_AQNF_L3), 1, -1, KX_AQ_C(0, KX_AQ_MASS), KX_AQ_C(1, KX_AQ_MOL))        \
    R(Fam, MMX, QBDD, N1F1, "X,X Unit,MM Unit", 20802,                                                  \
      "This function calculates molar mass of AqNH3 as function of fraction.",                           \
      (KX_AQNF_L1, KX_AQNF_L4, KX_AQNF_L5), 1, 1, KX_AQ_C(0, KX_AQ_MASS), KX_AQ_C(1, 38))               \
    KX_AQNF_PTX_ROW(R, Fam, DPTX, "D", 20811, "density", KX_AQNF_L13, 15)                               \
    KX_AQNF_PTX_ROW(R, Fam, HPTX, "H", 20814, "enthalpy", KX_AQNF_L14, 4)                               \
    KX_AQNF_PTX_ROW(R, Fam, SPTX, "S", 20815, "entropy", KX_AQNF_L15, 5)                                \
    KX_AQNF_FUGACITY_ROW(R, Fam, F1DTX, "fugacity 1")                                                   \
    KX_AQNF_FUGACITY_ROW(R, Fam, F2DTX, "fugacity 2")                                                   \
    R(Fam, PDTX, QBBBDDDD, N3F1, "D,T,X,D Unit,T Unit,X Unit,P Unit", 20814,                             \
      "This function calculates the pressure of AqNH3 as function of density, temparature and fraction.", \
      (KX_AQNF_L8, KX_AQNF_L7, KX_AQNF_L1, KX_AQNF_L12, KX_AQNF_L11, KX_AQNF_L4, KX_AQNF_L10), 1, 3,     \
      KX_AQ_C(0, 15), KX_AQ_C(1, 31), KX_AQ_C(3, 2), KX_AQ_C(2, KX_AQ_MASS))

// Ammonia-water by correlation.  Line 22 ends in a blank.
#define KX_AQNW_L1 "is the fraction in mol% or mass%."
// For the rows that describe a state by temperature, pressure, enthalpy or entropy together with
// X. The rows that take X alone use KX_AQNW_L1, which names the two accepted types instead.
#define KX_AQNW_L2 "is the fraction in X Unit."
#define KX_AQNW_L3 "is the pressure in P Unit."
#define KX_AQNW_L4 "is the temperature in T Unit."
#define KX_AQNW_L5 "is the enthalpy in H Unit."
#define KX_AQNW_L6 "is the entropy in S Unit."
#define KX_AQNW_L7 "is the unit for orignal fraction (default is mass%)."
#define KX_AQNW_L8 "is the unit for target fraction (default is mol%)."
// The type of the input fraction X. It must agree with the KX_AQ_MASS check in each row that lists
// it, because the check, not this text, supplies the default.
#define KX_AQNW_L9 "is the unit for fraction (default is mass%)."
#define KX_AQNW_L10 "is the unit for pressure (default is bar(a))."
// The split literal keeps the C out of the hex escape, as in KX_AQLB_L11.
#define KX_AQNW_L11 "is the unit for temperature (default is \xB0" "C)."
#define KX_AQNW_L12 "is the unit for density (default is kg/m3)."
#define KX_AQNW_L13 "is the unit for specific volume (default is m3/kg)."
#define KX_AQNW_L14 "is the unit for enthalpy (default is kJ/kg)."
#define KX_AQNW_L15 "is the unit for entropy (default is kJ/kgK)."
#define KX_AQNW_L16 "is the unit for molar mass (default is kg/kmol)."
// This line and the next four describe the type of a fraction that is the result. Such a type is
// an input to the library, passed as the second fraction type, so the library already answers in
// it and no conversion follows the call.
#define KX_AQNW_L17 "is the unit for mixture vapor fraction (default is mass%)."
#define KX_AQNW_L18 "is the unit for liquid NH3 fraction (default is mass%)."
#define KX_AQNW_L19 "is the unit for vapor NH3 fraction (default is mass%)."
#define KX_AQNW_L20 "is the unit for NH3 vapor fraction (default is mass%)."
#define KX_AQNW_L21 "is the unit for NH3 liquid fraction (default is mass%)."
// Used by the four chemical potential rows, whose result unit is checked as quantity 4, the index
// that the enthalpy rows use with the same kJ/kg default.
#define KX_AQNW_L22 "is the unit for chem pot (default is kJ/kg). "

// (X) -> a property with a unit.
#define KX_AQNW_X_ROW(R, Fam, Code, Out, Id, Help, Line, Q)                                             \
    R(Fam, Code, QBDD, N1F1, "X,X Unit," Out, Id, Help, (KX_AQNW_L1, KX_AQNW_L9, Line), 1, 1,            \
      KX_AQ_C(0, KX_AQ_MASS), KX_AQ_C(1, Q))
// (P, T or H or S, X) -> a property with a unit; the fraction type is checked before the result's unit.
#define KX_AQNW_PYX_ROW(R, Fam, Code, Y, YUnit, Out, Id, q, in, LineY, LineYUnit, QY, Line, Q)            \
    R(Fam, Code, QBBBDDDD, N3F1, "P," Y ",X,P Unit," YUnit ",X Unit," Out " Unit", Id,                   \
      "This function calculates " q " of AqNH3 as function of pressure," in " and fraction.",            \
      (KX_AQNW_L3, LineY, KX_AQNW_L2, KX_AQNW_L10, LineYUnit, KX_AQNW_L9, Line), 1, 3, KX_AQ_C(0, 2),    \
      KX_AQ_C(1, QY), KX_AQ_C(2, KX_AQ_MASS), KX_AQ_C(3, Q))
// Fills the general row with temperature as the second number, checked as quantity 31. The unit's
// name is a separate argument because it is not built from the letter: DPTX gets "P,T,X,P
// Unit,T_unit,X Unit,D Unit". The fraction type is checked before the result's unit here, the
// reverse of KX_AQNF_PTX_ROW, so two bad texts give a different message in the two families.
#define KX_AQNW_PTX_ROW(R, Fam, Code, Out, Id, q, Line, Q) \
    KX_AQNW_PYX_ROW(R, Fam, Code, "T", "T_unit", Out, Id, q, "temperature", KX_AQNW_L4, KX_AQNW_L11, 31, Line, Q)
// The second number is an enthalpy, so text 1 is checked as quantity 4 and converts it. For TPHX
// the result's text 3 is checked as 31, which makes the row the inverse of HPTX.
#define KX_AQNW_PHX_ROW(R, Fam, Code, Out, Id, q, Line, Q) \
    KX_AQNW_PYX_ROW(R, Fam, Code, "H", "H_unit", Out, Id, q, "enthalpy", KX_AQNW_L5, KX_AQNW_L14, 4, Line, Q)
// The second number is an entropy, checked as quantity 5. TPSX gives the temperature for it and
// HPSX the enthalpy, both with the same inputs and differing only in the quantity and help line of
// the result.
#define KX_AQNW_PSX_ROW(R, Fam, Code, Out, Id, q, Line, Q) \
    KX_AQNW_PYX_ROW(R, Fam, Code, "S", "S_unit", Out, Id, q, "entropy", KX_AQNW_L6, KX_AQNW_L15, 5, Line, Q)
// (P, T, X) -> a fraction in the type of its own argument.
#define KX_AQNW_SPLIT_ROW(R, Fam, Code, Out, Id, Help, Line)                                            \
    R(Fam, Code, QBBBDDDD, N3F2, "P,T,X,P Unit,T Unit,X Unit," Out " Unit", Id, Help,                    \
      (KX_AQNW_L3, KX_AQNW_L4, KX_AQNW_L2, KX_AQNW_L10, KX_AQNW_L11, KX_AQNW_L9, Line), 1, -1,          \
      KX_AQ_C(0, 2), KX_AQ_C(1, 31), KX_AQ_C(2, KX_AQ_MASS), KX_AQ_C(3, KX_AQ_MASS))
// Bubble and dew points from (T, X) or (P, X): a property with a unit, or a fraction.
#define KX_AQNW_POINT_ROW(R, Fam, Code, In, Out, Id, q, in, LineIn, LineInUnit, QIn, Line, Q)             \
    R(Fam, Code, QBBDDD, N2F1, In ",X," In " Unit,X Unit," Out " Unit", Id,                              \
      "This function calculates " q " of AqNH3 as function of " in " and fraction.",                     \
      (LineIn, KX_AQNW_L2, LineInUnit, KX_AQNW_L9, Line), 1, 2, KX_AQ_C(0, QIn), KX_AQ_C(1, KX_AQ_MASS), \
      KX_AQ_C(2, Q))
// Differs from KX_AQNW_POINT_ROW in the last text, which is a fraction type and not a unit. For
// XvbTX, text 0 converts T, text 1 becomes the first fraction type and text 2 the second, so the
// library shape is N2F2. Result is -1 because a fraction must not go through a unit conversion.
#define KX_AQNW_POINT_FRACTION_ROW(R, Fam, Code, In, Out, Id, q, in, LineIn, LineInUnit, QIn, Line)       \
    R(Fam, Code, QBBDDD, N2F2, In ",X," In " Unit,X Unit," Out " Unit", Id,                              \
      "This function calculates " q " of AqNH3 as function of " in " and fraction.",                     \
      (LineIn, KX_AQNW_L2, LineInUnit, KX_AQNW_L9, Line), 1, -1, KX_AQ_C(0, QIn),                        \
      KX_AQ_C(1, KX_AQ_MASS), KX_AQ_C(2, KX_AQ_MASS))
// Fixes temperature as the known quantity of a bubble or dew point, with quantity 31 for its unit.
// For PbTX the library gets T in the standard unit, X as entered and the fraction type, and text 2
// converts the resulting pressure.
#define KX_AQNW_TX(R, Fam, Code, Out, Id, q, Line, Q) \
    KX_AQNW_POINT_ROW(R, Fam, Code, "T", Out, Id, q, "temperature", KX_AQNW_L4, KX_AQNW_L11, 31, Line, Q)
// The same row with pressure as the known quantity, checked as quantity 2. A property listed in
// both forms, such as DvbTX and DvbPX, keeps its result quantity and help line and changes only
// the input.
#define KX_AQNW_PX(R, Fam, Code, Out, Id, q, Line, Q) \
    KX_AQNW_POINT_ROW(R, Fam, Code, "P", Out, Id, q, "pressure", KX_AQNW_L3, KX_AQNW_L10, 2, Line, Q)
// The row code carries the component and the phase, as in uPTX_NH3_g, while the argument text
// shows just "u Unit". Each combination calls its own library function, so no argument selects the
// component.
#define KX_AQNW_CHEMICAL_POTENTIAL_ROW(R, Fam, Code, q) KX_AQNW_PTX_ROW(R, Fam, Code, "u", 12765, q, KX_AQNW_L22, 4)
// The one shape without a fraction type. HasX is 0, so the single number P is converted by text 0;
// N1F0 makes the call import(P, &libMsg, 255, &code), and text 1 converts the temperature that
// comes back.
#define KX_AQNW_TSAT_ROW(R, Fam, Code, Help)                                                            \
    R(Fam, Code, QBDD, N1F0, "P,P Unit,T_unit", 12765, Help, (KX_AQNW_L3, KX_AQNW_L10, KX_AQNW_L11), 0, 1, \
      KX_AQ_C(0, 2), KX_AQ_C(1, 31))

// For the density, enthalpy and entropy rows of the bubble and dew points the ids follow a
// pattern: dew adds 10 to bubble, and pressure input adds 20 to temperature input. DvbTX is 12744,
// DvdTX 12754, DvbPX 12764 and DvdPX 12774. The limit rows at the end take X alone, so their text
// 0 is the fraction type and text 1 the unit of the limit.
#define KX_AQNH3_WE_ROWS(R, Fam)                                                                         \
    R(Fam, XX, QBDD, N1F2, "X,X Org Unit,X Target Unit", 12701, "This function converts the fraction of AqNH3.", \
      (KX_AQNW_L1, KX_AQNW_L7, KX_AQNW_L8), 1, -1, KX_AQ_C(0, KX_AQ_MASS), KX_AQ_C(1, KX_AQ_MOL))        \
    KX_AQNW_X_ROW(R, Fam, MMX, "MM Unit", 12702, "This function calculates molar mass of AqNH3 as function of fraction.", \
      KX_AQNW_L16, 38)                                                                                   \
    KX_AQNW_X_ROW(R, Fam, TsolidX, "T_unit", 12703,                                                     \
      "This function calculates solidification temperature as function of fraction.", KX_AQNW_L11, 31)   \
    KX_AQNW_PTX_ROW(R, Fam, DPTX, "D", 12711, "density", KX_AQNW_L12, 15)                               \
    KX_AQNW_PTX_ROW(R, Fam, VPTX, "V", 12712, "specific volume", KX_AQNW_L13, 16)                       \
    KX_AQNW_PTX_ROW(R, Fam, HPTX, "H", 12714, "enthalpy", KX_AQNW_L14, 4)                               \
    KX_AQNW_PTX_ROW(R, Fam, SPTX, "S", 12715, "entropy", KX_AQNW_L15, 5)                                \
    KX_AQNW_PHX_ROW(R, Fam, TPHX, "T", 12716, "temperature", KX_AQNW_L11, 31)                           \
    KX_AQNW_PSX_ROW(R, Fam, TPSX, "T", 12717, "temperature", KX_AQNW_L11, 31)                           \
    KX_AQNW_PSX_ROW(R, Fam, HPSX, "H", 12718, "enthalpy", KX_AQNW_L14, 4)                               \
    KX_AQNW_PHX_ROW(R, Fam, SPHX, "S", 12719, "entropy", KX_AQNW_L15, 5)                                \
    KX_AQNW_SPLIT_ROW(R, Fam, YPTX, "Y", 12731,                                                         \
      "Returns mixture vapor fraction of AqNH3 as function of pressure temperature and NH3 fraction.", KX_AQNW_L17) \
    KX_AQNW_SPLIT_ROW(R, Fam, XlPTX, "Xl", 12732,                                                       \
      "Returns fraction NH3 in liquid fraction of AqNH3 as function of pressure temperature and NH3 fraction.", \
      KX_AQNW_L18)                                                                                       \
    KX_AQNW_SPLIT_ROW(R, Fam, XvPTX, "Xv", 12733,                                                       \
      "Returns fraction NH3 in vapor fraction of AqNH3 as function of pressure temperature and NH3 fraction.", \
      KX_AQNW_L19)                                                                                       \
    KX_AQNW_TX(R, Fam, PbTX, "P", 12741, "bubble pressure", KX_AQNW_L10, 2)                             \
    KX_AQNW_POINT_FRACTION_ROW(R, Fam, XvbTX, "T", "Xvb", 12742, "bubble point NH3 vapor fraction in",   \
      "temperature", KX_AQNW_L4, KX_AQNW_L11, 31, KX_AQNW_L20)                                          \
    KX_AQNW_TX(R, Fam, DvbTX, "D", 12744, "vapor bubble density", KX_AQNW_L12, 15)                      \
    KX_AQNW_TX(R, Fam, DlbTX, "D", 12745, "liquid bubble density", KX_AQNW_L12, 15)                     \
    KX_AQNW_TX(R, Fam, HvbTX, "H", 12746, "vapor bubble enthalpy", KX_AQNW_L14, 4)                      \
    KX_AQNW_TX(R, Fam, HlbTX, "H", 12747, "liquid bubble enthalpy", KX_AQNW_L14, 4)                     \
    KX_AQNW_TX(R, Fam, SvbTX, "S", 12748, "vapor bubble entropy", KX_AQNW_L15, 5)                       \
    KX_AQNW_TX(R, Fam, SlbTX, "S", 12749, "liquid bubble entropy", KX_AQNW_L15, 5)                      \
    KX_AQNW_TX(R, Fam, PdTX, "P", 12751, "dew pressure", KX_AQNW_L10, 2)                                \
    KX_AQNW_POINT_FRACTION_ROW(R, Fam, XldTX, "T", "Xld", 12753, "dew point NH3 liquid fraction in",     \
      "temperature", KX_AQNW_L4, KX_AQNW_L11, 31, KX_AQNW_L21)                                          \
    KX_AQNW_TX(R, Fam, DvdTX, "D", 12754, "vapor dew point density", KX_AQNW_L12, 15)                   \
    KX_AQNW_TX(R, Fam, DldTX, "D", 12755, "liquid dew point density", KX_AQNW_L12, 15)                  \
    KX_AQNW_TX(R, Fam, HvdTX, "H", 12756, "vapor dew point enthalpy", KX_AQNW_L14, 4)                   \
    KX_AQNW_TX(R, Fam, HldTX, "H", 12757, "liquid dew point enthalpy", KX_AQNW_L14, 4)                  \
    KX_AQNW_TX(R, Fam, SvdTX, "S", 12758, "vapor dew point entropy", KX_AQNW_L15, 5)                    \
    KX_AQNW_TX(R, Fam, SldTX, "S", 12759, "liquid dew point entropy", KX_AQNW_L15, 5)                   \
    KX_AQNW_PX(R, Fam, TbPX, "T", 12761, "bubble temperature", KX_AQNW_L11, 31)                         \
    KX_AQNW_POINT_FRACTION_ROW(R, Fam, XvbPX, "P", "Xvb", 12762, "bubble point NH3 vapor fraction in",   \
      "pressure", KX_AQNW_L3, KX_AQNW_L10, 2, KX_AQNW_L20)                                              \
    KX_AQNW_PX(R, Fam, DvbPX, "D", 12764, "vapor bubble density", KX_AQNW_L12, 15)                      \
    KX_AQNW_PX(R, Fam, DlbPX, "D", 12765, "liquid bubble density", KX_AQNW_L12, 15)                     \
    KX_AQNW_PX(R, Fam, HvbPX, "H", 12766, "vapor bubble enthalpy", KX_AQNW_L14, 4)                      \
    KX_AQNW_PX(R, Fam, HlbPX, "H", 12767, "liquid bubble enthalpy", KX_AQNW_L14, 4)                     \
    KX_AQNW_PX(R, Fam, SvbPX, "S", 12768, "vapor bubble entropy", KX_AQNW_L15, 5)                       \
    KX_AQNW_PX(R, Fam, SlbPX, "S", 12769, "liquid bubble entropy", KX_AQNW_L15, 5)                      \
    KX_AQNW_PX(R, Fam, TdPX, "T", 12771, "dew temperature", KX_AQNW_L11, 31)                            \
    KX_AQNW_POINT_FRACTION_ROW(R, Fam, XldPX, "P", "Xld", 12772, "dew point NH3 liquid fraction in",     \
      "pressure", KX_AQNW_L3, KX_AQNW_L10, 2, KX_AQNW_L21)                                              \
    KX_AQNW_PX(R, Fam, DvdPX, "D", 12774, "vapor dew point density", KX_AQNW_L12, 15)                   \
    KX_AQNW_PX(R, Fam, DldPX, "D", 12775, "liquid dew point density", KX_AQNW_L12, 15)                  \
    KX_AQNW_PX(R, Fam, HvdPX, "H", 12776, "vapor dew point enthalpy", KX_AQNW_L14, 4)                   \
    KX_AQNW_PX(R, Fam, HldPX, "H", 12777, "liquid dew point enthalpy", KX_AQNW_L14, 4)                  \
    KX_AQNW_PX(R, Fam, SvdPX, "S", 12778, "vapor dew point entropy", KX_AQNW_L15, 5)                    \
    KX_AQNW_PX(R, Fam, SldPX, "S", 12779, "liquid dew point entropy", KX_AQNW_L15, 5)                   \
    KX_AQNW_CHEMICAL_POTENTIAL_ROW(R, Fam, uPTX_H2O_l, "H2O liquid chemical potential")           \
    KX_AQNW_CHEMICAL_POTENTIAL_ROW(R, Fam, uPTX_H2O_g, "H2O vapor chemical potential")            \
    KX_AQNW_CHEMICAL_POTENTIAL_ROW(R, Fam, uPTX_NH3_l, "NH3 liquid chemical potential")           \
    KX_AQNW_CHEMICAL_POTENTIAL_ROW(R, Fam, uPTX_NH3_g, "NH3 vapor chemical potential")            \
    KX_AQNW_TSAT_ROW(R, Fam, TsatP_H2O, "This function calculates Tsat H2O as function of pressure.")    \
    KX_AQNW_TSAT_ROW(R, Fam, TsatP_NH3, "This function calculates Tsat NH3 as function of pressure.")    \
    KX_AQNW_X_ROW(R, Fam, PmaxbX, "P_unit", 12781, "Returns maximum allowed pressure for bubble point calculations.", \
      KX_AQNW_L10, 2)                                                                                    \
    KX_AQNW_X_ROW(R, Fam, TmaxbX, "T_unit", 12782,                                                      \
      "Returns maximum allowed temperature for bubble point calculations.", KX_AQNW_L11, 31)             \
    KX_AQNW_X_ROW(R, Fam, PmaxdX, "P_unit", 12783, "Returns maximum allowed pressure for dew point calculations.", \
      KX_AQNW_L10, 2)                                                                                    \
    KX_AQNW_X_ROW(R, Fam, TmaxdX, "T_unit", 12784,                                                      \
      "Returns maximum allowed temperature for dew point calculations.", KX_AQNW_L11, 31)                \
    KX_AQNW_X_ROW(R, Fam, PminbX, "P_unit", 12791, "Returns minimum allowed pressure for bubble point calculations.", \
      KX_AQNW_L10, 2)                                                                                    \
    KX_AQNW_X_ROW(R, Fam, TminbX, "T_unit", 12792,                                                      \
      "Returns minimum allowed temperature for bubble point calculations.", KX_AQNW_L11, 31)             \
    KX_AQNW_X_ROW(R, Fam, PmindX, "P_unit", 12793, "Returns minimum allowed pressure for dew point calculations.", \
      KX_AQNW_L10, 2)                                                                                    \
    KX_AQNW_X_ROW(R, Fam, TmindX, "T_unit", 12794,                                                      \
      "Returns minimum allowed temperature for dew point calculations.", KX_AQNW_L11, 31)

// The four families: A(Family, rows).
#define KX_AQ_FAMILIES(A) \
    A(AqLiBr_FE, KX_AQLIBR_FE_ROWS) A(AqLiBr_WE, KX_AQLIBR_WE_ROWS) A(AqNH3_FE, KX_AQNH3_FE_ROWS) A(AqNH3_WE, KX_AQNH3_WE_ROWS)

// The library functions' parameters by input shape, and their arguments.
#define KX_AQ_PARAMS_N1F0 double A1
// The suffix is the row's Library entry, pasted on by KX_AQ_LIBRARY_FUNCTION. It has to agree with
// the row's Type, which has one B for each number, and with the number of fraction checks, which
// fill the F parameters. The strings are passed as pointers to const, so the library only reads
// them.
#define KX_AQ_PARAMS_N1F1 double A1, const KX_ShortString* F1
// The order of the two types matters: in the XX rows F1 is the type X is given in and F2 the type
// wanted, following the texts "X Org Unit" and "X Target Unit".
#define KX_AQ_PARAMS_N1F2 double A1, const KX_ShortString* F1, const KX_ShortString* F2
// Covers the rows with one state value and X. With HasX set, A1 arrives in its standard unit and
// A2 is X as entered, to be read by the library in the type given by F1.
#define KX_AQ_PARAMS_N2F1 double A1, double A2, const KX_ShortString* F1
#define KX_AQ_PARAMS_N2F2 double A1, double A2, const KX_ShortString* F1, const KX_ShortString* F2
// Serves both the seven-argument rows and the six-argument ones such as PrPTX and F1DTX. The unit
// of the result is not a library parameter, so its presence changes the Type but not this shape.
#define KX_AQ_PARAMS_N3F1 double A1, double A2, double A3, const KX_ShortString* F1
// Used by the rows YPTX, XlPTX and XvPTX, where F1 is the type of the input X and F2 the type of
// the returned fraction.
#define KX_AQ_PARAMS_N3F2 double A1, double A2, double A3, const KX_ShortString* F1, const KX_ShortString* F2
// Repeats the parameter names that the PARAMS macro of the same suffix declares, so the two lists
// have to be changed together.
#define KX_AQ_NUMBERS_N1F0 A1
#define KX_AQ_NUMBERS_N1F1 A1
#define KX_AQ_NUMBERS_N1F2 A1
#define KX_AQ_NUMBERS_N2F1 A1, A2
#define KX_AQ_NUMBERS_N2F2 A1, A2
#define KX_AQ_NUMBERS_N3F1 A1, A2, A3
#define KX_AQ_NUMBERS_N3F2 A1, A2, A3
#define KX_AQ_FRACTIONS_N1F0
#define KX_AQ_FRACTIONS_N1F1 F1
// The names follow the parameter order, F1 before F2; exchanging them would still compile, since
// both have the same type, but would swap the meaning of the two fractions.
#define KX_AQ_FRACTIONS_N1F2 F1, F2
#define KX_AQ_FRACTIONS_N2F1 F1
#define KX_AQ_FRACTIONS_N2F2 F1, F2
#define KX_AQ_FRACTIONS_N3F1 F1
#define KX_AQ_FRACTIONS_N3F2 F1, F2
// A library function's declaration.
#define KX_AQ_LIBRARY_FUNCTION(Name, Library) \
    double Name(KX_AQ_PARAMS_##Library, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode)
