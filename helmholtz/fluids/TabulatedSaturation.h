// Auxiliary saturation equations as tables: saturation pressure and the
// saturated densities over temperature, and the temperature over pressure,
// each interpolated by the quadratic through its nearest rows and
// extrapolated beyond the ends.
#pragma once

#include "HelmholzFluidObject.h"
#include "KX_1DTableObject.h"

#include <span>

namespace kx {

// One row of a saturation table (°C, bar, kg/m3).
struct TSaturationRow {
    double t, Ps, Dl, Dv;
};

class TTabulatedSaturation {
public:
    // The four tables, filled row by row in the order of Rows (ascending t).
    explicit TTabulatedSaturation(std::span<const TSaturationRow> Rows);
    TTabulatedSaturation(const TTabulatedSaturation&) = delete;
    TTabulatedSaturation& operator=(const TTabulatedSaturation&) = delete;
    // Empties the tables, in the order in which they were filled.
    ~TTabulatedSaturation();

    double Pse(double t) const { return Interpolate(pse_D1Table, t); }
    double tse(double p) const { return Interpolate(tse_D1Table, p); }
    double dsle(double t) const { return Interpolate(dsle_D1Table, t); }
    double dsve(double t) const { return Interpolate(dsve_D1Table, t); }

private:
    // A non-finite argument or a failed interpolation raises ArithmeticFault
    // (the calling property method reports code 1): a 0 from the table is no
    // saturation state.
    static double Interpolate(TD1Table& Table, double x);

    // The interpolation sorts its table before it reads it; the rows are
    // ascending, so a call changes nothing that another call could see.
    mutable TD1Table tse_D1Table;   // pressure -> temperature
    mutable TD1Table pse_D1Table;   // temperature -> pressure
    mutable TD1Table dsle_D1Table;  // temperature -> liquid density
    mutable TD1Table dsve_D1Table;  // temperature -> vapour density
};

// A fluid whose auxiliary saturation equations are a saturation table.
class TTabulatedSaturationFluid : public THelmholzFluid {
public:
    TTabulatedSaturationFluid(const THelmholzConstants& Constants, const THelmholzModel& Model,
                              TBuildVariant Variant, std::span<const TSaturationRow> Rows)
        : THelmholzFluid(Constants, Model, Variant), saturation_(Rows)
    {
    }

    double Pse(double t) const final { return saturation_.Pse(t); }
    double tse(double p) const final { return saturation_.tse(p); }
    double dsle(double t) const final { return saturation_.dsle(t); }
    double dsve(double t) const final { return saturation_.dsve(t); }

private:
    TTabulatedSaturation saturation_;
};

}  // namespace kx
