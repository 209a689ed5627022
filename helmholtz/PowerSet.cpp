/*
 * Collects a fixed set of exponents, then raises one base to them in a single pass. Add sorts each
 * exponent into the product table or a slot after it and returns its index; Evaluate fills the
 * caller's array in that layout. An index stays valid as exponents are added, but an array filled
 * before an Add lacks the new power.
 */
#include "PowerSet.h"

#include "MathUtils.h"

#include <cmath>
#include <stdexcept>

namespace kx {

int TPowerSet::Add(double Exponent)
{
    TOther other{Exponent, 0, TKind::General};
    const double twice = 2 * Exponent, floor = std::floor(Exponent);
    const bool halves = std::fabs(twice) <= 2 * MaxIntegral && twice == std::trunc(twice);
    if (halves && (positiveBase_ || floor >= 0)) {
        // Rounding down keeps the root a factor even below zero: -2.5 gives n = -3, and x^-3
        // sqrt(x) = x^-2.5.
        other.n = static_cast<int>(floor);
        other.kind = floor == Exponent ? TKind::Integral : TKind::HalfIntegral;
        Require(other.n >= 0 ? other.n : -other.n);
        // Rebuilt in ascending k, so that both factors of a product precede it: adding 7 requires
        // 3 and 4, then 2, and lists 2, 3, 4, 7.
        table_.clear();
        for (int k = 2; k <= MaxIntegral; ++k)
            if (required_[k]) table_.push_back({k, k / 2, k - k / 2});
        if (other.kind == TKind::Integral && other.n >= 0) return other.n;
    }
    const int first = MaxIntegral + 1;
    // Looked up before the capacity check, so a repeated exponent still gets its slot when the set
    // is full.
    for (std::size_t i = 0; i < others_.size(); ++i)
        if (others_[i].e == Exponent) return first + static_cast<int>(i);
    if (others_.size() == MaxOthers) throw std::logic_error("more distinct exponents than a power set holds");
    needRoot_ = needRoot_ || other.kind == TKind::HalfIntegral;
    general_ = general_ || other.kind == TKind::General;
    others_.push_back(other);
    return first + static_cast<int>(others_.size() - 1);
}

// x^k = x^(k/2) x^(k - k/2): the halves are required first.
void TPowerSet::Require(int k)
{
    if (k < 2 || required_[k]) return;
    required_[k] = true;
    Require(k / 2);
    Require(k - k / 2);
}

void TPowerSet::Evaluate(double x, double* Values) const
{
    // Written as a negation so that NaN is a fault too.
    if (positiveBase_ && !(x >= 0)) RaiseArithmeticFault("power of a negative reduced temperature");
    double* p = Values;
    p[0] = 1;
    p[1] = x;
    for (const TProduct& product : table_) p[product.k] = p[product.a] * p[product.b];
    if (others_.empty()) return;
    const double root = needRoot_ ? Sqrt(x) : 0;
    // Power's exp(e ln x) for a positive base, with the logarithm once.
    const double lnx = general_ && x > 0 && std::isfinite(x) ? std::log(x) : 0;
    // Same order as others_, which is what makes Add's indices fit.
    double* v = Values + MaxIntegral + 1;
    for (const TOther& other : others_) {
        // Zero means no usable logarithm, or x = 1, where ln x is itself 0; Power takes these
        // cases.
        if (other.kind == TKind::General) {
            *v++ = lnx != 0 ? Exp(other.e * lnx) : Power(x, other.e);
        } else {
            const double integral = other.n >= 0 ? p[other.n] : 1 / p[-other.n];
            *v++ = other.kind == TKind::HalfIntegral ? integral * root : integral;
        }
    }
}

}  // namespace kx
