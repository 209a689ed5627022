// Ammonia (unit KX_NH3_FE_Lib_Root) by the fundamental equation of Tillner-Roth,
// Harms-Watzenberg and Baehr (1993), with auxiliary saturation equations,
// surface tension and viscosity.
#pragma once

#include "GlobalFluidObject.h"
#include "HelmholzFluidObject.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kx {

class TNH3_FE final : public THelmholzFluid {
public:
    explicit TNH3_FE(TBuildVariant Variant);

    double Pse(double t) const override;
    double tse(double p) const override;
    double dsle(double t) const override;
    double dsve(double t) const override;

    std::optional<double> Tmin_Dmax(double P) const override;

    // Surface tension, N/m.
    double STT(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    // Dynamic viscosity (Pa s) from density and temperature, no checks.
    double DVDT(double D, double T) const;
    // Dynamic (Pa s) and kinematic (m2/s) viscosity from pressure and temperature.
    double DVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;
    double KVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

private:
    double Viscosity(std::string_view Name, bool Kinematic, double P, double T, std::string& ErrorMsg,
                     std::int32_t& ErrorCode) const;
};

// The global ammonia object (see HelmholzFluidObjects.h); std::logic_error
// when it does not exist.
inline const TNH3_FE& NH3_FE_Fluid() { return GlobalFluid<TNH3_FE>(); }

}  // namespace kx
