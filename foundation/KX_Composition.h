// How the gas libraries read a composition: amounts in per cent of a fixed
// list of components (natural gas, Lee-Kesler mixtures, flue gas).
//
// Every function that takes a composition reads it first, before any range
// check.  An amount below 0, not a number or infinite is no amount of a gas
// (code 18, "Fraction <name> smaller than 0.", "... is not a number.",
// "... is infinite."), nor are amounts that add up to 0 (code 139, "Sum of
// Fractions is 0."), with the texts and codes of the libraries' composition
// conversions.  Amounts that add up to 100 within SumTolerance are used
// exactly as given; others, however large or small, are scaled to add up to
// 100, as the conversion of mole per cent does, so that no part of a model
// that takes an amount as a share of 100 (the gas-phase equation of natural
// gas, a condensing water vapour, a heating value per mole) sees a gas that
// is not one.
#pragma once

#include "KX_FlatCall.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace kx {

inline constexpr std::int32_t ecFractionRange = 18;
inline constexpr std::int32_t ecSumOfFractionsZero = 139;

// Within this distance of 100 the sum counts as 100 (the narrowest
// tolerance of the libraries' CheckSum).
inline constexpr double SumTolerance = 1e-10;

// The sum of the amounts, added in index order.
inline double CompositionSum(std::span<const double> Amounts) noexcept
{
    double sum = 0.0;
    // Unrolled for a gas's 8 to 58 amounts: as a loop, counting costs as
    // many instructions as the additions.
#pragma GCC unroll 64
    for (const double x : Amounts) sum += x;
    return sum;
}

// The first amount, in index order, that is below 0, not a number or
// infinite, or (where Convert, the test of a conversion's input) above 100,
// then a sum of 0: its code and text (without a function's prefix).  0
// where the amounts describe a gas.  Sum receives their sum in index order,
// formed in the same pass; a sum of finite amounts may overflow.
std::int32_t CompositionFault(std::span<const double> Amounts, std::span<const std::string_view> Names, bool Convert,
                              std::string& Text, double& Sum);

// Whether amounts that add up to Sum add up to 100.
inline bool AddsUpTo100(double Sum) noexcept { return std::fabs(100.0 - Sum) < SumTolerance; }

// Scales Amounts, which describe a gas, to add up to 100 without overflow
// or loss in the scaling, whatever their size; returns the scaled amounts'
// sum in index order.
double ScaleTo100(std::span<double> Amounts);

// Brings Amounts, which describe a gas and add up to Sum, next to 1 by a
// power of two where Sum lies beyond [2^-900, 2^1000], so that products and
// quotients of them with numbers of ordinary size (a share of 100, a molar
// mass) neither overflow nor lose digits to underflow; a power of two
// changes no digit of any amount whose share a double holds.  Returns the
// amounts' sum in four lanes where they are scaled, else Sum.
double BringNextTo1(std::span<double> Amounts, double Sum);

// A share of a scaled gas carries the rounding of its scaling, a few units
// in the last place: a limit on a share is exceeded only beyond this
// relative allowance, so that a gas and every multiple of it, given in any
// amounts, meet the same limits.  A share that is not a number is below
// every limit.
inline constexpr double ShareAllowance = 1e-12;
constexpr double ShareCeiling(double Limit) noexcept { return Limit + ShareAllowance * Limit; }
constexpr double ShareFloor(double Limit) noexcept { return Limit - ShareAllowance * Limit; }
constexpr bool ShareAbove(double Share, double Limit) noexcept { return Share > ShareCeiling(Limit); }
constexpr bool ShareBelow(double Share, double Limit) noexcept { return !(Share >= ShareFloor(Limit)); }

namespace detail {

struct TAmountPass {
    double Sum = 0.0;     // in index order where the pass is Ordered, else in four lanes
    double Lowest = 0.0;  // the least amount, or 0 where it is above 0; a NaN is skipped
};

// One pass over the n amounts at a: their sum, in index order where
// Ordered (a chain of additions whose latency the pass then takes and the
// functions need) and else in four independent lanes, and beside it, in
// four lanes, the least amount.  A NaN makes the sum NaN, an infinite
// amount or an overflow makes it infinite.  Out of line: inlined, the
// compiler keeps the chain in memory in some callers.
template <bool Ordered>
TAmountPass PassOver(const double* a, std::size_t n) noexcept;
extern template TAmountPass PassOver<true>(const double*, std::size_t) noexcept;
extern template TAmountPass PassOver<false>(const double*, std::size_t) noexcept;

// Whether a pass may have met an amount that is no amount of a gas, or no
// gas at all: the cheap test of every call.
inline bool MayFail(const TAmountPass& Pass) noexcept
{
    return Pass.Lowest < 0.0 || !std::isfinite(Pass.Sum) || Pass.Sum == 0.0;
}

// Where MayFail: the refusal of Name as TestComposition gives it, false
// for finite amounts whose sum overflowed.
[[gnu::cold]] bool RefuseComposition(TCallName Name, std::span<const double> Amounts,
                                     std::span<const std::string_view> Names, std::string& Message,
                                     std::int32_t& Code);

}  // namespace detail

