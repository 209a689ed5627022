/* The flue-gas composition shared by the flue-gas libraries and the add-in:
   eight amounts in per cent (normally mole per cent summing to 100) in a
   fixed component order.  Passed by address; the libraries only read it. */
#ifndef KX_FG_VDI_TYPES_H
#define KX_FG_VDI_TYPES_H

/* The component KX_FG_VDI_<name> stands at the position KX_FG_VDI_<name>. */
/* ---- Generated from the component names by kx_flat_header; change the names, not these lines. ---- */
enum {
    KX_FG_VDI_N2 = 0,
    KX_FG_VDI_O2 = 1,
    KX_FG_VDI_Ar = 2,
    KX_FG_VDI_Ne = 3,
    KX_FG_VDI_H2O = 4,
    KX_FG_VDI_CO2 = 5,
    KX_FG_VDI_CO = 6,
    KX_FG_VDI_SO2 = 7,
    KX_FG_VDI_COMP_COUNT = 8
};
/* ---- End of the generated lines. ---- */

typedef double TKX_FG_VDI_Comp[KX_FG_VDI_COMP_COUNT];

#ifdef __cplusplus
#include <array>
#include <string_view>

namespace kx {

/* The component names, spelled as a worksheet range names them. */
inline constexpr std::array<std::string_view, KX_FG_VDI_COMP_COUNT> FG_VDI_Comp_Names = {
    "N2", "O2", "Ar", "Ne", "H2O", "CO2", "CO", "SO2"};

}  // namespace kx
#endif

#endif
