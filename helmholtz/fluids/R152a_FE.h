// R152a (1,1-difluoroethane, unit KX_R152a_FE_Lib_Root) by the fundamental
// equation of Tillner-Roth (1995), with auxiliary saturation equations.
#pragma once

#include "GlobalFluidObject.h"
#include "HelmholzFluidObject.h"

namespace kx {

class TR152a_FE final : public THelmholzFluid {
public:
    explicit TR152a_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

// The global R152a object (see HelmholzFluidObjects.h); std::logic_error
// when it does not exist.
inline const TR152a_FE& R152a_FE_Fluid() { return GlobalFluid<TR152a_FE>(); }

}  // namespace kx
