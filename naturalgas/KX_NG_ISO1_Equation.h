// The ISO 20765-1 gas-phase equation (the detailed-characterisation
// equation of AGA8) for the 21 lumped groups.
//
// Units: T in K, tau = 1/T in 1/K (not reduced), P in bar, molar density rho
// in kmol/m3, reduced density rhor = K^3 rho, R = 8.31451 kJ/(kmol K).
// alpha is the molar Helmholtz energy divided by R T.
#pragma once

#include "BracketedSolver.h"
#include "KX_NG_ISO1_Constants.h"
#include "KX_NG_ISO1_Types.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace kx::ng {

// The composition-dependent parameters of the equation: the 18 terms of the
// second virial coefficient without their temperature factors, the factors
// of the coefficients C*_n = CFactor_n U^u_n of the terms 13..58, the
// mixture energy parameter U, the size parameter K and the molar mass.
class TNG_ISO1_Mixture {
public:
    // Comp21 in per cent, used as it is (not normalised).  A composition
    // whose fractions sum to 0, whose molar mass or whose size parameter is
    // not positive describes no gas and raises kx::ArithmeticFault.
    explicit TNG_ISO1_Mixture(const TKX_NG_ISO1L_Comp& Comp21);

    const std::array<double, NG_ISO1L_CompCount>& X() const { return x_; }
    // The groups with a nonzero fraction, in group order.
    const std::size_t* PresentBegin() const { return present_.data(); }
    const std::size_t* PresentEnd() const { return present_.data() + presentCount_; }
    const std::array<double, NG_ISO1_BTermCount>& BTerms() const { return bn_; }
    // a_n times the composition's G, Q^2 and F as the term's flags select;
    // zero below term 13.
    const std::array<double, NG_ISO1_TermCount>& CFactors() const { return cFactor_; }
    double U() const { return u_; }
    // The mixture's orientation G, quadrupole Q and high-temperature F.
    double G() const { return g_; }
    double Q() const { return q_; }
    double F() const { return f_; }
    double K() const { return k_; }
    double K3() const { return k3_; }
    double MolarMass() const { return molarMass_; }

private:
    std::array<double, NG_ISO1L_CompCount> x_;
    std::array<std::size_t, NG_ISO1L_CompCount> present_;
    std::size_t presentCount_ = 0;
    std::array<double, NG_ISO1_BTermCount> bn_{};
    std::array<double, NG_ISO1_TermCount> cFactor_;
    double u_ = 0.0, g_ = 0.0, q_ = 0.0, f_ = 0.0;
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

// Which parts of the ideal-gas Helmholtz energy an evaluation adds.
enum class TNG_ISO1_IdealPart {
    None,         // Alpha, TauAlphaT and Tau2AlphaTT are residual parts only
    Derivatives,  // TauAlphaT and Tau2AlphaTT complete, Alpha residual only
    All
};

// The mixture at one temperature: the temperature factors t_n = C*_n tau^u_n
// and B are computed once and summed over the terms that share a density
// function, so that each density costs only those functions (the solver
// evaluates the pressure several times per call).
class TNG_ISO1_Isotherm {
public:
    TNG_ISO1_Isotherm(const TNG_ISO1_Mixture& Mix, double Tau);

    // Z = 1 + delta alpha_delta at the reduced density Rhor, summed term by
    // term exactly as the substitution of SolveDensity sums it.
    double Z(double Rhor) const;

    // The pressure (bar) and its slope dP/drho (bar m3/kmol) at the molar
    // density Rho, from one pass over the density terms.
    struct TPressure {
        double P, Slope;
    };
    TPressure Pressure(double Rho) const;

