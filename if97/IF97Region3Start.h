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

// False when the iteration does not converge from the table's start, or at
// once when h (or s) lies too far from the region's values at p for the
// state to be a region-3 one; the caller then takes its bracketed solve.  A
// converged state may still lie on the wrong side of the saturation line or
// outside region 3: the caller decides whether it is the state sought.
bool Region3Point_ph(double p, double h, Region3Point& point);
bool Region3Point_ps(double p, double s, Region3Point& point);

// Where h lies at p against the region-3 states of the table: so far below
// them that the state is a region-1 one (h below h1(p, 623.15 K)), so far
// above that it is a region-2 one (h above h2(p, TB23(p))), or within reach
// of region 3, which is also the answer wherever the table cannot tell
// (below 16.53 MPa, or a table that could not be built).
enum class Region3Reach { Region1, Within, Region2 };
Region3Reach Region3Reach_ph(double p, double h);

}  // namespace kx::if97
