#include "KX_GAS_LK_Root.h"

#include "KX_Constants.h"
#include "KX_GAS_LK_BranchVolume.h"
#include "KX_GAS_LK_Isotherm.h"
#include "MathUtils.h"
#include "RootResult.h"

#include <cmath>
#include <limits>

namespace kx::gas_lk {

namespace {

// Per-component values that depend on the tables only.
struct TDerived {
    double Vc;      // critical volume, dm3/mol
    double Vc13;    // Vc^(1/3)
    double Vc23;    // Vc^(2/3)
    double sqrtTc;
    double sqrtM;
    double TStar;   // Tc (0.7915 + 0.1693 omega): T* = T / TStar
    double sigma2;  // square of the collision diameter, Angstrom^2
};

const std::array<TDerived, CompCount>& Derived()
{
    static const std::array<TDerived, CompCount> table = [] {
        std::array<TDerived, CompCount> d{};
        for (int i = 0; i < CompCount; ++i) {
            const TComponent& c = Components[i];
            const double vc = LK_CriticalVolume(i);
            const double vc13 = std::cbrt(vc);
            const double sigma = (2.3551 - 0.087 * c.omega) * std::cbrt(101.325 * c.Tc / c.PcKPa);
            d[i] = {vc, vc13, vc13 * vc13, std::sqrt(c.Tc), std::sqrt(c.M),
                    c.Tc * (0.7915 + 0.1693 * c.omega), sigma * sigma};
        }
        return d;
    }();
    return table;
}

double CriticalCompressibility(double omega) { return ZcConstant - ZcSlope * omega; }

double FiniteOrZero(double x) { return std::isfinite(x) ? x : 0.0; }

// Absolute temperature of a Celsius temperature.
double Kelvin(double t) { return t + T0; }

}  // namespace

double LK_CompSum(const TComposition& Comp)
{
    double s = 0;
    for (double c : Comp) s += c;
    return s;
}

double LK_CriticalVolume(int Component)
{
    const TComponent& c = Components.at(static_cast<std::size_t>(Component));
    return CriticalCompressibility(c.omega) * RGasCritical * c.Tc / c.PcKPa;
}

TLKMixture LK_Mixture(const TComposition& Comp) { return LK_Mixture(Comp, LK_CompSum(Comp)); }

TLKMixture LK_Mixture(const TComposition& Comp, double Sum)
{
    TLKMixture mix;
    mix.Sum = Sum;
    if (!(mix.Sum > 0) || !std::isfinite(mix.Sum)) return mix;

    const auto& derived = Derived();
    double A = 0, B = 0, C = 0, At = 0, Bt = 0, Ct = 0, Dt = 0, Et = 0;
    int n = 0;  // components in the gas
    for (int i = 0; i < CompCount; ++i) {
        const double x = Comp[i] / mix.Sum;
        if (x == 0) continue;
        const TComponent& c = Components[i];
        const TDerived& d = derived[i];
        ++n;
        mix.x[i] = x;
        mix.M += x * c.M;
        mix.omega += x * c.omega;
        A += x * d.Vc13;
        B += x * d.Vc23;
        C += x * d.Vc;
        At += x * d.Vc13 * d.sqrtTc;
        Bt += x * d.Vc23 * d.sqrtTc;
        Ct += x * d.Vc * c.Tc;
        Dt += x * d.Vc * d.sqrtTc;
        Et += x * d.sqrtTc;
        for (int k = 0; k < CpTerms; ++k) mix.cp0[k] += x * IdealCpCoefficients[i][k];
    }
    // The quadratic rules Vc = 1/8 sum_ij x_i x_j (Vc_i^1/3 + Vc_j^1/3)^3 and
    // Tc Vc = 1/8 sum_ij x_i x_j (Vc_i^1/3 + Vc_j^1/3)^3 sqrt(Tc_i Tc_j) in
    // closed form: Vc = (3 A B + C)/4 and Tc Vc = (3 At Bt + Dt Et)/4.  For a
    // single component Dt Et is Vc sqrt(Tc) sqrt(Tc); Ct = Vc Tc stands in for
    // it there, so that a pure fluid has its own Tc without the rounding of
    // the square roots.
    const double cross = n == 1 ? Ct : Dt * Et;
    mix.M = FiniteOrZero(mix.M);
    mix.omega = FiniteOrZero(mix.omega);
    mix.R = mix.M != 0 ? FiniteOrZero(RGas / mix.M) : 0.0;
    mix.Vc = FiniteOrZero((3 * A * B + C) / 4);
    mix.Tc = mix.Vc != 0 ? FiniteOrZero((3 * At * Bt + cross) / 4 / mix.Vc) : 0.0;
    mix.Pc = mix.Vc != 0
        ? FiniteOrZero(CriticalCompressibility(mix.omega) * RGasCritical * mix.Tc / mix.Vc / 100)
        : 0.0;
    return mix;
}

double LK_MolarMass(const TComposition& Comp) { return LK_Mixture(Comp).M; }
double LK_GasConstant(const TComposition& Comp) { return LK_Mixture(Comp).R; }
double LK_AcentricFactor(const TComposition& Comp) { return LK_Mixture(Comp).omega; }
double LK_PseudoCriticalVolume(const TComposition& Comp) { return LK_Mixture(Comp).Vc; }
double LK_PseudoCriticalTemperature(const TComposition& Comp) { return LK_Mixture(Comp).Tc; }
double LK_PseudoCriticalPressure(const TComposition& Comp) { return LK_Mixture(Comp).Pc; }

bool InIdealGasWindow(double t) { return t >= tIdealMin && t <= tIdealMax; }

double LK_IdealEnthalpy(const TLKMixture& Mix, double t)
{
    if (!InIdealGasWindow(t)) return 0;
    try {
        const double T = Kelvin(t);
        double Tk = T, T0k = TRef, h = 0;  // T^(k+1), TRef^(k+1)
        for (int k = 0; k < CpTerms; ++k) {
            h += Mix.cp0[k] * (Tk - T0k) / (k + 1);
            Tk *= T;
            T0k *= TRef;
        }
        return Divide(h, Mix.M);
    } catch (const ArithmeticFault&) {
        return 0;
    }
}

double LK_IdealEntropy(const TLKMixture& Mix, double t, double P)
{
    if (!InIdealGasWindow(t)) return 0;
    try {
        const double T = Kelvin(t);
        double s = Mix.cp0[0] * Ln(T / TRef);
        double Tk = T, T0k = TRef;  // T^k, TRef^k
        for (int k = 1; k < CpTerms; ++k) {
            s += Mix.cp0[k] * (Tk - T0k) / k;
            Tk *= T;
            T0k *= TRef;
        }
        return Checked(Divide(s, Mix.M) - Mix.R * LnRatio(P, PRef));
    } catch (const ArithmeticFault&) {
        return 0;
    }
}

double LK_IdealHeatCapacity(const TLKMixture& Mix, double t)
{
    if (!InIdealGasWindow(t)) return 0;
    try {
        const double T = Kelvin(t);
        double cp = 0;
        for (int k = CpTerms - 1; k >= 0; --k) cp = cp * T + Mix.cp0[k];
        return Divide(cp, Mix.M);
    } catch (const ArithmeticFault&) {
        return 0;
    }
}

double LK_SaturationEstimate(const TLKFluid& Fluid, double Tr)
{
    if (!(Tr > 0 && Tr <= 1)) return 0;
    const double Tr3 = Tr * Tr * Tr;
    return std::exp(Fluid.satA - Fluid.satB / Tr - Fluid.satC * std::log(Tr) + Fluid.satD * Tr3 * Tr3);
}

namespace {

// Residual in Z of one fluid's isotherm, Tr (Z_eos(Vr) - Z) with Vr = Z Tr / Pr,
// and Newton steps on it with a numerical derivative.
class TVolumeSearch {
public:
    TVolumeSearch(const TLKFluid& Fluid, double Tr, double Pr)
        : fluid_(Fluid), iso_(Fluid, Tr), Tr_(Tr), Pr_(Pr), TrPr_(Divide(Tr, Pr))
    {
    }

