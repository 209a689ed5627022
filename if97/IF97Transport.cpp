// Viscosity and thermal conductivity by the IAPS 1985 formulations with
// IAPWS-IF97 densities, and the surface tension of water.
#include "KX_WS_IF97_Lib_Root.h"

#include "IF97Internal.h"
#include "MathUtils.h"

#include <algorithm>
#include <cmath>

namespace kx::if97 {

namespace {

constexpr double TStar = 647.226;    // K
constexpr double RhoStar = 317.763;  // kg/m3
constexpr double PStar = 2.2115e7;   // Pa
constexpr double MuStar = 55.071;    // uPa s
constexpr double LambdaStar = 0.4945;  // W/(m K)

constexpr double H[4] = {1.0, 0.978197, 0.579829, -0.202354};
// Hij, i the power of (1/T - 1), j the power of (rho - 1).
constexpr double Hij[6][7] = {
    {0.5132047, 0.2151778, -0.2818107, 0.1778064, -0.0417661, 0.0, 0.0},
    {0.3205656, 0.7317883, -1.070786, 0.460504, 0.0, -0.01578386, 0.0},
    {0.0, 1.241044, -1.263184, 0.2340379, 0.0, 0.0, 0.0},
    {0.0, 1.476783, 0.0, -0.4924179, 0.1600435, 0.0, -0.003629481},
    {-0.7782567, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
    {0.1885447, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0},
};

constexpr double L[4] = {1.0, 6.978267, 2.599096, -0.998254};
// bij, i the power of (1/T - 1), j the power of (rho - 1).
constexpr double Bij[5][6] = {
    {1.3293046, -0.40452437, 0.2440949, 0.018660751, -0.12961068, 0.044809953},
    {1.7018363, -2.2156845, 1.6511057, -0.76736002, 0.37283344, -0.1120316},
    {5.2246158, -10.124111, 4.9874687, -0.27297694, -0.43083393, 0.13333849},
    {8.7127675, -9.5000611, 4.3786606, -0.91783782, 0.0, 0.0},
    {-1.8525999, 0.9340469, 0.0, 0.0, 0.0, 0.0},
};

// Dilute-gas part sqrt(T) / sum c_i T^-i.
double DiluteGas(const double (&c)[4], double Tr)
{
    const double r = 1.0 / Tr;
    return std::sqrt(Tr) / (c[0] + r * (c[1] + r * (c[2] + r * c[3])));
}

// Residual factor exp(rho sum a_ij (1/T - 1)^i (rho - 1)^j).
template <int NI, int NJ>
double DenseFactor(const double (&a)[NI][NJ], double Tr, double rhor)
{
    const double x = 1.0 / Tr - 1.0, y = rhor - 1.0;
    double sum = 0.0, xi = 1.0;
    for (int i = 0; i < NI; ++i, xi *= x) {
        double row = 0.0;
        for (int j = NJ - 1; j >= 0; --j) row = row * y + a[i][j];
        sum += xi * row;
    }
    return Exp(rhor * sum);
}

// A pressure the root solver failed on is never used as one; a slightly
// negative pressure of stretched liquid is a root.
double SolvedPressure(const TRootResult& p)
{
    if (!p.Converged()) RaiseArithmeticFault("no pressure for the volume");
    return p.Value;
}

// Pressure in [lo, hi] at which the volume of a region at temperature T is
// v, by Newton steps from the pressure p of the state, near which it lies.
// The volume falls with pressure, and
// one evaluation gives it with its slope.
template <ValueSlope (*F)(double, double), double (*V)(double, double)>
TRootResult PressureOfVolume(double v, double T, double lo, double hi, double p)
{
    const auto f = [v, T](double x) {
        const ValueSlope e = F(x, T);
        return ValueSlope{e.Value - v, e.Slope};
    };
    const double scale = std::max(std::fabs(p), 1.0);
    return BracketedNewton(f, lo, V(lo, T) - v, hi, V(hi, T) - v, p, 1e-12 * scale, 1e-14 * scale);
}

struct Slopes {
    double dpdT, dvdp;
};

// (dp/dT)_v and (dv/dp)_T by differences of step 0.1 (K or Pa).  The
// pressure that keeps v at T + 0.1 K may lie a little outside the region:
// above its highest pressure, or, for liquid water below 4 Celsius, whose
// pressure falls on heating at constant volume, below the saturation
// pressure.  The brackets reach that far; the equations extend smoothly.
Slopes DifferenceSlopes(double p, double T, double v)
{
    constexpr double d = 0.1;
    switch (Region_pT(p, T)) {
    case 1:
        return {(SolvedPressure(PressureOfVolume<VolumeSlope1, v1_pT>(v, T + d, -1e7, 1.1e8, p)) - p) / d,
                (v1_pT(p + d, T) - v) / d};
    case 2: {
        const double pTop = T < IF97_T13 ? ps_T(T) : T < 863.15 ? pB23_T(T) : 1e8;
        return {(SolvedPressure(PressureOfVolume<VolumeSlope2, v2_pT>(v, T + d, 1e-8, 1.01 * pTop, p)) - p) / d,
                (v2_pT(p + d, T) - v) / d};
    }
    case 3:
        // The volume at p + 10 Pa starts from v, in the bracket of v3_pT.
        return {(p3_vT(v, T + d) - p) / d, (SolvedVolume(Region3Volume(p + 100.0 * d, T, v)) - v) / (100.0 * d)};
    case 4:
        return {(ps_T(T + d) - p) / d, 0.0};
    case 5:
        return {(SolvedPressure(PressureOfVolume<VolumeSlope5, v5_pT>(v, T + d, 1e-8, 1.01e7, p)) - p) / d,
                (v5_pT(p + d, T) - v) / d};
    default:
        return {-1.0, -1.0};
    }
}

}  // namespace

double eta_vT(double v, double T)
{
    if (v == 0.0) return 0.0;
    const double Tr = T / TStar, rhor = 1.0 / (RhoStar * v);
    return MuStar * DiluteGas(H, Tr) * DenseFactor(Hij, Tr, rhor);
}

double eta_pT(double p, double T)
{
    const int region = Region_pT(p, T);
    if (region < 1 || region > 5) return 0.0;
    return eta_vT(v_pT(p, T), T);
}

double lambda_pT(double p, double T)
{
    const double v = v_pT(p, T);
    if (v == 0.0) return 0.0;
    const double Tr = T / TStar, rhor = 1.0 / (RhoStar * v);
    const double lambda0 = DiluteGas(L, Tr), lambda1 = DenseFactor(Bij, Tr, rhor);
    // Below 1e-8 Pa (where the brackets of the slopes end) steam is thinner
    // than 1e-13 kg/m3 and its critical enhancement, falling as rho^0.97,
    // is below 1e-16 of the rest at every temperature: too small to change
    // the sum, and left out with the slopes, whose 0.1 Pa steps would
    // dwarf the pressure.
    if (p < 1e-8) return lambda0 * lambda1 * LambdaStar;
    const double mu = eta_vT(v, T) / MuStar;
    const Slopes d = DifferenceSlopes(p, T, v);
    // Critical enhancement, with the reduced compressibility chi.
    const double chi = -rhor * rhor * PStar * d.dvdp / v;
    const double dpdTr = d.dpdT * TStar / PStar, ratio = Tr / rhor, y = rhor - 1.0;
    const double lambda2 = 0.0013848 / mu * ratio * ratio * dpdTr * dpdTr * Power(chi, 0.4678) *
                           std::sqrt(rhor) * Exp(-18.66 * (Tr - 1.0) * (Tr - 1.0) - y * y * y * y);
    return (lambda0 * lambda1 + lambda2) * LambdaStar;
}

double sigma_T(double T)
{
    const double tau = 1.0 - T / IF97_Tc;
    return 0.2358 * Power(tau, 1.256) * (1.0 - 0.625 * tau);
}

}  // namespace kx::if97
