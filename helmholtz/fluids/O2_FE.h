// Oxygen (unit KX_O2_FE_Lib_Root) by the fundamental equation of Schmidt
// and Wagner (1985), with auxiliary saturation equations and the viscosity
// of Lemmon and Jacobsen (2004).
#pragma once

#include "GlobalFluidObject.h"
#include "TransportFluid.h"

#include <cstdint>
#include <string>

namespace kx {

class TO2_FE final : public THelmholzTransportFluid {
public:
    explicit TO2_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;

    // The density factor exp(-delta^l_k) of residual term k = 1..32 (1 for
    // the terms with l_k = 0) and its first and second derivatives by delta.
    double Uk(double Delta, int k) const;
    double Ukd(double Delta, int k) const;
    double Ukdd(double Delta, int k) const;

    // Dilute-gas viscosity, µPa s.
    double DV0(double T) const;
    // Dynamic viscosity (Pa s) from density and temperature, no checks.
    double DVDT(double D, double T) const;
    // Dynamic (Pa s) and kinematic (m2/s, at most 830 kg/m3) viscosity from
    // pressure and temperature.
    double DVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double KVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

private:
    // l_k of residual term k.
    int DensityExponent(int k) const;
};

inline const TO2_FE& O2_FE_Fluid() { return GlobalFluid<TO2_FE>(); }

}  // namespace kx
