// The relations of the model at one state, from the two parts of the reduced
// Helmholtz energy evaluated there, and whether the state is a stable one.
#pragma once

#include "HelmholzTerms.h"
#include "MathUtils.h"

#include <cmath>
#include <limits>

namespace kx {

struct TStateTerms {
    THelmholzTerms o, r;  // ideal-gas and residual parts at (delta, tau)
    double R, Tk;         // specific gas constant kJ/(kg K), temperature K

    double Pressure(double D) const { return D * R * Tk * (1 + r.d) / 100; }
    double Enthalpy() const { return R * Tk * (1 + o.t + r.t + r.d); }
    double Entropy() const { return R * (o.t + r.t - o.phi - r.phi); }
    double CvOverR() const { return -(o.tt + r.tt); }
    double Cv() const { return CvOverR() * R; }
    double Stiffness() const { return 1 + 2 * r.d + r.dd; }  // (dP/dD)_T / (R T)
    double Coupling() const { return 1 + r.d - r.dt; }
    double Cp() const { return Cv() + Divide(R * Coupling() * Coupling(), Stiffness()); }
    double SpeedOfSound() const
    {
        return Sqrt(1000 * R * Tk * (Stiffness() + Divide(Coupling() * Coupling(), Cv() / R)));
    }

    // min((dP/dD)_T / (R T), cv / R), NaN where either is.  A state is
    // stable where it is positive: dP/dD > 0 and cv > 0, so that cp >= cv
    // and the speed of sound is real.  This is the one test of stability:
    // every function of pressure and temperature, the inversions and the
    // search of an isobar's stable intervals decide by it, on the terms at
    // the density that DPT gives.  Where only that density is wanted, the
    // density solve's last Newton step certifies the test's answer where
    // the margin lies far above zero (THelmholzFluid::StableDensity).
    double Margin() const
    {
        const double j = Stiffness(), c = CvOverR();
        return std::isnan(j) || std::isnan(c) ? std::numeric_limits<double>::quiet_NaN() : Min2(j, c);
    }
    bool Stable() const { return Margin() > 0; }
};

// The residual part's d, dd and tt (NaN where not evaluated) as the last
// Newton step of a density solve evaluated them: at a density that differs
// from the root by the solve's last step, at most 1e-12 of it.
struct TNewtonStepTerms {
    double d = std::numeric_limits<double>::quiet_NaN();
    double dd = std::numeric_limits<double>::quiet_NaN();
    double tt = std::numeric_limits<double>::quiet_NaN();
};

}  // namespace kx
