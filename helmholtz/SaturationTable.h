// The saturation curve of an equation of state, tabulated from the equation
// itself: start values for the phase-equilibrium iteration that lie within
// a small fraction of the solution, from the triple point to the critical
// point.
#pragma once

#include <limits>
#include <vector>

namespace kx {

// The critical point of an equation of state in reduced variables: the
// state where dp/ddelta and d2p/ddelta2 vanish together.
struct TCriticalPoint {
    double Tau = 0, Delta = 0, Pi = 0;  // Pi = 100 p / (Dcr R Tcr), as in the saturation iteration
};

// One saturation state in reduced variables.
struct TSaturationNode {
    double LnDeltaL = 0, LnDeltaV = 0, LnPi = 0;
};

// The states at equal steps of s = sqrt(1 - T/Tc) from the critical point
// (s = 0, node 0) to the triple point (the last node).  The densities of an
// equation without non-analytic terms depart from the critical one like s
// (classical critical behaviour), so that cubic interpolation in s holds
// close to the critical point as well; there it is a start for Newton's
// method, which some equations' flat isotherms need several steps from.
class TSaturationTable {
public:
    TSaturationTable() = default;
    // Nodes[0] is the critical point; Step the step of s between nodes.
    TSaturationTable(const TCriticalPoint& Critical, double Step, std::vector<TSaturationNode> Nodes);

    bool Empty() const { return nodes_.size() < 4; }
    const TCriticalPoint& Critical() const { return critical_; }

    // The band next to the critical point where double precision no longer
    // separates the phases: below s = S the state is taken between the
    // critical point and End, the state solved at S.  The pressure is
    // analytic in T through the critical point, so ln pi is linear in
    // s^2 = 1 - T/Tc there; the densities depart like s, so ln delta is
    // linear in s.  The curve is then continuous at S and rises with T.
    void SetCriticalBand(double S, const TSaturationNode& End);
    bool InCriticalBand(double s) const { return s < bandS_; }
    // ln pi at the band's end, the lowest of its states (infinity where
    // there is no band): a pressure below it has its state beyond the band.
    double BandLnPi() const { return bandS_ > 0 ? bandEnd_.LnPi : std::numeric_limits<double>::infinity(); }

    // s at the inverse reduced temperature Tau; 0 at and above the critical
    // temperature.
    double S(double Tau) const;
    // The state interpolated at s (cubic through the four nearest nodes,
    // or within the critical band as said there).
    TSaturationNode At(double s) const;
    // The inverse reduced temperature at which the interpolated ln pi is
    // LnPi (clamped to the table's ends); within the critical band the
    // band's own inverse.
    double TauAtLnPi(double LnPi) const;

private:
    TCriticalPoint critical_;
    double step_ = 0;
    std::vector<TSaturationNode> nodes_;
    double bandS_ = 0;
    TSaturationNode bandEnd_;

    TSaturationNode InBand(double s) const;
    // The cubic's first node and its Lagrange weights at s.
    struct TCubicWeights {
        int I0;
        double W[4];
    };
    TCubicWeights Weights(double s) const;
    TSaturationNode Cubic(double s) const;
    double CubicLnPi(double s) const;
    double CubicRoot(double LnPi, double A, double FA, double B, double FB) const;
};

}  // namespace kx
