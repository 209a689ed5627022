// Each term kind of the ideal-gas and residual parts on its own: its
// derivatives against central differences, the published values of the
// non-analytic building blocks, and the faults that stand for values that
// do not exist.
#include "HelmholzDerivativeCheck.h"
#include "HelmholzModel.h"
#include "MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using kx::THelmholzTerms;
using kx::test::CheckPart;

// Terms from the published equations: ammonia, nitrogen, R123, R1234yf,
// carbon dioxide, oxygen.
constexpr kx::TPolynomialTerm Polynomial[] = {{0.7238548, 1, 0.5}, {0.04554431, 2, -0.5}, {2.141882e-11, 15, 3}};
constexpr kx::TExpMinusOneTerm ExpMinusOne[] = {{10.024260419, 3, 2}, {-0.020681663555, 5, 2}};
constexpr kx::TExponentialTerm Exponential[] = {{0.3441324, 3, 3, 1}, {-0.0005588655, 4, 30, 3}, {0.0055993651771592, 4, 28, 5}};
constexpr kx::TGaussianTerm Gaussian[] = {{19.6688194015, 1, 0, 20, 1, 325, 1.16},
                                          {2627.67566274, 2, 3, 25, 1, 275, 1.25},
                                          {-0.4777136, 1, 3, 1.336, 0.91, 2.31, 0.67}};
constexpr kx::TNonAnalyticTerm NonAnalytic[] = {
    {-0.66642276540751, 3.5, 0.875, 0.3, 0.7, 0.3, 10, 275},
    {0.72608632349897, 3.5, 0.925, 0.3, 0.7, 0.3, 10, 275},
    {0.055068668612842, 3, 0.875, 0.3, 0.7, 1, 12.5, 275},
};
constexpr kx::TTauPowerTerm TauPowers[] = {{11.47434, 1.0 / 3}, {-1.296211, -1.5}, {-6.6493e-05, -2}};
constexpr kx::TPlanckEinsteinTerm PlanckEinstein[] = {{1.012941, 26.65788}, {1.99427042, 3.15163}};
constexpr kx::TGeneralizedPlanckEinsteinTerm GeneralizedPlanckEinstein[] = {{1.01258, -1, 1, 14.5066},
                                                                            {-0.944365, 1, 2.0 / 3, -74.9148}};

template <class Term>
std::span<const Term> One(const Term& term)
{
    return {&term, 1};
}

// One residual part per term, each kind alone.
std::vector<std::pair<std::string, kx::TResidualPart>> ResidualParts()
{
    std::vector<std::pair<std::string, kx::TResidualPart>> parts;
    for (const auto& term : Polynomial) parts.push_back({"polynomial", {.Polynomial = One(term)}});
    for (const auto& term : ExpMinusOne) parts.push_back({"exp minus one", {.ExpMinusOne = One(term)}});
    for (const auto& term : Exponential) parts.push_back({"exponential", {.Exponential = One(term)}});
    for (const auto& term : Gaussian) parts.push_back({"Gaussian", {.Gaussian = One(term)}});
    for (const auto& term : NonAnalytic) parts.push_back({"non-analytic", {.NonAnalytic = One(term)}});
    return parts;
}

std::vector<std::pair<std::string, kx::TIdealPart>> IdealParts()
{
    std::vector<std::pair<std::string, kx::TIdealPart>> parts;
    parts.push_back({"lead and ln tau", {.Lead = {-15.81502, 4.255726}, .LogTau = {2.5}, .TauPowers = {}}});
    for (const auto& term : TauPowers) parts.push_back({"power of tau", {.TauPowers = One(term)}});
    for (const auto& term : PlanckEinstein) parts.push_back({"Planck-Einstein", {.PlanckEinstein = One(term)}});
    for (const auto& term : GeneralizedPlanckEinstein)
        parts.push_back({"generalized Planck-Einstein", {.GeneralizedPlanckEinstein = One(term)}});
    return parts;
}

// Dilute gas to dense liquid, with delta = 1 and tau = 1 on and beside the
// lines where the non-analytic terms change form.
const double Deltas[] = {1e-3, 0.3, 0.9, 1.0, 1.2345678, 2.5};
const double Taus[] = {0.5, 0.8765432, 1.0, 1.3, 2.5};

TEST(HelmholzTermKinds, ResidualDerivativesEqualCentralDifferences)
{
    for (const auto& [name, part] : ResidualParts())
        for (const double d : Deltas)
            for (const double t : Taus) {
                if (d == 1 && t == 1) continue;  // the critical point: see below
                SCOPED_TRACE(testing::Message() << name << " delta=" << d << " tau=" << t);
                // Near the critical point Delta varies on the scale of theta
                // (3e-4 at delta = 0.9, tau = 1): a finer step there.
                const double step = part.NonAnalytic.empty() ? 1e-4 : 1e-6;
                CheckPart([&](double dd, double tt) { return kx::EvaluateResidual(part, dd, tt); }, d, t, step);
            }
}

