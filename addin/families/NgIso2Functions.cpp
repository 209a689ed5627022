// The second natural-gas family: 22 worksheet functions over KX_NG_ISO2_400
// (ISO 20765-2), which is not part of this system.  The members have the
// shape of the first natural-gas family; the composition conversion and
// checks reach real code, the properties the stand-in's message.
#include "CompositionWrapper.h"
#include "FamilyExpansion.h"
#include "KX_NG_ISO2_400.h"

namespace kx::addin {
namespace {
// Publishes the ISO 20765-2 natural-gas calculations as Excel worksheet functions, driven from one
// table of rows. The table is expanded twice: once into the array of records handed out by
// NgIso2Records, and once into the exported functions, whose shape is picked by the first entry of
// each row. The wrappers share the composition source defined here, which pairs the reader for the
// two worksheet ranges with KX_NG_ISO2_Convert_Comp_ for a gas of 58 values. The check function is
// the exception: it has a row in the table, but its body is written out at the end.
constexpr CompositionSource<58> NgIso2{ConvertExcelRangeTo_KX_NG_ISO2_Comp, KX_NG_ISO2_Convert_Comp_};
}  // namespace
}  // namespace kx::addin

// For properties of the gas alone, with no pressure or temperature. The variable part is the code
// list of the row and holds one entry, the quantity of the result: KX_NG_ISO2_MM has (38) for its
// MM Unit argument. NgIso2 can be named through kx::addin although it sits in an unnamed
// namespace, because such members are found through the enclosing namespace.
#define KX_NG2_UNIT_FUNCTION_0(Name, Import, ...) KX_COMP_UNIT_FUNCTION_0(Name, Import, ::kx::addin::NgIso2, __VA_ARGS__)
// Three codes are expected, in the order first input, second input, result, and the unit arguments
// of the row follow the same order. KX_NG_ISO2_DPT has (2, 31, 15) for P Unit, T Unit, D Unit,
// while KX_NG_ISO2_TPH has (2, 4, 31) for P Unit, H Unit, T Unit: 31 goes with the temperature in
// both and moves to the end where the temperature is the answer. Codes swapped within a row would
// still compile, as they are plain integers.
#define KX_NG2_UNIT_FUNCTION_2(Name, Import, ...) KX_COMP_UNIT_FUNCTION_2(Name, Import, ::kx::addin::NgIso2, __VA_ARGS__)
// Two inputs again, but a result without a unit, so the list stops after the input codes.
// KX_NG_ISO2_ZPT and KX_NG_ISO2_KPT use it with (2, 31), and their rows have seven arguments where
// a KX_NG2_UNIT_FUNCTION_2 row has eight: the result unit is the one left out.
#define KX_NG2_VALUE_FUNCTION_2(Name, Import, ...) KX_COMP_VALUE_FUNCTION_2(Name, Import, ::kx::addin::NgIso2, __VA_ARGS__)
// Accepts the variable arguments like its siblings but does not pass them on. The LHV and HHV rows
// carry an empty list (), and a code written there would have no effect.
#define KX_NG2_HEATING_VALUE(Name, Import, ...) KX_COMP_HEATING_VALUE(Name, Import, ::kx::addin::NgIso2)

