// The Lee-Kesler method evaluated again for the tests, apart from the
// library's code: the mixing rules as the literal double sums over pairs of
// components, each fluid's volume by bisection on its equation of state, and
// the departures, ideal-gas parts and reference state written down from the
// method's equations (Lee and Kesler, AIChE J. 21 (1975) 510).  It shares data
// only: the two fluids' constants and the ideal-gas cp polynomials of the
// library's tables; the component constants are typed below.
#pragma once

#include "KX_GAS_LK_Constants.h"

#include <cmath>
#include <utility>
#include <vector>

namespace kx::test::lk {

using gas_lk::TLKFluid;

// One component of the component table: index, M (kg/kmol), Tc (K), Pc (kPa), omega.
struct TComponentData {
    int Index;
    double M, Tc, PcKPa, omega;
};

inline constexpr TComponentData CH4{0, 16.043, 190.58, 4604, 0.0104};
inline constexpr TComponentData C2H6{1, 30.07, 305.42, 4880, 0.0986};
inline constexpr TComponentData C3H8{2, 44.097, 369.82, 4250, 0.1524};
inline constexpr TComponentData C4H10{4, 58.123, 425.18, 3797, 0.201};
inline constexpr TComponentData C9H20{16, 128.258, 594.64, 2290, 0.4455};
inline constexpr TComponentData C10H22{17, 142.285, 617.65, 2100, 0.4885};
inline constexpr TComponentData C11H24{18, 156.311, 638.73, 1965, 0.5129};
inline constexpr TComponentData C12H26{19, 170.337, 658.26, 1820, 0.5573};
inline constexpr TComponentData H2S{31, 34.082, 373.65, 9005, 0.1};
inline constexpr TComponentData C3H6{34, 42.081, 364.76, 4610, 0.1405};
inline constexpr TComponentData CH3OH{39, 32.042, 513.15, 8094, 0.559};
inline constexpr TComponentData C2H5OH{40, 46.069, 516.16, 6380, 0.635};
inline constexpr TComponentData CO2{43, 44.01, 304.15, 7382, 0.231};
inline constexpr TComponentData H2{45, 2.0159, 33.15, 1298, 0};
inline constexpr TComponentData N2{46, 28.0135, 126.25, 3399, 0.045};
inline constexpr TComponentData NO2{49, 46.0055, 431.37, 10133, 0.86};

// Amounts in per cent.
using TMixture = std::vector<std::pair<TComponentData, double>>;

// The composition vector of the library's exports.
inline gas_lk::TComposition Composition(const TMixture& mix)
{
    gas_lk::TComposition c{};
    for (const auto& [comp, amount] : mix) c[comp.Index] = amount;
    return c;
}

struct TPseudoCritical {
    double Tc;     // K
    double Pc;     // bar
    double omega;
    double M;      // kg/kmol
    std::vector<double> x;  // mole fractions, in the order of the mixture
};

// Vc_i = Zc_i R' Tc_i / Pc_i, dm3/mol, with Zc = 0.2905 - 0.085 omega and R' = 8.31441.
inline double CriticalVolume(double Tc, double PcKPa, double omega)
{
    return (0.2905 - 0.085 * omega) * 8.31441 * Tc / PcKPa;
}

// Vc_m = 1/8 sum_i sum_j x_i x_j (Vc_i^1/3 + Vc_j^1/3)^3,
// Tc_m = 1/(8 Vc_m) sum_i sum_j x_i x_j (Vc_i^1/3 + Vc_j^1/3)^3 sqrt(Tc_i Tc_j),
// omega_m = sum_i x_i omega_i, Pc_m = (0.2905 - 0.085 omega_m) R' Tc_m / Vc_m.
inline TPseudoCritical ByDoubleSum(const TMixture& mix)
{
    double sum = 0;
    for (const auto& entry : mix) sum += entry.second;
    TPseudoCritical m{0, 0, 0, 0, {}};
    for (const auto& [comp, amount] : mix) {
        m.x.push_back(amount / sum);
        m.omega += amount / sum * comp.omega;
        m.M += amount / sum * comp.M;
    }
    double vc = 0, tcvc = 0;
    for (std::size_t i = 0; i < mix.size(); ++i)
        for (std::size_t j = 0; j < mix.size(); ++j) {
            const TComponentData& a = mix[i].first;
            const TComponentData& b = mix[j].first;
            const double pair = std::pow(std::cbrt(CriticalVolume(a.Tc, a.PcKPa, a.omega)) +
                                             std::cbrt(CriticalVolume(b.Tc, b.PcKPa, b.omega)),
                                         3);
            vc += m.x[i] * m.x[j] * pair / 8;
            tcvc += m.x[i] * m.x[j] * pair * std::sqrt(a.Tc * b.Tc) / 8;
        }
    m.Tc = tcvc / vc;
    m.Pc = (0.2905 - 0.085 * m.omega) * 8.31441 * m.Tc / vc / 100;
    return m;
}

// Pr of one fluid's equation of state at (Tr, Vr).
inline double ReducedPressure(const TLKFluid& F, double Tr, double Vr)
{
    const double Tr3 = Tr * Tr * Tr;
    const double B = F.b1 - F.b2 / Tr - F.b3 / (Tr * Tr) - F.b4 / Tr3;
    const double C = F.c1 - F.c2 / Tr + F.c3 / Tr3;
    const double D = F.d1 + F.d2 / Tr;
    const double g = F.gamma / (Vr * Vr);
    const double Z = 1 + B / Vr + C / (Vr * Vr) + D / std::pow(Vr, 5)
                   + F.c4 / (Tr3 * Vr * Vr) * (F.beta + g) * std::exp(-g);
    return Z * Tr / Vr;
}

// The liquid root of an isotherm is the first crossing of Pr(Vr) = Pr
// coming from small volumes, the gas root the first coming from large ones;
// each is then bisected to the last bit.
inline double ReducedVolumeOnBranch(const TLKFluid& F, double Tr, double Pr, bool liquid)
{
    const double step = liquid ? 1.01 : 1 / 1.01;
    double a = liquid ? 0.01 : 1e9;  // Pr(a) - Pr: positive for the liquid, negative for the gas
    double b = a * step;
    while ((ReducedPressure(F, Tr, b) > Pr) == liquid) {
        a = b;
        b *= step;
    }
    for (;;) {
        const double mid = 0.5 * (a + b);
        if (mid == a || mid == b) return mid;
        ((ReducedPressure(F, Tr, mid) > Pr) == liquid ? a : b) = mid;
    }
}

// The root the method takes: liquid-like above the estimated vapour pressure
// ln Pr,sat = A - B/Tr - C ln Tr + D Tr^6 (Tr <= 1) and in the compressed
// liquid, the gas otherwise.
inline double ReducedVolume(const TLKFluid& F, double Tr, double Pr)
{
    const double sat = Tr <= 1 ? std::exp(F.satA - F.satB / Tr - F.satC * std::log(Tr) + F.satD * std::pow(Tr, 6)) : 0;
    return ReducedVolumeOnBranch(F, Tr, Pr, Pr >= 1 ? Tr < 1 : sat < Pr);
}

// Z and the departures (H0 - H)/(R Tc) and (S0 - S)/R (without the pressure
// term) of one fluid.
struct TDepartures {
    double Z, dH, dS;
};

inline TDepartures FluidDeparturesAt(const TLKFluid& F, double Tr, double Pr, double Vr)
{
    const double Z = Pr * Vr / Tr;
    const double E = F.c4 / (2 * std::pow(Tr, 3) * F.gamma)
                   * (F.beta + 1 - (F.beta + 1 + F.gamma / (Vr * Vr)) * std::exp(-F.gamma / (Vr * Vr)));
    const double dH = -Tr * (Z - 1 - (F.b2 + 2 * F.b3 / Tr + 3 * F.b4 / (Tr * Tr)) / (Tr * Vr)
                             - (F.c2 - 3 * F.c3 / (Tr * Tr)) / (2 * Tr * Vr * Vr)
                             + F.d2 / (5 * Tr * std::pow(Vr, 5)) + 3 * E);
    const double dS = (F.b1 + F.b3 / (Tr * Tr) + 2 * F.b4 / std::pow(Tr, 3)) / Vr - std::log(Z)
                    + (F.c1 - 2 * F.c3 / std::pow(Tr, 3)) / (2 * Vr * Vr) + F.d1 / (5 * std::pow(Vr, 5)) - 2 * E;
    return {Z, dH, dS};
}

inline TDepartures FluidDepartures(const TLKFluid& F, double Tr, double Pr)
{
    return FluidDeparturesAt(F, Tr, Pr, ReducedVolume(F, Tr, Pr));
}

// X = X_simple + omega/0.3978 (X_reference - X_simple) at t (degC) and P (bar).
inline TDepartures MixtureDepartures(const TPseudoCritical& m, double t, double P)
{
    const double Tr = (t + 273.15) / m.Tc, Pr = P / m.Pc;
    const TDepartures s = FluidDepartures(gas_lk::SimpleFluid, Tr, Pr);
    const TDepartures r = FluidDepartures(gas_lk::ReferenceFluid, Tr, Pr);
    const double w = m.omega / 0.3978;
    return {s.Z + w * (r.Z - s.Z), s.dH + w * (r.dH - s.dH), s.dS + w * (r.dS - s.dS)};
}

// The same with both fluids on their liquid roots, or both on their gas roots.
inline TDepartures DeparturesOnBranch(const TPseudoCritical& m, double t, double P, bool Liquid)
{
    const double Tr = (t + 273.15) / m.Tc, Pr = P / m.Pc;
    const auto onBranch = [&](const TLKFluid& F) {
        return FluidDeparturesAt(F, Tr, Pr, ReducedVolumeOnBranch(F, Tr, Pr, Liquid));
    };
    const TDepartures s = onBranch(gas_lk::SimpleFluid);
    const TDepartures r = onBranch(gas_lk::ReferenceFluid);
    const double w = m.omega / 0.3978;
    return {s.Z + w * (r.Z - s.Z), s.dH + w * (r.dH - s.dH), s.dS + w * (r.dS - s.dS)};
}

inline TDepartures LiquidDepartures(const TPseudoCritical& m, double t, double P)
{
    return DeparturesOnBranch(m, t, P, true);
}

// The slopes of one fluid's isotherm and isochore, (dPr/dVr)_Tr and
// (dPr/dTr)_Vr, by central differences of its equation of state.
inline double SlopeInVolume(const TLKFluid& F, double Tr, double Vr)
{
    const double h = 1e-6 * Vr;
    return (ReducedPressure(F, Tr, Vr + h) - ReducedPressure(F, Tr, Vr - h)) / (2 * h);
}

inline double SlopeInTemperature(const TLKFluid& F, double Tr, double Vr)
{
    const double h = 1e-6 * Tr;
    return (ReducedPressure(F, Tr + h, Vr) - ReducedPressure(F, Tr - h, Vr)) / (2 * h);
}

// A state with both fluids on one branch, in the terms of the
// isentropic exponent kappa = (cp/cv) Z / (Z - P dZ/dP): Z - P dZ/dP is per
// fluid -Pr^2 / (Tr (dPr/dVr)_Tr), (cp - cv)/R is -Tr (dPr/dTr)_Vr^2 /
// (dPr/dVr)_Tr, each interpolated in omega as Z is; cp = cp0 - R d(dH)/dTr
// with the derivative of the departure as a central difference.
struct TLiquidState {
    double Z;
    double ZMinusPdZdP;
    double cp, cv;  // kJ/(kg K)
    double Kappa() const { return cp / cv * Z / ZMinusPdZdP; }
};

inline TLiquidState StateOnBranch(const TMixture& mix, double t, double P, bool Liquid)
{
    const TPseudoCritical m = ByDoubleSum(mix);
    const double T = t + 273.15, Tr = T / m.Tc, Pr = P / m.Pc, R = 8.31451 / m.M;
    const double w = m.omega / 0.3978;
    TLiquidState st{DeparturesOnBranch(m, t, P, Liquid).Z, 0, 0, 0};
    double cpMinusCv = 0;  // over R
    for (const auto& [F, weight] : {std::pair{&gas_lk::SimpleFluid, 1 - w}, {&gas_lk::ReferenceFluid, w}}) {
        const double Vr = ReducedVolumeOnBranch(*F, Tr, Pr, Liquid);
        const double dPdV = SlopeInVolume(*F, Tr, Vr), dPdT = SlopeInTemperature(*F, Tr, Vr);
        st.ZMinusPdZdP += weight * -Pr * Pr / (Tr * dPdV);
        cpMinusCv += weight * -Tr * dPdT * dPdT / dPdV;
    }
    double cp0 = 0;  // kJ/(kmol K)
    for (std::size_t i = 0; i < mix.size(); ++i)
        for (int k = 0; k < gas_lk::CpTerms; ++k) cp0 += m.x[i] * gas_lk::IdealCpCoefficients[mix[i].first.Index][k] * std::pow(T, k);
    const double dT = 1e-4 * T;
    const double dCp = (DeparturesOnBranch(m, t + dT, P, Liquid).dH - DeparturesOnBranch(m, t - dT, P, Liquid).dH)
                     / (2 * dT / m.Tc);
    st.cp = cp0 / m.M - R * dCp;
    st.cv = st.cp - R * cpMinusCv;
    return st;
}

inline TLiquidState LiquidState(const TMixture& mix, double t, double P) { return StateOnBranch(mix, t, P, true); }

struct TState {
    double Z;
    double h;  // kJ/kg
    double s;  // kJ/(kg K)
};

// h = h0 - (R/M) Tc (dH - dH_ref), s = s0 - (R/M) (dS - dS_ref), with the
// ideal-gas parts from 273.16 K and 0.006112 bar and the reference
// departures at 0.01 degC and 0.006112 bar.
inline TState Evaluate(const TMixture& mix, double t, double P)
{
    const TPseudoCritical m = ByDoubleSum(mix);
    const double R = 8.31451, T = t + 273.15, T0 = 273.16;
    double h0 = 0, s0 = 0;  // kJ/kmol, kJ/(kmol K)
    for (std::size_t i = 0; i < mix.size(); ++i) {
        const auto& a = gas_lk::IdealCpCoefficients[mix[i].first.Index];
        double hi = 0, si = a[0] * std::log(T / T0);
        for (int k = 0; k < gas_lk::CpTerms; ++k) {
            hi += a[k] * (std::pow(T, k + 1) - std::pow(T0, k + 1)) / (k + 1);
            if (k > 0) si += a[k] * (std::pow(T, k) - std::pow(T0, k)) / k;
        }
        h0 += m.x[i] * hi;
        s0 += m.x[i] * si;
    }
    const TDepartures d = MixtureDepartures(m, t, P);
    const TDepartures ref = MixtureDepartures(m, 0.01, 0.006112);
    return {d.Z, h0 / m.M - R / m.M * m.Tc * (d.dH - ref.dH),
            s0 / m.M - R / m.M * std::log(P / 0.006112) - R / m.M * (d.dS - ref.dS)};
}

}  // namespace kx::test::lk