    // The reduced density at pressure P (bar) by damped substitution from
    // the ideal gas: at most 100 passes to |P - Pcalc| < 1e-6 bar, the
    // density positive and the pressure rising with it there.  Where the
    // substitution finds no such root (it diverges where rho dP/drho > 4 P
    // at the root, as in dense rich gas), the result is the lowest density
    // at which the gas branch of the isotherm reaches P (GasBranch).
    // Where there is none either: code 68 "No convergence while resolving density.", an
    // arithmetic fault in that search code 1 "Unknown Error."; both return
    // 0 and carry no prefix.
    //
    // The result is the root that the substitution stops next to, to well
    // within 1e-9 of the density:
    // - reached in a few Newton steps where their course shows that the
    //   substitution heads for it (NewtonDensity, MonotoneSubstitution,
    //   NewtonFinish);
    // - taken from the gas branch where the substitution would contract
    //   slowly (NewtonDensity ends Flat, or the passes predict X >= 2)
    //   and the gas branch shows that it can stop next to no other root
    //   (SubstitutionConfined);
    // - elsewhere from the substitution itself, finished by Newton steps
    //   (RootNear).
    double SolveDensity(double P, std::string& ErrorMsg, std::int32_t& ErrorCode) const;

    // The ideal part and the residual groups at Rhor, in one pass over the
    // density functions.
    TNG_ISO1_Derivatives Evaluate(double Rhor, TNG_ISO1_IdealPart Ideal = TNG_ISO1_IdealPart::All) const;

    // The groups of the ideal gas, the limit of Evaluate as the density
    // goes to 0: residual parts 0, Z, DPDRho and DPDT 1.  Alpha (where
    // Ideal is All) is taken at the ideal gas's density at P (bar), its
    // logarithm as ln P plus a constant, which keeps every digit for every
    // P above 0, also where that density lies below the smallest normal
    // double.
    TNG_ISO1_Derivatives IdealGas(double P, TNG_ISO1_IdealPart Ideal) const;

    // (DPDT - DPDRho) / rho in m3/kmol at Rhor, summed from the residual
    // terms alone.  Both groups are 1 + O(rho), so their difference loses
    // all its digits as the density goes to 0; this sum has no such 1 and
    // tends to T dB/dT - B, which gives the Joule-Thomson coefficient its
    // zero-density limit (T dB/dT - B) / cp0.
    double SlopeDifferencePerRho(double Rhor) const;

    // cv0 / R of the ideal gas at this temperature, -tau^2 phi0_tautau.
    double IdealCv() const;
    // A lower bound of IdealCv at every temperature, without its
    // exponentials; 0 where a fraction is negative.
    double IdealCvFloor() const;

private:
    // The molar density by Newton steps from the ideal gas (Root), or 0 where
    // they leave the region in which the substitution converges to the same
    // root; Flat where they end at X = rho dP/drho / P < 1/2 (the
    // substitution contracts slowly there).  Ideal is the ideal-gas density,
    // AtIdeal the pressure there.
    struct TNewtonRoot {
        double Root = 0.0;
        bool Flat = false;
    };
    TNewtonRoot NewtonDensity(double P, double Ideal, const TPressure& AtIdeal) const;
    // Newton steps from the substitution's density Rho after Pass passes,
    // where the pressure is AtRho, or 0 where they may not end at the
    // substitution's root.
    double NewtonFinish(double P, double Rho, const TPressure& AtRho, int Pass) const;
    // Two successive passes of the substitution that lie on either side of
    // P, in the order of their densities.
    struct TCrossing {
        double Low = 0.0, High = 0.0;
        TPressure AtLow{}, AtHigh{};
        bool Found() const { return High > 0.0; }
        // rho dP/drho / P where the cubic through the two passes and their
        // slopes meets P: the substitution contracts at its root only while
        // this is below 4.
        double PredictedX(double P) const;
    };
    // The substitution's passes on the grouped pressure while they close
    // in on the root from one side, finished by Newton steps; 0 otherwise,
    // with the first pass that crossed P and the one before it in Crossing.
    double MonotoneSubstitution(double P, double Ideal, const TPressure& AtIdeal, TCrossing& Crossing) const;
    // The damped substitution (throws on an arithmetic fault), finished by
    // Newton steps close to its root; 0 where it finds no stable root.
    double SubstitutionDensity(double P) const;
    // The root of p(rho) = P by Newton steps inside B from Start, to within
    // Closeness of P (see the definition); AtLast receives the last
    // evaluation.
    TRootResult RootInBracket(double P, const TBracket& B, double Start, TPressure& AtLast, double Closeness) const;
    // The root next to Rho, at which the pressure lies within the
    // substitution's tolerance of P; Rho where the steps find none.
    double RootNear(double P, double Rho) const;

