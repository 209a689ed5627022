// The water and steam family of the IAPWS-95 library: 55 worksheet
// functions over KX_WS_IA95_400 (fixed points, the saturation, melting and
// sublimation curves with their two-phase states, single-phase states).
// That library is not part of this system; the stand-in answers every call
// with its message.
#include "FamilyExpansion.h"
#include "KX_WS_IA95_400.h"

// The X input of the melting and sublimation rows is a fraction like any
// other (quantity 34); only its help line names ice.
#define KX_WS_IA95_FAMILY(F) \
    F(UNIT_FUNCTION_0, KX_WS_IA95_MM, (38), "QD!", "MM Unit", 11201, \
      "This function returns the molar mass of water.", \
      ("is the unit for molar mass (default is kg/kmol). ")) \
    F(UNIT_FUNCTION_0, KX_WS_IA95_Tc, (31), "QD!", "T Unit", 11202, \
      "This function returns the critical temperature of water.", \
      ("is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_0, KX_WS_IA95_Pc, (2), "QD!", "P Unit", 11203, \
      "This function returns the critical pressure of water.", \
      ("is the unit for pressure (default is bar(a)). ")) \
    F(UNIT_FUNCTION_0, KX_WS_IA95_Tt, (31), "QD!", "T Unit", 11204, \
      "This function returns the triple temperature of water.", \
      ("is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_0, KX_WS_IA95_Pt, (2), "QD!", "P Unit", 11205, \
      "This function returns the tripple pressure of water.", \
      ("is the unit for pressure (default is bar(a)). ")) \
    F(UNIT_FUNCTION_1, KX_WS_IA95_PsatT, (31, 2), "QBDD!", "T,T Unit,P Unit", 11211, \
      "This function calculates the saturation pressure of water as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for pressure (default is bar(a)). ")) \
    F(UNIT_FUNCTION_1, KX_WS_IA95_TsatP, (2, 31), "QBDD!", "P,P Unit,T Unit", 11212, \
      "This function calculates the saturation temperature of water as function of pressure.", \
      ("is the pressure in P Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_DTX, (31, 34, 15), "QBBDDD!", "T,X,T Unit,X Unit,D Unit", 11221, \
      "This function calculates the density of saturated water vapour as function of temperature and vapour fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_VTX, (31, 34, 16), "QBBDDD!", "T,X,T Unit,X Unit,V Unit", 11222, \
      "This function calculates the specific volume of saturated water vapour as function of temperature and vapour fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_HTX, (31, 34, 4), "QBBDDD!", "T,X,T Unit,X Unit,H Unit", 11223, \
      "This function calculates the enthalpy of saturated water vapour as function of temperature and vapour fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_STX, (31, 34, 5), "QBBDDD!", "T,X,T Unit,X Unit,S Unit", 11224, \
      "This function calculates the entropy of saturated water vapour as function of temperature and vapour fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_DPX, (2, 34, 15), "QBBDDD!", "P,X,P Unit,X Unit,D Unit", 11231, \
      "This function calculates the density of saturated water vapour as function of pressure and vapour fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_VPX, (2, 34, 16), "QBBDDD!", "P,X,P Unit,X Unit,V Unit", 11232, \
      "This function calculates the specific volume of saturated water vapour as function of pressure and vapour fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_HPX, (2, 34, 4), "QBBDDD!", "P,X,P Unit,X Unit,H Unit", 11233, \
      "This function calculates the enthalpy of saturated water vapour as function of pressure and vapour fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_SPX, (2, 34, 5), "QBBDDD!", "P,X,P Unit,X Unit,S Unit", 11234, \
      "This function calculates the entropy of saturated water vapour as function of pressure and vapour fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_1, KX_WS_IA95_PmeltT, (31, 2), "QBDD!", "T,T Unit,P Unit", 11213, \
      "This function calculates the melting pressure of water as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for pressure (default is bar(a)). ")) \
    F(UNIT_FUNCTION_1, KX_WS_IA95_TmeltP, (2, 31), "QBDD!", "P,P Unit,T Unit", 11214, \
      "This function calculates the melting temperature of water as function of pressure.", \
      ("is the pressure in P Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for temperature (default is \xB0" "C).")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_DTXmelt, (31, 34, 15), "QBBDDD!", "T,X,T Unit,X Unit,D Unit", 11281, \
      "This function calculates the density of melting water as function of temperature and ice fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for ice fraction (default is -).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_VTXmelt, (31, 34, 16), "QBBDDD!", "T,X,T Unit,X Unit,V Unit", 11282, \
      "This function calculates the specific volume of melting water as function of temperature and ice fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for ice fraction (default is -).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_HTXmelt, (31, 34, 4), "QBBDDD!", "T,X,T Unit,X Unit,H Unit", 11283, \
      "This function calculates the enthalpy of melting water as function of temperature and ice fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for ice fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_STXmelt, (31, 34, 5), "QBBDDD!", "T,X,T Unit,X Unit,S Unit", 11284, \
      "This function calculates the entropy of melting water as function of temperature and ice fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for ice fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_DPXmelt, (2, 34, 15), "QBBDDD!", "P,X,P Unit,X Unit,D Unit", 11285, \
      "This function calculates the density of melting water as function of pressure and ice fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for ice fraction (default is -).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_VPXmelt, (2, 34, 16), "QBBDDD!", "P,X,P Unit,X Unit,V Unit", 11286, \
      "This function calculates the specific volume of melting water as function of pressure and ice fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for ice fraction (default is -).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_HPXmelt, (2, 34, 4), "QBBDDD!", "P,X,P Unit,X Unit,H Unit", 11287, \
      "This function calculates the enthalpy of melting water as function of pressure and ice fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for ice fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_SPXmelt, (2, 34, 5), "QBBDDD!", "P,X,P Unit,X Unit,S Unit", 11288, \
      "This function calculates the entropy of melting water as function of pressure and ice fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for ice fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_1, KX_WS_IA95_PsublT, (31, 2), "QBDD!", "T,T Unit,P Unit", 11215, \
      "This function calculates the sublimation pressure of water as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for pressure (default is bar(a)). ")) \
    F(UNIT_FUNCTION_1, KX_WS_IA95_TsublP, (2, 31), "QBDD!", "P,P Unit,T Unit", 11216, \
      "This function calculates the sublimation temperature of water as function of pressure.", \
      ("is the pressure in P Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for temperature (default is \xB0" "C).")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_DTXsubl, (31, 34, 15), "QBBDDD!", "T,X,T Unit,X Unit,D Unit", 11291, \
      "This function calculates the density of sublimating water as function of temperature and ice/vapor fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for ice fraction (default is -).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_VTXsubl, (31, 34, 16), "QBBDDD!", "T,X,T Unit,X Unit,V Unit", 11292, \
      "This function calculates the specific volume of sublimating water as function of temperature and ice/vapor fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for ice fraction (default is -).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_HTXsubl, (31, 34, 4), "QBBDDD!", "T,X,T Unit,X Unit,H Unit", 11293, \
      "This function calculates the enthalpy of sublimating water as function of temperature and ice/vapor fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for ice fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_STXsubl, (31, 34, 5), "QBBDDD!", "T,X,T Unit,X Unit,S Unit", 11294, \
      "This function calculates the entropy of sublimating water as function of temperature and ice/vapor fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for ice fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_DPXsubl, (2, 34, 15), "QBBDDD!", "P,X,P Unit,X Unit,D Unit", 11295, \
      "This function calculates the density of sublimating water as function of pressure and ice/vapor fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for ice fraction (default is -).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_VPXsubl, (2, 34, 16), "QBBDDD!", "P,X,P Unit,X Unit,V Unit", 11296, \
      "This function calculates the specific volume of sublimating water as function of pressure and ice/vapor fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for ice fraction (default is -).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_HPXsubl, (2, 34, 4), "QBBDDD!", "P,X,P Unit,X Unit,H Unit", 11297, \
      "This function calculates the enthalpy of sublimating water as function of pressure and ice/vapor fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for ice fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_SPXsubl, (2, 34, 5), "QBBDDD!", "P,X,P Unit,X Unit,S Unit", 11298, \
      "This function calculates the entropy of sublimating water as function of pressure and ice/vapor fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a)). ", "is the unit for ice fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_DPT, (2, 31, 15), "QBBDDD!", "P,T,P Unit,T Unit,D Unit", 11241, \
      "This function calculates the density of water as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_VPT, (2, 31, 16), "QBBDDD!", "P,T,P Unit,T Unit,V Unit", 11242, \
      "This function calculates the specific volume of water as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_HPT, (2, 31, 4), "QBBDDD!", "P,T,P Unit,T Unit,H Unit", 11243, \
      "This function calculates the enthalpy of water as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_SPT, (2, 31, 5), "QBBDDD!", "P,T,P Unit,T Unit,S Unit", 11244, \
      "This function calculates the entropy of water as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_TPH, (2, 4, 31), "QBBDDD!", "P,H,P Unit,H Unit,T Unit", 11251, \
      "This function calculates the temperature of water as function of pressure and enthalpy.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_XPH, (2, 4, 34), "QBBDDD!", "P,H,P Unit,H Unit,X Unit", 11252, \
      "This function calculates the phase fraction of water as function of pressure and enthalpy.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for phase fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_SPH, (2, 4, 5), "QBBDDD!", "P,H,P Unit,H Unit,S Unit", 11253, \
      "This function calculates the entropy of water as function of pressure and enthalpy.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_VPH, (2, 4, 16), "QBBDDD!", "P,H,P Unit,H Unit,V Unit", 11254, \
      "This function calculates the specific volume of water as function of pressure and enthalpy.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_DPH, (2, 4, 15), "QBBDDD!", "P,H,P Unit,H Unit,D Unit", 11255, \
      "This function calculates the density of water as function of pressure and enthalpy.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_XTH, (31, 4, 34), "QBBDDD!", "T,H,T Unit,H Unit,X Unit", 11256, \
      "This function calculates the vapour fraction of water as function of temperature and enthalpy.", \
      ("is the temperature in T Unit.", "is the enthalpy in H Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_TPS, (2, 5, 31), "QBBDDD!", "P,S,P Unit,S Unit,T Unit", 11261, \
      "This function calculates the temperature of water as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_XPS, (2, 5, 34), "QBBDDD!", "P,S,P Unit,S Unit,X Unit", 11262, \
      "This function calculates the phase fraction of water as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for phase fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_HPS, (2, 5, 4), "QBBDDD!", "P,S,P Unit,S Unit,H Unit", 11263, \
      "This function calculates the enthalpy of water as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_VPS, (2, 5, 16), "QBBDDD!", "P,S,P Unit,S Unit,V Unit", 11264, \
      "This function calculates the specific volume of water as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for specific volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_DPS, (2, 5, 15), "QBBDDD!", "P,S,P Unit,S Unit,D Unit", 11265, \
      "This function calculates the density of water as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_XTS, (31, 5, 34), "QBBDDD!", "T,S,T Unit,S Unit,X Unit", 11266, \
      "This function calculates the vapour fraction of water as function of temperature and entropy.", \
      ("is the temperature in T Unit.", "is the entropy in S Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_CpPT, (2, 31, 11), "QBBDDD!", "P,T,P Unit,T Unit,Cp Unit", 11271, \
      "This function calculates the isobaric heat capacity of water as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for isobaric heat capacity (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_CvPT, (2, 31, 11), "QBBDDD!", "P,T,P Unit,T Unit,Cv Unit", 11272, \
      "This function calculates the isochoric heat capacity of water as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for isochoric heat capacity (default is kJ/kgK). ")) \
    F(VALUE_FUNCTION_2, KX_WS_IA95_KPT, (2, 31), "QBBDD!", "P,T,P Unit,T Unit", 11273, \
      "This function calculates the isentropic exponent of water as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(UNIT_FUNCTION_2, KX_WS_IA95_WPT, (2, 31, 27), "QBBDDD!", "P,T,P Unit,T Unit,W Unit", 11274, \
      "This function calculates the sonic velocity of water as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for sonic velocity (default is m/s). "))

namespace kx::addin {

namespace {
// One record for each row, in table order; the array takes its length from the rows. They follow
// each other without commas, so KX_FAMILY_RECORD has to supply the separator. In a UNIT_FUNCTION_n
// row the quantities are n inputs and then the result: DTX has (31, 34, 15), two B and three D
// letters, five argument names and five help lines. KPT is a VALUE_FUNCTION_2: its isentropic
// exponent has no unit, so it lists only (2, 31) and two D letters. Change these parts of a row
// together. Table order is not help-id order: 11213 follows 11234.
constexpr FunctionRecord Records[] = {KX_WS_IA95_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// The span is a view of the array above and copies nothing. The array has static storage, so the
// view stays valid for the whole run and the caller has nothing to free. As the records are
// constexpr, they are in place before any dynamic initialisation, and this may be called from
// another file's static initialiser without depending on the order of start-up. The elements are
// const, so a caller that needs to alter a record must work on its own copy. The length comes from
// the array type, so a row added to the table is counted without a change here.
std::span<const FunctionRecord> WsIa95Records() { return Records; }

}  // namespace kx::addin

// The second expansion of the same table, now for the function definitions, so a row gives both a
// record and a wrapper and the two lists cannot drift apart. It stands outside kx::addin, which
// puts the wrappers at global scope, and it has no semicolon, so KX_FAMILY_WRAPPER must complete
// each definition itself. Because it comes after Records, a record cannot rely on a definition
// made here. When editing the table, do not put a // comment inside it: the backslashes join its
// lines before comments are removed, and the rest of the rows would vanish with it.
KX_WS_IA95_FAMILY(KX_FAMILY_WRAPPER)
