// R1234yf (2,3,3,3-tetrafluoropropene, unit KX_R1234yf_FE_Lib_Root) by the
// fundamental equation of Richter, McLinden and Lemmon (2011), with
// tabulated saturation.
#pragma once

#include "GlobalFluidObject.h"
#include "TabulatedSaturation.h"

namespace kx {

class TR1234yf_FE final : public TTabulatedSaturationFluid {
public:
    // The library build starts the density search with the acentric factor
    // 0.276; the calculator's leaves it 0.
    explicit TR1234yf_FE(TBuildVariant Variant);
};

// The global R1234yf object (see HelmholzFluidObjects.h); std::logic_error
// when it does not exist.
inline const TR1234yf_FE& R1234yf_FE_Fluid() { return GlobalFluid<TR1234yf_FE>(); }

}  // namespace kx
