/*
 * Turns a 21-group composition into the quantities from which gas properties are derived. Building
 * a TNG_ISO1_Mixture does the composition work once, so the later functions only combine its
 * stored coefficients with powers of tau. NG_ISO1_SolveDensity computes those powers and B a
 * single time, then calls NG_ISO1_Z repeatedly until the pressure matches. The reduced density it
 * returns is what NG_ISO1_Evaluate takes, together with the same tau, to produce the Helmholtz
 * groups. Term arrays are indexed from 0, so term 13 of the equation sits at index 12.
 */
#include "KX_NG_ISO1_Equation.h"

#include "MathUtils.h"

#include <cmath>

namespace kx::ng {

namespace {

constexpr double T0Ref = 298.15;                              // K
// 101.325 is in kPa, which with R in kJ/(kmol K) gives kmol/m3: 101.325 / (8.31451 * 298.15) is
// about 0.04087.
constexpr double Rho0Ref = 101.325 / (NG_ISO1_GasConstant * T0Ref);     // kmol/m3

// x^n for a small integral n by squaring; the callers' bases are finite and
// positive.
inline double PowInt(double x, int n)
{
    const bool reciprocal = n < 0;
    unsigned m = static_cast<unsigned>(reciprocal ? -n : n);
    double r = 1.0;
    // Each set bit of m multiplies in the current square: for n = 5 (binary 101) r takes x and
    // then x^4. n = 0 skips the loop and returns 1.
    while (m != 0) {
        if (m & 1u) r *= x;
        x *= x;
        m >>= 1u;
    }
    return reciprocal ? 1.0 / r : r;
}

// x^u_n for a half-integral u_n: powers of sqrt(x).
inline double HalfPower(double sqrtX, const TNG_ISO1_Term& t) { return PowInt(sqrtX, t.TwoU); }

}  // namespace

TNG_ISO1_Mixture::TNG_ISO1_Mixture(const TKX_NG_ISO1L_Comp& Comp21)
{
    const TNG_ISO1_PairTables& p = NG_ISO1_Pairs;
    // Only the groups present take part: pairs with a zero fraction add
    // nothing.
    std::array<std::size_t, NG_ISO1L_CompCount> present{};
    std::size_t count = 0;
    double sumE = 0.0, sumK = 0.0, G = 0.0, Q = 0.0, F = 0.0;
    for (std::size_t i = 0; i < NG_ISO1L_CompCount; ++i) {
        const double xi = Comp21[i] / 100.0;
        x_[i] = xi;
        // x_[i] is stored before this skip, so X() also holds the zeros and NG_ISO1_Evaluate can
        // repeat the same test.
        if (xi == 0.0) continue;
        present[count++] = i;
        const TNG_ISO1_Characterisation& c = NG_ISO1_Groups[i];
        molarMass_ += c.M * xi;
        sumE += xi * p.E25[i];
        sumK += xi * p.K25[i];
        G += xi * c.G;
        Q += xi * c.Q;
        F += xi * xi * c.F;
    }
    double U5 = sumE * sumE;
    double K5 = sumK * sumK;
    for (std::size_t a = 0; a < count; ++a) {
        const std::size_t i = present[a];
        // b starts at a, so each unordered pair is visited once and only table entries with i <= j
        // are read. The diagonal counts for the B terms but not for the pair corrections below.
        for (std::size_t b = a; b < count; ++b) {
            const std::size_t j = present[b];
            const double xij = x_[i] * x_[j];
            const auto& bt = p.BTerm[i][j];
            for (std::size_t n = 0; n < NG_ISO1_BTermCount; ++n) bn_[n] += xij * bt[n];
            if (i != j) {
                U5 += xij * p.UPair[i][j];
                K5 += xij * p.KPair[i][j];
                G += xij * p.GPair[i][j];
            }
        }
    }
    k_ = Power(K5, 0.2);
    // Written as a negated comparison so that NaN is rejected as well as zero and negative values.
    if (!(k_ > 0.0)) RaiseArithmeticFault("size parameter not positive");
    k3_ = k_ * k_ * k_;
    const double U = Power(U5, 0.2);
    if (!(U > 0.0)) RaiseArithmeticFault("energy parameter not positive");
    const double sqrtU = std::sqrt(U);
    for (std::size_t n = NG_ISO1_FirstCTerm; n < NG_ISO1_TermCount; ++n) {
        const TNG_ISO1_Term& t = NG_ISO1_Terms[n];
        // U^u and the flagged factors G, Q^2 and F depend on composition alone, so folding them in
        // here leaves only tau^u to apply later.
        double c = t.a * HalfPower(sqrtU, t);
        if (t.g) c *= G;
        if (t.q) c *= Q * Q;
        if (t.f) c *= F;
        cStar_[n] = c;
    }
}

std::array<double, NG_ISO1_TermCount> NG_ISO1_TauPowers(double Tau)
{
    std::array<double, NG_ISO1_TermCount> tauU{};
    const double sqrtTau = std::sqrt(Tau);
    // With TwoU = 7, for example, sqrtTau^7 gives tau^3.5.
    for (std::size_t n = 0; n < NG_ISO1_TermCount; ++n) tauU[n] = HalfPower(sqrtTau, NG_ISO1_Terms[n]);
    return tauU;
}

double NG_ISO1_B(const TNG_ISO1_Mixture& Mix, const std::array<double, NG_ISO1_TermCount>& TauU)
{
    double B = 0.0;
    for (std::size_t n = 0; n < NG_ISO1_BTermCount; ++n) B += Mix.BTerms()[n] * TauU[n];
    return B;
}

double NG_ISO1_Z(const TNG_ISO1_Mixture& Mix, const std::array<double, NG_ISO1_TermCount>& TauU,
                 double B, double Rhor)
{
    const double rho = Rhor / Mix.K3();
    double sumShort = 0.0;  // terms 13..18, which also carry -rhor t_n
    double sum = 0.0;
    for (std::size_t n = NG_ISO1_FirstCTerm; n < NG_ISO1_TermCount; ++n) {
        const TNG_ISO1_Term& t = NG_ISO1_Terms[n];
        const double tn = Mix.CStar()[n] * TauU[n];
        if (n < NG_ISO1_BTermCount) sumShort += tn;
        const double rk = PowInt(Rhor, t.k);
        const double Dn = PowInt(Rhor, t.b) * std::exp(-t.c * rk);
        // Density times the derivative of rhor^b exp(-c rhor^k) is (b - c k rhor^k) times that
        // same expression; with c = 0 the factor is simply b.
        sum += tn * (t.b - t.c * t.k * rk) * Dn;
    }
    return 1.0 + B * rho - Rhor * sumShort + sum;
}

double NG_ISO1_SolveDensity(const TNG_ISO1_Mixture& Mix, double Tau, double P,
                            std::string& ErrorMsg, std::int32_t& ErrorCode)
{
    ErrorMsg.clear();
    ErrorCode = 0;
    try {
        const auto tauU = NG_ISO1_TauPowers(Tau);
        const double B = NG_ISO1_B(Mix, tauU);
        // The factor 100 turns bar into kPa. At 1 bar and 300 K the start value is 100 / (8.31451
        // * 300), about 0.0401 kmol/m3.
        double rho = Divide(P * 100.0 * Tau, NG_ISO1_GasConstant);
        for (int pass = 1; pass <= 100; ++pass) {
            const double Z = NG_ISO1_Z(Mix, tauU, B, Mix.K3() * rho);
            const double Pcalc = Checked(rho * NG_ISO1_GasConstant * Z / Tau / 100.0);
            // Only half of the relative correction is applied: with P = 50 and Pcalc = 40 the
            // density grows by 12.5 %, not 25 %. The test below uses Pcalc from before this step,
            // while the returned density includes it.
            rho = Checked(rho + 0.5 * rho * (Divide(P, Pcalc) - 1.0));
            if (std::fabs(P - Pcalc) < 1e-6) return Mix.K3() * rho;
        }
        ErrorMsg = "No convergence while resolving density.";
        ErrorCode = 68;
    } catch (...) {
        ErrorMsg = "Unknown Error.";
        ErrorCode = 1;
    }
    return 0.0;
}

// Rhor must be positive because the ideal part takes the logarithm of the density. The 0 that
// NG_ISO1_SolveDensity returns on failure is therefore no valid input, and its error code has to
// be checked first.
TNG_ISO1_Derivatives NG_ISO1_Evaluate(const TNG_ISO1_Mixture& Mix, double Rhor, double Tau)
{
    const auto tauU = NG_ISO1_TauPowers(Tau);
    const double rho = Rhor / Mix.K3();

    // Residual part: B rho from terms 1..18, the density terms 13..58.
    double B = 0.0, BU = 0.0, BUU = 0.0;
    for (std::size_t n = 0; n < NG_ISO1_BTermCount; ++n) {
        const double u = NG_ISO1_Terms[n].u;
        const double bn = Mix.BTerms()[n] * tauU[n];
        B += bn;
        // Since the term goes as tau^u, multiplying by u gives tau dB/dtau, and by u(u - 1) gives
        // tau^2 times the second derivative, without dividing by tau.
        BU += u * bn;
        BUU += u * (u - 1.0) * bn;
    }
    double sT = 0.0, sTU = 0.0, sTUU = 0.0;  // sums over 13..18 of t_n, u t_n, u(u-1) t_n
    double a = 0.0, aU = 0.0, aUU = 0.0, d = 0.0, dd = 0.0, dT = 0.0;
    for (std::size_t n = NG_ISO1_FirstCTerm; n < NG_ISO1_TermCount; ++n) {
        const TNG_ISO1_Term& t = NG_ISO1_Terms[n];
        const double tn = Mix.CStar()[n] * tauU[n];
        if (n < NG_ISO1_BTermCount) {
            sT += tn;
            sTU += t.u * tn;
            sTUU += t.u * (t.u - 1.0) * tn;
        }
        const double ckr = t.c * t.k * PowInt(Rhor, t.k);  // c_n k_n rhor^k_n
        const double tD = tn * PowInt(Rhor, t.b) * std::exp(-t.c * PowInt(Rhor, t.k));
        const double e = t.b - ckr;
        a += tD;
        aU += t.u * tD;
        aUU += t.u * (t.u - 1.0) * tD;
        d += e * tD;
        // This is 2 delta alpha_delta + delta^2 alpha_deltadelta for one term. With c = 0 and b =
        // 2 it gives 4 + 2 = 6, matching 2*2 + 2*1.
        dd += (e * e + t.b - ckr * (t.k + 1)) * tD;
        dT += (1.0 - t.u) * e * tD;
    }

    // Ideal part; x ln x only where x is not 0, and hyperbolic terms only
    // where their coefficients are not 0.
    const double T = 1.0 / Tau;
    double phi0 = 0.0, phi0T = 0.0, phi0TT = 0.0;
    const double lnTau = Ln(Tau);
    for (std::size_t i = 0; i < NG_ISO1L_CompCount; ++i) {
        const double xi = Mix.X()[i];
        if (xi == 0.0) continue;
        const TNG_ISO1_IdealGas& c = NG_ISO1_IdealGasCoefficients[i];
        double p = c.N1 + c.N2 * Tau + c.B * lnTau + Ln(xi);
        // The -1 is the tau-derivative of Ln(T / T0Ref), which is added to phi0 once after the
        // loop. Weighted by the fractions it adds up to exactly -1/tau when they sum to 1; the two
        // places must change together.
        double pt = (c.B - 1.0) / Tau + c.N2;
        double ptt = -(c.B - 1.0) / (Tau * Tau);
        auto sinhTerm = [&](double coef, double theta) {
            // A zero theta would lead to the logarithm and the reciprocal of sinh(0), so the term
            // is left out entirely.
            if (coef == 0.0 || theta == 0.0) return;
            const double y = theta * Tau;
            const double sh = std::sinh(y);
            p += coef * Ln(sh);
            pt += coef * theta * std::cosh(y) / sh;
            ptt -= coef * (theta / sh) * (theta / sh);
        };
        auto coshTerm = [&](double coef, double theta) {
            if (coef == 0.0 || theta == 0.0) return;
            const double y = theta * Tau;
            const double ch = std::cosh(y);
            p -= coef * Ln(ch);
            pt -= coef * theta * std::tanh(y);
            ptt -= coef * (theta / ch) * (theta / ch);
        };
        sinhTerm(c.C, c.D);
        coshTerm(c.E, c.F);
        sinhTerm(c.G, c.H);
        coshTerm(c.I, c.J);
        phi0 += xi * p;
        phi0T += xi * pt;
        phi0TT += xi * ptt;
    }
    phi0 += Ln(rho / Rho0Ref) + Ln(T / T0Ref);

    TNG_ISO1_Derivatives r{};
    r.Alpha = phi0 + B * rho - Rhor * sT + a;
    r.TauAlphaT = Tau * phi0T + rho * BU - Rhor * sTU + aU;
    r.Tau2AlphaTT = Tau * Tau * phi0TT + rho * BUU - Rhor * sTUU + aUU;
    r.Z = 1.0 + B * rho - Rhor * sT + d;
    // B rho is linear in density, so it enters delta alpha_delta once and the second derivative
    // not at all, hence the factor 2; the same holds for Rhor * sT.
    r.DPDRho = 1.0 + 2.0 * B * rho - 2.0 * Rhor * sT + dd;
    r.DPDT = 1.0 + rho * (B - BU) - Rhor * (sT - sTU) + dT;
    return r;
}

}  // namespace kx::ng
