#include "HelmholzTerms.h"

#include "MathUtils.h"

#include <cmath>

namespace kx {

namespace {

constexpr int PowerTableSize = 17;

// delta^k for k = 0 .. 16, so that integral density exponents cost a load.
struct TDeltaPowers {
    double p[PowerTableSize];
    explicit TDeltaPowers(double Delta)
    {
        // Short dependency chains: every power is at most four products away.
        p[0] = 1;
        p[1] = Delta;
        p[2] = Delta * Delta;
        p[3] = p[2] * Delta;
        p[4] = p[2] * p[2];
        for (int k = 5; k < 8; ++k) p[k] = p[4] * p[k - 4];
        p[8] = p[4] * p[4];
        for (int k = 9; k < PowerTableSize; ++k) p[k] = p[8] * p[k - 8];
    }
    double operator()(double Delta, double d) const
    {
        if (d >= 0 && d < PowerTableSize) {
            const int k = static_cast<int>(d);
            if (k == d) return p[k];
        }
        return Power(Delta, d);
    }
};

// tau^t: integral and half-integral exponents up to 32 by products and one
// square root, any other by exp(t ln tau).
class TTauPowers {
public:
    explicit TTauPowers(double Tau) : tau_(Tau), sqrtTau_(std::sqrt(Tau))
    {
        p_[0] = 1;
        p_[1] = Tau;
        for (int k = 2; k <= MaxPower; ++k) p_[k] = p_[k / 2] * p_[k - k / 2];
    }
    double operator()(double t) const
    {
        const double twice = 2 * t;
        if (std::fabs(twice) <= 2 * MaxPower) {
            const int k2 = static_cast<int>(twice);
            if (k2 == twice) {
                const int n = k2 >= 0 ? k2 / 2 : -((-k2 + 1) / 2);  // floor(t)
                const double integral = n >= 0 ? p_[n] : 1 / p_[-n];
                return (k2 - 2 * n) != 0 ? integral * sqrtTau_ : integral;
            }
        }
        return std::exp(t * std::log(tau_));
    }

private:
    static constexpr int MaxPower = 32;
    double tau_, sqrtTau_;
    double p_[MaxPower + 1];
};

// exp(-delta^l) and l delta^l, evaluated once per distinct l.
class TDeltaExponentials {
public:
    explicit TDeltaExponentials(const TDeltaPowers& Powers) : powers_(Powers) {}
    void Get(double Delta, std::int32_t l, double& E, double& lDl)
    {
        if (l >= 0 && l < PowerTableSize) {
            if (!known_[l]) {
                lDl_[l] = l * powers_(Delta, l);
                e_[l] = std::exp(-powers_(Delta, l));
                known_[l] = true;
            }
            E = e_[l];
            lDl = lDl_[l];
            return;
        }
        const double Dl = Power(Delta, l);
        E = std::exp(-Dl);
        lDl = l * Dl;
    }

private:
    const TDeltaPowers& powers_;
    bool known_[PowerTableSize] = {};
    double e_[PowerTableSize];
    double lDl_[PowerTableSize];
};

}  // namespace

// Each term is v = n delta^d tau^t [exp(-delta^l)].  With k = d - l delta^l:
// delta dv/ddelta = v k, delta^2 d2v/ddelta2 = v (k (k - 1) - l^2 delta^l),
// tau dv/dtau = v t, tau^2 d2v/dtau2 = v t (t - 1), delta tau d2v/ddelta dtau = v t k.
THelmholzTerms SumPolyExpTerms(std::span<const TPolyExpTerm> Terms, double Delta, double Tau)
{
    const TDeltaPowers powers(Delta);
    TDeltaExponentials exponentials(powers);
    const TTauPowers tauPowers(Tau);
    THelmholzTerms s;
    for (const TPolyExpTerm& term : Terms) {
        double v = term.n * powers(Delta, term.d) * tauPowers(term.t);
        double k = term.d, lDl = 0;
        if (term.l != 0) {
            double E;
            exponentials.Get(Delta, term.l, E, lDl);
            v *= E;
            k -= lDl;
        }
        s.phi += v;
        s.d += v * k;
        s.dd += v * (k * (k - 1) - term.l * lDl);
        s.t += v * term.t;
        s.tt += v * term.t * (term.t - 1);
        s.dt += v * term.t * k;
    }
    return s;
}

void PolyExpTauFactors(std::span<const TPolyExpTerm> Terms, double Tau, TTauFactors& Factors)
{
    const TTauPowers tauPowers(Tau);
    Factors.Tau = Tau;
    for (std::size_t i = 0; i < Terms.size(); ++i) Factors.Factor[i] = Terms[i].n * tauPowers(Terms[i].t);
}

TDeltaTerms SumPolyExpTermsAtTau(std::span<const TPolyExpTerm> Terms, const TTauFactors& Factors,
                                 double Delta)
{
    const TDeltaPowers powers(Delta);
    TDeltaExponentials exponentials(powers);
    TDeltaTerms s;
    for (std::size_t i = 0; i < Terms.size(); ++i) {
        const TPolyExpTerm& term = Terms[i];
        double v = Factors.Factor[i] * powers(Delta, term.d);
        double k = term.d, lDl = 0;
        if (term.l != 0) {
            double E;
            exponentials.Get(Delta, term.l, E, lDl);
            v *= E;
            k -= lDl;
        }
        s.phi += v;
        s.d += v * k;
        s.dd += v * (k * (k - 1) - term.l * lDl);
    }
    return s;
}

}  // namespace kx
