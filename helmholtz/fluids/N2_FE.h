// Nitrogen (unit KX_N2_FE_Lib_Root) by the fundamental equation of Span,
// Lemmon, Jacobsen, Wagner and Yokozeki (2000), with auxiliary saturation
// equations, viscosity and thermal conductivity.  The transport properties
// are an older correlation, by its constants that of Stephan, Krauss and
// Laesecke (1987), without a critical enhancement of the conductivity; they
// are not the correlation of Lemmon and Jacobsen (2004) (see N2_FE.cpp).
#pragma once

#include "GlobalFluidObject.h"
#include "TransportFluid.h"

#include <cstdint>
#include <string>

namespace kx {

class TN2_FE final : public THelmholzTransportFluid {
public:
    explicit TN2_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;

    // Dilute-gas viscosity, µPa s.
    double DV0(double T) const;
    // Dynamic viscosity (Pa s) and thermal conductivity (W/(m K)) from
    // density and temperature, no checks.
    double DVDT(double D, double T) const;
    double TCDT(double D, double T) const;
    // The same from pressure and temperature; kinematic viscosity in m2/s.
    double DVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double KVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double TCPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
};

inline const TN2_FE& N2_FE_Fluid() { return GlobalFluid<TN2_FE>(); }

}  // namespace kx
