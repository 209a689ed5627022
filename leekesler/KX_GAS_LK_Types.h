// The composition of a Lee-Kesler gas mixture: 56 amounts in per cent, in
// the fixed component order below.  Shared by the library and by every
// caller that builds a composition (C and C++).
#ifndef KX_GAS_LK_TYPES_H
#define KX_GAS_LK_TYPES_H

#define KX_GAS_LK_COMP_COUNT 56

#ifdef __cplusplus
extern "C" {
#endif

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
inline constexpr int iH2 = 45;

}  // namespace kx::gas_lk

static_assert(sizeof(TKX_GAS_LK_Comp) == 448, "56 Doubles");
#endif

#endif
