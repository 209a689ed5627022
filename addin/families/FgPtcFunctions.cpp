// The flue-gas family by the PTC model: 19 worksheet functions over
// KX_FG_PTC_400.  The 8-component vector comes from the ranges and the
// composition conversion of KX_FG_VDI_400.  Seven members have a twin "_V"
// that passes Flag true: water stays vapour, and enthalpy and entropy are
// taken relative to a reference temperature.
#include "FamilyExpansion.h"
#include "FlueGasComposition.h"
#include "KX_FG_PTC_400.h"

namespace kx::addin {
namespace {

// The calls with the reference temperature (0 when Flag is false: the
// library ignores it).
using RefImport = double (*)(double, double, double, const double*, std::int32_t, KX_ShortString*, std::int32_t,
                             std::int32_t*);

// Narrows a library call with a reference temperature to the plain shape of two inputs and a
// composition, which the two-input wrapper macro can call. Fn is a template argument, so each
// library function gets its own ordinary function and no state or pointer has to be carried along.
template <RefImport Fn>
double Absolute(double A, double B, const double* Comp, KX_ShortString* Msg, std::int32_t MaxLen, std::int32_t* Code)
{
    // The 0.0 fills the place of the reference temperature and the 0 after Comp is Flag. Msg,
    // MaxLen and Code pass through unchanged, so the wrapper receives the library's own error
    // report.
    return Fn(A, B, 0.0, Comp, 0, Msg, MaxLen, Code);
}

// The counterpart of Absolute for the "_V" twins: the reference temperature stays in the parameter
// list as a third number, directly after the two inputs. The wrapper macros pass their numbers by
// position and all three are doubles, so a changed order here would still compile and give wrong
// results.
template <RefImport Fn>
double Relative(double A, double B, double TRef, const double* Comp, KX_ShortString* Msg, std::int32_t MaxLen,
                std::int32_t* Code)
{
    // Flag is fixed at 1 here, so a twin differs from its partner only in the adapter that its
    // row's kind selects, while both reach the same library function.
    return Fn(A, B, TRef, Comp, 1, Msg, MaxLen, Code);
}

}  // namespace
}  // namespace kx::addin

// Binds the general composition wrapper to FgVdi, the conversion shared with the VDI model. The
// name is fully qualified because these macros are expanded at the end of the file, outside the
// namespace. The variable arguments are the quantities: (31, 11) for KX_FG_PTC_CpT means a
// temperature in and a heat capacity out.
#define KX_FG_UNIT_FUNCTION_1(Name, Import, ...) KX_COMP_UNIT_FUNCTION_1(Name, Import, ::kx::addin::FgVdi, __VA_ARGS__)
// For a result without a unit: the row gives only the quantity of the input, as in (31) for
// KX_FG_PTC_KT, and its argument text ends with T Unit.
#define KX_FG_VALUE_FUNCTION_1(Name, Import, ...) KX_COMP_VALUE_FUNCTION_1(Name, Import, ::kx::addin::FgVdi, __VA_ARGS__)
// The family expansion always passes the function's own name with "_" appended as second argument.
// It is dropped here, and the library function comes from Base, the first entry of the row's
// quantity list. The row of KX_FG_PTC_HPT thus becomes a two-input wrapper around
// Absolute<KX_FG_PTC_HPT_> with the quantities 2, 31 and 4.
#define KX_FG_NOREF(Name, Unused, Base, ...) \
    KX_COMP_UNIT_FUNCTION_2(Name, ::kx::addin::Absolute<Base>, ::kx::addin::FgVdi, __VA_ARGS__)
// For twins whose second input is a temperature. U2 ties the reference temperature to the unit of
// that input, so the worksheet function needs no further unit argument. Dropping the second macro
// argument matters here: KX_FG_PTC_HPT_V would otherwise call KX_FG_PTC_HPT_V_ instead of the
// KX_FG_PTC_HPT_ that its row names.
#define KX_FG_REF_INPUT(Name, Unused, Base, ...) \
    KX_COMP_REF_FUNCTION_2(Name, ::kx::addin::Relative<Base>, ::kx::addin::FgVdi, U2, __VA_ARGS__)
