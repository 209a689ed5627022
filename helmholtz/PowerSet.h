// Powers x^e of one base for a fixed set of exponents, evaluated together.
#pragma once

#include <vector>

namespace kx {

// The exponents of a term table are mostly small integers or halves of odd
// integers.  Those come from one table of integral powers, each entry the
// product of two smaller ones (so no chain of products is longer than
// log2 of the exponent), and at most one square root; any other exponent
// goes through Power.  The set is built once; Evaluate fills the powers
// in the order in which Add returned their indices.
class TPowerSet {
public:
    // At most this many distinct exponents; integral parts up to
    // MaxIntegral come from the table.
    static constexpr int Capacity = 160;
    static constexpr int MaxIntegral = 64;

    // PositiveBase: the base is never negative (a reduced temperature), so
    // that negative exponents may use reciprocals; a negative base is then a
    // fault.  Otherwise negative exponents go through Power.
    explicit TPowerSet(bool PositiveBase) : positiveBase_(PositiveBase) {}

    // The index of Exponent, added if it is new.
    int Add(double Exponent);
    int Size() const { return static_cast<int>(entries_.size()); }

    // Values[i] = x^(exponent i); Values holds at least Size() doubles.
    void Evaluate(double x, double* Values) const;

private:
    enum class TKind { Integral, HalfIntegral, General };
    struct TEntry {
        double e;
        int n;  // floor(e) for the integral and half-integral kinds
        TKind kind;
    };
    void Require(int k);

    bool positiveBase_;
    bool needRoot_ = false;
    std::vector<TEntry> entries_;
    std::vector<bool> required_ = std::vector<bool>(MaxIntegral + 1);
    std::vector<int> table_;  // integral powers above 1 to build, ascending
};

}  // namespace kx
