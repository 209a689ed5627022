// How the gas libraries read a composition: amounts in per cent of a fixed
// list of components (natural gas, Lee-Kesler mixtures, flue gas).
//
// Every function that takes a composition reads it first, before any range
// check.  An amount below 0 or not a number is no amount of a gas (code 18,
// "Fraction <name> smaller than 0."), nor are amounts that add up to 0
// (code 139, "Sum of Fractions is 0."), with the texts and codes of the
// libraries' composition conversions.  Amounts that add up to 100 within
// SumTolerance are used exactly as given; others are scaled to add up to
// 100, as the conversion of mole per cent does, so that no part of a model
// that takes an amount as a share of 100 (the gas-phase equation of natural
// gas, a condensing water vapour, a heating value per mole) sees a gas that
// is not one.
#pragma once

#include "KX_FlatCall.h"

#include <array>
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
double CompositionSum(std::span<const double> Amounts) noexcept;

// The first amount, in index order, that is below 0 or not a number, or
// (where Convert, the test of a conversion's input) above 100, then a sum
// of 0: its code and text (without a function's prefix).  0 where the
// amounts describe a gas; Sum receives their sum (added in any order: the
// sum in index order is CompositionSum).
std::int32_t CompositionFault(std::span<const double> Amounts, std::span<const std::string_view> Names, bool Convert,
                              std::string& Text, double& Sum);

// Whether amounts that add up to Sum add up to 100.
inline bool AddsUpTo100(double Sum) noexcept { return std::fabs(100.0 - Sum) < SumTolerance; }

// Scales Amounts, which add up to Sum, to add up to 100.  Throws (a fault
// of the calling function) where the sum is not finite.
void ScaleTo100(std::span<double> Amounts, double Sum);

// The test of a composition by the function Name: on a fault the function
// fails with Name + "; " + the fault's text and its code.  Sum receives the
// sum of the amounts, as CompositionFault adds them.
bool CompositionFails(TCallName Name, std::span<const double> Amounts, std::span<const std::string_view> Names,
                      std::string& Message, std::int32_t& Code, double& Sum);

// Reads the composition of the function Name: the amounts the function
// uses, Amounts themselves where they add up to 100 and else Scaled, filled
// with them scaled; null where the function fails as CompositionFails says.
template <std::size_t N>
const std::array<double, N>* ReadComposition(TCallName Name, const std::array<double, N>& Amounts,
                                             const std::array<std::string_view, N>& Names,
                                             std::array<double, N>& Scaled, std::string& Message,
                                             std::int32_t& Code)
{
    double sum = 0.0;
    if (CompositionFails(Name, Amounts, Names, Message, Code, sum)) [[unlikely]]
        return nullptr;
    if (AddsUpTo100(sum)) [[likely]]
        return &Amounts;
    Scaled = Amounts;
    ScaleTo100(Scaled, sum);
    return &Scaled;
}

}  // namespace kx
