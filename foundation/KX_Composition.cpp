#include "KX_Composition.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kx {

namespace {

// The text of an amount that is no amount of a gas, null for one that is.
// An infinite amount is named as such before any bound.
const char* AmountFault(double x, double High) noexcept
{
    if (x < 0.0) return " smaller than 0.";
    if (std::isinf(x)) return " is infinite.";
    if (x > High) return " larger than 100.";
    if (std::isnan(x)) return " is not a number.";
    return nullptr;
}

}  // namespace

std::int32_t CompositionFault(std::span<const double> Amounts, std::span<const std::string_view> Names, bool Convert,
                              std::string& Text, double& Sum)
{
    const double high = Convert ? 100.0 : HUGE_VAL;
    const detail::TAmountPass pass = detail::PassOver<true>(Amounts.data(), Amounts.size());
    Sum = pass.Sum;
    // The failing amount is looked for only where one may fail (in a
    // conversion's input always); a sum that overflowed from finite
    // amounts finds none.
    if (Convert || detail::MayFail(pass)) {
        for (std::size_t i = 0; i < Amounts.size(); ++i)
            if (const char* fault = AmountFault(Amounts[i], high); fault != nullptr) {
                Text.assign("Fraction ").append(Names[i]).append(fault);
                return ecFractionRange;
            }
    }
    if (pass.Sum == 0.0) [[unlikely]] {
        Text = "Sum of Fractions is 0.";
        return ecSumOfFractionsZero;
    }
    return 0;
}

namespace detail {

template <bool Ordered>
TAmountPass PassOver(const double* a, std::size_t n) noexcept
{
    double ordered = 0.0;
    double sum0 = 0.0, sum1 = 0.0, sum2 = 0.0, sum3 = 0.0;
    double low0 = 0.0, low1 = 0.0, low2 = 0.0, low3 = 0.0;
    const auto lower = [](double x, double low) { return x < low ? x : low; };
    const std::size_t whole = n - n % 4;
    for (std::size_t i = 0; i < whole; i += 4) {
        if constexpr (Ordered) {
            ordered = ordered + a[i] + a[i + 1] + a[i + 2] + a[i + 3];
        } else {
            sum0 += a[i];
            sum1 += a[i + 1];
            sum2 += a[i + 2];
            sum3 += a[i + 3];
        }
        low0 = lower(a[i], low0);
        low1 = lower(a[i + 1], low1);
        low2 = lower(a[i + 2], low2);
        low3 = lower(a[i + 3], low3);
    }
    for (std::size_t i = whole; i < n; ++i) {
        if constexpr (Ordered)
            ordered += a[i];
        else
            sum0 += a[i];
        low0 = lower(a[i], low0);
    }
    TAmountPass pass;
    pass.Sum = Ordered ? ordered : (sum0 + sum1) + (sum2 + sum3);
    pass.Lowest = std::min(std::min(low0, low1), std::min(low2, low3));
    return pass;
}

template TAmountPass PassOver<true>(const double*, std::size_t) noexcept;
template TAmountPass PassOver<false>(const double*, std::size_t) noexcept;

bool RefuseComposition(TCallName Name, std::span<const double> Amounts, std::span<const std::string_view> Names,
                       std::string& Message, std::int32_t& Code)
{
    std::string text;
    double sum = 0.0;
    const std::int32_t code = CompositionFault(Amounts, Names, false, text, sum);
    if (code == 0) return false;
    Message.clear();
    Name.AppendTo(Message).append("; ").append(text);
    Code = code;
    return true;
}

}  // namespace detail

double ScaleTo100(std::span<double> Amounts)
{
    // Divided by the sum in four lanes.  Within these bounds x * 100 / sum,
    // with 0 <= x <= sum, neither overflows nor loses digits to underflow.
    // Beyond them the amounts are first brought next to 1 by a power of
    // two, which changes no digit of any amount whose share a double holds,
    // and so scales every multiple of a gas to the same amounts.
    const double sum = BringNextTo1(Amounts, detail::PassOver<false>(Amounts.data(), Amounts.size()).Sum);
    double ordered = 0.0;
    for (double& x : Amounts) {
        x = x * 100.0 / sum;
        ordered += x;
    }
    return ordered;
}

double BringNextTo1(std::span<double> Amounts, double Sum)
{
    if (Sum >= 0x1p-900 && Sum <= 0x1p1000) [[likely]]
        return Sum;
    const int exponent = std::ilogb(*std::max_element(Amounts.begin(), Amounts.end()));
    for (double& x : Amounts) x = std::ldexp(x, -exponent);
    return detail::PassOver<false>(Amounts.data(), Amounts.size()).Sum;
}

}  // namespace kx
