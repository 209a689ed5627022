// The bracketing root finder and the bracketed extremum search of the water
// and steam library, and the region-3 volume from pressure and temperature
// found with them on the region-3 equation p(v, T).
#include "KX_WS_IF97_Lib_Root.h"

#include "IF97Internal.h"

#include <algorithm>
#include <cmath>

namespace kx::if97 {

namespace {

constexpr int RootIterations = 100;
constexpr double RootTolerance = 1e-8;
constexpr int ExtremumIterations = 40;
constexpr double ExtremumWidth = 1e-6;

constexpr double vCritical = 0.003105590062111801;  // 1/322 m3/kg

// Start values of the saturated volumes below 642 K, cubic in 1/T.
double LiquidSpinodalFit(double r)
{
    return 5.2899867 - 9846.51318 * r + 6114579.54 * r * r - 1266327450 * r * r * r;
}
double VapourSpinodalFit(double r)
{
    return -7.7504515 + 14462.0552 * r - 9010544.67 * r * r + 1876021160 * r * r * r;
}

}  // namespace

namespace {

// Brent's method on f(x) = F(x, Fixed) - Target (Mode 1) or F(Fixed, x) - Target (Mode 2).
TRootResult Brent(TF2 F, int Mode, double x1, double x2, double Target, double Fixed)
{
    const auto f = [&](double x) {
        if (Mode == 1) return F(x, Fixed) - Target;
        if (Mode == 2) return F(Fixed, x) - Target;
        return 1.0;
    };
    double a = x1, b = x2, c = 0.0, d = 0.0, e = 0.0;
    double fa = f(a), fb = f(b);
    if (fa * fb > 0.0 || Mode < 1 || Mode > 2) return TRootResult::Failure(TRootStatus::NoBracket);
    double fc = fb;
    for (int i = 0; i < RootIterations; ++i) {
        if (fb * fc > 0.0) {
            c = a;
            fc = fa;
            d = b - a;
            e = d;
        }
        if (std::fabs(fc) < std::fabs(fb)) {
            a = b;
            b = c;
            c = a;
            fa = fb;
            fb = fc;
            fc = fa;
        }
        const double tol = 0.5 * RootTolerance * std::fabs(b);
        const double m = 0.5 * (c - b);
        if (std::fabs(m) <= tol || fb == 0.0) return TRootResult::Root(b);
        if (std::fabs(e) >= tol && std::fabs(fa) > std::fabs(fb)) {
            const double s = fb / fa;
            double P, Q;
            if (a == c) {
                P = 2.0 * m * s;
                Q = 1.0 - s;
            } else {
                const double q = fa / fc, r = fb / fc;
                P = s * (2.0 * m * q * (q - r) - (b - a) * (r - 1.0));
                Q = (q - 1.0) * (r - 1.0) * (s - 1.0);
            }
            if (P > 0.0) Q = -Q;
            P = std::fabs(P);
            if (2.0 * P < std::min(3.0 * m * Q - std::fabs(tol * Q), std::fabs(e * Q))) {
                e = d;
                d = P / Q;
            } else {
                d = m;
                e = d;
            }
        } else {
            d = m;
            e = d;
        }
        a = b;
        fa = fb;
        if (std::fabs(d) > tol)
            b += d;
        else
            b += m > 0.0 ? std::fabs(tol) : -std::fabs(tol);
        fb = f(b);
    }
    return TRootResult::Failure(TRootStatus::NoConvergence);
}

}  // namespace

double BrentRoot(TF2 F, int Mode, double x1, double x2, double Target, double Fixed)
{
    return RootOrFailureValue(Brent(F, Mode, x1, x2, Target, Fixed));
}

// Parabolic interpolation alternating with golden-section steps.
double GoldenSectionMin(TF2 F, int Mode, double a, double b, double Fixed)
{
    const auto g = [&](double x) { return Mode * F(x, Fixed); };
    double lo = std::min(a, b), hi = std::max(a, b);
    double glo = g(lo), ghi = g(hi);
    double mid = 0.5 * (lo + hi), gmid = g(mid);
    double xn = mid, gn = gmid;
    const auto update = [&] {
        if (xn >= mid) {
            if (gn > gmid) {
                hi = xn;
                ghi = gn;
            } else {
                lo = mid;
                glo = gmid;
                mid = xn;
                gmid = gn;
            }
        } else {
            if (gn > gmid) {
                lo = xn;
                glo = gn;
            } else {
                hi = mid;
                ghi = gmid;
                mid = xn;
                gmid = gn;
            }
        }
    };
    for (int i = 0; i < ExtremumIterations && hi - lo > ExtremumWidth * mid; ++i) {
        const double N = (mid - lo) * (mid - lo) * (gmid - ghi) - (mid - hi) * (mid - hi) * (gmid - glo);
        const double D = (mid - lo) * (gmid - ghi) - (mid - hi) * (gmid - glo);
        xn = D != 0.0 ? mid - N / (2.0 * D) : 0.5 * (mid + hi);
        if (xn < lo || xn > hi) xn = 0.5 * (mid + hi);
        gn = g(xn);
        update();
        xn = hi - mid >= mid - lo ? mid + 0.38196601 * (hi - mid) : lo + 0.61803399 * (mid - lo);
        gn = g(xn);
        update();
    }
    return gmid < gn ? mid : xn;
}

Region3Bracket MakeRegion3Bracket(double T, double v1, double v2)
{
    return {T, v1, v2, p3_vT(v1, T), p3_vT(v2, T)};
}

namespace {

// A first density without a start value: where ln p, linear in the density
// between the bracket's ends, reaches p (the isotherm's pressure grows
// roughly exponentially with density), else the end nearer to p.
double FirstDensity(const Region3Bracket& b, double p)
{
    const double rho1 = 1.0 / b.v1, rho2 = 1.0 / b.v2;
    if (b.p1 > 0.0 && b.p2 > 0.0 && p > 0.0 && b.p1 != b.p2)
        return rho2 + (rho1 - rho2) * std::log(p / b.p2) / std::log(b.p1 / b.p2);
    return std::fabs(b.p1 - p) < std::fabs(b.p2 - p) ? rho1 : rho2;
}

}  // namespace

// Newton steps on the density, in which an isotherm is closer to a straight
// line than in the volume.
TRootResult Region3VolumeRoot(const Region3Bracket& b, double p, double start)
{
    const double f1 = b.p1 - p, f2 = b.p2 - p;
    const double rho1 = 1.0 / b.v1, rho2 = 1.0 / b.v2;
    const double rho0 = start > 0.0 ? 1.0 / start : FirstDensity(b, p);
    const auto f = [&](double rho) {
        const double v = 1.0 / rho;
        const ValueSlope e = PressureSlope3_vT(v, b.T);
        return ValueSlope{e.Value - p, -v * v * e.Slope};  // dp/drho = -v^2 dp/dv
    };
    const double scale = std::min(rho1, rho2);
    const TRootResult rho = BracketedNewton(f, rho1, f1, rho2, f2, rho0, 1e-8 * scale, RootTolerance * scale);
    return rho.Converged() ? TRootResult::Root(1.0 / rho.Value) : rho;
}

// Region-3 volume: a root of p3(v, T) = p between the spinodals of the
// isotherm on the side of the saturation line that p lies on.
double Region3Volume(double p, double T, double start)
{
    if (T <= IF97_Tc && ps_T(std::min(T, IF97_Tc)) == p) return -1.0;
    const double r = 1.0 / T;
    double x1, x2;
    if (p >= IF97_pc || T >= IF97_Tc) {
        x1 = 0.00131;
        x2 = 0.025;
    } else if (ps_T(T) < p) {
        x1 = 0.0016;
        x2 = T < 642.0 ? LiquidSpinodalFit(r) : GoldenSectionMin(p3_vT, +1, 0.00131, vCritical, T);
    } else {
        x1 = T < 642.0 ? VapourSpinodalFit(r) : GoldenSectionMin(p3_vT, -1, 0.015, vCritical, T);
        x2 = 0.015;
    }
    return RootOrFailureValue(Region3VolumeRoot(MakeRegion3Bracket(T, x1, x2), p, start));
}

double v3_pT(double p, double T) { return Region3Volume(p, T, 0.0); }

}  // namespace kx::if97