// For twins that return a temperature. Their inputs are pressure with enthalpy or entropy, so the
// only temperature unit at hand is that of the result, and the reference temperature is read in
// it.
#define KX_FG_REF_RESULT(Name, Unused, Base, ...) \
    KX_COMP_REF_FUNCTION_2(Name, ::kx::addin::Relative<Base>, ::kx::addin::FgVdi, UResult, __VA_ARGS__)
// For KX_FG_PTC_HPS_V, where neither an input nor the result is a temperature. The reference
// temperature becomes a full third input with a unit argument of its own, which is why that row
// lists four quantities, 2, 5, 31 and 4, and why its type text ends in four D before the "!".
#define KX_FG_REF_OWN(Name, Unused, Base, ...) \
    KX_COMP_UNIT_FUNCTION_3(Name, ::kx::addin::Relative<Base>, ::kx::addin::FgVdi, __VA_ARGS__)

// Within a row, the type text, argument text and help lines must agree in number and order, since
// they describe one exported signature. KX_FG_PTC_HPT has "QQQDBBDDD!": one Q for the result, then
// eight letters for eight arguments and eight help lines; its twin adds a B, a name and a line for
// the reference temperature. The FG_FLAG rows carry Flag itself, 0 or 1, after the library
// function and take no reference temperature, so both twins have the same arguments. Twins share a
// help id. Each row but the last needs its closing backslash.
#define KX_FG_PTC_FAMILY(F) \
    F(FG_UNIT_FUNCTION_0, KX_FG_PTC_MM, (38), "QQQDD!", "Components,Composition,Fraction Type,MM Unit", 13211, \
      "This function calculates the molar mass of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for molar mass (default is kg/kmol). ")) \
    F(FG_UNIT_FUNCTION_0, KX_FG_PTC_R, (30), "QQQDD!", "Components,Composition,Fraction Type,R Unit", 13212, \
      "This function calculates the specific gas constant of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for gas constant (default is kJ/kgK). ")) \
    F(FG_FLAG, KX_FG_PTC_VPT, (KX_FG_PTC_VPT_,  0,  2, 31, 16), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,V Unit", 13221, \
      "This function calculates the specific volume of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg). ")) \
    F(FG_FLAG, KX_FG_PTC_VPT_V, (KX_FG_PTC_VPT_,  1,  2, 31, 16), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,V Unit", 13221, \
      "This function calculates the specific volume of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg). ")) \
    F(FG_FLAG, KX_FG_PTC_DPT, (KX_FG_PTC_DPT_,  0,  2, 31, 15), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit", 13222, \
      "This function calculates the density volume of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density volume (default is kg/m3). ")) \
    F(FG_FLAG, KX_FG_PTC_DPT_V, (KX_FG_PTC_DPT_,  1,  2, 31, 15), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit", 13222, \
      "This function calculates the density volume of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density volume (default is kg/m3). ")) \
    F(FG_NOREF, KX_FG_PTC_HPT, (KX_FG_PTC_HPT_,  2, 31, 4), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,H Unit", 13231, \
      "This function calculates the enthalpy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(FG_REF_INPUT, KX_FG_PTC_HPT_V, (KX_FG_PTC_HPT_,  2, 31, 4), "QQQDBBBDDD!", "Components,Composition,Fraction Type,P,T,T Ref,P Unit,T Unit,H Unit", 13231, \
      "This function calculates the enthalpy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the reference temp in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(FG_NOREF, KX_FG_PTC_SPT, (KX_FG_PTC_SPT_,  2, 31, 5), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,S Unit", 13232, \
      "This function calculates the entropy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(FG_REF_INPUT, KX_FG_PTC_SPT_V, (KX_FG_PTC_SPT_,  2, 31, 5), "QQQDBBBDDD!", "Components,Composition,Fraction Type,P,T,T_Ref,P Unit,T Unit,S Unit", 13232, \
      "This function calculates the entropy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the reference temp in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(FG_NOREF, KX_FG_PTC_TPH, (KX_FG_PTC_TPH_,  2, 4, 31), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,H,P Unit,H Unit,T Unit", 13233, \
      "This function calculates the temperature of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(FG_REF_RESULT, KX_FG_PTC_TPH_V, (KX_FG_PTC_TPH_,  2, 4, 31), "QQQDBBBDDD!", "Components,Composition,Fraction Type,P,H,T_Ref,P Unit,H Unit,T Unit", 13233, \
      "This function calculates the temperature of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the reference temp in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(FG_NOREF, KX_FG_PTC_TPS, (KX_FG_PTC_TPS_,  2, 5, 31), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,T Unit", 13234, \
      "This function calculates the temperature of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(FG_REF_RESULT, KX_FG_PTC_TPS_V, (KX_FG_PTC_TPS_,  2, 5, 31), "QQQDBBBDDD!", "Components,Composition,Fraction Type,P,S,T_Ref,P Unit,S Unit,T Unit", 13234, \
      "This function calculates the temperature of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the reference temp in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(FG_NOREF, KX_FG_PTC_HPS, (KX_FG_PTC_HPS_,  2, 5, 4), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,H Unit", 13235, \
      "This function calculates the enthalpy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(FG_REF_OWN, KX_FG_PTC_HPS_V, (KX_FG_PTC_HPS_,  2, 5, 31, 4), "QQQDBBBDDDD!", "Components,Composition,Fraction Type,P,S,T_Ref,P Unit,S Unit,T Unit,H Unit", 13235, \
      "This function calculates the enthalpy of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the reference temp in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C). ", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(FG_UNIT_FUNCTION_1, KX_FG_PTC_CpT, (31, 11), "QQQDBDD!", "Components,Composition,Fraction Type,T,T Unit,Cp Unit", 13241, \
      "This function calculates the isobaric heat capacity of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for isobaric heat capacity (default is kJ/kgK). ")) \
    F(FG_UNIT_FUNCTION_1, KX_FG_PTC_CvT, (31, 11), "QQQDBDD!", "Components,Composition,Fraction Type,T,T Unit,Cv Unit", 13242, \
      "This function calculates the isochoric heat capacity of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for isochoric heat capacity (default is kJ/kgK). ")) \
    F(FG_VALUE_FUNCTION_1, KX_FG_PTC_KT, (31), "QQQDBD!", "Components,Composition,Fraction Type,T,T Unit", 13243, \
      "This function calculates the isentropic exponent of fluegas.", \
      ("is the array with the components (N2,O2,Ar,Ne,H2O,CO2,CO,SO2).", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C)."))

namespace kx::addin {

namespace {
// First expansion of the list. Each row yields one braced initializer with a trailing comma, and
// the array takes its size from their number. Kind and quantities are ignored here, so a mistake
// in them shows only in the wrapper expansion below. The parenthesised help lines become the
// argument list of a call to Help.
constexpr FunctionRecord Records[] = {KX_FG_PTC_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// The span refers to the constant array above, which lives as long as the module, so callers may
// keep it without copying the records.
std::span<const FunctionRecord> FgPtcRecords() { return Records; }

}  // namespace kx::addin

// Second expansion, giving one wrapper per row. It stands after the namespace is closed, so the
// wrappers are defined at global scope and the macros above have to spell out ::kx::addin. Each
// row goes through KX_CALL so that its quantity list loses the parentheses before the wrapper
// macro is applied: (31, 11) then arrives as two separate arguments. As both expansions read the
// same list, a row added there gains its record and its wrapper together, under the same name.
KX_FG_PTC_FAMILY(KX_FAMILY_WRAPPER)
