/*
 * Turns the libraries' function-list macros into constant tables and pairs each table with its
 * library's name, C header and export list. Libraries whose functions take only Double inputs get
 * TFlatFunction rows; the gas libraries get TFlatSignature rows, which carry argument types. The
 * tables have static storage, so the spans that the two accessors hand out stay valid for the
 * whole run. A new library needs its table here and an entry in the matching accessor.
 */
#include "FlatLists.h"

#include "HelmholzFlatFunctions.h"
#include "KX_FG_PTC_Functions.h"
#include "KX_FG_VDI_Types.h"
#include "KX_GAS_LK_Functions.h"
#include "KX_GAS_LK_Types.h"
#include "KX_NG_ISO1_Functions.h"
#include "KX_NG_ISO1_Types.h"
#include "KX_CO2_FE_Functions.h"
#include "KX_N2_FE_Functions.h"
#include "KX_NH3_FE_Functions.h"
#include "KX_O2_FE_Functions.h"
#include "KX_RFRGRNT_WE_Functions.h"
#include "KX_WS_IF97_Functions.h"

namespace kx::test {

namespace {

constexpr TFlatFunction WsIf97[] = {KX_FLAT_ROWS(KX_WS_IF97_FUNCTIONS, WS_IF97)};
constexpr TFlatFunction Nh3Fe[] = {KX_FLAT_ROWS(KX_NH3_FE_FUNCTIONS, NH3_FE)};
// The refrigerants' libraries: the Helmholtz family alone.
constexpr TFlatFunction R22Fe[] = {KX_FLAT_ROWS(KX_FE_FUNCTIONS, R22_FE)};
// The refrigerants share one list and differ only in the prefix, so a change to KX_FE_FUNCTIONS
// reaches all of these tables, and argon's and the hydrogens' below.
constexpr TFlatFunction R32Fe[] = {KX_FLAT_ROWS(KX_FE_FUNCTIONS, R32_FE)};
constexpr TFlatFunction R123Fe[] = {KX_FLAT_ROWS(KX_FE_FUNCTIONS, R123_FE)};
constexpr TFlatFunction R134aFe[] = {KX_FLAT_ROWS(KX_FE_FUNCTIONS, R134a_FE)};
constexpr TFlatFunction R152aFe[] = {KX_FLAT_ROWS(KX_FE_FUNCTIONS, R152a_FE)};
constexpr TFlatFunction R1234yfFe[] = {KX_FLAT_ROWS(KX_FE_FUNCTIONS, R1234yf_FE)};
constexpr TFlatFunction R1234zeEFe[] = {KX_FLAT_ROWS(KX_FE_FUNCTIONS, R1234zeE_FE)};
// The gases' libraries: nitrogen without its Prandtl number, the three
// hydrogens in one library.
constexpr TFlatFunction N2Fe[] = {KX_FLAT_ROWS(KX_N2_FE_LIBRARY_FUNCTIONS, N2_FE)};
constexpr TFlatFunction O2Fe[] = {KX_FLAT_ROWS(KX_O2_FE_FUNCTIONS, O2_FE)};
constexpr TFlatFunction CO2Fe[] = {KX_FLAT_ROWS(KX_CO2_FE_FUNCTIONS, CO2_FE)};
constexpr TFlatFunction ArFe[] = {KX_FLAT_ROWS(KX_FE_FUNCTIONS, Ar_FE)};
// No comma stands between the three expansions because each row brings its own; one added here
// would not compile. The rows come in the order H2, H2p, H2o.
constexpr TFlatFunction H2Fe[] = {KX_FLAT_ROWS(KX_FE_FUNCTIONS, H2_FE) KX_FLAT_ROWS(KX_FE_FUNCTIONS, H2p_FE)
                                      KX_FLAT_ROWS(KX_FE_FUNCTIONS, H2o_FE)};
// KX_RFRGRNT_WE_FLUIDS takes a macro of one argument and applies it to each fluid's prefix, so
// this wrapper fixes the function list and leaves the prefix open. One table then holds the same
// functions for every fluid.
#define KX_WE_ROWS(Lib) KX_FLAT_ROWS(KX_RFRGRNT_WE_FUNCTIONS, Lib)
constexpr TFlatFunction RfrgrntWe[] = {KX_RFRGRNT_WE_FLUIDS(KX_WE_ROWS)};
#undef KX_WE_ROWS
constexpr TFlatSignature GasLk[] = {KX_FLAT_SIGNATURES(KX_GAS_LK_FUNCTIONS, GAS_LK)};
// The prefix is NG, not NG_ISO1, because the listed names carry the rest themselves: NG with
// ISO1_CheckSum gives KX_NG_ISO1_CheckSum, and the SGERG functions fit the same list.
constexpr TFlatSignature Ng[] = {KX_FLAT_SIGNATURES(KX_NG_ISO1_FUNCTIONS, NG)};
constexpr TFlatSignature FgPtc[] = {KX_FLAT_SIGNATURES(KX_FG_PTC_FUNCTIONS, FG_PTC)};

}  // namespace

const std::vector<TListedLibrary>& ListedLibraries()
{
    // Built on the first call and kept until the program ends, so callers may hold the reference.
    // Folder names are all lower case while file names keep the library's case, as in
    // r1234zee_fe/KX_R1234zeE_FE_400.h, which matters on case-sensitive file systems.
    static const std::vector<TListedLibrary> libraries = {
        {"KX_WS_IF97_400", "libraries/ws_if97/KX_WS_IF97_400.h", "libraries/ws_if97/KX_WS_IF97_400.exports",
         WsIf97},
        {"KX_NH3_FE_400", "libraries/nh3_fe/KX_NH3_FE_400.h", "libraries/nh3_fe/KX_NH3_FE_400.exports", Nh3Fe},
        {"KX_R22_FE_400", "libraries/r22_fe/KX_R22_FE_400.h", "libraries/r22_fe/KX_R22_FE_400.exports", R22Fe},
        {"KX_R32_FE_400", "libraries/r32_fe/KX_R32_FE_400.h", "libraries/r32_fe/KX_R32_FE_400.exports", R32Fe},
        {"KX_R123_FE_400", "libraries/r123_fe/KX_R123_FE_400.h", "libraries/r123_fe/KX_R123_FE_400.exports", R123Fe},
        {"KX_R134a_FE_400", "libraries/r134a_fe/KX_R134a_FE_400.h", "libraries/r134a_fe/KX_R134a_FE_400.exports", R134aFe},
        {"KX_R152a_FE_400", "libraries/r152a_fe/KX_R152a_FE_400.h", "libraries/r152a_fe/KX_R152a_FE_400.exports", R152aFe},
        {"KX_R1234yf_FE_400", "libraries/r1234yf_fe/KX_R1234yf_FE_400.h", "libraries/r1234yf_fe/KX_R1234yf_FE_400.exports", R1234yfFe},
        {"KX_R1234zeE_FE_400", "libraries/r1234zee_fe/KX_R1234zeE_FE_400.h", "libraries/r1234zee_fe/KX_R1234zeE_FE_400.exports", R1234zeEFe},
        {"KX_N2_FE_400", "libraries/n2_fe/KX_N2_FE_400.h", "libraries/n2_fe/KX_N2_FE_400.exports", N2Fe},
        {"KX_O2_FE_400", "libraries/o2_fe/KX_O2_FE_400.h", "libraries/o2_fe/KX_O2_FE_400.exports", O2Fe},
        {"KX_CO2_FE_400", "libraries/co2_fe/KX_CO2_FE_400.h", "libraries/co2_fe/KX_CO2_FE_400.exports", CO2Fe},
        {"KX_Ar_FE_400", "libraries/ar_fe/KX_Ar_FE_400.h", "libraries/ar_fe/KX_Ar_FE_400.exports", ArFe},
        {"KX_H2_FE_400", "libraries/h2_fe/KX_H2_FE_400.h", "libraries/h2_fe/KX_H2_FE_400.exports", H2Fe},
        {"KX_RFRGRNT_WE_400", "libraries/rfrgrnt_we/KX_RFRGRNT_WE_400.h",
         "libraries/rfrgrnt_we/KX_RFRGRNT_WE_400.exports", RfrgrntWe},
    };
    return libraries;
}

const std::vector<TListedSignatures>& ListedSignatureLibraries()
{
    // The component enum may stand in another header than the prototypes: only NG_ISO1 has both in
    // its C header. Its prefix need not match the library either, as FG_PTC's components begin
    // with KX_FG_VDI_. Exports missing from the function list must be named in the braces after
    // the rows; FG_PTC has none.
    static const std::vector<TListedSignatures> libraries = {
        {"KX_GAS_LK_400", "libraries/gas_lk/KX_GAS_LK_400.h", "libraries/gas_lk/KX_GAS_LK_400.exports", GasLk,
         {"KX_GAS_LK_Convert_Comp"}, "leekesler/KX_GAS_LK_Types.h", "KX_GAS_LK_", kx::gas_lk::CompNames},
        {"KX_NG_ISO1_400", "libraries/ng_iso1/KX_NG_ISO1_400.h", "libraries/ng_iso1/KX_NG_ISO1_400.exports", Ng,
         {"KX_NG_ISO1_Convert_Comp", "KX_NG_SGERGB_ZPT", "KX_NG_SGERGC_ZPT", "KX_NG_SGERGD_ZPT",
          "KX_NG_EN_MN"},
         "libraries/ng_iso1/KX_NG_ISO1_400.h", "KX_NG_ISO1_", kx::ng::NG_ISO1_Comp_Names},
        {"KX_FG_PTC_400", "libraries/fg_ptc/KX_FG_PTC_400.h", "libraries/fg_ptc/KX_FG_PTC_400.exports", FgPtc, {},
         "fluegas/KX_FG_VDI_Types.h", "KX_FG_VDI_", kx::FG_VDI_Comp_Names},
    };
    return libraries;
}

}  // namespace kx::test
