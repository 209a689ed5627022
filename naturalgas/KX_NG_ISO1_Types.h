// The natural-gas composition types shared by the library and the add-in.
//
// A gas is described by the fractions of 58 fixed components in per cent, in
// the order of NG_ISO1_Comp_Names.  The gas-phase equation and the viscosity
// work on the 21 lumped groups of TKX_NG_ISO1L_Comp.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace kx::ng {

inline constexpr std::size_t NG_ISO1_CompCount = 58;
inline constexpr std::size_t NG_ISO1L_CompCount = 21;

// 58 fractions in per cent (464 bytes), passed by address across the
// library boundary.
using TKX_NG_ISO1_Comp = std::array<double, NG_ISO1_CompCount>;
static_assert(sizeof(TKX_NG_ISO1_Comp) == 464, "the composition is 58 packed Doubles");

// The 21 lumped groups in per cent, in this order: 1 nitrogen, 2 carbon
// dioxide, 3 methane, 4 ethane, 5 propane, 6 n-butane, 7 isobutane,
// 8 n-pentane, 9 isopentane, 10 n-hexane, 11 n-heptane, 12 n-octane,
// 13 n-nonane, 14 n-decane, 15 hydrogen, 16 oxygen, 17 carbon monoxide,
// 18 water, 19 hydrogen sulphide, 20 helium, 21 argon.
using TKX_NG_ISO1L_Comp = std::array<double, NG_ISO1L_CompCount>;

// Zero-based positions of the lumped groups.
enum NG_ISO1L_Group : std::size_t {
    gNitrogen, gCarbonDioxide, gMethane, gEthane, gPropane, gNButane, gIsobutane,
    gNPentane, gIsopentane, gNHexane, gNHeptane, gNOctane, gNNonane, gNDecane,
    gHydrogen, gOxygen, gCarbonMonoxide, gWater, gHydrogenSulphide, gHelium, gArgon
};

// Zero-based positions of the components that code refers to by name.
enum NG_ISO1_Component : std::size_t {
    cMethane = 0, cEthane = 1, cPropane = 2, cHydrogen = 40, cWater = 41,
    cHydrogenSulphide = 42, cCarbonMonoxide = 45, cHelium = 48, cArgon = 50,
    cNitrogen = 51, cOxygen = 52, cCarbonDioxide = 53
};

// The component code names, as users write them and as messages quote them.
inline constexpr std::array<std::string_view, NG_ISO1_CompCount> NG_ISO1_Comp_Names = {
    "CH4", "C2H6", "C3H8", "C4H10", "2mC4H10", "C5H12", "2mC5H12", "22dimC5H12",
    "C6H14", "2mC6H14", "3mC6H14", "22dimC6H14", "23dimC6H14", "C7H16", "C8H18", "C9H20",
    "C10H22", "C2H4", "C3H6", "1C4H8", "cisC4H8", "trC4H8", "2mC4H8", "1C5H10",
    "C3H4", "12C4H6", "13C4H6", "C2H2", "cyC5H10", "mcyC6H12", "ecyC7H14", "cyC6H12",
    "mcyC7H14", "ecyC8H16", "C6H6", "C7H8", "eC8H10", "dimC8H10", "CH3OH", "CH3SH",
    "H2", "H2O", "H2S", "NH3", "HCN", "CO", "COS", "CS2",
    "He", "Ne", "Ar", "N2", "O2", "CO2", "SO2", "N2O",
    "Kr", "Xe"};

}  // namespace kx::ng
