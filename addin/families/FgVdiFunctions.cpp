// The flue-gas family by VDI 4670: 19 worksheet functions over
// KX_FG_VDI_400.  Its composition conversion is ours; its property functions
// are stand-ins of a library that is not part of this system.  Enthalpy,
// entropy, temperature, heat capacities and isentropic exponent take the
// Boolean Dissociation, passed on as its low byte.
#include "FamilyExpansion.h"
#include "FlueGasComposition.h"


// (P, X, Dissociation, P Unit, X Unit[, R Unit]) -> Base(P, X, Comp, D[, Flag]).
#define KX_VDI_DISSOCIATION_CALL(Name, Call, QResultUnit, QResult, Q1, Q2)                                  \
    {                                                                                                       \
        const std::int32_t d = Dissociation & 0xFF;                                                         \
        return ::kx::addin::CompositionCall<2>(                                                             \
            #Name, ::kx::addin::FgVdi,                                                                      \
            [d](double a, double b, const double* c, KX_ShortString* m, std::int32_t n, std::int32_t* e) {  \
                return Call;                                                                                \
            },                                                                                              \
            Components, Composition, FractionType, {A1, A2}, {U1, U2}, {Q1, Q2}, QResultUnit, QResult);     \
    }
// Wrapper for a property whose import takes a flag after the dissociation byte. The lambda in
// KX_VDI_DISSOCIATION_CALL supplies the names a, b, c, d, m, n and e used in the Base(...) text,
// so a rename there has to be repeated here. For KX_FG_VDI_HPT the row's (KX_FG_VDI_HPT_, 0, 2,
// 31, 4) becomes Base, Flag, Q1, Q2 and QResult, and the library is called as KX_FG_VDI_HPT_(a, b,
// c, d, 0, m, n, e). QResult stands last in a row but before Q1 and Q2 in the inner macro; they
// are plain integers, so a swap would still compile.
#define KX_VDI_DISSOCIATION_FLAG(Name, Unused, Base, Flag, Q1, Q2, QResult)                                 \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double A1, double A2, std::int32_t Dissociation, const unsigned char* U1,      \
                             const unsigned char* U2, const unsigned char* UResult)                         \
    KX_VDI_DISSOCIATION_CALL(Name, Base(a, b, c, d, Flag, m, n, e), UResult, QResult, Q1, Q2)
// The form for an import without a flag, used by the two heat capacities. The parameter order has
// to stay that of the type text QQQDBBADDD!: after the Q of the result come Q Q for the two cells,
// D for the fraction type, B B for A1 and A2, A for Dissociation and D D D for the units. Excel
// calls by the registered text alone, so a parameter moved on one side only would be read from the
// wrong place. Excel's A is a short Boolean while the parameter has 32 bits, hence the mask in the
// inner macro: 0x00010001 gives 1.
#define KX_VDI_DISSOCIATION(Name, Unused, Base, Q1, Q2, QResult)                                            \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double A1, double A2, std::int32_t Dissociation, const unsigned char* U1,      \
                             const unsigned char* U2, const unsigned char* UResult)                         \
    KX_VDI_DISSOCIATION_CALL(Name, Base(a, b, c, d, m, n, e), UResult, QResult, Q1, Q2)
// The form for a result without a unit, used by the isentropic exponent. There is no UResult
// parameter, so the inner macro gets nullptr as the unit text and 0 as its quantity, and the type
// text is one D shorter: QQQDBBADD! holds the result and eight parameters, where the other
// dissociation wrappers have nine. The row is shorter too: (KX_FG_VDI_KPT_, 2, 31) fills Base, Q1
// and Q2 and has no QResult. Giving such a function a result unit means moving it to
// KX_VDI_DISSOCIATION and changing its type text, argument text and help lines in the same step.
#define KX_VDI_DISSOCIATION_VALUE(Name, Unused, Base, Q1, Q2)                                               \
    KX_EXPORT xlOper12* Name(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType, \
                             double A1, double A2, std::int32_t Dissociation, const unsigned char* U1,      \
                             const unsigned char* U2)                                                       \
    KX_VDI_DISSOCIATION_CALL(Name, Base(a, b, c, d, m, n, e), nullptr, 0, Q1, Q2)

