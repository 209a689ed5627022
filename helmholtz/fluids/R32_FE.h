// R32 (difluoromethane, unit KX_R32_FE_Lib_Root) by the fundamental
// equation of Tillner-Roth and Yokozeki (1997), with auxiliary saturation
// equations.
#pragma once

#include "GlobalFluidObject.h"
#include "HelmholzFluidObject.h"

namespace kx {

class TR32_FE final : public THelmholzFluid {
public:
    explicit TR32_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;

    // -109 °C from the critical pressure up, the triple point below it.
    double Tmin(double P) const override;
};

// The global R32 object (see HelmholzFluidObjects.h); std::logic_error when
// it does not exist.
inline const TR32_FE& R32_FE_Fluid() { return GlobalFluid<TR32_FE>(); }

}  // namespace kx
