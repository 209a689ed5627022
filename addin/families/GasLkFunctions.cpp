// The Lee-Kesler gas-mixture family: 20 worksheet functions over
// KX_GAS_LK_400, each preparing its 56-component vector first.
#include "CompositionWrapper.h"
#include "FamilyExpansion.h"
#include "KX_GAS_LK_400.h"

namespace kx::addin {
namespace {
// The 56 fixes the length of the component vector and must agree with the local array in
// KX_GAS_LK_Check. Both functions go in directly, without an adapter such as FgVdiFromRanges. The
// macros below name this object as ::kx::addin::GasLk; qualified lookup still finds it inside the
// unnamed namespace, while other translation units cannot see it.
constexpr CompositionSource<56> GasLk{ConvertExcelRangeTo_KX_NG_LK_Comp, KX_GAS_LK_Convert_Comp_};
}  // namespace
}  // namespace kx::addin

// Row adapters: a row's first field is the macro name without KX_, and the row's parenthesised
// numbers arrive as the trailing arguments. Here there is one number, for the result, because the
// value depends on the composition alone, as in KX_GAS_LK_MM with (38).
#define KX_LK_UNIT_FUNCTION_0(Name, Import, ...) KX_COMP_UNIT_FUNCTION_0(Name, Import, ::kx::addin::GasLk, __VA_ARGS__)
// Takes three numbers in the order of the unit arguments, inputs first and result last:
// KX_GAS_LK_HPT has (2, 31, 4) beside P Unit, T Unit, H Unit, and KX_GAS_LK_TPH has (2, 4, 31)
// beside P Unit, H Unit, T Unit. Swapping two of them still compiles but ties a value to the wrong
// quantity. The import goes in as it is, so it has the form WithFlag gives the flue-gas calls: two
// doubles, the vector, then the message buffer, its length and the code.
#define KX_LK_UNIT_FUNCTION_2(Name, Import, ...) KX_COMP_UNIT_FUNCTION_2(Name, Import, ::kx::addin::GasLk, __VA_ARGS__)
// For results without a unit, such as compressibility and isentropic exponent: only the two inputs
// have a number, and the worksheet function has no result unit argument.
#define KX_LK_VALUE_FUNCTION_2(Name, Import, ...) KX_COMP_VALUE_FUNCTION_2(Name, Import, ::kx::addin::GasLk, __VA_ARGS__)
// Accepts trailing arguments but does not pass them on, so numbers put in a heating value row
// would be dropped silently; those rows carry an empty list.
#define KX_LK_HEATING_VALUE(Name, Import, ...) KX_COMP_HEATING_VALUE(Name, Import, ::kx::addin::GasLk)