// The test of a composition by the function Name: on a fault the function
// fails with Name + "; " + the fault's text and its code, and Fails is set.
// Sum is the sum of the amounts, in index order where Ordered, else in any
// order (a quarter of the time).
struct TCompositionTest {
    bool Fails;
    double Sum;
};

// Whether the sign bit of some amount is set: an amount below 0, -0 or a
// NaN with its sign.  Integer ORs, which the compiler vectorizes: a small
// part of the cost of a sum.
inline bool AnySignSet(std::span<const double> Amounts) noexcept
{
    std::uint64_t bits = 0;
    // Unrolled for the same reason as CompositionSum.
#pragma GCC unroll 64
    for (const double x : Amounts) bits |= std::bit_cast<std::uint64_t>(x);
    return (bits >> 63) != 0;
}

// The test of a composition by a function that formed the amounts' sum (in
// any order; NaN, infinite or overflowed as they make it) in a pass of its
// own: true where it fails, as TestComposition says.
inline bool CompositionFailsWithSum(TCallName Name, std::span<const double> Amounts,
                                    std::span<const std::string_view> Names, double Sum, std::string& Message,
                                    std::int32_t& Code)
{
    return (AnySignSet(Amounts) || !std::isfinite(Sum) || Sum == 0.0) &&
           detail::RefuseComposition(Name, Amounts, Names, Message, Code);
}

template <bool Ordered, std::size_t N>
[[gnu::always_inline]] inline TCompositionTest TestComposition(TCallName Name, const std::array<double, N>& Amounts,
                                                              const std::array<std::string_view, N>& Names,
                                                              std::string& Message, std::int32_t& Code)
{
    // The sum's chain of additions is the test's latency; the sign test
    // beside it is vectorized integer ORs.
    const double sum = Ordered ? CompositionSum(Amounts) : detail::PassOver<false>(Amounts.data(), N).Sum;
    return {CompositionFailsWithSum(Name, Amounts, Names, sum, Message, Code), sum};
}

// Reads the composition of the function Name: the amounts the function
// uses, Amounts themselves where they add up to 100 and else Scaled (which
// may be Amounts), filled with them scaled; null where the function fails
// as TestComposition says.  Sum receives the sum of the amounts used,
// added in index order; the read costs about as much as this one sum,
// which the function would form anyway.
template <std::size_t N>
[[gnu::always_inline]] inline const std::array<double, N>* ReadComposition(
    TCallName Name, const std::array<double, N>& Amounts, const std::array<std::string_view, N>& Names,
    std::array<double, N>& Scaled, std::string& Message, std::int32_t& Code, double& Sum)
{
    const TCompositionTest test = TestComposition<true>(Name, Amounts, Names, Message, Code);
    if (test.Fails) [[unlikely]]
        return nullptr;
    Sum = test.Sum;
    if (AddsUpTo100(Sum)) [[likely]]
        return &Amounts;
    Scaled = Amounts;
    Sum = ScaleTo100(Scaled);
    return &Scaled;
}

// The same for a function that forms no sum of its own.
template <std::size_t N>
[[gnu::always_inline]] inline const std::array<double, N>* ReadComposition(
    TCallName Name, const std::array<double, N>& Amounts, const std::array<std::string_view, N>& Names,
    std::array<double, N>& Scaled, std::string& Message, std::int32_t& Code)
{
    const TCompositionTest test = TestComposition<false>(Name, Amounts, Names, Message, Code);
    if (test.Fails) [[unlikely]]
        return nullptr;
    if (AddsUpTo100(test.Sum)) [[likely]]
        return &Amounts;
    Scaled = Amounts;
    ScaleTo100(Scaled);
    return &Scaled;
}

}  // namespace kx