    double Residual(double Z) const
    {
        const double Vr = Z * TrPr_;
        return Checked(Tr_ * iso_.Z(Vr) - Pr_ * Vr);
    }

    double Newton(double Z, double fZ) const
    {
        return Checked(Z - Z * RelativeStep * fZ / (Residual((1 + RelativeStep) * Z) - fZ));
    }

    // The iteration from one start.  A step that overflows (far from the
    // root, as a liquid-like start at a tiny pressure) finds no volume from
    // there, like a loop that does not converge: the other start follows.
    TRootResult Iterate(double Z) const
    {
        try {
            return IterateFrom(Z);
        } catch (const ArithmeticFault&) {
            return TRootResult::Failure(TRootStatus::Failed);
        }
    }

    // Liquid-like start where the state lies above the estimated vapour
    // pressure or in the compressed liquid, else the ideal gas; the start
    // near Tr = 1 at low pressure keeps the iteration off the steep part of
    // the isotherm.
    bool LiquidStart() const
    {
        return (Pr_ < 1 && LK_SaturationEstimate(fluid_, Tr_) < Pr_) || (Pr_ >= 1 && Tr_ < 1);
    }
    double Start(bool Liquid) const
    {
        if (Pr_ < 0.6 && Tr_ > 1 && Tr_ < 1.05) return 0.5;
        return Liquid ? fluid_.Vl * Pr_ / Tr_ : 1.0;
    }

