/*
 * Builds the table of libraries whose rows the contract check calls. Row macros turn a library's
 * function list, or a hand-written line for a gas library, into a TExport: the export's name, the
 * name its messages use, a lambda that brings the function's own parameters to the common call
 * shape, and the starting inputs. Compositions, unit texts and flags are not varied; the lambdas
 * pass them as constants. Two helpers patch the message names that differ from the export names.
 * ExportedLibraries gathers everything on its first call and hands out the same table afterwards.
 */
#include "FlatExports.h"

#include "KX_FG_PTC_400.h"
#include "KX_FlatList.h"
#include "KX_GAS_LK_400.h"
#include "KX_NG_ISO1_400.h"
#include "HelmholzFlatFunctions.h"
#include "KX_NH3_FE_400.h"
#include "KX_R22_FE_400.h"
#include "KX_R32_FE_400.h"
#include "KX_R123_FE_400.h"
#include "KX_R134a_FE_400.h"
#include "KX_R152a_FE_400.h"
#include "KX_R1234yf_FE_400.h"
#include "KX_R1234zeE_FE_400.h"
#include "KX_CO2_FE_Functions.h"
#include "KX_N2_FE_Functions.h"
#include "KX_NH3_FE_Functions.h"
#include "KX_O2_FE_Functions.h"
#include "KX_Ar_FE_400.h"
#include "KX_CO2_FE_400.h"
#include "KX_H2_FE_400.h"
#include "KX_N2_FE_400.h"
#include "KX_O2_FE_400.h"
#include "KX_RFRGRNT_WE_400.h"
#include "KX_RFRGRNT_WE_Functions.h"
#include "KX_WS_IF97_400.h"
#include "KX_WS_IF97_Functions.h"

#include <array>
#include <string>