TEST(HelmholzTermKinds, IdealDerivativesEqualCentralDifferences)
{
    for (const auto& [name, part] : IdealParts())
        for (const double d : Deltas)
            for (const double t : Taus) {
                SCOPED_TRACE(testing::Message() << name << " delta=" << d << " tau=" << t);
                CheckPart([&](double dd, double tt) { return kx::EvaluateIdeal(part, dd, tt); }, d, t);
            }
}

// The fixed-temperature path gives the same density side as the full sum,
// and where it takes tt as well, the same tt; taking tt leaves its density
// side as it is, to the bit.
TEST(HelmholzTermKinds, FixedTemperaturePathEqualsTheFullSum)
{
    for (const auto& [name, part] : ResidualParts())
        for (const double d : Deltas)
            for (const double t : Taus) {
                if (d == 1 && t == 1) continue;
                SCOPED_TRACE(testing::Message() << name << " delta=" << d << " tau=" << t);
                kx::TTauFactors factors;
                kx::ResidualTauFactors(part, t, factors);
                const kx::TDeltaTerms fast = kx::EvaluateResidualAtTau(part, factors, d);
                const THelmholzTerms full = kx::EvaluateResidual(part, d, t);
                EXPECT_NEAR(fast.phi, full.phi, 1e-14 * std::max(1.0, std::fabs(full.phi)));
                EXPECT_NEAR(fast.d, full.d, 1e-14 * std::max(1.0, std::fabs(full.d)));
                EXPECT_NEAR(fast.dd, full.dd, 1e-14 * std::max(1.0, std::fabs(full.dd)));
                double tt = 0;
                const kx::TDeltaTerms withTT = kx::EvaluateResidualAtTau(part, factors, d, tt);
                EXPECT_NEAR(tt, full.tt, 1e-14 * std::max(1.0, std::fabs(full.tt)));
                EXPECT_EQ(withTT.phi, fast.phi);
                EXPECT_EQ(withTT.d, fast.d);
                EXPECT_EQ(withTT.dd, fast.dd);
            }
}

// A part of every kind at once, whose terms share powers of delta and tau
// and exp(-delta^l), is the sum of its terms taken one by one, on both paths.
TEST(HelmholzTermKinds, AWholePartIsTheSumOfItsTerms)
{
    const kx::TResidualPart whole{.Polynomial = Polynomial,
                                  .ExpMinusOne = ExpMinusOne,
                                  .Exponential = Exponential,
                                  .Gaussian = Gaussian,
                                  .NonAnalytic = NonAnalytic};
    for (const double d : Deltas)
        for (const double t : Taus) {
            if (d == 1 && t == 1) continue;
            SCOPED_TRACE(testing::Message() << "delta=" << d << " tau=" << t);
            THelmholzTerms sum, size;
            for (const auto& [name, part] : ResidualParts()) {
                const THelmholzTerms a = kx::EvaluateResidual(part, d, t);
                sum.phi += a.phi, sum.d += a.d, sum.dd += a.dd, sum.t += a.t, sum.tt += a.tt, sum.dt += a.dt;
                size.phi += std::fabs(a.phi), size.d += std::fabs(a.d), size.dd += std::fabs(a.dd);
                size.t += std::fabs(a.t), size.tt += std::fabs(a.tt), size.dt += std::fabs(a.dt);
            }
            // Rounding of sums in another order: a few ulps of the largest term.
            const THelmholzTerms s = kx::EvaluateResidual(whole, d, t);
            EXPECT_NEAR(s.phi, sum.phi, 1e-15 * size.phi);
            EXPECT_NEAR(s.d, sum.d, 1e-15 * size.d);
            EXPECT_NEAR(s.dd, sum.dd, 1e-15 * size.dd);
            EXPECT_NEAR(s.t, sum.t, 1e-15 * size.t);
            EXPECT_NEAR(s.tt, sum.tt, 1e-15 * size.tt);
            EXPECT_NEAR(s.dt, sum.dt, 1e-15 * size.dt);
            kx::TTauFactors factors;
            kx::ResidualTauFactors(whole, t, factors);
            const kx::TDeltaTerms fast = kx::EvaluateResidualAtTau(whole, factors, d);
            EXPECT_NEAR(fast.phi, sum.phi, 1e-15 * size.phi);
            EXPECT_NEAR(fast.d, sum.d, 1e-15 * size.d);
            EXPECT_NEAR(fast.dd, sum.dd, 1e-15 * size.dd);
        }
}