    // The lowest molar density at which the pressure reaches P, where the
    // pressure rises with the density all the way from zero density to it
    // (the gas branch of the isotherm), and what the walk up to it showed.
    struct TGasBranch {
        double Rho = 0.0;    // 0 where the isotherm falls first or does not reach P below a reduced density of 10
        double Slope = 0.0;  // dP/drho at Rho
        double First = 0.0;  // the walk's first density
        // The walk saw the pressure rise from zero density up to Top.
        double Top = 0.0;
        TPressure AtTop{};
        // The largest ratio of a step's upper density to the pressure at
        // its lower end, over the steps from First on: where the pressure
        // rises, it bounds rho / p(rho) from First up to Rho.
        double DensityPerPressure = 0.0;
    };
    TGasBranch GasBranch(double P) const;
    // Whether the passes of the substitution from the ideal-gas density
    // Ideal stay where the isotherm crosses P only at the gas branch's root,
    // so that they can stop nowhere else.
    bool SubstitutionConfined(double P, double Ideal, const TGasBranch& Gas) const;
    // Whether the pressure falls between the molar densities A < B, at
    // both of which it rises (see the definition).
    bool FallsBetween(double A, const TPressure& AtA, double B, const TPressure& AtB, double Width) const;
    // Whether the pressure rises all the way from A to B (see the
    // definition).
    bool RisesAcross(double A, const TPressure& AtA, double B, const TPressure& AtB) const;

    // B and t_n = C*_n tau^u_n term by term, for the substitution.
    struct TTermwise {
        double B = 0.0;
        std::array<double, NG_ISO1_TermCount> T{};
        TTermwise(const TNG_ISO1_Mixture& Mix, double Tau);
        double Z(double Rhor, double K3) const;
    };

    // The sums over the density functions at Rhor: of t_n D_n times 1,
    // u_n and u_n (u_n - 1), of t_n delta dD_n/ddelta, of t_n (delta^2
    // d2D_n/ddelta2 + 2 delta dD_n/ddelta) and of (1 - u_n) t_n delta
    // dD_n/ddelta.  Full = false leaves the first three and the last 0.
    struct TDensitySums {
        double A, AU, AUU, D, DD, DT;
    };
    template <bool Full>
    TDensitySums Sums(double Rhor) const;

    // phi0 (without its density term) where WithAlpha, tau phi0_tau and
    // tau^2 phi0_tautau.
    struct TIdeal {
        double Phi, TauPhiT, Tau2PhiTT;
    };
    TIdeal Ideal(bool WithAlpha) const;

    const TNG_ISO1_Mixture& mix_;
    double tau_;
    double B_ = 0.0, BU_ = 0.0, BUU_ = 0.0;  // sums of B_n tau^u_n times 1, u_n, u_n (u_n - 1)
    // Sums over the terms 13..18 of t_n, u_n t_n, u_n (u_n - 1) t_n: the
    // parts of C*_n that B counts twice.
    double sT_ = 0.0, sTU_ = 0.0, sTUU_ = 0.0;
    // Sums of t_n = C*_n tau^u_n times 1, u_n and u_n (u_n - 1) over the
    // terms of each density function.
    // Only the first NG_ISO1_DensityGroups.Count entries are set.
    std::array<double, NG_ISO1_TermCount> g0_, g1_, g2_;
};

// The same at one state, for callers that need a single evaluation.
inline TNG_ISO1_Derivatives NG_ISO1_Evaluate(const TNG_ISO1_Mixture& Mix, double Rhor, double Tau)
{
    return TNG_ISO1_Isotherm(Mix, Tau).Evaluate(Rhor);
}

}  // namespace kx::ng