namespace kx::test {

namespace {

// An input where the others are varied: inside the range of most functions.
constexpr double Baseline(TQuantity Quantity)
{
    // The value depends on the quantity alone, not on the function, so it need not be valid
    // everywhere. A baseline that a function rejects is still a usable row: the check then judges
    // it as a failure with its code and message. A quantity without a case of its own starts at
    // 1.0.
    switch (Quantity) {
    case TQuantity::AbsolutePressure: return 10.0;
    case TQuantity::Temperature: return 20.0;
    case TQuantity::VapourFraction: return 0.5;
    case TQuantity::Enthalpy: return 300.0;
    case TQuantity::Entropy: return 1.5;
    default: return 1.0;
    }
}

// Lib and Name are pasted into both the strings and the call: WS_IF97 and HPT give the name
// "KX_WS_IF97_HPT" and a call of KX_WS_IF97_HPT_. The final "_" belongs to the symbol only. Each
// row ends with a comma, so that the expansions of a whole list stand side by side in one braced
// initializer.
#define KX_EXPORT_ROW0(Lib, Name, R)                                                                 \
    TExport{"KX_" #Lib "_" #Name, "KX_" #Lib "_" #Name, 0,                                           \
            [](const double*, KX_ShortString* m, std::int32_t n, std::int32_t* c) {                  \
                return KX_##Lib##_##Name##_(m, n, c);                                                \
            },                                                                                       \
            {}},
// R and A1 are taken only because the lists pass them; the row uses just the quantity, so
// AbsolutePressure gives the baseline {10.0}.
#define KX_EXPORT_ROW1(Lib, Name, R, Q1, A1)                                                         \
    TExport{"KX_" #Lib "_" #Name, "KX_" #Lib "_" #Name, 1,                                           \
            [](const double* x, KX_ShortString* m, std::int32_t n, std::int32_t* c) {                \
                return KX_##Lib##_##Name##_(x[0], m, n, c);                                          \
            },                                                                                       \
            {Baseline(TQuantity::Q1)}},
// The baselines stand in the order of the arguments: x[0] starts from Q1's value and x[1] from
// Q2's.
#define KX_EXPORT_ROW2(Lib, Name, R, Q1, A1, Q2, A2)                                                 \
    TExport{"KX_" #Lib "_" #Name, "KX_" #Lib "_" #Name, 2,                                           \
            [](const double* x, KX_ShortString* m, std::int32_t n, std::int32_t* c) {                \
                return KX_##Lib##_##Name##_(x[0], x[1], m, n, c);                                    \
            },                                                                                       \
            {Baseline(TQuantity::Q1), Baseline(TQuantity::Q2)}},
// A list takes four row macros. The last two places get the same one, so entries of both kinds
// become ordinary two-input rows and are held to the same contract.
#define KX_EXPORT_ROWS(List, Lib) List(Lib, KX_EXPORT_ROW0, KX_EXPORT_ROW1, KX_EXPORT_ROW2, KX_EXPORT_ROW2)
// Leaves Lib as the only parameter, the form in which the fluid list applies a macro to each of
// its fluids.
#define KX_WE_EXPORT_ROWS(Lib) KX_EXPORT_ROWS(KX_RFRGRNT_WE_FUNCTIONS, Lib)

// R1234ze(E)'s exports are named R1234zeE, its messages R1234ezE.
std::vector<TExport> R1234zeEExports()
{
    std::vector<TExport> rows = {KX_EXPORT_ROWS(KX_FE_FUNCTIONS, R1234zeE_FE)};
    // Replaces only the first 11 characters, in MessageName alone. Name has to stay as it is,
    // because it is compared with the export list and the symbol table.
    for (auto& row : rows) row.MessageName.replace(0, std::string("KX_R1234zeE").size(), "KX_R1234ezE");
    return rows;
}

std::vector<TExport> RefrigerantExports()
{
    std::vector<TExport> rows = {KX_RFRGRNT_WE_FLUIDS(KX_WE_EXPORT_ROWS)};
    // The saturation functions report as PsatT and TsatP.
    for (auto& row : rows) {
        // The last part of the name, with its underscore. The comparison is exact, so a name
        // ending in "_Psat" gets messages beginning "..._PsatT", while a longer last part that
        // merely contains Psat is left alone.
        const auto end = row.Name.substr(row.Name.rfind('_'));
        if (end == "_Psat") row.MessageName += "T";
        if (end == "_Tsat") row.MessageName += "P";
    }
    return rows;
}

// A natural gas, a flue gas (per cent) and a unit text of the gas libraries.
std::array<double, 56> LkGas()
{
    // The braces zero all 56 places, so the components not set below are absent; 90 + 6 + 4 gives
    // 100.
    std::array<double, 56> x{};
    x[0] = 90;  // CH4
    x[1] = 6;   // C2H6
    x[2] = 4;   // C3H8
    return x;
}
std::array<double, 58> NgGas()
{
    // As above with 58 places, 92 + 5 + 3 giving 100. The rows hand over data(), a bare pointer,
    // so the compiler cannot notice if the array of the wrong length is passed.
    std::array<double, 58> x{};
    x[0] = 92;  // CH4
    x[1] = 5;   // C2H6
    x[2] = 3;   // C3H8
    return x;
}
// These constants live at namespace scope because the lambdas of the rows capture nothing and
// could not reach a local variable of the function that builds them.
const std::array<double, 56> LkComp = LkGas();
const std::array<double, 58> NgComp = NgGas();
// Also adds up to 100: 73 + 4 + 1 + 10 + 12.
constexpr TKX_FG_VDI_Comp FgComp = {73, 4, 1, 0, 10, 12, 0, 0};
KX_ShortString Celsius()
{
    KX_ShortString s{};
    // Length counts bytes: the degree sign is the single Latin-1 byte B0 here, not the two bytes
    // of UTF-8.
    s.Length = 2;
    s.Text[0] = '\xB0';
    s.Text[1] = 'C';
    return s;
}
const KX_ShortString DegC = Celsius();

// Call is an expression pasted into the lambda, so it must use the lambda's own parameter names x,
// m, n and c. The cast brings results of other arithmetic types to double, and (void)x keeps rows
// without inputs free of an unused-parameter warning. The values after Call are the baseline and
// should number Arity; the check would fill up missing ones with 1.0. Unlike the list rows, this
// one has no comma at its end, so the tables write their own.
#define KX_GAS_ROW(Name, MessageName, Arity, Call, ...)                                              \
    TExport{Name, MessageName, Arity,                                                                \
            [](const double* x, KX_ShortString* m, std::int32_t n, std::int32_t* c) {                \
                (void)x;                                                                             \
                return static_cast<double>(Call);                                                    \
            },                                                                                       \
            {__VA_ARGS__}}

std::vector<TExport> LeeKeslerExports()
{
// Both inputs are varied over the fixed composition. The first starts at 10.0 throughout; Y
// follows the second letter of the input pair: 20.0 for T, 300.0 for H and 1.5 for S, the same
// values Baseline gives.
#define KX_LK_PT(Name, Y) \
    KX_GAS_ROW("KX_GAS_LK_" #Name, "KX_GAS_LK_" #Name, 2, KX_GAS_LK_##Name##_(x[0], x[1], LkComp.data(), m, n, c), 10.0, Y)
    // CheckSum shows why the two names are separate arguments: its messages spell it CHECK_SUM.
    // LHV and HHV vary x[0] only, so hostile values reach neither the unit text nor the
    // composition.
    return {
        KX_GAS_ROW("KX_GAS_LK_CheckSum", "KX_GAS_LK_CHECK_SUM", 1, KX_GAS_LK_CheckSum_(LkComp.data(), x[0], m, n, c), 1.0),
        KX_GAS_ROW("KX_GAS_LK_MM", "KX_GAS_LK_MM", 0, KX_GAS_LK_MM_(LkComp.data(), m, n, c)),
        KX_GAS_ROW("KX_GAS_LK_R", "KX_GAS_LK_R", 0, KX_GAS_LK_R_(LkComp.data(), m, n, c)),
        KX_GAS_ROW("KX_GAS_LK_Pc", "KX_GAS_LK_Pc", 0, KX_GAS_LK_Pc_(LkComp.data(), m, n, c)),
        KX_GAS_ROW("KX_GAS_LK_Tc", "KX_GAS_LK_Tc", 0, KX_GAS_LK_Tc_(LkComp.data(), m, n, c)),
        KX_GAS_ROW("KX_GAS_LK_LHV", "KX_GAS_LK_LHV", 1, KX_GAS_LK_LHV_(x[0], &DegC, LkComp.data(), m, n, c), 15.0),
        KX_GAS_ROW("KX_GAS_LK_HHV", "KX_GAS_LK_HHV", 1, KX_GAS_LK_HHV_(x[0], &DegC, LkComp.data(), m, n, c), 15.0),
        KX_LK_PT(ZPT, 20.0), KX_LK_PT(DPT, 20.0), KX_LK_PT(VPT, 20.0), KX_LK_PT(HPT, 20.0), KX_LK_PT(SPT, 20.0),
        KX_LK_PT(TPH, 300.0), KX_LK_PT(TPS, 1.5), KX_LK_PT(HPS, 1.5), KX_LK_PT(CpPT, 20.0), KX_LK_PT(CvPT, 20.0),
        KX_LK_PT(KPT, 20.0), KX_LK_PT(DVPT, 20.0), KX_LK_PT(KVPT, 20.0),
    };
#undef KX_LK_PT
}

std::vector<TExport> NaturalGasExports()
{
// The same scheme as for the Lee-Kesler rows, with the 58-place composition.
#define KX_NG_PT(Name, Y) \
    KX_GAS_ROW("KX_NG_ISO1_" #Name, "KX_NG_ISO1_" #Name, 2, KX_NG_ISO1_##Name##_(x[0], x[1], NgComp.data(), m, n, c), 10.0, Y)
    // Rows of arity 0 are called with their fixed arguments only, at each capacity and once
    // without a buffer. SGERGA and AGANX19 take plain numbers instead of a composition, so each of
    // their six and five inputs is varied in turn; SGERGA's messages say SGERG88A.
    return {
        KX_GAS_ROW("KX_NG_ISO1_CheckSum", "KX_NG_ISO1_CHECK_SUM", 1, KX_NG_ISO1_CheckSum_(NgComp.data(), x[0], m, n, c), 1.0),
        KX_GAS_ROW("KX_NG_ISO1_MM", "KX_NG_ISO1_MM", 0, KX_NG_ISO1_MM_(NgComp.data(), m, n, c)),
        KX_GAS_ROW("KX_NG_ISO1_R", "KX_NG_ISO1_R", 0, KX_NG_ISO1_R_(NgComp.data(), m, n, c)),
        KX_GAS_ROW("KX_NG_ISO1_LHV", "KX_NG_ISO1_LHV", 1, KX_NG_ISO1_LHV_(x[0], &DegC, NgComp.data(), m, n, c), 15.0),
        KX_GAS_ROW("KX_NG_ISO1_HHV", "KX_NG_ISO1_HHV", 1, KX_NG_ISO1_HHV_(x[0], &DegC, NgComp.data(), m, n, c), 15.0),
        KX_GAS_ROW("KX_NG_ISO1_HC_Ratio", "KX_NG_ISO1_HC_Ratio", 0, KX_NG_ISO1_HC_Ratio_(NgComp.data(), 1, m, n, c)),
        KX_GAS_ROW("KX_NG_ISO1_CH_Ratio", "KX_NG_ISO1_CH_Ratio", 0, KX_NG_ISO1_CH_Ratio_(NgComp.data(), 1, m, n, c)),
        KX_NG_PT(ZPT, 20.0), KX_NG_PT(DPT, 20.0), KX_NG_PT(VPT, 20.0), KX_NG_PT(HPT, 20.0), KX_NG_PT(SPT, 20.0),
        KX_NG_PT(CpPT, 20.0), KX_NG_PT(CvPT, 20.0), KX_NG_PT(KPT, 20.0), KX_NG_PT(WPT, 20.0), KX_NG_PT(JTCPT, 20.0),
        KX_NG_PT(DVPT, 20.0), KX_NG_PT(KVPT, 20.0), KX_NG_PT(TPH, 300.0), KX_NG_PT(TPS, 1.5), KX_NG_PT(HPS, 1.5),
        KX_GAS_ROW("KX_NG_SGERGA_ZPT", "KX_NG_SGERG88A_ZPT", 6,
                   KX_NG_SGERGA_ZPT_(x[0], x[1], x[2], x[3], x[4], x[5], m, n, c), 10.0, 20.0, 40.0, 0.6, 1.0, 0.0),
        KX_GAS_ROW("KX_NG_AGANX19_ZPT", "KX_NG_AGANX19_ZPT", 5,
                   KX_NG_AGANX19_ZPT_(x[0], x[1], x[2], x[3], x[4], m, n, c), 10.0, 20.0, 0.6, 1.0, 1.0),
        KX_GAS_ROW("KX_NG_EN_MN", "KX_NG_EN_MN", 0, KX_NG_EN_MN_(NgComp.data(), m, n, c)),
    };
#undef KX_NG_PT
}

std::vector<TExport> FlueGasExports()
{
// Flag is fixed for each row. The table below mixes 0 and 1, so both values are exercised across
// the library, though a single function sees only one of them.
#define KX_FG_PT(Name, Flag) \
    KX_GAS_ROW("KX_FG_PTC_" #Name, "KX_FG_PTC_" #Name, 2, KX_FG_PTC_##Name##_(x[0], x[1], FgComp, Flag, m, n, c), 1.01325, 100.0)
// Three inputs, the third starting at 25.0 in every row. Y is the second: 100.0, or 1.0 where the
// name ends in PS.
#define KX_FG_PYREF(Name, Y, Flag) \
    KX_GAS_ROW("KX_FG_PTC_" #Name, "KX_FG_PTC_" #Name, 3, KX_FG_PTC_##Name##_(x[0], x[1], x[2], FgComp, Flag, m, n, c), 1.01325, Y, 25.0)
#define KX_FG_T(Name) KX_GAS_ROW("KX_FG_PTC_" #Name, "KX_FG_PTC_" #Name, 1, KX_FG_PTC_##Name##_(x[0], FgComp, m, n, c), 100.0)
    return {
        KX_GAS_ROW("KX_FG_PTC_MM", "KX_FG_PTC_MM", 0, KX_FG_PTC_MM_(FgComp, m, n, c)),
        KX_GAS_ROW("KX_FG_PTC_R", "KX_FG_PTC_R", 0, KX_FG_PTC_R_(FgComp, m, n, c)),
        KX_FG_PT(VPT, 0), KX_FG_PT(DPT, 1),
        KX_FG_PYREF(HPT, 100.0, 1), KX_FG_PYREF(SPT, 100.0, 0), KX_FG_PYREF(TPH, 100.0, 1),
        KX_FG_PYREF(TPS, 1.0, 0), KX_FG_PYREF(HPS, 1.0, 1),
        KX_FG_T(CpT), KX_FG_T(CvT), KX_FG_T(KT),
    };
#undef KX_FG_PT
#undef KX_FG_PYREF
#undef KX_FG_T
}

}  // namespace

const std::vector<TExportedLibrary>& ExportedLibraries()
{
    // Built on the first call and shared from then on. Each entry gives the library, its built
    // path, its export list, its rows and the names outside the contract, which are written
    // without the final "_" because the coverage test appends it. Expanded lists follow one
    // another without a comma, as the three of KX_H2_FE_400 do, since each row already ends with
    // one. A new export has to appear in the rows or among the outside names, but not in both, or
    // the coverage test fails.
    static const std::vector<TExportedLibrary> libraries = {
        {"KX_WS_IF97_400", KX_WS_IF97_400_PATH, KX_SOURCE_DIR "/libraries/ws_if97/KX_WS_IF97_400.exports",
         {KX_EXPORT_ROWS(KX_WS_IF97_FUNCTIONS, WS_IF97)},
         // A constant without a message triple.
         {"KX_WS_IF97_dHtriple"}},
        {"KX_NH3_FE_400", KX_NH3_FE_400_PATH, KX_SOURCE_DIR "/libraries/nh3_fe/KX_NH3_FE_400.exports",
         {KX_EXPORT_ROWS(KX_NH3_FE_FUNCTIONS, NH3_FE)},
         {}},
        {"KX_R22_FE_400", KX_R22_FE_400_PATH, KX_SOURCE_DIR "/libraries/r22_fe/KX_R22_FE_400.exports",
         {KX_EXPORT_ROWS(KX_FE_FUNCTIONS, R22_FE)},
         {}},
        {"KX_R32_FE_400", KX_R32_FE_400_PATH, KX_SOURCE_DIR "/libraries/r32_fe/KX_R32_FE_400.exports",
         {KX_EXPORT_ROWS(KX_FE_FUNCTIONS, R32_FE)},
         {}},
        {"KX_R123_FE_400", KX_R123_FE_400_PATH, KX_SOURCE_DIR "/libraries/r123_fe/KX_R123_FE_400.exports",
         {KX_EXPORT_ROWS(KX_FE_FUNCTIONS, R123_FE)},
         {}},
        {"KX_R134a_FE_400", KX_R134a_FE_400_PATH, KX_SOURCE_DIR "/libraries/r134a_fe/KX_R134a_FE_400.exports",
         {KX_EXPORT_ROWS(KX_FE_FUNCTIONS, R134a_FE)},
         {}},
        {"KX_R152a_FE_400", KX_R152a_FE_400_PATH, KX_SOURCE_DIR "/libraries/r152a_fe/KX_R152a_FE_400.exports",
         {KX_EXPORT_ROWS(KX_FE_FUNCTIONS, R152a_FE)},
         {}},
        {"KX_R1234yf_FE_400", KX_R1234yf_FE_400_PATH, KX_SOURCE_DIR "/libraries/r1234yf_fe/KX_R1234yf_FE_400.exports",
         {KX_EXPORT_ROWS(KX_FE_FUNCTIONS, R1234yf_FE)},
         {}},
        {"KX_R1234zeE_FE_400", KX_R1234zeE_FE_400_PATH,
         KX_SOURCE_DIR "/libraries/r1234zee_fe/KX_R1234zeE_FE_400.exports", R1234zeEExports(), {}},
        {"KX_N2_FE_400", KX_N2_FE_400_PATH, KX_SOURCE_DIR "/libraries/n2_fe/KX_N2_FE_400.exports",
         {KX_EXPORT_ROWS(KX_N2_FE_LIBRARY_FUNCTIONS, N2_FE)},
         {}},
        {"KX_O2_FE_400", KX_O2_FE_400_PATH, KX_SOURCE_DIR "/libraries/o2_fe/KX_O2_FE_400.exports",
         {KX_EXPORT_ROWS(KX_O2_FE_FUNCTIONS, O2_FE)},
         {}},
        {"KX_CO2_FE_400", KX_CO2_FE_400_PATH, KX_SOURCE_DIR "/libraries/co2_fe/KX_CO2_FE_400.exports",
         {KX_EXPORT_ROWS(KX_CO2_FE_FUNCTIONS, CO2_FE)},
         {}},
        {"KX_Ar_FE_400", KX_Ar_FE_400_PATH, KX_SOURCE_DIR "/libraries/ar_fe/KX_Ar_FE_400.exports",
         {KX_EXPORT_ROWS(KX_FE_FUNCTIONS, Ar_FE)},
         {}},
        {"KX_H2_FE_400", KX_H2_FE_400_PATH, KX_SOURCE_DIR "/libraries/h2_fe/KX_H2_FE_400.exports",
         {KX_EXPORT_ROWS(KX_FE_FUNCTIONS, H2_FE) KX_EXPORT_ROWS(KX_FE_FUNCTIONS, H2p_FE)
              KX_EXPORT_ROWS(KX_FE_FUNCTIONS, H2o_FE)},
         {}},
        {"KX_RFRGRNT_WE_400", KX_RFRGRNT_WE_400_PATH,
         KX_SOURCE_DIR "/libraries/rfrgrnt_we/KX_RFRGRNT_WE_400.exports", RefrigerantExports(), {}},
        // The composition conversions return nothing and write the caller's
        // array; they have tests of their own.
        {"KX_GAS_LK_400", KX_GAS_LK_400_PATH, KX_SOURCE_DIR "/libraries/gas_lk/KX_GAS_LK_400.exports",
         LeeKeslerExports(), {"KX_GAS_LK_Convert_Comp"}},
        // Check writes a result text; SGERG-88 B, C and D return -1 and leave
        // message and code untouched, as the library has always done.
        {"KX_NG_ISO1_400", KX_NG_ISO1_400_PATH, KX_SOURCE_DIR "/libraries/ng_iso1/KX_NG_ISO1_400.exports",
         NaturalGasExports(),
         {"KX_NG_ISO1_Convert_Comp", "KX_NG_ISO1_Check", "KX_NG_SGERGB_ZPT", "KX_NG_SGERGC_ZPT",
          "KX_NG_SGERGD_ZPT"}},
        {"KX_FG_PTC_400", KX_FG_PTC_400_PATH, KX_SOURCE_DIR "/libraries/fg_ptc/KX_FG_PTC_400.exports",
         FlueGasExports(), {}},
    };
    return libraries;
}

}  // namespace kx::test
