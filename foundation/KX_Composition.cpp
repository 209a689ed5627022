#include "KX_Composition.h"

#include "MathUtils.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kx {

double CompositionSum(std::span<const double> Amounts) noexcept
{
    double sum = 0.0;
    for (const double x : Amounts) sum += x;
    return sum;
}

std::int32_t CompositionFault(std::span<const double> Amounts, std::span<const std::string_view> Names, bool Convert,
                              std::string& Text, double& Sum)
{
    // One pass over the amounts for their least, greatest and sum, each in
    // four independent lanes (a quarter of the time of one chain); a NaN
    // makes the sum NaN.  The failing amount is looked for only where one
    // fails.
    const double high = Convert ? 100.0 : HUGE_VAL;
    const std::size_t n = Amounts.size();
    const double* a = Amounts.data();
    std::array<double, 4> sum4{}, low4{}, high4{};
    std::size_t i = 0;
    for (; i + 4 <= n; i += 4)
        for (std::size_t k = 0; k < 4; ++k) {
            sum4[k] += a[i + k];
            low4[k] = std::min(low4[k], a[i + k]);
            high4[k] = std::max(high4[k], a[i + k]);
        }
    for (; i < n; ++i) {
        sum4[0] += a[i];
        low4[0] = std::min(low4[0], a[i]);
        high4[0] = std::max(high4[0], a[i]);
    }
    const double sum = (sum4[0] + sum4[1]) + (sum4[2] + sum4[3]);
    const double lowest = std::min(std::min(low4[0], low4[1]), std::min(low4[2], low4[3]));
    const double highest = std::max(std::max(high4[0], high4[1]), std::max(high4[2], high4[3]));
    const bool fails = lowest < 0.0 || highest > high || std::isnan(sum);
    Sum = sum;
    if (fails) [[unlikely]] {
        for (std::size_t i = 0; i < Amounts.size(); ++i) {
            const double x = Amounts[i];
            const char* fault = x < 0.0 ? " smaller than 0." : x > high ? " larger than 100." : std::isnan(x) ? " is not a number." : nullptr;
            if (fault != nullptr) {
                Text.assign("Fraction ").append(Names[i]).append(fault);
                return ecFractionRange;
            }
        }
    }
    if (sum == 0.0) [[unlikely]] {
        Text = "Sum of Fractions is 0.";
        return ecSumOfFractionsZero;
    }
    return 0;
}

bool CompositionFails(TCallName Name, std::span<const double> Amounts, std::span<const std::string_view> Names,
                      std::string& Message, std::int32_t& Code, double& Sum)
{
    std::string text;
    const std::int32_t code = CompositionFault(Amounts, Names, false, text, Sum);
    if (code == 0) return false;
    Message.clear();
    Name.AppendTo(Message).append("; ").append(text);
    Code = code;
    return true;
}

void ScaleTo100(std::span<double> Amounts, double Sum)
{
    if (!std::isfinite(Sum)) RaiseArithmeticFault("sum of the amounts not finite");
    for (double& x : Amounts) x = Checked(x * 100.0 / Sum);
}

}  // namespace kx