// Span and Wagner's carbon dioxide, term 41, at delta = 1.2345678 and
// tau = 0.8765432: theta 0.12902856369, Delta 0.016660092202,
// psi 0.0087241919254, to the 11 digits given.
TEST(HelmholzTermKinds, NonAnalyticBlocksMatchThePublishedValues)
{
    const kx::TNonAnalyticBlocks b = kx::NonAnalyticBlocks(NonAnalytic[1], 1.2345678, 0.8765432);
    EXPECT_NEAR(b.Theta, 0.12902856369, 1e-11);
    EXPECT_NEAR(b.Delta, 0.016660092202, 1e-12);
    EXPECT_NEAR(b.Psi, 0.0087241919254, 1e-13);
}

// On delta = 1 the textbook forms divide 0 by 0; the limits are finite and
// equal the values just beside the line.
TEST(HelmholzTermKinds, NonAnalyticTermsAreContinuousAcrossDeltaOne)
{
    for (const auto& term : NonAnalytic) {
        const kx::TResidualPart part{.NonAnalytic = One(term)};
        for (const double t : {0.8765432, 1.3}) {
            const THelmholzTerms on = kx::EvaluateResidual(part, 1.0, t);
            const THelmholzTerms beside = kx::EvaluateResidual(part, 1.0 + 1e-9, t);
            for (const auto& [a, b] : {std::pair{on.phi, beside.phi}, {on.d, beside.d}, {on.dd, beside.dd},
                                       {on.t, beside.t}, {on.tt, beside.tt}, {on.dt, beside.dt}}) {
                ASSERT_TRUE(std::isfinite(a));
                EXPECT_NEAR(a, b, 1e-8 * std::max(1.0, std::fabs(b))) << "tau=" << t;
            }
        }
    }
}

// At the critical point (delta = tau = 1) the second tau derivative of
// Delta^b grows without bound: the full sum faults, while the density side
// (value, first and second delta derivatives) has the limits 0, and the
// fixed-temperature path that takes tt gives it with tt NaN.
TEST(HelmholzTermKinds, NonAnalyticTermsAtTheCriticalPoint)
{
    for (const auto& term : NonAnalytic) {
        const kx::TResidualPart part{.NonAnalytic = One(term)};
        EXPECT_THROW(kx::EvaluateResidual(part, 1, 1), kx::ArithmeticFault);
        kx::TTauFactors factors;
        kx::ResidualTauFactors(part, 1, factors);
        double tt = 0;
        for (const kx::TDeltaTerms& s :
             {kx::EvaluateResidualAtTau(part, factors, 1), kx::EvaluateResidualAtTau(part, factors, 1, tt)}) {
            EXPECT_EQ(s.phi, 0);
            EXPECT_EQ(s.d, 0);
            EXPECT_EQ(s.dd, 0);
        }
        EXPECT_TRUE(std::isnan(tt));
    }
}

// Values that do not exist are faults, never NaN: ln 0 at zero density or
// where exp(-theta tau) reaches 1, a fractional power of a negative
// density, a logarithm of a negative argument.
TEST(HelmholzTermKinds, ValuesThatDoNotExistAreFaults)
{
    const kx::TIdealPart lead{.Lead = {1, 2}, .LogTau = {-1}};
    EXPECT_THROW(kx::EvaluateIdeal(lead, 0, 1), kx::ArithmeticFault);
    EXPECT_THROW(kx::EvaluateIdeal(lead, 1, 0), kx::ArithmeticFault);
    EXPECT_THROW(kx::EvaluateIdeal({.PlanckEinstein = One(PlanckEinstein[0])}, 1, 0), kx::ArithmeticFault);
    // ln(exp(theta tau) - 1) at tau = 0.
    EXPECT_THROW(kx::EvaluateIdeal({.GeneralizedPlanckEinstein = One(GeneralizedPlanckEinstein[0])}, 1, 0),
                 kx::ArithmeticFault);
    constexpr kx::TPolynomialTerm fractional{1, 0.5, 1};
    EXPECT_THROW(kx::EvaluateResidual({.Polynomial = One(fractional)}, -0.5, 1), kx::ArithmeticFault);
    EXPECT_THROW(kx::EvaluateResidual({.Polynomial = One(Polynomial[0])}, 1, -1), kx::ArithmeticFault);
}

// The residual kinds vanish at zero density with their scaled derivatives.
TEST(HelmholzTermKinds, ResidualKindsVanishAtZeroDensity)
{
    for (const auto& [name, part] : ResidualParts()) {
        const THelmholzTerms s = kx::EvaluateResidual(part, 0, 1.3);
        EXPECT_EQ(s.phi, 0) << name;
        EXPECT_EQ(s.d, 0) << name;
        EXPECT_EQ(s.dd, 0) << name;
        EXPECT_EQ(s.dt, 0) << name;
    }
}

}  // namespace
