// The EN 16726 methane number of a natural gas: reduction to the eleven
// gas-component groups and selection of the ternary systems into the global
// objects of KX_NG_EN16726_Objects.  The methane number itself is not
// computed: the export KX_NG_EN_MN_ (declared in KX_NG_ISO1_400.h) returns
// -1 after a successful selection.
// (unit KX_NG_EN16726_Lib)
#pragma once

#include "KX_NG_ISO1_Types.h"

#include <string_view>

namespace kx::ng {

inline constexpr std::string_view EN_MN_Name = "KX_NG_EN_MN";

// Reduces the gas (mol%) to groups, computes the fitness factors and selects
// the systems, all into the global objects.  Throws on a gas without any
// group member.
void SelectTenarySystems(const TKX_NG_ISO1_Comp& Comp);

}  // namespace kx::ng
