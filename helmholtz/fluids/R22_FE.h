// R22 (chlorodifluoromethane, unit KX_R22_FE_Lib_Root) by a fundamental
// equation of 22 terms, 8 polynomial and 14 exponential, reduced by
// 369.28 K (96.13 °C) and 520 kg/m3, to 2000 bar: by these constants that of
// Wagner, Marx and Pruß (1993).  It is not the equation of Kamei, Beyerlein
// and Jacobsen (1995), whose critical point is 369.295 K and 523.84 kg/m3.
// With auxiliary saturation equations.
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
