// The seawater families SW_EOS, SW_IA08 and SW_MIT: 12, 14 and 16 worksheet
// functions over KX_SW_EOS_400, KX_SW_IA08_400 and KX_SW_MIT_400, which are
// not part of this system (their stand-ins answer with that message).  A
// pressure is gauge (quantity 3) or absolute (quantity 2) as each row says;
// TfPSa, TPHSa, TPSSa and HPSSa of SW_IA08 take it absolute.
#include "FamilyExpansion.h"
#include "KX_SW_EOS_400.h"
#include "KX_SW_IA08_400.h"
#include "KX_SW_MIT_400.h"
#include "SeawaterWrapper.h"

// Keeps each seawater worksheet function as one row of a family macro and expands every row twice,
// so that its record and its wrapper come from the same text and cannot drift apart. The first
// expansion, with KX_FAMILY_RECORD, fills three constant tables, which the accessor functions hand
// out as spans. The second, with KX_FAMILY_WRAPPER, comes at the end at global scope and yields
// the code for the same functions. Adding, removing or changing a row therefore alters the table
// and the code together.
#define KX_SW_EOS_FAMILY(F) \
    F(SW_SALINITY, KX_SW_EOS_SaCoPT, (39, 3, 31), "QBBBDDD!", "Co,P,T,Co Unit,P Unit,T Unit", 14111, \
      "This function calculates the salinity according the PPS-78 scale as function of conductivity, pressure and temperature.", \
      ("is the conductivity in Co Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is unit for conductivity (default is mS/cm). ", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(SW_SA_FIRST, KX_SW_EOS_CoSaPT, (3, 31, 39), "QBBBDDD!", "Sa,P,T,P Unit,T Unit,Co Unit", 14112, \
      "This function calculates the conductivity as function of salinity, pressure and temperature.", \
      ("is the salinity according PSS-78.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for conductivity (default is mS/cm). ")) \
    F(SW_SA_THIRD, KX_SW_EOS_DPTSa, (3, 31, 15), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,D Unit", 14121, \
      "This function calculates the density as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for density (default is kg/m3). ")) \
    F(SW_SA_SECOND, KX_SW_EOS_TfPSa, (3, 31), "QBBDD!", "P,Sa,P Unit,Tf Unit", 14123, \
      "This function calculates the freezing temperature as function of pressure and salinity.", \
      ("is the pressure in P Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(SW_SA_THIRD, KX_SW_EOS_CpPTSa, (3, 31, 11), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,Cp Unit", 14131, \
      "This function calculates the isobaric heat capacity as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for isobaric heat capacity (default is kJ/kgK). ")) \
    F(SW_SA_THIRD, KX_SW_EOS_WPTSa, (3, 31, 27), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,W Unit", 14132, \
      "This function calculates the sonic velocity as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for sonic velocity (default is m/s). ")) \
    F(SW_SA_THIRD, KX_SW_EOS_VPTSa, (3, 31, 16), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,V Unit", 14122, \
      "This function calculates the specific volume as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for specific volume (default is m3/kg). ")) \
    F(SW_SA_THIRD, KX_SW_EOS_HPTSa, (3, 31, 4), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,H Unit", 14133, \
      "This function calculates the enthalpy as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for enthalpy (default is kJ/kg). ")) \
    F(SW_SA_THIRD, KX_SW_EOS_SPTSa, (3, 31, 5), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,S Unit", 14134, \
      "This function calculates the entropy as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for entropy (default is kJ/kgK). ")) \
    F(SW_SA_THIRD, KX_SW_EOS_TPHSa, (3, 4, 31), "QBBBDDD!", "P,H,Sa,P Unit,H Unit,T Unit", 14135, \
      "This function calculates the temperature as function of pressure, enthalpy and salinity.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is unit for temperature (default is \xB0" "C). ")) \
    F(SW_SA_THIRD, KX_SW_EOS_TPSSa, (3, 5, 31), "QBBBDDD!", "P,S,Sa,P Unit,S Unit,T Unit", 14136, \
      "This function calculates the temperature as function of pressure, entropy and salinity.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is unit for temperature (default is \xB0" "C). ")) \
    F(SW_SA_THIRD, KX_SW_EOS_HPSSa, (3, 5, 4), "QBBBDDD!", "P,S,Sa,P Unit,S Unit,H Unit", 14137, \
      "This function calculates the enthalpy as function of pressure, entropy and salinity.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the salinity according PSS-78.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is unit for enthalpy (default is kJ/kg). "))

// In the type text Excel reads Q as a returned XLOPER12, B as a double by value, D as a
// length-counted byte string and ! as volatile. The letters between Q and ! must match the
// argument names one for one: TfPSa has QBBDD! and four names. PosmPTSa has one D fewer than the
// other rows on P, T and Sa, because its result has no unit argument; hence its own shape,
// SW_OSMOTIC. The pressure quantity changes within this family, so check it when copying a row
// from SW_EOS: TfPSa is (3, 31) there and (2, 31) here.
#define KX_SW_IA08_FAMILY(F) \
    F(SW_SALINITY, KX_SW_IA08_SaCoPT, (39, 3, 31), "QBBBDDD!", "Co,P,T,Co Unit,P Unit,T Unit", 14211, \
      "This function calculates the salinity according the RCSS-08 scale as function of conductivity, pressure and temperature.", \
      ("is the conductivity in Co Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is unit for conductivity (default is mS/cm). ", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(SW_SA_FIRST, KX_SW_IA08_CoSaPT, (3, 31, 39), "QBBBDDD!", "Sa,P,T,P Unit,T Unit,Co Unit", 14212, \
      "This function calculates the conductivity as function of salinity, pressure and temperature.", \
      ("is the salinity according RCSS-08.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for conductivity (default is mS/cm). ")) \
    F(SW_SA_SECOND, KX_SW_IA08_TfPSa, (2, 31), "QBBDD!", "P,Sa,P Unit,Tf Unit", 14223, \
      "This function calculates the freezing temperature as function of pressure and salinity.", \
      ("is the pressure in P Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(SW_SA_THIRD, KX_SW_IA08_DPTSa, (3, 31, 15), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,D Unit", 14221, \
      "This function calculates the density as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for density (default is kg/m3). ")) \
    F(SW_SA_THIRD, KX_SW_IA08_VPTSa, (3, 31, 16), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,V Unit", 14222, \
      "This function calculates the specific volume as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for specific volume (default is m3/kg). ")) \
    F(SW_SA_THIRD, KX_SW_IA08_CpPTSa, (3, 31, 11), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,Cp Unit", 14231, \
      "This function calculates the isobaric heat capacity as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for isobaric heat capacity (default is kJ/kgK). ")) \
    F(SW_SA_THIRD, KX_SW_IA08_HPTSa, (3, 31, 4), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,H Unit", 14233, \
      "This function calculates the enthalpy as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for enthalpy (default is kJ/kg). ")) \
    F(SW_SA_THIRD, KX_SW_IA08_SPTSa, (3, 31, 5), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,S Unit", 14234, \
      "This function calculates the entropy as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for entropy (default is kJ/kgK). ")) \
    F(SW_SA_THIRD, KX_SW_IA08_TPHSa, (2, 4, 31), "QBBBDDD!", "P,H,Sa,P Unit,H Unit,T Unit", 14235, \
      "This function calculates the temperature as function of pressure, enthalpy and salinity.", \
      ("is the pressure in P Unit.", "is the enthalpy in H Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for enthalpy (default is kJ/kg).", "is unit for temperature (default is \xB0" "C). ")) \
    F(SW_SA_THIRD, KX_SW_IA08_TPSSa, (2, 5, 31), "QBBBDDD!", "P,S,Sa,P Unit,S Unit,T Unit", 14236, \
      "This function calculates the temperature as function of pressure, entropy and salinity.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is unit for temperature (default is \xB0" "C). ")) \
    F(SW_SA_THIRD, KX_SW_IA08_HPSSa, (2, 5, 4), "QBBBDDD!", "P,S,Sa,P Unit,S Unit,H Unit", 14237, \
      "This function calculates the enthalpy as function of pressure, entropy and salinity.", \
      ("is the pressure in P Unit.", "is the entropy in S Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for entropy (default is kJ/kgK).", "is unit for enthalpy (default is kJ/kg). ")) \
    F(SW_SA_THIRD, KX_SW_IA08_WPTSa, (3, 31, 27), "QBBBDDD!", "P,T,Sa,P Unit,T Unit,W Unit", 14232, \
      "This function calculates the sonic velocity as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for sonic velocity (default is m/s). ")) \
    F(SW_SA_SECOND, KX_SW_IA08_STTSa, (31, 37), "QBBDD!", "T,Sa,T Unit,ST Unit", 14242, \
      "This function calculates the surface tension as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for surface tension (default is N/m). ")) \
    F(SW_OSMOTIC, KX_SW_IA08_PosmPTSa, (3, 31), "QBBBDD!", "P,T,Sa,P Unit,T Unit", 14241, \
      "This function calculates the osmotic pressure as function of pressure, temperature and salinity.", \
      ("is the pressure in P Unit.", "is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C)."))