// Each row gives the wrapper kind, the export, the kind's own values in parentheses, type text,
// argument text, help id and help. A function and its _V twin share import, quantities and help id
// and differ only in the flag, 0 or 1. Quantities follow the sheet order, inputs before result:
// TPH has 2, 4, 31 for P Unit, H Unit and T Unit, while HPT has 2, 31, 4. The parentheses keep the
// commas of a group inside one macro argument. The degree sign is split from the C because \xB0C
// would be read as one longer hex escape.
#define KX_FG_VDI_FAMILY(F) \
    F(FG_UNIT_FUNCTION_0, KX_FG_VDI_MM, (38), "QQQDD!", "Components,Composition,Fraction Type,MM Unit", 13111, \
      "This function calculates the molar mass of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for molar mass (default is kg/kmol). ")) \
    F(FG_UNIT_FUNCTION_0, KX_FG_VDI_R, (30), "QQQDD!", "Components,Composition,Fraction Type,R Unit", 13112, \
      "This function calculates the specific gas constant of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for gas constant (default is kJ/kgK). ")) \
    F(FG_FLAG, KX_FG_VDI_VPT, (KX_FG_VDI_VPT_,  0,  2, 31, 16), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,V Unit", 13121, \
      "This function calculates the specific volume of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg). ")) \
    F(FG_FLAG, KX_FG_VDI_VPT_V, (KX_FG_VDI_VPT_,  1,  2, 31, 16), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,V Unit", 13121, \
      "This function calculates the specific volume of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg). ")) \
    F(FG_FLAG, KX_FG_VDI_DPT, (KX_FG_VDI_DPT_,  0,  2, 31, 15), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit", 13122, \
      "This function calculates the density volume of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density volume (default is kg/m3). ")) \
    F(FG_FLAG, KX_FG_VDI_DPT_V, (KX_FG_VDI_DPT_,  1,  2, 31, 15), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit", 13122, \
      "This function calculates the density volume of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density volume (default is kg/m3). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_HPT, (KX_FG_VDI_HPT_,  0,  2, 31, 4), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,T,Dissociation,P Unit,T Unit,H Unit", 13131, \
      "This function calculates the enthalpy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_HPT_V, (KX_FG_VDI_HPT_,  1,  2, 31, 4), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,T,Dissociation,P Unit,T Unit,H Unit", 13131, \
      "This function calculates the enthalpy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_SPT, (KX_FG_VDI_SPT_,  0,  2, 31, 5), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,T,Dissociation,P Unit,T Unit,S Unit", 13132, \
      "This function calculates the entropy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_SPT_V, (KX_FG_VDI_SPT_,  1,  2, 31, 5), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,T,Dissociation,P Unit,T Unit,S Unit", 13132, \
      "This function calculates the entropy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_TPH, (KX_FG_VDI_TPH_,  0,  2, 4, 31), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,H,Dissociation,P Unit,H Unit,T Unit", 13133, \
      "This function calculates the temperature of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_TPH_V, (KX_FG_VDI_TPH_,  1,  2, 4, 31), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,H,Dissociation,P Unit,H Unit,T Unit", 13133, \
      "This function calculates the temperature of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_TPS, (KX_FG_VDI_TPS_,  0,  2, 5, 31), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,S,Dissociation,P Unit,S Unit,T Unit", 13134, \
      "This function calculates the temperature of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_TPS_V, (KX_FG_VDI_TPS_,  1,  2, 5, 31), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,S,Dissociation,P Unit,S Unit,T Unit", 13134, \
      "This function calculates the temperature of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_HPS, (KX_FG_VDI_HPS_,  0,  2, 5, 4), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,S,Dissociation,P Unit,S Unit,H Unit", 13135, \
      "This function calculates the enthalpy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(VDI_DISSOCIATION_FLAG, KX_FG_VDI_HPS_V, (KX_FG_VDI_HPS_,  1,  2, 5, 4), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,S,Dissociation,P Unit,S Unit,H Unit", 13135, \
      "This function calculates the enthalpy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(VDI_DISSOCIATION, KX_FG_VDI_CpPT, (KX_FG_VDI_CpPT_,  2, 31, 11), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,T,Dissociation,P Unit,T Unit,Cp Unit", 13141, \
      "This function calculates the isobaric heat capacity of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for isobaric heat capacity (default is kJ/kgK). ")) \
    F(VDI_DISSOCIATION, KX_FG_VDI_CvPT, (KX_FG_VDI_CvPT_,  2, 31, 11), "QQQDBBADDD!", "Components,Composition,Fraction Type,P,T,Dissociation,P Unit,T Unit,Cv Unit", 13142, \
      "This function calculates the isochoric heat capacity of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for isochoric heat capacity (default is kJ/kgK). ")) \
    F(VDI_DISSOCIATION_VALUE, KX_FG_VDI_KPT, (KX_FG_VDI_KPT_,  2, 31), "QQQDBBADD!", "Components,Composition,Fraction Type,P,T,Dissociation,P Unit,T Unit", 13143, \
      "This function calculates the isentropic exponent of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "indicates if dissociation is included (default=0 (no)).", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C)."))

namespace kx::addin {

namespace {
// The first expansion of the list turns each row into one registration record. The array is
// constexpr, so what a row puts into its record has to be a constant expression, and a row that
// breaks this stops the build instead of failing when the add-in loads. Records keep the order of
// the rows. The unnamed namespace keeps the name local, which lets the flow family use the same
// name Records for its own table. Since the wrappers come from the same rows, a function added to
// or removed from the list changes its record and its export together.
constexpr FunctionRecord Records[] = {KX_FG_VDI_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// Hands out a view of the table, not a copy. The array has static storage, so the span and the
// pointers in its records stay valid as long as the module is loaded, and the caller has nothing
// to free. The length comes from the array type, so a new row is counted without a change here.
// The table is constant-initialized, so this can be called at any time, even while other static
// objects are still being built. Elements are const: a caller that needs a changed record has to
// copy it first.
std::span<const FunctionRecord> FgVdiRecords() { return Records; }

}  // namespace kx::addin

// The second expansion defines the exported functions. It stands outside the namespace so that the
// exports are global functions, which is why the macros above spell out ::kx::addin:: in front of
// what they use. The kinds that start with VDI_DISSOCIATION lead to the three wrapper macros of
// this family, which must be defined before this line. In a call of KX_FG_VDI_TPH, A1 is the
// pressure with U1 and quantity 2, A2 the enthalpy with U2 and quantity 4, and the result goes out
// in UResult with quantity 31; the fluegas composition travels separately as c.
KX_FG_VDI_FAMILY(KX_FAMILY_WRAPPER)