// A row holds wrapper kind, name, quantity codes, Excel type string, argument names, a number that
// differs in each row, description and argument help. In the type string the return value comes
// first, then the parameters: "QQQDB!" returns a Q and takes two ranges (Q), a counted string (D)
// and a double (B); the ! makes the function volatile. Names, letters and help texts must stay in
// step. A // comment between rows would swallow the rows after it, because the backslashes join
// the lines first. "\xB0" "C" is split because C is a hex digit and would join the escape.
#define KX_NG_ISO2_FAMILY(F) \
    F(BY_HAND, KX_NG_ISO2_Check, (), "QQQDB!", "Components,Composition,Fraction Type,Sum Tolerance", 15410, \
      "This function checks the validity of the gas composition for ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the sum of fraction tolerance%.")) \
    F(NG2_UNIT_FUNCTION_0, KX_NG_ISO2_MM, (38), "QQQDD!", "Components,Composition,Fraction Type,MM Unit", 15411, \
      "This function calculates the molar mass of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for molar mass (default is kg/kmol). ")) \
    F(NG2_UNIT_FUNCTION_0, KX_NG_ISO2_R, (30), "QQQDD!", "Components,Composition,Fraction Type,R Unit", 15412, \
      "This function calculates the specific gas constant of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for gas constant (default is kJ/kgK). ")) \
    F(NG2_UNIT_FUNCTION_0, KX_NG_ISO2_Pc, (2), "QQQDD!", "Components,Composition,Fraction Type,P Unit", 15415, \
      "This function calculates the pseudo critical pressure of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for pressure (default is bar(a)). ")) \
    F(NG2_UNIT_FUNCTION_0, KX_NG_ISO2_Tc, (31), "QQQDD!", "Components,Composition,Fraction Type,T Unit", 15416, \
      "This function calculates the pseudo critical temperature of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(NG2_HEATING_VALUE, KX_NG_ISO2_LHV, (), "QQQDBDD!", "Components,Composition,Fraction Type,T Reference,T Unit,LHV Unit", 15413, \
      "This function calculates the Lower Heating Value (LHV) of natural gas based on ISO 6976.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the reference temperature in T Unit (default is 0.", "is the unit for temperature (default is \xB0" "C).", "is the unit for heating value (default is kJ/kg).")) \
    F(NG2_HEATING_VALUE, KX_NG_ISO2_HHV, (), "QQQDBDD!", "Components,Composition,Fraction Type,T Reference,T Unit,HHV Unit", 15414, \
      "This function calculates the Higher Heating Value (HHV) of natural gas based on ISO 6976.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the reference temperature in T Unit (default is 0.", "is the unit for temperature (default is \xB0" "C).", "is the unit for heating value (default is kJ/kg).")) \
    F(NG2_VALUE_FUNCTION_2, KX_NG_ISO2_ZPT, (2, 31), "QQQDBBDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit", 15421, \
      "This function calculates the compressibility of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_DPT, (2, 31, 15), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit", 15422, \
      "This function calculates the density of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density (default is kg/m3).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_VPT, (2, 31, 16), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,V Unit", 15423, \
      "This function calculates the specific volume of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_HPT, (2, 31, 4), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,H Unit", 15431, \
      "This function calculates the enthalpy of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_SPT, (2, 31, 5), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,S Unit", 15432, \
      "This function calculates the entropy of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_TPH, (2, 4, 31), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,H,P Unit,H Unit,T Unit", 15433, \
      "This function calculates the temperature of natural gas as function of pressure and enthalpy based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_TPS, (2, 5, 31), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,T Unit", 15434, \
      "This function calculates the temperature of natural gas as function of pressure and entropy based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_HPS, (2, 5, 4), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,H Unit", 15435, \
      "This function calculates the enthalpy of natural gas as function of pressure and entropy based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_CpPT, (2, 31, 11), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,Cp Unit", 15441, \
      "This function calculates the isobaric heat capacity of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat capacity (default is kJ/kgK).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_CvPT, (2, 31, 11), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,Cv Unit", 15442, \
      "This function calculates the isochoric heat capacity of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat capacity (default is kJ/kgK).")) \
    F(NG2_VALUE_FUNCTION_2, KX_NG_ISO2_KPT, (2, 31), "QQQDBBDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit", 15443, \
      "This function calculates the isentropic exponent of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_WPT, (2, 31, 27), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,W Unit", 15444, \
      "This function calculates the sonic velocity of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for velocity (default is m/s).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_JTCPT, (2, 31, 40), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,JTC Unit", 15445, \
      "This function calculates the Joule-Thomson coefficient of natural gas based on ISO 20765-2.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for Joule-Thomson coefficient (default K/bar).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_DVPT, (2, 31, 17), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,DV Unit", 15446, \
      "This function calculates the dynamic viscosity of natural gas according ISO 20765.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for dynamic viscosity (default is Pa.s).")) \
    F(NG2_UNIT_FUNCTION_2, KX_NG_ISO2_KVPT, (2, 31, 18), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,KV Unit", 15447, \
      "This function calculates the kinematic viscosity of natural gas according ISO 20765.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for kinematic viscosity (default is m2/s). "))

namespace kx::addin {

namespace {
// First expansion of the table: the records stand in table order, and a new row needs no second
// entry here. The array is constexpr at namespace scope, so it is built at compile time and lives
// as long as the program. The unnamed namespace keeps the name private to this source, which
// matters because the process family has its own Records in kx::addin.
constexpr FunctionRecord Records[] = {KX_NG_ISO2_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// The span takes its length from the array, so an added or removed row reaches the caller without
// a count kept by hand. It points into static storage and stays valid after the return; the
// elements are const and can only be read.
std::span<const FunctionRecord> NgIso2Records() { return Records; }

}  // namespace kx::addin

// Second expansion, now into function definitions. It stands at global scope, after the namespace
// is closed, which is why the macros above spell out ::kx::addin::NgIso2. The BY_HAND row for
// KX_NG_ISO2_Check must yield no definition here, as a second body beside the one below would not
// compile. The first entry of a row decides the parameters generated, so changing it also calls
// for a new type string, argument list and help list.
KX_NG_ISO2_FAMILY(KX_FAMILY_WRAPPER)

KX_EXPORT xlOper12* KX_NG_ISO2_Check(xlOper12* Components, xlOper12* Composition, const unsigned char* FractionType,
                                     double SumTolerance)
{
    // The function name goes in twice: plain, and as an upper-case prefix that already ends in ";
    // ". SumTolerance is passed on as typed, being a percentage with no unit argument. No macro
    // generates this signature, so a change to it has to be repeated by hand in the type string of
    // the table row, by which Excel passes the arguments.
    return kx::addin::GasCheckCall("KX_NG_ISO2_Check", "KX_NG_ISO2_CHECK; ", kx::addin::NgIso2, KX_NG_ISO2_CheckSum_,
                                   KX_NG_ISO2_Check_, Components, Composition, FractionType, SumTolerance);
}
