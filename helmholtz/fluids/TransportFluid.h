// A Helmholtz fluid with transport correlations of density and temperature:
// the common frame of its properties from pressure and temperature.
#pragma once

#include "HelmholzFluidObject.h"
#include "KX_Utils.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kx {

class THelmholzTransportFluid : public THelmholzFluid {
protected:
    using THelmholzFluid::THelmholzFluid;

    // The range of a correlation (°C, bar), checked in the order P low,
    // P high, T low, T high; a state denser than Dceiling (kg/m3, 0 for
    // none) is outside it too.
    struct TTransportRange {
        double Pmin, Pmax, Tmin, Tmax;
        double Dceiling = 0;
    };

    // Correlation(D) at the density of (P, T): the range checks, the
    // density by DPT (its message re-prefixed with Name, its code kept),
    // the density ceiling; any fault gives code 1 Code_Name; Unknown error.
    template <class Correlation>
    double TransportPT(std::string_view Name, const TTransportRange& Range, double P, double T,
                       std::string& ErrorMsg, std::int32_t& ErrorCode, Correlation&& correlation) const
    {
        static constexpr std::string_view DegC = "\xB0" "C";
        return Guarded(Name, ErrorMsg, ErrorCode, [&]() -> double {
            if (RangeFailure(TLimit::Below, Name, P, Range.Pmin, "Pressure", "bar(a)", ecPressureLow, ErrorMsg, ErrorCode)
                || RangeFailure(TLimit::Above, Name, P, Range.Pmax, "Pressure", "bar(a)", ecPressureHigh, ErrorMsg, ErrorCode)
                || RangeFailure(TLimit::Below, Name, T, Range.Tmin, "Temperature", DegC, ecTemperatureLow, ErrorMsg,
                                ErrorCode)
                || RangeFailure(TLimit::Above, Name, T, Range.Tmax, "Temperature", DegC, ecTemperatureHigh, ErrorMsg,
                                ErrorCode))
                return 0;
            const double D = DPT(P, T, ErrorMsg, ErrorCode);
            if (ErrorCode != 0) {
                RewriteErrorMessage(ErrorMsg, ShortStringCapacity, Prefix(Name));
                return 0;
            }
            if (Range.Dceiling > 0
                && RangeFailure(TLimit::Above, Name, D, Range.Dceiling, "Density", "kg/m3", ecDensityHigh, ErrorMsg,
                                ErrorCode))
                return 0;
            return correlation(D);
        });
    }
};

}  // namespace kx
