// R22 (chlorodifluoromethane, unit KX_R22_FE_Lib_Root) by the fundamental
// equation of Kamei, Beyerlein and Jacobsen (1995), with auxiliary
// saturation equations.
#pragma once

#include "GlobalFluidObject.h"
#include "HelmholzFluidObject.h"

namespace kx {

class TR22_FE final : public THelmholzFluid {
public:
    explicit TR22_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

// The global R22 object (see HelmholzFluidObjects.h); std::logic_error when
// it does not exist.
inline const TR22_FE& R22_FE_Fluid() { return GlobalFluid<TR22_FE>(); }

}  // namespace kx
