#include "N2_FE.h"

#include "MathUtils.h"

#include <cmath>

namespace kx {

namespace {

constexpr THelmholzConstants N2Constants{
    .Code = "KX_N2_FE",
    .MM_ = 28.01348,
    .R_ = 0.2968039,
    .Ac_ = 0.045,
    .Tc_ = -146.958,
    .Tcr_ = -146.958,
    .Tc_Max_ = -146.958,
    .Pc_ = 33.958,
    .Hc_ = 29.2327,
    .Pcr_ = 33.958,
    .Dcr_ = 313.3,
    .Tt_ = -209.999,
    .Pt_ = 0.12523,
    .Pmin = 0.12523,
    .Pmax = 22000,
    .Tmax = 1000 - T0,
    // States that are none (cv < 0) from 19,816 bar, up to -203.02 °C at Pmax.
    .UnstablePmin = 19500,
    .UnstableTmax = -198,
};

// Residual part: 6 polynomial, 26 exponential and 4 Gaussian terms.
constexpr TPolynomialTerm N2Polynomial[] = {
    {0.924803575275, 1, 0.25},
    {-0.492448489428, 1, 0.875},
    {0.661883336938, 2, 0.5},
    {-1.92902649201, 2, 0.875},
    {-0.0622469309629, 3, 0.375},
    {0.349943957581, 3, 0.75},
};
constexpr TExponentialTerm N2Exponential[] = {
    {0.564857472498, 1, 0.5, 1},
    {-1.61720005987, 1, 0.75, 1},
    {-0.481395031883, 1, 2, 1},
    {0.421150636384, 3, 1.25, 1},
    {-0.0161962230825, 3, 3.5, 1},
    {0.172100994165, 4, 1, 1},
    {0.00735448924933, 6, 0.5, 1},
    {0.0168077305479, 6, 3, 1},
    {-0.00107626664179, 7, 0, 1},
    {-0.0137318088513, 7, 2.75, 1},
    {0.000635466899859, 8, 0.75, 1},
    {0.00304432279419, 8, 2.5, 1},
    {-0.0435762336045, 1, 4, 2},
    {-0.0723174889316, 2, 6, 2},
    {0.0389644315272, 3, 6, 2},
    {-0.021220136391, 4, 3, 2},
    {0.00408822981509, 5, 3, 2},
    {-5.51990017984e-05, 8, 6, 2},
    {-0.0462016716479, 4, 16, 3},
    {-0.00300311716011, 5, 11, 3},
    {0.0368825891208, 5, 15, 3},
    {-0.0025585684622, 8, 12, 3},
    {0.00896915264558, 3, 12, 4},
    {-0.0044151337035, 5, 7, 4},
    {0.00133722924858, 6, 4, 4},
    {0.000264832491957, 9, 16, 4},
};
constexpr TGaussianTerm N2Gaussian[] = {
    {19.6688194015, 1, 0, 20, 1, 325, 1.16},
    {-20.911560073, 1, 1, 20, 1, 325, 1.16},
    {0.0167788306989, 3, 2, 15, 1, 300, 1.13},
    {2627.67566274, 2, 3, 25, 1, 275, 1.25},
};

// Ideal part: ln delta + a1 + a2 tau + 2.5 ln tau + a3/tau + a4/tau^2
// + a5/tau^3 + a6 ln(1 - exp(-a7 tau)).
constexpr TTauPowerTerm N2IdealPowers[] = {
    {-0.0001934819, -1},
    {-1.247742e-05, -2},
    {6.678326e-08, -3},
};
constexpr TPlanckEinsteinTerm N2PlanckEinstein[] = {{1.012941, 26.65788}};

constexpr THelmholzModel N2Model{
    .Ideal = {.Lead = {.a1 = -12.76952708, .a2 = -0.00784163},
              .LogTau = {2.5},
              .TauPowers = N2IdealPowers,
              .PlanckEinstein = N2PlanckEinstein},
    .Residual = {.Polynomial = N2Polynomial, .Exponential = N2Exponential, .Gaussian = N2Gaussian},
};

// Transport: by its constants (collision parameters epsilon/k = 100.01654 K
// and sigma = 0.36502496 nm, reducing density 314 kg/m3, excess viscosity
// scaled by 14 µPa s with a pole at 3.4376416 reduced density, excess
// conductivity scaled by 4.17 mW/(m K)) the correlation of Stephan, Krauss
// and Laesecke (1987), without a critical enhancement.  It is not the
// correlation of Lemmon and Jacobsen (2004): against that one the dilute-gas
// viscosity is 3.7 % low and the dilute-gas conductivity 4.1 % high at
// 100 K, the liquid viscosity 3.3 % low at 100 K and 25 mol/dm3 and 12.5 %
// low in the saturated liquid at 77.355 K, and at the critical point the
// conductivity is 32 mW/(m K) against 676.
//
// Viscosity: collision integral of the dilute gas and the excess viscosity
// of the dense fluid.
constexpr double CollisionB[] = {0.46649, -0.57015, 0.19164, -0.03708, 0.00241};
constexpr double ExcessC[] = {-20.09997, 3.4376416, -1.4470051, -0.027766561, -0.21662362};

// Thermal conductivity: the ideal-gas heat capacity terms g1..g7 (powers
// T^-3 .. T^3) and the excess conductivity h1..h4.
constexpr double HeatCapacityG[] = {-837.079888737, 37.9147114487,    -0.601737844275,     3.50418363823,
                                    -8.74955653028e-06, 1.48968607239e-08, -2.56370354277e-12};
constexpr double ExcessH[] = {3.3373542, 0.37098251, 0.89913456, 0.16972505};

constexpr double Boltzmann = 1.38062e-23;  // J/K, the correlation's value
constexpr double Avogadro = 6.02213e26;    // 1/kmol

}  // namespace

TN2_FE::TN2_FE(TBuildVariant Variant) : THelmholzTransportFluid(N2Constants, N2Model, Variant) {}

// --- Auxiliary saturation equations (theta = 1 - T/Tc) ----------------------

double TN2_FE::Pse(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Pcr_
         * Exp(1 / (1 - th)
               * (-6.12445284 * th + 1.2632722 * Power(th, 1.5) - 0.765910082 * Power(th, 2.5)
                  - 1.77570564 * Power(th, 5)));
}

double TN2_FE::tse(double p) const
{
    const double L = Ln(p / Pcr_);
    return (Tcr_ + dta) * (1 - (0.000170829 + L * (-0.168798 + L * (-0.0209056 - 0.00120029 * L)))) - 273.15;
}

double TN2_FE::dsle(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_
         * Exp(1.48654237 * Power(th, 0.3294) - 0.280476066 * Power(th, 2.0 / 3)
               + 0.0894143085 * Power(th, 8.0 / 3) - 0.119879866 * Power(th, 35.0 / 6));
}

double TN2_FE::dsve(double t) const
{
    const double th = 1 - (t + dta) / (Tcr_ + dta);
    return Dcr_
         * Exp(Divide(Tcr_ + dta, t + dta)
               * (-1.70127164 * Power(th, 0.34) - 3.70402649 * Power(th, 5.0 / 6) + 1.29859383 * Power(th, 7.0 / 6)
                  - 0.561424977 * Power(th, 13.0 / 6) - 2.68505381 * Power(th, 14.0 / 3)));
}

// --- Transport ---------------------------------------------------------------

double TN2_FE::DV0(double T) const
{
    const double TK = T + 273.15, lnTs = Ln(TK / 100.01654);
    double lnOmega = 0, lnPower = 1;
    for (const double b : CollisionB) {
        lnOmega += b * lnPower;
        lnPower *= lnTs;
    }
    constexpr double sigma = 3.6502496e-10;  // m
    return 312500 * Sqrt(2.0442e-49 * TK) / (sigma * sigma * std::exp(lnOmega));
}

double TN2_FE::DVDT(double D, double T) const
{
    const double r = D / 314;
    const auto& c = ExcessC;
    const double excess = 14 * (Divide(c[0], r - c[1]) + c[0] / c[1] + r * (c[2] + r * (c[3] + r * c[4])));
    return (DV0(T) + excess) * 1e-6;
}

double TN2_FE::TCDT(double D, double T) const
{
    const double TK = T + dta;
    double S1 = 0, power = Divide(1, TK * TK * TK);
    for (const double g : HeatCapacityG) {
        S1 += g * power;
        power *= TK;
    }
    const double u = 3353.4061 / TK, E = std::expm1(u);
    const double S2 = 1.00773735767 * u * u * (1 + E) / (E * E);
    const double cv = (S1 + S2 - 1) * 8.31434 * 1000 / Avogadro;  // J/K per molecule
    const double A = DV0(T) * Boltzmann * Avogadro / (28.013 * 1000);
    const double lambda0 = (2.5 * (1.5 - 0.95185202) + (cv / Boltzmann + 0.95185202) * 1.0205422) * A;  // mW/(m K)
    const double r = D / 314;
    const auto& h = ExcessH;
    const double excess = 4.17 * r * (h[0] + r * (h[1] + r * (h[2] + r * h[3])));
    return (lambda0 + excess) / 1000;
}

namespace {
// The range of the transport correlations; the viscosity also ends at 830 kg/m3.
// 70 K and 1000 K, written in °C so that both limits take exactly their printed values.
constexpr double TransportPmax = 1000, TransportTmin = -203.15, TransportTmax = 726.85;
constexpr double ViscosityDmax = 830;
}  // namespace

double TN2_FE::DVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return TransportPT("DVPT", {Pt_, TransportPmax, TransportTmin, TransportTmax, ViscosityDmax}, P, T,
                       ErrorMsg, ErrorCode, [&](double D) { return DVDT(D, T); });
}

double TN2_FE::KVPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return TransportPT("KVPT", {Pt_, TransportPmax, TransportTmin, TransportTmax, ViscosityDmax}, P, T,
                       ErrorMsg, ErrorCode, [&](double D) { return Divide(DVDT(D, T), D); });
}

double TN2_FE::TCPT(double P, double T, std::string& ErrorMsg, std::int32_t& ErrorCode) const
{
    return TransportPT("TCPT", {Pt_, TransportPmax, TransportTmin, TransportTmax}, P, T, ErrorMsg, ErrorCode,
                       [&](double D) { return TCDT(D, T); });
}

}  // namespace kx
