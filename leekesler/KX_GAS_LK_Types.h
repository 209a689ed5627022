/* The composition of a Lee-Kesler gas mixture: 56 amounts in per cent, in
   the fixed component order below.  Shared by the library and by every
   caller that builds a composition (C and C++). */
#ifndef KX_GAS_LK_TYPES_H
#define KX_GAS_LK_TYPES_H

#ifdef __cplusplus
extern "C" {
#endif

/* The component KX_GAS_LK_<code> stands at the position KX_GAS_LK_<code>;
   messages and worksheet ranges name the components by these codes. */
/* ---- Generated from the component names by kx_flat_header; change the names, not these lines. ---- */
enum {
    KX_GAS_LK_CH4 = 0,
    KX_GAS_LK_C2H6 = 1,
    KX_GAS_LK_C3H8 = 2,
    KX_GAS_LK_2mC4H10 = 3,
    KX_GAS_LK_C4H10 = 4,
    KX_GAS_LK_22dimC5H12 = 5,
    KX_GAS_LK_2mC5H12 = 6,
    KX_GAS_LK_C5H12 = 7,
    KX_GAS_LK_22dimC6H14 = 8,
    KX_GAS_LK_23dimC6H14 = 9,
    KX_GAS_LK_3mC6H14 = 10,
    KX_GAS_LK_2mC6H14 = 11,
    KX_GAS_LK_C6H14 = 12,
    KX_GAS_LK_2mC7H16 = 13,
    KX_GAS_LK_C7H16 = 14,
    KX_GAS_LK_C8H18 = 15,
    KX_GAS_LK_C9H20 = 16,
    KX_GAS_LK_C10H22 = 17,
    KX_GAS_LK_C11H24 = 18,
    KX_GAS_LK_C12H26 = 19,
    KX_GAS_LK_C13H28 = 20,
    KX_GAS_LK_C14H30 = 21,
    KX_GAS_LK_cyC6H12 = 22,
    KX_GAS_LK_mcyC7H14 = 23,
    KX_GAS_LK_C6H6 = 24,
    KX_GAS_LK_C7H8 = 25,
    KX_GAS_LK_dimC8H10 = 26,
    KX_GAS_LK_CH3SH = 27,
    KX_GAS_LK_C2H5SH = 28,
    KX_GAS_LK_C3H7SH = 29,
    KX_GAS_LK_COS = 30,
    KX_GAS_LK_H2S = 31,
    KX_GAS_LK_SO2 = 32,
    KX_GAS_LK_C2H4 = 33,
    KX_GAS_LK_C3H6 = 34,
    KX_GAS_LK_1C4H8 = 35,
    KX_GAS_LK_1C5H10 = 36,
    KX_GAS_LK_12C4H6 = 37,
    KX_GAS_LK_1C4H6 = 38,
    KX_GAS_LK_CH3OH = 39,
    KX_GAS_LK_C2H5OH = 40,
    KX_GAS_LK_Ar = 41,
    KX_GAS_LK_He = 42,
    KX_GAS_LK_CO2 = 43,
    KX_GAS_LK_CO = 44,
    KX_GAS_LK_H2 = 45,
    KX_GAS_LK_N2 = 46,
    KX_GAS_LK_O2 = 47,
    KX_GAS_LK_NO = 48,
    KX_GAS_LK_NO2 = 49,
    KX_GAS_LK_H2O = 50,
    KX_GAS_LK_NH3 = 51,
    KX_GAS_LK_HCN = 52,
    KX_GAS_LK_C2H3N = 53,
    KX_GAS_LK_C3H3N = 54,
    KX_GAS_LK_C2H2 = 55,
    KX_GAS_LK_COMP_COUNT = 56
};
/* ---- End of the generated lines. ---- */

typedef double TKX_GAS_LK_Comp[KX_GAS_LK_COMP_COUNT];

#ifdef __cplusplus
}

#include <array>
#include <string_view>

namespace kx::gas_lk {

inline constexpr int CompCount = KX_GAS_LK_COMP_COUNT;

// Component names, at most 10 characters each, as messages quote them and
// as worksheet ranges name the components.
inline constexpr std::array<std::string_view, CompCount> CompNames = {
    "CH4", "C2H6", "C3H8", "2mC4H10", "C4H10", "22dimC5H12", "2mC5H12", "C5H12", "22dimC6H14",
    "23dimC6H14", "3mC6H14", "2mC6H14", "C6H14", "2mC7H16", "C7H16", "C8H18", "C9H20", "C10H22",
    "C11H24", "C12H26", "C13H28", "C14H30", "cyC6H12", "mcyC7H14", "C6H6", "C7H8", "dimC8H10",
    "CH3SH", "C2H5SH", "C3H7SH", "COS", "H2S", "SO2", "C2H4", "C3H6", "1C4H8", "1C5H10", "12C4H6",
    "1C4H6", "CH3OH", "C2H5OH", "Ar", "He", "CO2", "CO", "H2", "N2", "O2", "NO", "NO2", "H2O",
    "NH3", "HCN", "C2H3N", "C3H3N", "C2H2"};

// Hydrogen, whose share limits the viscosity method.
inline constexpr int iH2 = KX_GAS_LK_H2;

}  // namespace kx::gas_lk

static_assert(sizeof(TKX_GAS_LK_Comp) == 448, "56 Doubles");
#endif

#endif
