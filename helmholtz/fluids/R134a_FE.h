// R134a (1,1,1,2-tetrafluoroethane, unit KX_R134a_FE_Lib_Root) by the
// fundamental equation of Tillner-Roth and Baehr (1994), with auxiliary
// saturation equations.
#pragma once

#include "GlobalFluidObject.h"
#include "HelmholzFluidObject.h"

namespace kx {

class TR134a_FE final : public THelmholzFluid {
public:
    explicit TR134a_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

// The global R134a object (see HelmholzFluidObjects.h); std::logic_error
// when it does not exist.
inline const TR134a_FE& R134a_FE_Fluid() { return GlobalFluid<TR134a_FE>(); }

}  // namespace kx