// Fourteen of the sixteen rows have the shape SW_SA_SECOND, one value with a unit followed by the
// salinity, since properties such as density and enthalpy take no pressure here. TbPSa and PbTSa
// are inverse to each other, so their quantity pairs are mirrored, (2, 31) and (31, 2), with the
// pressure absolute in both. The degree sign ends its literal, and the C starts a new one, because
// a hex escape takes every hex digit that follows: joined together they would be read as the
// single value B0C, which does not fit a char.
#define KX_SW_MIT_FAMILY(F) \
    F(SW_SALINITY, KX_SW_MIT_SaCoPT, (39, 3, 31), "QBBBDDD!", "Co,P,T,Co Unit,P Unit,T Unit", 14311, \
      "This function calculates the salinity according the RCSS-08 scale as function of conductivity, pressure and temperature.", \
      ("is the conductivity in Co Unit.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is unit for conductivity (default is mS/cm). ", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).")) \
    F(SW_SA_FIRST, KX_SW_MIT_CoSaPT, (3, 31, 39), "QBBBDDD!", "Sa,P,T,P Unit,T Unit,Co Unit", 14312, \
      "This function calculates the conductivity as function of salinity, pressure and temperature.", \
      ("is the salinity according RCSS-08.", "is the pressure in P Unit.", "is the temperature in T Unit.", "is the unit for pressure (default is bar(a)).", "is the unit for temperature (default is \xB0" "C).", "is unit for conductivity (default is mS/cm). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_TbPSa, (2, 31), "QBBDD!", "P,Sa,P Unit,T Unit", 14325, \
      "This function calculates the boiling temperature as function of pressure and salinity.", \
      ("is the pressure in P Unit.", "is the salinity according RCSS-08.", "is the unit for pressure (default is bar(a)).", "is unit for temperature (default is \xB0" "C). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_PbTSa, (31, 2), "QBBDD!", "T,Sa,T Unit,P Unit", 14326, \
      "This function calculates the boiling pressure as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is unit for temperature (default is \xB0" "C). ", "is the unit for pressure (default is bar(a)).")) \
    F(SW_SA_SECOND, KX_SW_MIT_DTSa, (31, 15), "QBBDD!", "T,Sa,T Unit,D Unit", 14321, \
      "This function calculates the density as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for density (default is kg/m3). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_VTSa, (31, 16), "QBBDD!", "T,Sa,T Unit,V Unit", 14322, \
      "This function calculates the specific volume as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for specific volume (default is m3/kg). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_CpTSa, (31, 11), "QBBDD!", "T,Sa,T Unit,Cp Unit", 14331, \
      "This function calculates the isobaric heat capacity as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for isobaric heat capacity (default is kJ/kgK). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_HTSa, (31, 4), "QBBDD!", "T,Sa,T Unit,H Unit", 14333, \
      "This function calculates the enthalpy as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for enthalpy (default is kJ/kg). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_STSa, (31, 5), "QBBDD!", "T,Sa,T Unit,S Unit", 14334, \
      "This function calculates the entropy as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for entropy (default is kJ/kgK). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_THSa, (4, 31), "QBBDD!", "H,Sa,H Unit,T Unit", 14335, \
      "This function calculates the temperature as function of enthalpy and salinity.", \
      ("is the enthalpy in H Unit.", "is the salinity according RCSS-08.", "is the unit for enthalpy (default is kJ/kg).", "is unit for temperature (default is \xB0" "C). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_TSSa, (5, 31), "QBBDD!", "S,Sa,S Unit,T Unit", 14336, \
      "This function calculates the temperature as function of entropy and salinity.", \
      ("is the entropy in S Unit.", "is the salinity according RCSS-08.", "is the unit for entropy (default is kJ/kgK).", "is unit for temperature (default is \xB0" "C). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_HSSa, (5, 4), "QBBDD!", "S,Sa,S Unit,H Unit", 14337, \
      "This function calculates the enthalpy as function of entropy and salinity.", \
      ("is the entropy in S Unit.", "is the salinity according RCSS-08.", "is the unit for entropy (default is kJ/kgK).", "is unit for enthalpy (default is kJ/kg). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_DVTSa, (31, 17), "QBBDD!", "T,Sa,T Unit,DV Unit", 14341, \
      "This function calculates the dynamic viscosity as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for dynamic viscosity (default is Pa.s). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_KVTSa, (31, 18), "QBBDD!", "T,Sa,T Unit,KV Unit", 14342, \
      "This function calculates the kinematic viscosity as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for kinematic viscosity (default is m2/s). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_TCTSa, (31, 35), "QBBDD!", "T,Sa,T Unit,TC Unit", 14343, \
      "This function calculates the thermal conductivity as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for thermal conductivity (default is W/mK). ")) \
    F(SW_SA_SECOND, KX_SW_MIT_STTSa, (31, 37), "QBBDD!", "T,Sa,T Unit,ST Unit", 14344, \
      "This function calculates the surface tension as function of temperature and salinity.", \
      ("is the temperature in T Unit.", "is the salinity according RCSS-08.", "is the unit for temperature (default is \xB0" "C).", "is unit for surface tension (default is N/m). "))

namespace kx::addin {

namespace {
// No commas stand between the rows of a family macro, so KX_FAMILY_RECORD has to supply the one
// after each record; a trailing comma is legal in a braced list. The array bound is left open and
// the length follows the rows: 12 here, with SaCoPT at index 0 and HPSSa at index 11. Row order is
// array order, so a row inserted in the middle shifts the index of every row after it. The numbers
// in the rows do not run in that order: TfPSa at index 3 has 14123, while 14122 comes only at
// index 6.
constexpr FunctionRecord SwEosTable[] = {KX_SW_EOS_FAMILY(KX_FAMILY_RECORD)};
// Being constexpr, the table is complete before any dynamic initialisation, so start-up code in
// another unit can already read it. In return each field must be a constant expression, such as a
// literal or the address of a static object or function. The wrappers are expanded further down,
// so a record can refer to one only through an earlier declaration or by its name as text. Rows
// are ordered differently from SwEosTable: TfPSa is at index 2 here and at index 3 there, so an
// index cannot be carried over from one family to another.
constexpr FunctionRecord SwIa08Table[] = {KX_SW_IA08_FAMILY(KX_FAMILY_RECORD)};
// The whole family arrives here as one logical line, because each line of the macro except the
// last ends in a backslash. A line comment must therefore not be put between the rows: lines are
// joined before comments are removed, and the rest of the family would vanish into it. A lost
// backslash ends the macro early and leaves the remaining rows as stray code. The unnamed
// namespace keeps the tables private to this unit, so other units reach them through the three
// accessors below.
constexpr FunctionRecord SwMitTable[] = {KX_SW_MIT_FAMILY(KX_FAMILY_RECORD)};
}  // namespace

// The array converts to a span that takes its length from the array type, so no count has to be
// kept in step by hand when rows come or go. Nothing is copied: the span points into SwEosTable,
// which has static storage and stays valid until the program ends. The caller must not free it,
// and since the records are const, one that needs altered text has to work on its own copy.
std::span<const FunctionRecord> SwEosRecords() { return SwEosTable; }
// Each call gives the same pointer and the same length of 14, needs no earlier set-up and changes
// no state, so it may be called repeatedly, in any order and from several threads. The span is not
// empty, since an array cannot be formed from an empty list: a family has to keep at least one row
// for its table to compile.
std::span<const FunctionRecord> SwIa08Records() { return SwIa08Table; }
// A position in the span is the row's place in the macro counted from 0, so TbPSa is at 2 and
// STTSa, the last, at 15. The subscript of a span is not required to check its range, so a loop
// has to stop at size(), 16 here, and should not assume the length of another family.
std::span<const FunctionRecord> SwMitRecords() { return SwMitTable; }

}  // namespace kx::addin

// The rows are used a second time, now for code instead of data. The namespace is closed by now,
// so the expansions land at global scope, and names from kx::addin have to be qualified in them.
// No semicolons follow, so each expansion has to be complete in itself. SW_SALINITY, SW_SA_FIRST
// and SW_SA_THIRD rows share the type text QBBBDDD!, so only the shape tells where salinity
// stands: the result of SaCoPT, the first argument of CoSaPT, the third of DPTSa. The family
// prefix keeps the functions apart, as SaCoPT and CoSaPT occur in all three families.
KX_SW_EOS_FAMILY(KX_FAMILY_WRAPPER)
KX_SW_IA08_FAMILY(KX_FAMILY_WRAPPER)
KX_SW_MIT_FAMILY(KX_FAMILY_WRAPPER)
