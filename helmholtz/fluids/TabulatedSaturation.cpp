/*
 * Spreads one list of saturation rows over four lookup tables and reads them all through one
 * checked interpolation, so a failed lookup raises a fault instead of returning a number.
 */
#include "TabulatedSaturation.h"

#include "MathUtils.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace kx {

TTabulatedSaturation::TTabulatedSaturation(std::span<const TSaturationRow> Rows)
{
    for (const TSaturationRow& row : Rows) {
        // Pressure is the abscissa here, so tse is a direct lookup and not an inversion of
        // pse_D1Table.
        tse_D1Table.AddxyDataPair(row.Ps, row.t);
        pse_D1Table.AddxyDataPair(row.t, row.Ps);
        dsle_D1Table.AddxyDataPair(row.t, row.Dl);
        dsve_D1Table.AddxyDataPair(row.t, row.Dv);
    }
}

TTabulatedSaturation::~TTabulatedSaturation()
{
    tse_D1Table.Empty();
    pse_D1Table.Empty();
    dsle_D1Table.Empty();
    dsve_D1Table.Empty();
}

double TTabulatedSaturation::Interpolate(TD1Table& Table, double x)
{
    if (!std::isfinite(x)) RaiseArithmeticFault("saturation table at a non-finite argument");
    std::string message;
    std::int32_t code = 0;
    const double y = Table.QuadraticInterpolation(true, "", x, message, 255, code);
    if (code != 0) RaiseArithmeticFault("saturation table interpolation");
    return y;
}

}  // namespace kx
