// Basic equations of IAPWS-IF97: the Gibbs free energy of regions 1, 2 and 5,
// the Helmholtz free energy of region 3, the saturation line of region 4 and
// the B23 boundary.
#include "KX_WS_IF97_Lib_Root.h"

#include "IF97Coefficients.h"
#include "IF97Internal.h"
#include "IF97Region3Start.h"
#include "IF97Series.h"
#include "MathUtils.h"

#include <cmath>
#include <limits>

namespace kx::if97 {

namespace {

// Dimensionless Gibbs free energy gamma(pi, tau) and its derivatives, ideal
// and residual parts together.
struct Gibbs {
    double pi, tau, g, gp, gpp, gt, gtt, gpt;
};

// State functions of the Gibbs free energy (IAPWS-IF97 tables 3, 12, 37).
struct GibbsState {
    double p, T;
    Gibbs d;

    double v() const { return IF97_R * T / p * d.pi * d.gp; }
    // The volume of regions 2 and 5, where gamma_pi = 1/pi + gamma^r_pi.
    // Below pi = 5.6e-309, 1/pi overflows (at pi = 0, below 2.5e-323 bar, it
    // is infinite outright) while the volume is still a double down to
    // p = R T / DBL_MAX: there pi gamma_pi = 1 + pi gamma^r_pi, and with
    // |gamma^r_pi| of order 1 it is 1 to the last bit, so v = R T / p.
    double vGas() const
    {
        if (std::isfinite(d.gp)) [[likely]]
            return v();
        return IF97_R * T / p;
    }
    // (dv/dp) at constant T = R T gamma_pipi / p*^2, with 1/p* = pi/p.
    double dvdp() const { return IF97_R * T * d.gpp * (d.pi / p) * (d.pi / p); }
    double h() const { return IF97_R * T * d.tau * d.gt; }
    double s() const { return IF97_R * (d.tau * d.gt - d.g); }
    double cp() const { return -IF97_R * d.tau * d.tau * d.gtt; }
    double cv() const
    {
        const double a = d.gp - d.tau * d.gpt;
        if (Overflows(a * a) || Overflows(d.gpp)) [[unlikely]]
            return IF97_R * (-d.tau * d.tau * d.gtt - 1.0);
        return IF97_R * (-d.tau * d.tau * d.gtt + a * a / d.gpp);
    }
    double w() const
    {
        const double a = d.gp - d.tau * d.gpt, top = IF97_R * T * d.gp * d.gp;
        if (Overflows(top) || Overflows(a * a) || Overflows(d.gpp)) [[unlikely]]
            return Sqrt(IF97_R * T / (1.0 / (d.tau * d.tau * d.gtt) + 1.0));
        return Sqrt(top / (a * a / (d.tau * d.tau * d.gtt) - d.gpp));
    }

private:
    // In regions 2 and 5 gamma_pi, a = gamma_pi - tau gamma_pitau and
    // gamma_pipi grow as 1/pi and -1/pi^2, so that a^2, gamma_pipi and
    // R T gamma_pi^2 overflow below pi of about 1e-152 (1e-151 bar).  There
    // the terms times pi or pi^2 (1 + pi gamma^r_pi, 1 + pi (gamma^r_pi - tau
    // gamma^r_pitau), -1 + pi^2 gamma^r_pipi) are 1, 1 and -1 to the last
    // bit: cv and w are the ideal gas's, cp - R and (cp / cv R T)^1/2.
    static bool Overflows(double x) { return !(std::fabs(x) <= std::numeric_limits<double>::max()); }
};

// The sums each property needs (x stands for pressure, y for temperature).
constexpr unsigned ForV = NeedFx, ForH = NeedFy, ForS = NeedF | NeedFy, ForCp = NeedFyy;
constexpr unsigned ForHCp = NeedFy | NeedFyy, ForSCp = NeedF | NeedFy | NeedFyy;

// Region 1 with the shifted variables 7.1 - pi and tau - 1.222 (eq. 7).
template <unsigned Need = NeedAll>
GibbsState Region1(double p, double T)
{
    constexpr double pStar = 16.53e6, TStar = 1386.0;
    const double pi = p / pStar, tau = TStar / T;
    const auto r = EvaluateSeries<coef::Region1, Need>(7.1 - pi, tau - 1.222);
    return {p, T, {pi, tau, r.f, -r.fx, r.fxx, r.fy, r.fyy, -r.fxy}};
}

// Regions 2 and 5: ideal part ln pi + sum n tau^J, residual sum n pi^I (tau - shift)^J.
// Below 2.2e-302 Pa, pi = p / 1 MPa is subnormal, short of digits or 0,
// while the ideal gas's entropy at p is still finite: ln pi is taken from p.
template <const auto& Ideal, const auto& Residual, unsigned Need>
GibbsState GibbsIdealResidual(double p, double T, double TStar, double shift)
{
    constexpr double pStar = 1.0e6;
    const double pi = p / pStar, tau = TStar / T;
    const auto o = EvaluateSeries<Ideal, Need>(1.0, tau);
    const auto r = EvaluateSeries<Residual, Need>(pi, tau - shift);
    const double g = (Need & NeedF) != 0 ? LnRatio(p, pStar) + o.f + r.f : 0.0;
    return {p, T,
            {pi, tau, g, 1.0 / pi + r.fx, -1.0 / (pi * pi) + r.fxx, o.fy + r.fy, o.fyy + r.fyy, r.fxy}};
}

template <unsigned Need = NeedAll>
GibbsState Region2(double p, double T)
{
    return GibbsIdealResidual<coef::Region2Ideal, coef::Region2Res, Need>(p, T, 540.0, 0.5);
}

template <unsigned Need = NeedAll>
GibbsState Region5(double p, double T)
{
    return GibbsIdealResidual<coef::Region5Ideal, coef::Region5Res, Need>(p, T, 1000.0, 0.0);
}

// Region 3: phi(delta, tau) = n1 ln delta + sum n delta^I tau^J (eq. 28).
struct HelmholtzState {
    double rho, T, delta, tau, phi, pd, pdd, pt, ptt, pdt;
    double p() const { return rho * IF97_R * T * delta * pd; }
    // (dp/dv) at constant T, from p = rho R T delta phi_delta.
    double dpdv() const { return -rho * rho * IF97_R * T * (2.0 * delta * pd + delta * delta * pdd); }
    double h() const { return IF97_R * T * (tau * pt + delta * pd); }
    double s() const { return IF97_R * (tau * pt - phi); }
    double cv() const { return -IF97_R * tau * tau * ptt; }
    double cp() const
    {
        const double a = delta * pd - delta * tau * pdt;
        return IF97_R * (-tau * tau * ptt + a * a / (2.0 * delta * pd + delta * delta * pdd));
    }
    double w() const
    {
        const double a = delta * pd - delta * tau * pdt;
        return Sqrt(IF97_R * T * (2.0 * delta * pd + delta * delta * pdd - a * a / (tau * tau * ptt)));
    }
};

template <unsigned Need = NeedAll>
HelmholtzState Region3(double v, double T)
{
    constexpr double rhoStar = 322.0;
    const double rho = 1.0 / v, delta = 1.0 / (rhoStar * v), tau = IF97_Tc / T;
    const auto r = EvaluateSeries<coef::Region3, Need>(delta, tau);
    constexpr double n1 = coef::Region3LogCoefficient;
    const double lnDelta = Ln(delta);  // also rejects a failed volume
    return {rho,
            T,
            delta,
            tau,
            n1 * lnDelta + r.f,
            n1 / delta + r.fx,
            -n1 / (delta * delta) + r.fxx,
            r.fy,
            r.fyy,
            r.fxy};
}

}  // namespace

double v1_pT(double p, double T) { return Region1<ForV>(p, T).v(); }
double h1_pT(double p, double T) { return Region1<ForH>(p, T).h(); }
double s1_pT(double p, double T) { return Region1<ForS>(p, T).s(); }
double cp1_pT(double p, double T) { return Region1<ForCp>(p, T).cp(); }
double cv1_pT(double p, double T) { return Region1(p, T).cv(); }
double w1_pT(double p, double T) { return Region1(p, T).w(); }

double v2_pT(double p, double T) { return Region2<ForV>(p, T).vGas(); }
double h2_pT(double p, double T) { return Region2<ForH>(p, T).h(); }
double s2_pT(double p, double T) { return Region2<ForS>(p, T).s(); }
double cp2_pT(double p, double T) { return Region2<ForCp>(p, T).cp(); }
double cv2_pT(double p, double T) { return Region2(p, T).cv(); }
double w2_pT(double p, double T) { return Region2(p, T).w(); }

double v5_pT(double p, double T) { return Region5<ForV>(p, T).vGas(); }
double h5_pT(double p, double T) { return Region5<ForH>(p, T).h(); }
double s5_pT(double p, double T) { return Region5<ForS>(p, T).s(); }
double cp5_pT(double p, double T) { return Region5<ForCp>(p, T).cp(); }
double cv5_pT(double p, double T) { return Region5(p, T).cv(); }
double w5_pT(double p, double T) { return Region5(p, T).w(); }

double p3_vT(double v, double T) { return Region3<NeedFx>(v, T).p(); }
double h3_vT(double v, double T) { return Region3<NeedFx | NeedFy>(v, T).h(); }
double s3_vT(double v, double T) { return Region3<NeedF | NeedFy>(v, T).s(); }
double cv3_vT(double v, double T) { return Region3<NeedFyy>(v, T).cv(); }
double cp3_vT(double v, double T) { return Region3(v, T).cp(); }
double w3_vT(double v, double T) { return Region3(v, T).w(); }

ValueSlope VolumeSlope1(double p, double T)
{
    const auto g = Region1<NeedFx | NeedFxx>(p, T);
    return {g.v(), g.dvdp()};
}
ValueSlope VolumeSlope2(double p, double T)
{
    const auto g = Region2<NeedFx | NeedFxx>(p, T);
    return {g.v(), g.dvdp()};
}
ValueSlope VolumeSlope5(double p, double T)
{
    const auto g = Region5<NeedFx | NeedFxx>(p, T);
    return {g.v(), g.dvdp()};
}
ValueSlope HCp1(double p, double T)
{
    const auto g = Region1<ForHCp>(p, T);
    return {g.h(), g.cp()};
}
ValueSlope SCp1(double p, double T)
{
    const auto g = Region1<ForSCp>(p, T);
    return {g.s(), g.cp() / T};
}
ValueSlope HCp2(double p, double T)
{
    const auto g = Region2<ForHCp>(p, T);
    return {g.h(), g.cp()};
}
ValueSlope SCp2(double p, double T)
{
    const auto g = Region2<ForSCp>(p, T);
    return {g.s(), g.cp() / T};
}
ValueSlope HCp5(double p, double T)
{
    const auto g = Region5<ForHCp>(p, T);
    return {g.h(), g.cp()};
}
ValueSlope SCp5(double p, double T)
{
    const auto g = Region5<ForSCp>(p, T);
    return {g.s(), g.cp() / T};
}
ValueSlope PressureSlope3_vT(double v, double T)
{
    const auto f = Region3<NeedFx | NeedFxx>(v, T);
    return {f.p(), f.dpdv()};
}
Region3IsobarState Region3Isobar_vT(double v, double T)
{
    const auto f = Region3(v, T);
    // (dp/dT) at constant v = rho R delta (phi_delta - tau phi_delta,tau).
    const double dpdT = f.rho * IF97_R * f.delta * (f.pd - f.tau * f.pdt);
    return {f.h(), f.s(), f.cp(), -dpdT / f.dpdv()};
}

Region3Slopes Region3Slopes_rhoT(double rho, double T)
{
    const auto f = Region3(1.0 / rho, T);
    const double dPd = f.delta * f.pd, d2Pdd = f.delta * f.delta * f.pdd;
    const double dtPdt = f.delta * f.tau * f.pdt, t2Ptt = f.tau * f.tau * f.ptt;
    const double RT = IF97_R * T;
    return {f.p(), RT * (2.0 * dPd + d2Pdd), rho * IF97_R * (dPd - dtPdt),
            f.h(), RT / rho * (dtPdt + dPd + d2Pdd), IF97_R * (dPd - t2Ptt - dtPdt),
            f.s(), IF97_R / rho * (dtPdt - dPd), -IF97_R * t2Ptt / T};
}

double SolvedVolume(double v)
{
    if (!(v > 0.0)) RaiseArithmeticFault("no region-3 volume");
    return v;
}

double pB23_T(double T)
{
    const auto& n = coef::B23;
    return (n[0] + n[1] * T + n[2] * T * T) * 1.0e6;
}

double TB23_p(double p)
{
    const auto& n = coef::B23;
    return n[3] + Sqrt((p / 1.0e6 - n[4]) / n[2]);
}

}  // namespace kx::if97
