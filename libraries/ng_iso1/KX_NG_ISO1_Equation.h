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
    // whose size parameter is not positive (all zero, say) has no density
    // and raises kx::ArithmeticFault.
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

// tau^u_n for the 58 terms.
std::array<double, NG_ISO1_TermCount> NG_ISO1_TauPowers(double Tau);

// The second virial coefficient B (m3/kmol) at tau.
double NG_ISO1_B(const TNG_ISO1_Mixture& Mix, const std::array<double, NG_ISO1_TermCount>& TauU);

// Z = 1 + delta alpha_delta at the reduced density Rhor.
double NG_ISO1_Z(const TNG_ISO1_Mixture& Mix, const std::array<double, NG_ISO1_TermCount>& TauU,
                 double B, double Rhor);

// The reduced density at pressure P (bar) and tau by damped substitution,
// starting from the ideal gas: at most 100 passes to |P - Pcalc| < 1e-6 bar.
// A miss gives code 68 "No convergence while resolving density.", an
// arithmetic fault code 1 "Unknown Error."; both return 0 and carry no prefix.
double NG_ISO1_SolveDensity(const TNG_ISO1_Mixture& Mix, double Tau, double P,
                            std::string& ErrorMsg, std::int32_t& ErrorCode);

// The ideal part phi0 and its tau-derivatives, and the residual groups, in
// one evaluation.
TNG_ISO1_Derivatives NG_ISO1_Evaluate(const TNG_ISO1_Mixture& Mix, double Rhor, double Tau);

}  // namespace kx::ng
