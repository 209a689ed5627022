// R123 (2,2-dichloro-1,1,1-trifluoroethane, unit KX_R123_FE_Lib_Root) by
// the fundamental equation of Younglove and McLinden (1994) in Helmholtz
// form, with auxiliary saturation equations and a density ceiling.
#pragma once

#include "GlobalFluidObject.h"
#include "HelmholzFluidObject.h"

#include <optional>

namespace kx {

class TR123_FE final : public THelmholzFluid {
public:
    explicit TR123_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    // From the auxiliary pressure by a compressibility correlation.
    double dsve(double t) const override;

    std::optional<double> Tmin_Dmax(double P) const override;
};

// The global R123 object (see HelmholzFluidObjects.h); std::logic_error
// when it does not exist.
inline const TR123_FE& R123_FE_Fluid() { return GlobalFluid<TR123_FE>(); }

}  // namespace kx
