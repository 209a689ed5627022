// A list of Doubles that the add-in fills from a worksheet range and lends
// by reference to the math library, which reads it in place: both sides
// compile this class from this header.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

class TD1Array {
public:
    void Empty() noexcept { values_.clear(); }
    void AddValue(double Value) { values_.push_back(Value); }
    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(values_.size()); }
    // 0 outside the list.
    double GetValue(std::int32_t Index) const noexcept
    {
        return Index >= 0 && Index < Count() ? values_[static_cast<std::size_t>(Index)] : 0.0;
    }

    // Sum of value i times x^i; each power by repeated squaring, rounded to
    // a Double.  Msg := Caller + "; Unknown error." and 0 when a power or
    // the sum is no finite number.
    double Polynomial(std::string_view Caller, std::string& Msg, std::int32_t MaxLen, double x) const
    {
        Msg.clear();
        double sum = 0.0;
        for (std::int32_t i = 0; i < Count(); ++i) sum += GetValue(i) * Power(x, static_cast<std::uint32_t>(i));
        if (std::isfinite(sum)) return sum;
        Msg.assign(Caller).append("; Unknown error.");
        if (MaxLen >= 0 && Msg.size() > static_cast<std::size_t>(MaxLen)) Msg.resize(static_cast<std::size_t>(MaxLen));
        return 0.0;
    }

private:
    static double Power(double x, std::uint32_t n) noexcept
    {
        long double result = 1.0L;
        long double base = x;
        while (n != 0) {
            if (n & 1u) result *= base;
            base *= base;
            n >>= 1;
        }
        return static_cast<double>(result);
    }

    std::vector<double> values_;
};

}  // namespace kx
