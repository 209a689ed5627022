// The ISO 20765-1 gas-phase equation (the detailed-characterisation
// equation of AGA8) for the 21 lumped groups.
//
// Units: T in K, tau = 1/T in 1/K (not reduced), P in bar, molar density rho
// in kmol/m3, reduced density rhor = K^3 rho, R = 8.31451 kJ/(kmol K).
// alpha is the molar Helmholtz energy divided by R T.
#pragma once

#include "KX_NG_ISO1_Constants.h"
#include "KX_NG_ISO1_Types.h"

#include <array>
#include <cstdint>
#include <string>

namespace kx::ng {

// The composition-dependent parameters of the equation: the 18 terms of the
// second virial coefficient without their temperature factors, the 46
// coefficients C*_13..C*_58, the size parameter K and the molar mass.
class TNG_ISO1_Mixture {
public:
    // Comp21 in per cent, used as it is (not normalised).  A composition
    // whose fractions sum to 0, whose molar mass or whose size parameter is
    // not positive describes no gas and raises kx::ArithmeticFault.
    explicit TNG_ISO1_Mixture(const TKX_NG_ISO1L_Comp& Comp21);

    const std::array<double, NG_ISO1L_CompCount>& X() const { return x_; }
    const std::array<double, NG_ISO1_BTermCount>& BTerms() const { return bn_; }
    const std::array<double, NG_ISO1_TermCount>& CStar() const { return cStar_; }  // zero below term 13
    double K() const { return k_; }
    double K3() const { return k3_; }
    double MolarMass() const { return molarMass_; }

private:
    std::array<double, NG_ISO1L_CompCount> x_{};
    std::array<double, NG_ISO1_BTermCount> bn_{};
    std::array<double, NG_ISO1_TermCount> cStar_{};
    double k_ = 0.0;
    double k3_ = 0.0;
    double molarMass_ = 0.0;
};

// The dimensionless groups from which every property is built, at one
// reduced density and temperature.
struct TNG_ISO1_Derivatives {
    double Alpha;        // alpha = phi0 + residual part
    double TauAlphaT;    // tau alpha_tau
    double Tau2AlphaTT;  // tau^2 alpha_tautau
    double Z;            // 1 + delta alpha_delta
    double DPDRho;       // 1 + 2 delta alpha_delta + delta^2 alpha_deltadelta
    double DPDT;         // 1 + delta alpha_delta - delta tau alpha_deltatau
};

// The mixture at one temperature: the temperature factors t_n = C*_n tau^u_n
// and B are computed once, so that each density costs only the density
// terms (the solver evaluates Z some thirty times per call).
class TNG_ISO1_Isotherm {
public:
    TNG_ISO1_Isotherm(const TNG_ISO1_Mixture& Mix, double Tau);

    // Z = 1 + delta alpha_delta at the reduced density Rhor.
    double Z(double Rhor) const;

    // The pressure (bar) and its slope dP/drho (bar m3/kmol) at the molar
    // density Rho, from one pass over the density terms.
    struct TPressure {
        double P, Slope;
    };
    TPressure Pressure(double Rho) const;

    // The reduced density at pressure P (bar) by damped substitution from
    // the ideal gas: at most 100 passes to |P - Pcalc| < 1e-6 bar.  A miss,
    // or a density that is not positive or where the pressure does not rise
    // with the density, gives code 68 "No convergence while resolving
    // density.", an arithmetic
    // fault code 1 "Unknown Error."; both return 0 and carry no prefix.
    //
    // The result is that of the substitution, reached in a few Newton steps
    // where their course shows that the substitution heads for the same
    // root (see NewtonDensity and NewtonFinish); elsewhere the substitution
    // itself runs.
    double SolveDensity(double P, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // The ideal part and the residual groups at Rhor, in one pass.
    TNG_ISO1_Derivatives Evaluate(double Rhor) const;

private:
    // The molar density by Newton steps from the ideal gas, or 0 where they
    // leave the region in which the substitution converges to the same root.
    double NewtonDensity(double P) const;
    // Newton steps from the substitution's density Rho after Pass passes,
    // or 0 where they may not end at the substitution's root.
    double NewtonFinish(double P, double Rho, int Pass) const;
    // The damped substitution (throws on an arithmetic fault), finished by
    // Newton steps close to its root.
    double SubstitutionDensity(double P, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    const TNG_ISO1_Mixture& mix_;
    double tau_;
    double B_ = 0.0, BU_ = 0.0, BUU_ = 0.0;  // sums of B_n tau^u_n times 1, u_n, u_n (u_n - 1)
    std::array<double, NG_ISO1_TermCount> t_{};  // C*_n tau^u_n, terms 13..58
};

// The same at one state, for callers that need a single evaluation.
inline TNG_ISO1_Derivatives NG_ISO1_Evaluate(const TNG_ISO1_Mixture& Mix, double Rhor, double Tau)
{
    return TNG_ISO1_Isotherm(Mix, Tau).Evaluate(Rhor);
}

}  // namespace kx::ng
