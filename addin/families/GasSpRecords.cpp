// The GAS_SP family: 30 registration records and no procedure behind
// them.  The add-in exports none of these names and no library provides
// one, so the host refuses each registration; the records stay in the list,
// are counted, and keep no id.
#include "FamilyExpansion.h"

// Describes gas-mixture worksheet functions as one macro list, expanded below into a constant
// table that callers read through a span. Nothing is calculated here, so an edit changes just what
// is offered for registration. Each F entry gives a kind tag, a name, an empty extra-argument
// group, the type text, argument names, a context number, function help and a group of argument
// help lines. The parentheses around a group keep its commas from splitting it into further macro
// arguments. The degree text is written "\xB0" "C" in two literals because C is a hex digit and
// would otherwise be read into the escape.
#define KX_GAS_SP_FAMILY(F) \
    F(RECORD_ONLY, KX_GAS_SP_Check, (), "QQQDB!", "Components,Composition,Fraction Type,Sum Tolerance", 15310, \
      "This function checks the validity of the gas composition.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the sum of fraction tolerance%.")) \
    F(RECORD_ONLY, KX_GAS_SP_MM, (), "QQQDD!", "Components,Composition,Fraction Type,MM Unit", 15311, \
      "This function calculates the molar mass of gas mixture.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for molar mass (default is kg/kmol). ")) \
    F(RECORD_ONLY, KX_GAS_SP_R, (), "QQQDD!", "Components,Composition,Fraction Type,R Unit", 15312, \
      "This function calculates the specific gas constant of gas mixture.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for gas constant (default is kJ/kgK). ")) \
    F(RECORD_ONLY, KX_GAS_SP_Pc, (), "QQQDD!", "Components,Composition,Fraction Type,Pc Unit", 15315, \
      "This function calculates the critical pressure of gas mixture.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for pressure (default is bar(a)). ")) \
    F(RECORD_ONLY, KX_GAS_SP_Tc, (), "QQQDD!", "Components,Composition,Fraction Type,Tc Unit", 15316, \
      "This function calculates the critical temperature of gas mixture.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for temperature (default is \xB0" "C)). ")) \
    F(RECORD_ONLY, KX_GAS_SP_LHV, (), "QQQDBDD!", "Components,Composition,Fraction Type,T Reference,T Unit,LHV Unit", 15313, \
      "This function calculates the Lower Heating Value (LHV) of gas mixture.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the reference temperature in T Unit (default is 0.", "is the unit for temperature (default is \xB0" "C).", "is the unit for heating value (default is kJ/kg).")) \
    F(RECORD_ONLY, KX_GAS_SP_HHV, (), "QQQDBDD!", "Components,Composition,Fraction Type,T Reference,T Unit,HHV Unit", 15314, \
      "This function calculates the Higher Heating Value (HHV) of gas mixture.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the reference temperature in T Unit (default is 0.", "is the unit for temperature (default is \xB0" "C).", "is the unit for heating value (default is kJ/kg).")) \
    F(RECORD_ONLY, KX_GAS_SP_WI, (), "QQQDD!", "Components,Composition,Fraction Type,WI Unit", 15319, \
      "This function calculates the Wobbe Index of gas mixture.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the unit for Wobbe Index (default is kJ/m3). ")) \
    F(RECORD_ONLY, KX_GAS_SP_TdewP, (), "QQQDBDD!", "Components,Composition,Fraction Type,P,P Unit,T Unit", 15317, \
      "This function calculates the water dewpoint of a gas mixture.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(RECORD_ONLY, KX_GAS_SP_TacdewP, (), "QQQDDBDD!", "Components,Composition,Fraction Type,Acid,P,P Unit,T Unit", 15318, \
      "This function calculates the acid dewpoint of a gas mixture.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the acid (NO2,SO2,SO3,HCl).", "is the pressure in P Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(RECORD_ONLY, KX_GAS_SP_ZPT, (), "QQQDBBDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit", 15321, \
      "This function calculates the compressibility of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(RECORD_ONLY, KX_GAS_SP_DPT, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,D Unit", 15322, \
      "This function calculates the density of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density (default is kg/m3).")) \
    F(RECORD_ONLY, KX_GAS_SP_VPT, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,V Unit", 15323, \
      "This function calculates the specific volume of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg).")) \
    F(RECORD_ONLY, KX_GAS_SP_HPT, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,H Unit", 15331, \
      "This function calculates the enthalpy of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg).")) \
    F(RECORD_ONLY, KX_GAS_SP_SPT, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,S Unit", 15332, \
      "This function calculates the entropy of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK).")) \
    F(RECORD_ONLY, KX_GAS_SP_GPT, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,G Unit", 15336, \
      "This function calculates the Gibbs energy of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for Gibbs energy (default is kJ/kg).")) \
    F(RECORD_ONLY, KX_GAS_SP_TPH, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,H,P Unit,H Unit,T Unit", 15333, \
      "This function calculates the temperature of gas mixture as function of pressure and enthalpy based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C).")) \
    F(RECORD_ONLY, KX_GAS_SP_TPS, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,T Unit", 15334, \
      "This function calculates the temperature of gas mixture as function of pressure and entropy based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C).")) \
    F(RECORD_ONLY, KX_GAS_SP_HPS, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,S,P Unit,S Unit,H Unit", 15335, \
      "This function calculates the enthalpy of gas mixture as function of pressure and entropy based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg).")) \
    F(RECORD_ONLY, KX_GAS_SP_SPH, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,H,P Unit,H Unit,S Unit", 15337, \
      "This function calculates the entropy of gas mixture as function of pressure and enthalpy based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for entropy (default is kJ/kgK).")) \
    F(RECORD_ONLY, KX_GAS_SP_VPH, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,H,P Unit,H Unit,V Unit", 15338, \
      "This function calculates the spec volume of gas mixture as function of pressure and enthalpy based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for volume (default is m3/kg).")) \
    F(RECORD_ONLY, KX_GAS_SP_CpPT, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,Cp Unit", 15341, \
      "This function calculates the isobaric heat capacity of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat capacity (default is kJ/kgK).")) \
    F(RECORD_ONLY, KX_GAS_SP_KPT, (), "QQQDBBDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit", 15343, \
      "This function calculates the isentropic exponent of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(RECORD_ONLY, KX_GAS_SP_DVPT, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,DV Unit", 15345, \
      "This function calculates the dynamic viscosity of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for dynamic viscosity (default is Pa.s).")) \
    F(RECORD_ONLY, KX_GAS_SP_TCPT, (), "QQQDBBDDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit,TC Unit", 15347, \
      "This function calculates the thermal conductivity of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for conductivity (default is W/mK).")) \
    F(RECORD_ONLY, KX_GAS_SP_PrPT, (), "QQQDBBDD!", "Components,Composition,Fraction Type,P,T,P Unit,T Unit", 15348, \
      "This function calculates the Prandtl number of gas mixture based on Quorvel.", \
      ("is the array with the components.", "is the array with the composition.", "is the fraction type (mol%, vol% or mass%).", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(RECORD_ONLY, KX_GAS_SP_MOLAR_TO_MASS, (), "QQQA!", "Gas Components,Gas Composition,Return as Row", 15351, \
      "This converts gas composition from mol% to mass%.", \
      ("are the gas components.", "is the gas composition in mol%.", "if 0 then column (default) is returned, otherwise row.")) \
    F(RECORD_ONLY, KX_GAS_SP_MOLAR_TO_VOL, (), "QQQA!", "Gas Components,Gas Composition,Return as Row", 15352, \
      "This converts gas composition from mol% to vol%.", \
      ("are the gas components.", "is the gas composition in mol%.", "if 0 then column (default) is returned, otherwise row.")) \
    F(RECORD_ONLY, KX_GAS_SP_MASS_TO_MOLAR, (), "QQQA!", "Gas Components,Gas Composition,Return as Row", 15353, \
      "This converts gas composition from mass% to mol%.", \
      ("are the gas components.", "is the gas composition in mass%.", "if 0 then column (default) is returned, otherwise row.")) \
    F(RECORD_ONLY, KX_GAS_SP_VOL_TO_MOLAR, (), "QQQA!", "Gas Components,Gas Composition,Return as Row", 15354, \
      "This converts gas composition from vol% to mol%.", \
      ("are the gas components.", "is the gas composition in vol%.", "if 0 then column (default) is returned, otherwise row."))

namespace kx::addin {

namespace {
// Type text, argument names and help lines are parallel lists, and an edit must keep them in step.
// In KX_GAS_SP_ZPT the text QQQDBBDD! starts with Q for the result; then QQ takes the two arrays,
// D the fraction type, BB the numbers P and T, and DD their two units. That makes seven arguments,
// matched by seven names and seven help lines. The closing ! marks the function as volatile in
// Excel's type text. The array length follows from the list, so a new F entry needs no count
// changed here.
constexpr FunctionRecord Records[] = {KX_GAS_SP_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// Hands out a view, not a copy. Records has static storage, so the span and the literals behind it
// stay valid for the life of the program and the caller has nothing to free. The elements are
// constant, so anything learned at registration time, such as an id, has to be kept outside this
// table.
std::span<const FunctionRecord> GasSpRecords() { return Records; }

}  // namespace kx::addin
