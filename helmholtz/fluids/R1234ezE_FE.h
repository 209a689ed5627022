// R1234ze(E) (trans-1,3,3,3-tetrafluoropropene, unit KX_R1234ezE_FE_Lib_Root;
// its class, unit and message code spell it "R1234ezE") by the fundamental
// equation of Thol and Lemmon (2016), with tabulated saturation.
#pragma once

#include "GlobalFluidObject.h"
#include "TabulatedSaturation.h"

namespace kx {

class TR1234ezE_FE final : public TTabulatedSaturationFluid {
public:
    explicit TR1234ezE_FE(TBuildVariant Variant);
};

// The global R1234ze(E) object (see HelmholzFluidObjects.h);
// std::logic_error when it does not exist.
inline const TR1234ezE_FE& R1234ezE_FE_Fluid() { return GlobalFluid<TR1234ezE_FE>(); }

}  // namespace kx
