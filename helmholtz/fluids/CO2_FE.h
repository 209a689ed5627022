// Carbon dioxide (unit KX_CO2_FE_Lib_Root) by the fundamental equation of
// Span and Wagner (1996), with auxiliary saturation equations.  The fluid
// has no transport correlations.
#pragma once

#include "GlobalFluidObject.h"
#include "HelmholzFluidObject.h"

namespace kx {

class TCO2_FE final : public THelmholzFluid {
public:
    explicit TCO2_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

inline const TCO2_FE& CO2_FE_Fluid() { return GlobalFluid<TCO2_FE>(); }

}  // namespace kx
