// Argon (unit KX_Ar_FE_Lib_Root) by the fundamental equation of Tegeler,
// Span and Wagner (1999), with auxiliary saturation equations.
#pragma once

#include "GlobalFluidObject.h"
#include "HelmholzFluidObject.h"

namespace kx {

class TAr_FE final : public THelmholzFluid {
public:
    explicit TAr_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;
};

inline const TAr_FE& Ar_FE_Fluid() { return GlobalFluid<TAr_FE>(); }

}  // namespace kx
