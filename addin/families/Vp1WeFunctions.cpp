// The VP1 family: 24 worksheet functions over KX_VP1_WE_400, which is not
// part of this system, and two records (VPS, DPS) that name no procedure:
// the host refuses them; they are counted and keep no id.
#include "FamilyExpansion.h"
#include "KX_VP1_WE_400.h"

// Each row gives shape, name, quantities, type text, argument names, number, description and
// argument help. The quantities follow the inputs and end with the result: KX_VP1_WE_HPT has (2,
// 31, 4), so pressure uses 2, temperature 31 and the returned enthalpy 4. UNIT_FUNCTION_n takes n
// values and then n + 1 units, which makes n B's and n + 1 D's in the type text: "QBBDDD!" for two
// inputs. KX_VP1_WE_PrT is the exception: the Prandtl number has no unit, so VALUE_FUNCTION_1
// lists only the quantity of its input and its text is "QBD!". RECORD_ONLY rows have no
// quantities, as nothing is converted for them.
#define KX_VP1_WE_FAMILY(F) \
    F(UNIT_FUNCTION_0, KX_VP1_WE_MM, (38), "QD!", "MM Unit", 17101, \
      "This function returns the molar mass of VP1.", \
      ("is the unit for molar mass (default is kg/kmol). ")) \
    F(UNIT_FUNCTION_1, KX_VP1_WE_PsatT, (31, 2), "QBDD!", "T,T Unit,P Unit", 17111, \
      "This function calculates the saturation pressure of VP1 as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for pressure (default is bar(a)). ")) \
    F(UNIT_FUNCTION_1, KX_VP1_WE_TsatP, (2, 31), "QBDD!", "P,P Unit,T Unit", 17112, \
      "This function calculates the saturation temperature of VP1 as function of pressure.", \
      ("is the pressure in P Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_HTX, (31, 34, 4), "QBBDDD!", "T,X,T Unit,X Unit,H Unit", 17123, \
      "This function calculates the enthalpy of saturated VP1 vapour function of temperature and vapour fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_STX, (31, 34, 5), "QBBDDD!", "T,X,T Unit,X Unit,S Unit", 17124, \
      "This function calculates the entropy of saturated VP1 vapour function of temperature and vapour fraction.", \
      ("is the temperature in T Unit.", "is the vapour fraction in X Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for vapour fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_HPX, (2, 34, 4), "QBBDDD!", "P,X,P Unit,X Unit,H Unit", 17133, \
      "This function calculates the enthalpy of saturated VP1 vapour function of pressure and vapour fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_SPX, (2, 34, 5), "QBBDDD!", "P,X,P Unit,X Unit,S Unit", 17134, \
      "This function calculates the entropy of saturated VP1 vapour function of pressure and vapour fraction.", \
      ("is the pressure in P Unit.", "is the vapour fraction in X Unit.", "is the unit for pressure (default is bar(a).", "is the unit for vapour fraction (default is -).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_1, KX_VP1_WE_DT, (31, 15), "QBDD!", "T,T Unit,D Unit", 17141, \
      "This function calculates the density of VP1 as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_HPT, (2, 31, 4), "QBBDDD!", "P,T,P Unit,T Unit,H Unit", 17142, \
      "This function calculates the enthalpy of VP1 as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_SPT, (2, 31, 5), "QBBDDD!", "P,T,P Unit,T Unit,S Unit", 17143, \
      "This function calculates the entropy of VP1 as function of pressure and temperature.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_1, KX_VP1_WE_VT, (31, 16), "QBDD!", "T,T Unit,V Unit", 17144, \
      "This function calculates the specific volume of VP1 as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for volume (default is m3/kg). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_TPH, (2, 4, 31), "QBBDDD!", "P,H,P Unit,H Unit,T Unit", 17151, \
      "This function calculates the temperature of VP1 as function of pressure and enthalpy.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_XPH, (2, 4, 34), "QBBDDD!", "P,H,P Unit,H Unit,X Unit", 17152, \
      "This function calculates the vapour fraction of VP1 as function of pressure and enthalpy.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_SPH, (2, 4, 5), "QBBDDD!", "P,H,P Unit,H Unit,S Unit", 17153, \
      "This function calculates the entropy of VP1 as function of pressure and enthalpy.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for entropy (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_XTH, (31, 4, 34), "QBBDDD!", "T,H,T Unit,H Unit,X Unit", 17156, \
      "This function calculates the vapour fraction of VP1 as function of temperature and enthalpy.", \
      ("is the temperature in T Unit.", "is the enthalpy in H Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for enthalpy (default is kJ/kg).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_TPS, (2, 5, 31), "QBBDDD!", "P,S,P Unit,S Unit,T Unit", 17161, \
      "This function calculates the temperature of VP1 as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for temperature (default is \xB0" "C). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_XPS, (2, 5, 34), "QBBDDD!", "P,S,P Unit,S Unit,X Unit", 17162, \
      "This function calculates the vapour fraction of VP1 as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_HPS, (2, 5, 4), "QBBDDD!", "P,S,P Unit,S Unit,H Unit", 17163, \
      "This function calculates the enthalpy of VP1 as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for enthalpy (default is kJ/kg). ")) \
    F(RECORD_ONLY, KX_VP1_WE_VPS, (), "QBBDDD!", "P,S,P Unit,S Unit,V Unit", 17164, \
      "This function calculates the specific volume of VP1 as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for specific volume (default is m3/kg). ")) \
    F(RECORD_ONLY, KX_VP1_WE_DPS, (), "QBBDDD!", "P,S,P Unit,S Unit,D Unit", 17165, \
      "This function calculates the density of VP1 as function of pressure and entropy.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is the unit for density (default is kg/m3). ")) \
    F(UNIT_FUNCTION_2, KX_VP1_WE_XTS, (31, 5, 34), "QBBDDD!", "T,S,T Unit,S Unit,X Unit", 17166, \
      "This function calculates the vapour fraction of VP1 as function of temperature and entropy.", \
      ("is the temperature in T Unit.", "is the entropy in S Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for entropy (default is kJ/kgK).", "is the unit for vapour fraction (default is -). ")) \
    F(UNIT_FUNCTION_1, KX_VP1_WE_CT, (31, 11), "QBDD!", "T,T Unit,C Unit", 17185, \
      "This function calculates the heat capacity of VP1 as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for heat capacity (default is kJ/kgK). ")) \
    F(UNIT_FUNCTION_1, KX_VP1_WE_TCT, (31, 35), "QBDD!", "T,T Unit,TC Unit", 17192, \
      "This function calculates the thermal conductivity of VP1 as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for thermal conductivity (default is W/mK). ")) \
    F(UNIT_FUNCTION_1, KX_VP1_WE_DVT, (31, 17), "QBDD!", "T,T Unit,DV Unit", 17193, \
      "This function calculates the dynamic viscosity of VP1 as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for dynamic viscosity (default is Pa.s). ")) \
    F(UNIT_FUNCTION_1, KX_VP1_WE_KVT, (31, 18), "QBDD!", "T,T Unit,KV Unit", 17194, \
      "This function calculates the kinematic viscosity of VP1 as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C).", "is the unit for kinematic viscosity (default is m2/s). ")) \
    F(VALUE_FUNCTION_1, KX_VP1_WE_PrT, (31), "QBD!", "T,T Unit", 17195, \
      "This function calculates the Prandtl Number of VP1 as function of temperature.", \
      ("is the temperature in T Unit.", "is the unit for temperature (default is \xB0" "C)."))

namespace kx::addin {

namespace {
// Expands all 26 rows, the two RECORD_ONLY ones included, in the order of the table. Their type
// text, names and help are therefore present like those of a working function, and code that walks
// the records cannot assume that each one has an exported procedure behind it. The rows have no
// commas between them, so KX_FAMILY_RECORD must supply them. Being constexpr, the array is built
// at compile time and does not depend on the start-up order of other files.
constexpr FunctionRecord Records[] = {KX_VP1_WE_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// Gives read-only access to the whole table without copying it. The array has static storage, so
// the span may be kept for the whole run. Its size is 26, not the 24 of the callable functions,
// because VPS and DPS are part of it.
std::span<const FunctionRecord> Vp1WeRecords() { return Records; }

}  // namespace kx::addin

// Second use of the same rows, now for the exported functions. The first field of a row selects
// the wrapper shape, so a shape that does not fit the type text would still compile while the host
// passes the wrong arguments: a UNIT_FUNCTION_1 row marked "QBBDDD!" would receive five arguments
// where the function declares three. Change both together. This stands outside kx::addin, so
// whatever the shapes use from that namespace has to be qualified. Each name may occur only once,
// since a repeated one would define its function twice.
KX_VP1_WE_FAMILY(KX_FAMILY_WRAPPER)
