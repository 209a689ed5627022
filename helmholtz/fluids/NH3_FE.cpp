/*
 * Hands the ammonia equation of state to the THelmholzFluid base as compile-time tables and adds
 * saturation estimates, a start value for a temperature search, surface tension and viscosity.
 * Temperatures arrive in °C and are turned into kelvins inside each formula; pressures are in bar,
 * densities in kg/m3. DVPT and KVPT share one path: Viscosity checks the ranges, gets the density
 * from DPT and passes it to DVDT, which checks nothing itself. A failure is reported through
 * ErrorMsg and ErrorCode, with 0 as the returned value.
 */
#include "NH3_FE.h"

#include "KX_Utils.h"
#include "MathUtils.h"

#include <cmath>

namespace kx {

namespace {

// The literal is split because a hex escape takes every hex digit that follows: in one piece the C
// would be read as part of the escape. The byte is the degree sign of Latin-1, not UTF-8.
constexpr std::string_view DegC = "\xB0" "C";

// Two critical points are kept apart: the correlations below reduce by Tcr_ = 132.25, while the
// straight saturation lines and the surface tension end at Tc_ = 132.36.
constexpr THelmholzConstants NH3Constants{
    .Code = "KX_NH3_FE",
    .MM_ = 17.0305,
    .R_ = 0.4882175,
    .Ac_ = 0.25,
    .Tc_ = 132.36,
    .Tcr_ = 132.25,
    .Tc_Max_ = 132.2,
    .Pc_ = 113.6114,
    .Hc_ = 1120.5,
    .Pcr_ = 113.39,
    .Dcr_ = 225,
    .Tt_ = -77.65,
    .Pt_ = 0.0609,
    .Pmin = 0.0609,
    .Pmax = 10000,
    .Tmax = 720 - T0,
    .Dmax = 800,
    .Pmax_Dmax = 2830.89,
    .dH = 1e-6,
    .dS = 1e-6,
    .dH_XTH = 1e-6,
    .dS_XTS = 0.001,
};

// Residual part: 5 polynomial terms, then 16 exponential terms.
constexpr TPolynomialTerm NH3Polynomial[] = {
    {0.7238548, 1, 0.5},
    {-1.858814, 1, 1.5},
    {0.04554431, 2, -0.5},
    {0.0122947, 4, 1},
    {2.141882e-11, 15, 3},
};
// Each row is n, d, t, l of n delta^d tau^t exp(-delta^l). The first five rows have l = 1, the
// next seven l = 2, the last four l = 3.
constexpr TExponentialTerm NH3Exponential[] = {
    {-0.2873571, 1, 4, 1},
    {-0.03497111, 2, 5, 1},
    {-0.0143002, 3, 0, 1},
    {0.3441324, 3, 3, 1},
    {2.352589e-05, 8, 4, 1},
    {0.02397852, 1, 3, 2},
    {-0.04085375, 1, 6, 2},
    {0.2379275, 2, 8, 2},
    {-0.1823729, 2, 10, 2},
    {-0.03548972, 3, 8, 2},
    {0.02281556, 4, 10, 2},
    {0.001831117, 8, 5, 2},
    {-0.008847486, 1, 7.5, 3},
    {0.002272635, 2, 15, 3},
    {-0.006663444, 3, 5, 3},
    {-0.0005588655, 4, 30, 3},
};

// Ideal part: ln delta + a1 + a2 tau - ln tau + a3 tau^(1/3) + a4 tau^(-3/2) + a5 tau^(-7/4).
constexpr TTauPowerTerm NH3IdealPowers[] = {
    {11.47434, 1.0 / 3},
    {-1.296211, -1.5},
    {0.5706757, -1.75},
};

constexpr THelmholzModel NH3Model{
    .Ideal = {.Lead = {.a1 = -15.81502, .a2 = 4.255726}, .LogTau = {-1}, .TauPowers = NH3IdealPowers},
    .Residual = {.Polynomial = NH3Polynomial, .Exponential = NH3Exponential},
};

// Auxiliary saturation equations: a correlation below the switch
// temperature, from there a straight line to the critical point.
constexpr double AuxSwitch = 132.2;
constexpr double AuxSpan = 0.16;  // K from the switch to the critical point

// Viscosity, by its constants (epsilon/k = 386 K, sigma = 0.2957 nm, a
// 13-term second viscosity virial coefficient) the correlation of Fenghour
// et al. (1995): collision integral, second viscosity virial coefficient
// and higher density terms.
constexpr double ViscosityA[] = {4.9931822, -0.61122364, 0, 0.18535124, -0.11160946};
constexpr double ViscosityB[] = {-1.7999496, 46.692621,  -534.60794, 3360.4074,  -13019.164,
                                 33414.23,   -58711.743, 71426.686,  -59834.012, 33652.741,
                                 -12027.35,  2434.8205,  -208.07957};
// Row k belongs to rho^(k+2), column i to Ts^-i.
constexpr double ViscosityE[3][5] = {
    {0, 0, 0.219664285, 0, -0.083651107},
    {0.0017366936, -0.0064250359, 0, 0, 0},
    {0, 0, 0.000167668649, -0.000149710093, 7.7012274e-05},
};

}  // namespace

TNH3_FE::TNH3_FE(TBuildVariant Variant) : THelmholzFluid(NH3Constants, NH3Model, Variant) {}

// --- Auxiliary saturation equations -----------------------------------------

double TNH3_FE::Pse(double t) const
{
    // The line runs from 113.294 bar at 132.2 °C to 113.294 + 0.3174 = 113.6114 bar at 132.36 °C,
    // which is Pc_. Switching below Tcr_ also keeps th positive, as the fractional powers need.
    if (t >= AuxSwitch) return (t - AuxSwitch) / AuxSpan * 0.3174 + 113.294;
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return 113.3926
        * Exp(1 / (1 - th)
              * (-6.731962 * th - 3.5015526 * Power(th, 1.25) + 9.3251383 * Power(th, 1.5)
                 - 6.1478322 * Power(th, 1.75) - 2.8277491 * Power(th, 4.5) + 2.0853131 * Power(th, 8.5)));
}

double TNH3_FE::tse(double p) const
{
    // The denominator is Tcr/T as a quadratic in ln p, so no iteration is needed. It is a fit of
    // its own and not the exact inverse of Pse.
    const double L = Ln(p / 113.3926);
    return Divide(132.25 + dta, 0.997078 - 0.152743 * L - 0.00127457 * L * L) - 273.15;
}

double TNH3_FE::dsle(double t) const
{
    // This line and the one in dsve both end at 224.5 kg/m3 at 132.36 °C (249.361 - 24.861 and
    // 203.674 + 20.826), so the two densities meet there. Change them together.
    if (t >= AuxSwitch) return (t - AuxSwitch) / AuxSpan * (-24.861) + 249.361;
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return 246.734 + 199.132 * Power(th, 1.0 / 3) + 440.676 * Power(th, 0.5) + 229.581 * Power(th, 11.0 / 3)
         - 593.315 * Power(th, 6);
}

double TNH3_FE::dsve(double t) const
{
    if (t >= AuxSwitch) return (t - AuxSwitch) / AuxSpan * 20.826 + 203.674;
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return 224.5
         * Exp(-1.955252 * Power(th, 0.3333) + 2.698261 * Power(th, 0.5) - 6.829793 * Power(th, 0.6667)
               - 12.90315 * Power(th, 2.25) - 44.568974 * Power(th, 5.5));
}

std::optional<double> TNH3_FE::Tmin_Dmax(double P) const
{
    // A cubic in P supplies only the starting temperature for TemperatureAtDmax. At P = Pmax_Dmax
    // = 2830.89 it gives about -77.4 °C, close to Tt_.
    const double start = ((8.99641e-11 * P - 1.28474e-6) * P + 0.0362623) * P - 171.765;
    return TemperatureAtDmax(P, start);
}

// --- Surface tension and viscosity ------------------------------------------

double TNH3_FE::STT(double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Guarded("STT", ErrorMsg, ErrorCode, [&]() -> double {
        if (RangeFailure(kx::TLimit::Below, "STT", T, Tt_, "Temperature", DegC, ecTemperatureLow, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Above, "STT", T, Tc_, "Temperature", DegC, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0;
        // Reduced by Tc_, the same value as the upper range limit, so the base of the power
        // reaches 0 at that limit and does not turn negative.
        const double thetaC = 1 - (T + dta) / (Tc_ + dta);
        return 0.0912 * Power(thetaC, 1.1028);
    });
}

double TNH3_FE::DVDT(double D, double T) const
{
    const double TK = T + 273.15, Ts = TK / 386, lnTs = std::log(Ts);
    // The collision integral is a polynomial in ln Ts, summed as its logarithm. At 386 K (112.85
    // °C) ln Ts is 0, only the first coefficient counts and eta0 comes to about 13.4 µPa s.
    double lnOmega = 0, lnPower = 1;
    for (const double a : ViscosityA) {
        lnOmega += a * lnPower;
        lnPower *= lnTs;
    }
    const double sigma = 0.2957;  // nm
    const double eta0 = 2.1357 * std::sqrt(17.03026 * TK) / (sigma * sigma * std::exp(lnOmega));  // µPa s

    const double invSqrtTs = 1 / std::sqrt(Ts);
    double Bstar = 0, power = 1;
    for (const double b : ViscosityB) {
        Bstar += b * power;
        power *= invSqrtTs;
    }
    // With sigma in nm, the factor 0.6022137 sigma^3 carries Bstar to m3/kmol, so that rho * c1
    // has the unit of eta0.
    const double c1 = eta0 * 0.6022137 * sigma * sigma * sigma * Bstar;

    double c[3] = {};
    for (int k = 0; k < 3; ++k) {
        double invPower = 1;
        for (const double e : ViscosityE[k]) {
            c[k] += e * invPower;
            invPower /= Ts;
        }
    }
    const double rho = D / MM_;  // kmol/m3
    // Horner form in the molar density; at D = 0 only eta0 is left. The sum is in µPa s, hence the
    // factor 1e-6.
    return (eta0 + rho * (c1 + rho * (c[0] + rho * (c[1] + rho * c[2])))) * 1e-6;
}

double TNH3_FE::Viscosity(std::string_view Name, bool Kinematic, double P, double T, std::string& ErrorMsg,
                          std::int32_t& ErrorCode) const
{
    return Guarded(Name, ErrorMsg, ErrorCode, [&]() -> double {
        // Above atmospheric pressure the correlation holds to a lower temperature.
        const double Tlimit = P <= 1.01325 ? 680 - dta : 600 - dta;
        // The order matters: || stops at the first failure, so Tmin(P) is evaluated only after P
        // has passed both pressure limits.
        if (RangeFailure(kx::TLimit::Below, Name, P, Pt_, "Pressure", "bar(a)", ecPressureLow, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Above, Name, P, 500, "Pressure", "bar(a)", ecPressureHigh, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Below, Name, T, Tmin(P), "Temperature", DegC, ecTemperatureLow, ErrorMsg, ErrorCode)
            || RangeFailure(kx::TLimit::Above, Name, T, Tlimit, "Temperature", DegC, ecTemperatureHigh, ErrorMsg, ErrorCode))
            return 0;
        const double D = DPT(P, T, ErrorMsg, ErrorCode);
        if (ErrorCode != 0) {
            // The message comes from DPT; its prefix is replaced so that the caller sees the name
            // of the viscosity function that was called.
            RewriteErrorMessage(ErrorMsg, ShortStringCapacity, Prefix(Name));
            return 0;
        }
        const double eta = DVDT(D, T);
        return Kinematic ? Divide(eta, D) : eta;
    });
}

double TNH3_FE::DVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Viscosity("DVPT", false, P, T, ErrorMsg, ErrorCode);
}

double TNH3_FE::KVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return Viscosity("KVPT", true, P, T, ErrorMsg, ErrorCode);
}

}  // namespace kx