    double TrPr() const { return TrPr_; }

private:
    // The simple fluid tests before each step, the reference fluid after
    // it.  A loop that runs out of steps, or that settles on a root of
    // negative volume, which the residual also has, finds no volume.
    TRootResult IterateFrom(double Z) const
    {
        double fZ = Residual(Z);
        if (&fluid_ == &SimpleFluid) {
            for (int step = 0; !(std::fabs(fZ) <= Tolerance); ++step) {
                if (step == 100) return TRootResult::Failure(TRootStatus::NoConvergence);
                Z = Newton(Z, fZ);
                fZ = Residual(Z);
            }
        } else {
            for (int step = 1;; ++step) {
                Z = Newton(Z, fZ);
                fZ = Residual(Z);
                if (std::fabs(fZ) < Tolerance) break;
                if (step == 101) return TRootResult::Failure(TRootStatus::NoConvergence);
            }
        }
        if (!(Z > 0)) return TRootResult::Failure(TRootStatus::Failed);
        // The tests above leave Z up to 1e-4 off near the critical point,
        // where the residual is flat; that would show as noise in every
        // derivative (dZ/dP, the isentropic exponent) and in the inverse
        // functions.  Newton steps go on while they still reduce the residual.
        for (int step = 0; step < 8 && fZ != 0; ++step) {
            const double next = Newton(Z, fZ);
            const double fNext = Residual(next);
            if (!(std::fabs(fNext) < std::fabs(fZ)) || !(next > 0)) break;
            Z = next;
            fZ = fNext;
        }
        return TRootResult::Root(Z);
    }

