#include "KX_Composition.h"

#include "MathUtils.h"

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
    // One pass: whether any amount fails, and the sum (in four partial sums,
    // which take a quarter of the time of one); the failing amount is
    // looked for only then.
    const double high = Convert ? 100.0 : HUGE_VAL;
    bool fails = false;
    double part[4] = {};
    const std::size_t n = Amounts.size();
    for (std::size_t i = 0; i < n; ++i) {
        const double x = Amounts[i];
        fails |= !(x >= 0.0 && x <= high);
        part[i % 4] += x;
    }
    const double sum = (part[0] + part[1]) + (part[2] + part[3]);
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

void ScaleToHundred(std::span<double> Amounts, double Sum)
{
    if (std::fabs(100.0 - Sum) < SumTolerance) return;
    if (!std::isfinite(Sum)) RaiseArithmeticFault("sum of the amounts not finite");
    for (double& x : Amounts) x = Checked(x * 100.0 / Sum);
}

}  // namespace kx
