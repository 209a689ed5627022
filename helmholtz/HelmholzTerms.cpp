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
        p[0] = 1;
        for (int k = 1; k < PowerTableSize; ++k) p[k] = p[k - 1] * Delta;
    }
    double operator()(double Delta, double d) const
    {
        if (d >= 0 && d < PowerTableSize && d == std::trunc(d)) return p[static_cast<int>(d)];
        return Power(Delta, d);
    }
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
    const double lnTau = std::log(Tau);
    THelmholzTerms s;
    for (const TPolyExpTerm& term : Terms) {
        double v = term.n * powers(Delta, term.d) * std::exp(term.t * lnTau);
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
    const double lnTau = std::log(Tau);
    Factors.Tau = Tau;
    for (std::size_t i = 0; i < Terms.size(); ++i)
        Factors.Factor[i] = Terms[i].n * std::exp(Terms[i].t * lnTau);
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