    static constexpr double Tolerance = 0.00001;
    static constexpr double RelativeStep = 1e-7;
    const TLKFluid& fluid_;
    const TIsotherm iso_;
    double Tr_, Pr_, TrPr_;
};

}  // namespace

double LK_ReducedVolume(const TLKFluid& Fluid, double Tr, double Pr)
{
    const TVolumeSearch search(Fluid, Tr, Pr);
    // Close to the critical temperature, from 0.6 Pc up, the start the
    // saturation estimate picks can lie where its branch of the isotherm
    // does not reach (the liquid-like volume just above Tc, the ideal gas
    // just below the estimated vapour pressure); Newton steps from there
    // run to a root of negative volume.  The other start then reaches the
    // volume of the state.
    const bool liquid = search.LiquidStart();
    TRootResult Z = search.Iterate(search.Start(liquid));
    if (!Z.Converged()) Z = search.Iterate(search.Start(!liquid));
    if (!Z.Converged()) RaiseArithmeticFault("no reduced volume");
    return Checked(Z.Value * search.TrPr());
}

namespace {

// Beyond a reduced volume of 1e150 every term in 1/Vr lies some 130 orders
// below the resolution of a double next to 1: the fluid is the ideal gas to
// the last bit.  The equations are not evaluated there, since 1/Vr^2
// underflows and Vr itself overflows at the tiniest pressures.
bool IdealToTheLastBit(double Tr, double Pr)
{
    constexpr double IdealGasVolume = 1e150;
    return Pr * IdealGasVolume < Tr;
}

constexpr TLKDepartures IdealGas = {1, 0, 0, 0, 0, 1};

// One fluid's departures at its reduced volume Vr of the state (Tr, Pr).
TLKDepartures DeparturesAtVolume(const TLKFluid& F, double Tr, double Pr, double Vr)
{
    const TIsotherm iso(F, Tr);
    const double i1 = Divide(1.0, Vr);
    const double i2 = i1 * i1;
    const double i5 = i2 * i2 * i1;
    const double iT = Divide(1.0, Tr);
    const double iT2 = iT * iT;
    const double iT3 = iT2 * iT;
    const double g = F.gamma * i2;
    const double eg = std::exp(-g);
    const double E = F.c4 * iT3 / (2 * F.gamma) * (F.beta + 1 - (F.beta + 1 + g) * eg);

    TLKDepartures d;
    d.Z = Pr * Vr / Tr;
    d.dH = -Tr * (d.Z - 1 - (F.b2 + 2 * F.b3 * iT + 3 * F.b4 * iT2) * iT * i1
                  - (F.c2 - 3 * F.c3 * iT2) * iT * i2 / 2 + F.d2 * iT * i5 / 5 + 3 * E);
    d.dS = (F.b1 + F.b3 * iT2 + 2 * F.b4 * iT3) * i1 - Ln(d.Z)
         + (F.c1 - 2 * F.c3 * iT3) * i2 / 2 + F.d1 * i5 / 5 - 2 * E;
    d.dCv = 6 * E - 2 * (F.b3 + 3 * F.b4 * iT) * iT2 * i1 + 3 * F.c3 * iT3 * i2;
    // (dPr/dTr) at constant Vr and (dPr/dVr) at constant Tr.
    const double dPdT = i1 * (1 + (F.b1 + F.b3 * iT2 + 2 * F.b4 * iT3) * i1
                              + (F.c1 - 2 * F.c3 * iT3) * i2 + F.d1 * i5
                              - 2 * iso.E3 * i2 * (F.beta + g) * eg);
    const double dPdV = -Tr * i2 * (1 + 2 * iso.B * i1 + 3 * iso.C * i2 + 6 * iso.D * i5
                                    + iso.E3 * i2 * (3 * F.beta + (5 - 2 * (F.beta + g)) * g) * eg);
    d.dCp = d.dCv + 1 + Tr * dPdT * Divide(dPdT, dPdV);
    // Left unchecked, so that no other property fails for it: only the
    // exponent's fallback takes it, and refuses it where it is not positive.
    d.ZBetaP = -Pr / dPdV * Pr * iT;
    d.dH = Checked(d.dH);
    d.dS = Checked(d.dS);
    d.dCv = Checked(d.dCv);
    d.dCp = Checked(d.dCp);
    return d;
}

}  // namespace

TLKDepartures LK_FluidDepartures(const TLKFluid& Fluid, double Tr, double Pr)
{
    if (IdealToTheLastBit(Tr, Pr)) return IdealGas;
    return DeparturesAtVolume(Fluid, Tr, Pr, LK_ReducedVolume(Fluid, Tr, Pr));
}

namespace {

[[noreturn, gnu::cold]] void RefuseState(const char* Cause) { throw TNoStateFault(Cause); }

// X = Xs + omega/omega_ref (Xr - Xs) for each quantity.
TLKDepartures Interpolated(const TLKMixture& Mix, const TLKDepartures& s, const TLKDepartures& r)
{
    const double w = Mix.omega / OmegaReference;
    return {s.Z + w * (r.Z - s.Z), s.dH + w * (r.dH - s.dH), s.dS + w * (r.dS - s.dS),
            s.dCv + w * (r.dCv - s.dCv), s.dCp + w * (r.dCp - s.dCp), s.ZBetaP + w * (r.ZBetaP - s.ZBetaP)};
}

enum class TBranchOutcome { State, NoRoot, NotPositive };

// Both fluids on Branch: their interpolation where each has a root there.
TBranchOutcome OnBranch(const TLKMixture& Mix, double Tr, double Pr, TBranch Branch, TLKDepartures& d)
{
    const auto fluid = [&](const TLKFluid& F, TLKDepartures& out) {
        if (Branch == TBranch::Gas && IdealToTheLastBit(Tr, Pr)) {
            out = IdealGas;
            return true;
        }
        double Vr = 0;
        if (!LK_BranchVolume(F, Tr, Pr, Branch, Vr)) return false;
        out = DeparturesAtVolume(F, Tr, Pr, Vr);
        return true;
    };
    try {
        TLKDepartures s, r;
        if (!fluid(SimpleFluid, s) || !fluid(ReferenceFluid, r)) return TBranchOutcome::NoRoot;
        d = Interpolated(Mix, s, r);
    } catch (const ArithmeticFault&) {
        return TBranchOutcome::NoRoot;
    }
    return d.Z > 0 ? TBranchOutcome::State : TBranchOutcome::NotPositive;
}

// The interpolation in omega between the two fluids at the reduced state of
// (t, P), whatever Z it comes to.
TLKDepartures InterpolatedDepartures(const TLKMixture& Mix, double t, double P)
{
    const double Tr = Divide(Kelvin(t), Mix.Tc);
    const double Pr = Divide(P, Mix.Pc);
    const TLKDepartures s = LK_FluidDepartures(SimpleFluid, Tr, Pr);
    const TLKDepartures r = LK_FluidDepartures(ReferenceFluid, Tr, Pr);
    return Interpolated(Mix, s, r);
}

// Where each fluid's own start fails, or puts the two on different branches
// so that the interpolation runs past them to a Z that is not positive: both
// fluids on one branch, the one the mixture's own vapour pressure picks
// (Lee and Kesler's correlation ln Pr,sat = f0(Tr) + omega f1(Tr), whose f0
// and f1 are the saturation estimates of the simple and the reference
// fluid), else the other; each root found by following its branch.
TLKDepartures CommonBranchDepartures(const TLKMixture& Mix, double t, double P)
{
    const double Tr = Divide(Kelvin(t), Mix.Tc);
    const double Pr = Divide(P, Mix.Pc);
    const bool liquid = Tr < 1 && std::log(Pr) > std::log(LK_SaturationEstimate(SimpleFluid, Tr))
                                                      + Mix.omega * std::log(LK_SaturationEstimate(ReferenceFluid, Tr));
    const TBranch first = liquid ? TBranch::Liquid : TBranch::Gas;
    const TBranch second = liquid ? TBranch::Gas : TBranch::Liquid;
    TLKDepartures d;
    TBranchOutcome outcome = OnBranch(Mix, Tr, Pr, first, d);
    if (outcome == TBranchOutcome::State) return d;
    const TBranchOutcome other = OnBranch(Mix, Tr, Pr, second, d);
    if (other == TBranchOutcome::State) return d;
    if (other == TBranchOutcome::NotPositive) outcome = other;
    RefuseState(outcome == TBranchOutcome::NotPositive ? "the compressibility is not positive"
                                                       : "its two fluids have no common liquid or gas root");
}

}  // namespace

TLKDepartures LK_Departures(const TLKMixture& Mix, double t, double P)
{
    // Below Tc the two fluids can lie on different sides of their estimated
    // vapour pressures, one gas and one liquid; with omega above the
    // reference fluid's the interpolation then runs past the liquid to a
    // negative Z, which no state has.  And at low Tr a fluid's Newton steps
    // from its start can find no volume.  Only those states take the slower
    // search along a common branch; every other keeps the fluids' own roots.
    TLKDepartures d;
    try {
        d = InterpolatedDepartures(Mix, t, P);
    } catch (const ArithmeticFault&) {
        return CommonBranchDepartures(Mix, t, P);
    }
    if (!(d.Z > 0)) [[unlikely]]
        return CommonBranchDepartures(Mix, t, P);
    return d;
}

double LK_Compressibility(const TLKMixture& Mix, double t, double P)
{
    return LK_Departures(Mix, t, P).Z;
}

TLKReference LK_ReferenceDepartures(const TLKMixture& Mix)
{
    // Only a constant that puts h and s to 0 at the reference state, taken
    // as the same interpolation as at any state.  The reference state need
    // not be a state of the mixture: for n-nonane to n-dodecane (omega above
    // the reference fluid's, Tr near 0.43) the reference fluid is liquid
    // there and the simple fluid gas, and the interpolated Z is negative,
    // while their departures, and so the constant, are finite.
    const TLKDepartures d = InterpolatedDepartures(Mix, tRefCelsius, PRef);
    return {d.dH, d.dS};
}

double LK_Enthalpy(const TLKMixture& Mix, const TLKReference& Ref, double t, double P)
{
    const double dH = LK_Departures(Mix, t, P).dH;
    return Checked(LK_IdealEnthalpy(Mix, t) - Mix.R * Mix.Tc * (dH - Ref.dH));
}

double LK_Entropy(const TLKMixture& Mix, const TLKReference& Ref, double t, double P)
{
    const double dS = LK_Departures(Mix, t, P).dS;
    return Checked(LK_IdealEntropy(Mix, t, P) - Mix.R * (dS - Ref.dS));
}

double LK_Enthalpy(const TLKMixture& Mix, double t, double P)
{
    return LK_Enthalpy(Mix, LK_ReferenceDepartures(Mix), t, P);
}

double LK_Entropy(const TLKMixture& Mix, double t, double P)
{
    return LK_Entropy(Mix, LK_ReferenceDepartures(Mix), t, P);
}

namespace {

constexpr const char* NoPositiveCp = "the isobaric heat capacity is not positive";
constexpr const char* NoPositiveCv = "the isochoric heat capacity is not positive";
constexpr const char* NoPositiveBeta = "the isothermal compressibility is not positive";

// Heat capacities and the isothermal compressibility of a state are
// positive.  Cold liquids, far outside the method, can interpolate the two
// fluids' departures to values that are not (the simple fluid's large cv
// departure weighted by 1 - omega/omega_ref; with omega outside 0 to
// omega_ref, a volume that rises with pressure): those are no values of a
// state.
double Positive(double x, const char* Refusal)
{
    if (!(x > 0)) RefuseState(Refusal);
    return x;
}

// Z at 1.0001 P, or NaN where the equation has no state there.
double CompressibilityAbove(const TLKMixture& Mix, double t, double P)
{
    try {
        return LK_Compressibility(Mix, t, 1.0001 * P);
    } catch (const TNoStateFault&) {
        return std::numeric_limits<double>::quiet_NaN();
    }
}

}  // namespace

double LK_HeatCapacityP(const TLKMixture& Mix, double t, double P)
{
    return Positive(LK_IdealHeatCapacity(Mix, t) - Mix.R * LK_Departures(Mix, t, P).dCp, NoPositiveCp);
}

double LK_HeatCapacityV(const TLKMixture& Mix, double t, double P)
{
    return Positive(LK_IdealHeatCapacity(Mix, t) - Mix.R * (LK_Departures(Mix, t, P).dCv + 1), NoPositiveCv);
}

double LK_DZDP(const TLKMixture& Mix, double t, double P)
{
    // Forward difference over a step of 0.01 % of the pressure.
    return Divide(LK_Compressibility(Mix, t, 1.0001 * P) - LK_Compressibility(Mix, t, P), 0.0001 * P);
}

double LK_AnalyticDZDP(const TLKMixture& Mix, double t, double P)
{
    const TLKDepartures d = LK_Departures(Mix, t, P);
    return Divide(d.Z - d.ZBetaP, P);
}

double LK_IsentropicExponent(const TLKMixture& Mix, double t, double P)
{
    const double T = Kelvin(t);
    // Z, cp and cv at the state from one evaluation of the departures.
    const TLKDepartures d = LK_Departures(Mix, t, P);
    // An ideal gas has dZ = 0 exactly, also where 0.0001 P underflows.
    const double dZ = CompressibilityAbove(Mix, t, P) - d.Z;
    const double dZdP = dZ == 0 ? 0 : dZ / (0.0001 * P);
    const double cp0 = LK_IdealHeatCapacity(Mix, t);
    const double cp = Positive(cp0 - Mix.R * d.dCp, NoPositiveCp);
    const double cv = Positive(cp0 - Mix.R * (d.dCv + 1), NoPositiveCv);
    // kappa = -(cp/cv) (v/P) (dP/dv)_T with v = Z R T / (100 P) in m3/kg;
    // the factor of v is 1 for an ideal gas, whose v may overflow.
    if (dZdP == 0) return Divide(cp, cv);
    const double v = Divide(d.Z * Mix.R * T, 100 * P);
    const double difference = Divide(cp, cv) * (v / (v - 0.01 * Mix.R * T * dZdP));
    // The same from the slope of the fluids' isotherms at the state,
    // kappa = (cp/cv) Z / (Z - P dZ/dP); where Z - P dZ/dP is not positive,
    // the volume does not fall as the pressure rises: no state has that.
    const double slope = Divide(cp, cv) * Divide(d.Z, Positive(d.ZBetaP, NoPositiveBeta));
    // The difference over 0.01 % of P stands where it agrees with the slope
    // to 1 %.  Beyond that it measured no slope of the state's isotherm: a
    // step that carries a fluid to its other root, or to no state, spans a
    // jump; in a stiff liquid the difference does not resolve the small
    // compressibility; a few per cent below Tc, at 0.6 to 0.8 Pc, its
    // truncation error passes 1 %.
    if (std::fabs(difference - slope) <= 0.01 * slope) [[likely]]
        return difference;
    return slope;
}

bool LK_ViscosityChartFactor(double Tr, double Pr, double& F)
{
    F = 0;
    if (Tr > ChartTr.back()) {
        F = 1;
        return true;
    }
    // Interval i with edge[i] <= v < edge[i+1]; the last edge itself takes
    // the last interval.
    const auto interval = [](const auto& edges, double v) {
        const int n = static_cast<int>(edges.size());
        if (v == edges[n - 1]) return n - 2;
        for (int i = 0; i + 1 < n; ++i)
            if (edges[i] <= v && v < edges[i + 1]) return i;
        return -1;
    };
    const int i = interval(ChartTr, Tr);
    const int j = interval(ChartPr, Pr);
    if (i < 0 || j < 0) return false;
    const double f00 = ViscosityChart[i][j], f01 = ViscosityChart[i][j + 1];
    const double f10 = ViscosityChart[i + 1][j], f11 = ViscosityChart[i + 1][j + 1];
    if (f00 == 0 || f01 == 0 || f10 == 0 || f11 == 0) return false;
    const double u = (Pr - ChartPr[j]) / (ChartPr[j + 1] - ChartPr[j]);
    const double lower = f00 + u * (f01 - f00);
    const double upper = f10 + u * (f11 - f10);
    F = lower + (Tr - ChartTr[i]) / (ChartTr[i + 1] - ChartTr[i]) * (upper - lower);
    return true;
}

bool LK_Viscosity(const TLKMixture& Mix, double t, double P, double& Mu)
{
    Mu = 0;
    const double T = Kelvin(t);
    const auto& derived = Derived();
    // Dilute gas: Chung's collision integral per component, mixed with the
    // weights x_i sqrt(M_i).
    double num = 0, den = 0;
    for (int i = 0; i < CompCount; ++i) {
        const double x = Mix.x[i];
        if (x == 0) continue;
        const TDerived& d = derived[i];
        const double Ts = T / d.TStar;
        const double omega = 1.16145 / Power(Ts, 0.14874) + 0.52487 / Exp(0.7732 * Ts)
                           + 2.16178 / Exp(2.43787 * Ts);
        const double mu = 2.669e-6 * Sqrt(Components[i].M * T) / (d.sigma2 * omega);
        num += x * d.sqrtM * mu;
        den += x * d.sqrtM;
    }
    const double mu0 = Divide(num, den);

    // A state on an edge of the chart may fall an ulp outside it through the
    // rounding of t + 273.15 or of P / Pc.
    const auto snap = [](double v, double edge) { return std::fabs(v - edge) <= 1e-12 * edge ? edge : v; };
    double Tr = Divide(T, Mix.Tc);
    double Pr = Divide(P, Mix.Pc);
    Tr = snap(snap(Tr, ChartTr.front()), ChartTr.back());
    Pr = snap(Pr, ChartPr.back());
    double F = 0;
    if (!LK_ViscosityChartFactor(Tr, Pr, F)) return false;
    Mu = Checked(mu0 * F);
    return true;
}

}  // namespace kx::gas_lk
