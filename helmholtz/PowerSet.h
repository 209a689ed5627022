// Powers x^e of one base for a fixed set of exponents, evaluated together.
#pragma once

#include <vector>

namespace kx {

// The exponents of a term table are mostly small integers or halves of odd
// integers.  Those come from one table of integral powers, each entry the
// product of two smaller ones (so no chain of products is longer than
// log2 of the exponent), and at most one square root; any other exponent
// goes through Power.  The set is built once; Evaluate fills an array in
// which Add's index finds the power: a non-negative integral exponent is
// its own index, every other exponent has a slot after the table.
class TPowerSet {
public:
    static constexpr int MaxIntegral = 64;  // largest exponent from the table
    static constexpr int MaxOthers = 96;    // distinct exponents of other kinds
    static constexpr int Size = MaxIntegral + 1 + MaxOthers;  // of Evaluate's array

    // PositiveBase: the base is never negative (a reduced temperature), so
    // that negative exponents may use reciprocals; a negative base is then a
    // fault.  Otherwise negative exponents go through Power.
    explicit TPowerSet(bool PositiveBase) : positiveBase_(PositiveBase) {}

    // The index of x^Exponent in Evaluate's array.
    int Add(double Exponent);

    // Values[Add(e)] = x^e; Values holds Size doubles, of which only the
    // slots of the exponents added are set.
    void Evaluate(double x, double* Values) const;

private:
    enum class TKind { Integral, HalfIntegral, General };
    struct TOther {
        double e;
        int n;  // floor(e) for the integral and half-integral kinds
        TKind kind;
    };
    void Require(int k);

    bool positiveBase_;
    bool needRoot_ = false;
    std::vector<TOther> others_;
    std::vector<bool> required_ = std::vector<bool>(MaxIntegral + 1);
    // The integral powers above 1 to build, ascending: x^k = x^a x^b.
    struct TProduct {
        int k, a, b;
    };
    std::vector<TProduct> table_;
    bool general_ = false;  // some exponent goes through Power
};

}  // namespace kx
