#include "PowerSet.h"

#include "MathUtils.h"

#include <cmath>
#include <stdexcept>

namespace kx {

int TPowerSet::Add(double Exponent)
{
    for (int i = 0; i < Size(); ++i)
        if (entries_[i].e == Exponent) return i;
    if (Size() == Capacity) throw std::logic_error("more distinct exponents than a power set holds");
    TEntry entry{Exponent, 0, TKind::General};
    const double twice = 2 * Exponent, floor = std::floor(Exponent);
    const bool halves = std::fabs(twice) <= 2 * MaxIntegral && twice == std::trunc(twice);
    if (halves && (positiveBase_ || floor >= 0)) {
        entry.n = static_cast<int>(floor);
        entry.kind = floor == Exponent ? TKind::Integral : TKind::HalfIntegral;
        Require(entry.n >= 0 ? entry.n : -entry.n);
        needRoot_ = needRoot_ || entry.kind == TKind::HalfIntegral;
    }
    entries_.push_back(entry);
    table_.clear();
    for (int k = 2; k <= MaxIntegral; ++k)
        if (required_[k]) table_.push_back(k);
    return Size() - 1;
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
    if (positiveBase_ && !(x >= 0)) RaiseArithmeticFault("power of a negative reduced temperature");
    double p[MaxIntegral + 1];
    p[0] = 1;
    p[1] = x;
    for (const int k : table_) p[k] = p[k / 2] * p[k - k / 2];
    const double root = needRoot_ ? Sqrt(x) : 0;
    for (const TEntry& entry : entries_) {
        double v;
        if (entry.kind == TKind::General) {
            v = Power(x, entry.e);
        } else {
            v = entry.n >= 0 ? p[entry.n] : 1 / p[-entry.n];
            if (entry.kind == TKind::HalfIntegral) v *= root;
        }
        *Values++ = v;
    }
}

}  // namespace kx
