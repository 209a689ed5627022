// The water and steam family by IAPWS-IF97: 40 worksheet functions over
// KX_WS_IF97_400, each the common steps around the library function of its
// own name with "_" appended.
#include "FamilyExpansion.h"
#include "KX_WS_IF97_400.h"

// The argument help lines are kept as registered, with the blank after the
// result unit's line (after the pressure unit's line in TsatP) and the
// single closing parenthesis of the pressure unit in DPX to SPX.
#define KX_WS_IF97_FAMILY(F) \
    F(UNIT_FUNCTION_0, KX_WS_IF97_MM, (38), "QD!", "MM Unit", 11101, \
      "This function returns the molar mass of water.", ("is the unit for molar mass (default is kg/kmol). ")) \
    F(UNIT_FUNCTION_0, KX_WS_IF97_Tc, (31), "QD!", "T Unit", 11102, \
      "This function returns the critical temperature of water.", ("is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_0, KX_WS_IF97_Pc, (2), "QD!", "P Unit", 11103, \
      "This function returns the critical pressure of water.", ("is the unit for pressure (default is bar(a)). ")) \
    F(UNIT_FUNCTION_0, KX_WS_IF97_Tt, (31), "QD!", "T Unit", 11104, \
      "This function returns the triple temperature of water.", ("is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_0, KX_WS_IF97_Pt, (2), "QD!", "P Unit", 11105, \
      "This function returns the tripple pressure of water.", ("is the unit for pressure (default is bar(a)). ")) \
    F(UNIT_FUNCTION_1, KX_WS_IF97_PsatT, (31, 2), "QBDD!", "T,T Unit,P Unit", 11111, \
      "This function calculates the saturation pressure of water as function of temperature.", ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for pressure (default is bar(a)). ")) \
    F(UNIT_FUNCTION_1, KX_WS_IF97_TsatP, (2, 31), "QBDD!", "P,P Unit,T Unit", 11112, \
      "This function calculates the saturation temperature of water as function of pressure.", ("is the pressure in P Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for temperature (default is \xB0" "C).")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_DTX, (31, 34, 15), "QBBDDD!", "T,X,T Unit,X Unit,D Unit", 11121, \
      "This function calculates the density of saturated water vapour as function of temperature and vapour fraction.", ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_VTX, (31, 34, 16), "QBBDDD!", "T,X,T Unit,X Unit,V Unit", 11122, \
      "This function calculates the specific volume of saturated water vapour as function of temperature and vapour fraction.", ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_HTX, (31, 34, 4), "QBBDDD!", "T,X,T Unit,X Unit,H Unit", 11123, \
      "This function calculates the enthalpy of saturated water vapour as function of temperature and vapour fraction.", ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_STX, (31, 34, 5), "QBBDDD!", "T,X,T Unit,X Unit,S Unit", 11124, \
      "This function calculates the entropy of saturated water vapour as function of temperature and vapour fraction.", ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_DPX, (2, 34, 15), "QBBDDD!", "P,X,P Unit,X Unit,D Unit", 11131, \
      "This function calculates the density of saturated water vapour as function of pressure and vapour fraction.", ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_VPX, (2, 34, 16), "QBBDDD!", "P,X,P Unit,X Unit,V Unit", 11132, \
      "This function calculates the specific volume of saturated water vapour as function of pressure and vapour fraction.", ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_HPX, (2, 34, 4), "QBBDDD!", "P,X,P Unit,X Unit,H Unit", 11133, \
      "This function calculates the enthalpy of saturated water vapour as function of pressure and vapour fraction.", ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_SPX, (2, 34, 5), "QBBDDD!", "P,X,P Unit,X Unit,S Unit", 11134, \
      "This function calculates the entropy of saturated water vapour as function of pressure and vapour fraction.", ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_DPT, (2, 31, 15), "QBBDDD!", "P,T,P Unit,T Unit,D Unit", 11141, \
      "This function calculates the density of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_VPT, (2, 31, 16), "QBBDDD!", "P,T,P Unit,T Unit,V Unit", 11142, \
      "This function calculates the specific volume of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_HPT, (2, 31, 4), "QBBDDD!", "P,T,P Unit,T Unit,H Unit", 11143, \
      "This function calculates the enthalpy of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_SPT, (2, 31, 5), "QBBDDD!", "P,T,P Unit,T Unit,S Unit", 11144, \
      "This function calculates the entropy of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_TPH, (2, 4, 31), "QBBDDD!", "P,H,P Unit,H Unit,T Unit", 11151, \
      "This function calculates the temperature of water as function of pressure and enthalpy.", ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_XPH, (2, 4, 34), "QBBDDD!", "P,H,P Unit,H Unit,X Unit", 11152, \
      "This function calculates the vapour fraction of water as function of pressure and enthalpy.", ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_SPH, (2, 4, 5), "QBBDDD!", "P,H,P Unit,H Unit,S Unit", 11153, \
      "This function calculates the entropy of water as function of pressure and enthalpy.", ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_VPH, (2, 4, 16), "QBBDDD!", "P,H,P Unit,H Unit,V Unit", 11154, \
      "This function calculates the specific volume of water as function of pressure and enthalpy.", ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_DPH, (2, 4, 15), "QBBDDD!", "P,H,P Unit,H Unit,D Unit", 11155, \
      "This function calculates the density of water as function of pressure and enthalpy.", ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_TPS, (2, 5, 31), "QBBDDD!", "P,S,P Unit,S Unit,T Unit", 11161, \
      "This function calculates the temperature of water as function of pressure and entropy.", ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_XPS, (2, 5, 34), "QBBDDD!", "P,S,P Unit,S Unit,X Unit", 11162, \
      "This function calculates the vapour fraction of water as function of pressure and entropy.", ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_HPS, (2, 5, 4), "QBBDDD!", "P,S,P Unit,S Unit,H Unit", 11163, \
      "This function calculates the enthalpy of water as function of pressure and entropy.", ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_VPS, (2, 5, 16), "QBBDDD!", "P,S,P Unit,S Unit,V Unit", 11164, \
      "This function calculates the specific volume of water as function of pressure and entropy.", ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_DPS, (2, 5, 15), "QBBDDD!", "P,S,P Unit,S Unit,D Unit", 11165, \
      "This function calculates the density of water as function of pressure and entropy.", ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_XTH, (31, 4, 34), "QBBDDD!", "T,H,T Unit,H Unit,X Unit", 11171, \
      "This function calculates the vapour fraction of water as function of temperature and enthalpy.", ("is the temperature in T Unit.", "is the enthalpy in H Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_XTS, (31, 5, 34), "QBBDDD!", "T,S,T Unit,S Unit,X Unit", 11172, \
      "This function calculates the vapour fraction of water as function of temperature and entropy.", ("is the temperature in T Unit.", "is the entropy in S Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_CpPT, (2, 31, 11), "QBBDDD!", "P,T,P Unit,T Unit,Cp Unit", 11185, \
      "This function calculates the isobaric heat capacity of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for isobaric heat capacity (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_CvPT, (2, 31, 11), "QBBDDD!", "P,T,P Unit,T Unit,Cv Unit", 11186, \
      "This function calculates the isochoric heat capacity of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for isochoric heat capacity (default is kJ/kgK). ")) \
    F(VALUE_FUNCTION_2, KX_WS_IF97_KPT, (2, 31), "QBBDD!", "P,T,P Unit,T Unit", 11187, \
      "This function calculates the isentropic exponent of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_WPT, (2, 31, 27), "QBBDDD!", "P,T,P Unit,T Unit,W Unit", 11188, \
      "This function calculates the sonic velocity of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for sonic velocity (default is m/s). ")) \
    F(UNIT_FUNCTION_1, KX_WS_IF97_STT, (31, 37), "QBDD!", "T,T Unit,ST Unit", 11191, \
      "This function calculates the surface tension of water as function of temperature.", ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for surface tension (default is N/m). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_TCPT, (2, 31, 35), "QBBDDD!", "P,T,P Unit,T Unit,TC Unit", 11192, \
      "This function calculates the thermal conductivity of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for thermal conductivity (default is W/mK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_DVPT, (2, 31, 17), "QBBDDD!", "P,T,P Unit,T Unit,DV Unit", 11193, \
      "This function calculates the dynamic viscosity of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for dynamic viscosity (default is Pa.s). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IF97_KVPT, (2, 31, 18), "QBBDDD!", "P,T,P Unit,T Unit,KV Unit", 11194, \
      "This function calculates the kinematic viscosity of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for kinematic viscosity (default is m2/s). ")) \
    F(VALUE_FUNCTION_2, KX_WS_IF97_PrPT, (2, 31), "QBBDD!", "P,T,P Unit,T Unit", 11195, \
      "This function calculates the Prandtl Number of water as function of pressure and temperature.", ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C)."))

namespace kx::addin {

namespace {
// Expands the 40 rows into records; the array is local to this file, so the IAPWS-95 file can use
// the same name. The shape in a row's first field must fit its other fields. STT is a
// UNIT_FUNCTION_1: quantities (31, 37), "QBDD!", three argument names, three help lines. PrPT
// returns a Prandtl number, which has no unit, so it is a VALUE_FUNCTION_2 with (2, 31), no result
// quantity and no unit argument for the result. CpPT and CvPT share quantity 11, while dynamic and
// kinematic viscosity need their own, 17 and 18, because their units differ in dimension.
constexpr FunctionRecord Records[] = {KX_WS_IF97_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// Gives read access to the table without copying it; the view remains valid because the array
// lives as long as the program. The records come in the order of the rows. Their help ids run from
// 11101 to 11195, apart from the 11201 to 11298 of the IAPWS-95 family. The two sets are not
// parallel throughout, so an id cannot be worked out by adding 100: DTX is 11121 here and 11221
// there, but XTH is 11171 here and 11256 there, and CpPT is 11185 against 11271.
std::span<const FunctionRecord> WsIf97Records() { return Records; }

}  // namespace kx::addin

// Defines the worksheet functions from the same rows that made the records, at global scope and
// with no semicolon, as the wrapper macro ends each definition itself. The name in a row therefore
// has two uses: KX_WS_IF97_DPT names the worksheet function, and KX_WS_IF97_DPT_ is the library
// function it calls. Renaming a row means that KX_WS_IF97_400.h must offer the matching name with
// the underscore, or the build fails. The order of the quantities matters as well: (2, 31, 15)
// treats the first number as a pressure and the second as a temperature, in step with the names
// "P,T".
KX_WS_IF97_FAMILY(KX_FAMILY_WRAPPER)