// One row per worksheet function, expanded twice below. In the type text the first letter is the
// return type and each later one an argument: Q a cell value, D a counted string, B a double, with
// ! marking the function volatile. "QQQDBBDDD!" is thus a result and eight arguments, which must
// match the eight names and eight help texts. The parentheses keep each list a single macro
// argument. "\xB0" "C" is split because the hex escape would otherwise take the C as a digit. A //
// comment inside the table would swallow the rows after it through the backslashes.
#define KX_GAS_LK_FAMILY(F) \
    F(BY_HAND, KX_GAS_LK_Check, (), "QQQDB!", "Components,Composition,Fraction Type,Sum Tolerance", 15210, \
      "This function checks the validity of the gas composition.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the sum of fraction tolerance%.")) \
    F(LK_UNIT_FUNCTION_0, KX_GAS_LK_MM, (38), "QQQDD!", "Components,Composition,Fraction Type,MM Unit", 15211, \
      "This function calculates the molar mass of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for molar mass (default is kg/kmol). ")) \
    F(LK_UNIT_FUNCTION_0, KX_GAS_LK_R, (30), "QQQDD!", "Components,Composition,Fraction Type,R Unit", 15212, \
      "This function calculates the specific gas constant of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for gas constant (default is kJ/kgK). ")) \
    F(LK_UNIT_FUNCTION_0, KX_GAS_LK_Pc, (2), "QQQDD!", "Components,Composition,Fraction Type,Pc Unit", 15215, \
      "This function calculates the critical pressure of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for pressure (default is bar(a)). ")) \
    F(LK_UNIT_FUNCTION_0, KX_GAS_LK_Tc, (31), "QQQDD!", "Components,Composition,Fraction Type,Tc Unit", 15216, \
      "This function calculates the critical temperature of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for temperature (default is \xB0" "C)). ")) \
    F(LK_HEATING_VALUE, KX_GAS_LK_LHV, (), "QQQDBDD!", "Components,Composition,Fraction Type,T Reference,T Unit,LHV Unit", 15213, \
      "This function calculates the Lower Heating Value (LHV) of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the reference temperature in T Unit (default is 0.", "is the unit for temperature (default is \xB0" "C).", "is the unit for heating value (default is kJ/kg).")) \
    F(LK_HEATING_VALUE, KX_GAS_LK_HHV, (), "QQQDBDD!", "Components,Composition,Fraction Type,T Reference,T Unit,HHV Unit", 15214, \
      "This function calculates the Higher Heating Value (HHV) of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the reference temperature in T Unit (default is 0.", "is the unit for temperature (default is \xB0" "C).", "is the unit for heating value (default is kJ/kg).")) \
    F(LK_VALUE_FUNCTION_2, KX_GAS_LK_ZPT, (2, 31), "QQQDBBDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit", 15221, \
      "This function calculates the compressibility of natural gas based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_DPT, (2, 31, 15), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit", 15222, \
      "This function calculates the density of natural gas based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density (default is kg/m3).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_VPT, (2, 31, 16), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,V Unit", 15223, \
      "This function calculates the specific volume of natural gas based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_HPT, (2, 31, 4), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,H Unit", 15231, \
      "This function calculates the enthalpy of natural gas based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_SPT, (2, 31, 5), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,S Unit", 15232, \
      "This function calculates the entropy of natural gas based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_TPH, (2, 4, 31), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,H,P Unit,H Unit,T Unit", 15233, \
      "This function calculates the temperature of natural gas as function of pressure and enthalpy based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_TPS, (2, 5, 31), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,T Unit", 15234, \
      "This function calculates the temperature of natural gas as function of pressure and entropy based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_HPS, (2, 5, 4), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,H Unit", 15235, \
      "This function calculates the enthalpy of natural gas as function of pressure and entropy based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_CpPT, (2, 31, 11), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,Cp Unit", 15241, \
      "This function calculates the isobaric heat capacity of natural gas based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat capacity (default is kJ/kgK).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_CvPT, (2, 31, 11), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,Cv Unit", 15242, \
      "This function calculates the isochoric heat capacity of natural gas based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat capacity (default is kJ/kgK).")) \
    F(LK_VALUE_FUNCTION_2, KX_GAS_LK_KPT, (2, 31), "QQQDBBDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit", 15243, \
      "This function calculates the isentropic exponent of natural gas based on Lee-Kesler.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_DVPT, (2, 31, 17), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,DV Unit", 15246, \
      "This function calculates the dynamic viscosity of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for dynamic viscosity (default is Pa.s).")) \
    F(LK_UNIT_FUNCTION_2, KX_GAS_LK_KVPT, (2, 31, 18), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,KV Unit", 15247, \
      "This function calculates the kinematic viscosity of natural gas.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for kinematic viscosity (default is m2/s). "))

namespace kx::addin {

namespace {
// First expansion: each row becomes an initialiser, and the array takes its length from the table.
// The rows have no commas between them, so the row macro has to supply the separator. The BY_HAND
// row is expanded here like the others, which is how KX_GAS_LK_Check gets its record.
constexpr FunctionRecord Records[] = {KX_GAS_LK_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// The span only views the array and owns nothing. It stays valid after the return because Records
// has static storage, and it carries the length, so a new row needs no change here.
std::span<const FunctionRecord> GasLkRecords() { return Records; }

}  // namespace kx::addin

// Second expansion, this time for the function bodies, so a function's record and its wrapper come
// from the same row. It stands at global scope, which is why the adapters spell out ::kx::addin::.
// The adapters must be defined before this line, since their names are looked up when the table
// expands.
KX_GAS_LK_FAMILY(KX_FAMILY_WRAPPER)

// "SUM" when the fractions as entered miss 100 by more than the tolerance,
// else empty; the fraction type is not used.
KX_EXPORT xlOper12* KX_GAS_LK_Check(xlOper12* Components, xlOper12* Composition, const unsigned char*,
                                    double SumTolerance)
{
    using namespace kx::addin;
    // Declared outside the try block so that the handler and the final step can both reach them.
    // An empty text alone does not mean the composition passed: it is also empty when the ranges
    // could not be read, and then msg tells the difference.
    std::string text, msg;
    // Excel calls this function directly, and a C++ exception must not cross that boundary, so
    // whatever the conversion or the sum check throws ends here as a message.
    try {
        // The braces set all 56 entries to zero, so an entry the converter does not write adds
        // nothing to the sum.
        std::array<double, 56> comp{};
        // Calls the converter directly instead of going through GasLk, so KX_GAS_LK_Convert_Comp_
        // is not run and the sum is taken over the fractions as entered.
        ConvertExcelRangeTo_KX_NG_LK_Comp(Components, Composition, comp, "KX_GAS_LK_CHECK; ", msg, MaxMsgLen);
        // The order matters: a message from the converter skips the sum check, so the first error
        // is kept and a vector that was not read properly is not judged. With a tolerance of 0.5,
        // entries of 60 and 39.8 add up to 99.8 and leave text empty, while 60 and 39 miss by 1
        // and give "SUM".
        if (msg.empty() && !SumWithinTolerance(KX_GAS_LK_CheckSum_, "KX_GAS_LK_CHECK; ", comp.data(), SumTolerance, msg))
            text = "SUM";
    } catch (...) {
        // Assigning text is the last step of the try block, so it is normally still empty here;
        // clearing it keeps a verdict from standing beside an error if steps are added later.
        text.clear();
        // Overwrites whatever the converter had already put in msg. The prefix is in mixed case
        // here but in capitals above, which matters to anything that compares the message text.
        msg = "KX_GAS_LK_Check; Unknown error.";
    }
    // Passed, failed, unreadable and exception cases all meet here, so the result is set once on
    // every path and no earlier call's value is returned.
    SetTextResultOper(text, msg);
    // Excel reads the result after this function has ended, so the pointer must not refer to a
    // local; ResultOper outlives the call. It is reused by later calls, so the caller must not
    // free it or count on its contents lasting. No type text in the table carries the $ that would
    // let Excel run these functions on several threads.
    return &ResultOper;
}
