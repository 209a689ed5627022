// Region-3 states from (p, h) and (p, s) found directly on the basic
// equation: Newton steps in density and temperature on the pair
// p3(rho, T) = p, h3(rho, T) = h (or s3), from a start that a table gives.
// The table is built from the basic equation itself on first use and is
// never changed after.
#pragma once

namespace kx::if97 {

// Region-3 p, h and s with their derivatives in density (at constant T) and
// temperature (at constant density), from one evaluation of the equation.
struct Region3Slopes {
    double p, p_rho, p_T;
    double h, h_rho, h_T;
    double s, s_rho, s_T;
};
Region3Slopes Region3Slopes_rhoT(double rho, double T);

// A region-3 state that reproduces the given pair to rounding; stable when
// the isotherm's pressure rises with density there.
struct Region3Point {
    double v, T;
    bool stable;
};

// False when the iteration does not converge from the table's start; the
// caller then takes its bracketed solve.  A converged state may still lie
// on the wrong side of the saturation line or outside region 3: the caller
// decides whether it is the state sought.
bool Region3Point_ph(double p, double h, Region3Point& point);
bool Region3Point_ps(double p, double s, Region3Point& point);

}  // namespace kx::if97
