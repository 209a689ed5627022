// The gas root of the virial equation of state truncated after the third
// coefficient, P = RT/V (1 + B/V + C/V^2).
//
// In the molar density rho = 1/V the isotherm P(rho) = RT rho (1 + B rho +
// C rho^2) starts at P(0) = 0.  The gas root is the lowest density at which
// it reaches P: the largest molar volume at which P falls with V.  An
// isotherm with C < 0 whose maximum lies below P has none.
#pragma once

#include "RootResult.h"

namespace kx::ng {

// The density of the gas root (mol/dm3 with RT in bar dm3/mol, B in dm3/mol,
// C in dm6/mol2), to the last digits the isotherm's rounding allows and
// within PressureTolerance (bar) of P; a failure where there is no gas root.
TRootResult VirialGasRootDensity(double P, double RT, double B, double C, double PressureTolerance);

}  // namespace kx::ng
