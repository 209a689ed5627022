// A small 1-based vector of Doubles with 16-bit index checks.
#pragma once

#include <cstdint>
#include <vector>

namespace kx {

inline constexpr std::uint16_t vecBadIndexSet = 9007;
inline constexpr std::uint16_t vecBadIndexGet = 9008;

struct TVectorElement {
    double Value = 0.0;
};

// Elements 1 to Dimension; at most 65535 of them.
class TVector {
public:
    // Erase, then Dimension elements of value 0.
    void Initialize(std::uint16_t Dimension);
    void Erase() noexcept { elements_.clear(); }
    // Destination becomes a copy of this vector.
    void Copy(TVector& Destination) const;

    std::uint16_t Dimension() const noexcept { return static_cast<std::uint16_t>(elements_.size()); }

    // ErrorCode 0, or 9007 and no change when Index is not 1 to Dimension.
    void SetElement(std::uint16_t Index, double Value, std::uint16_t& ErrorCode) noexcept;
    // ErrorCode 0 and the value, or 9008 and 0 when Index is not 1 to Dimension.
    double GetElement(std::uint16_t Index, std::uint16_t& ErrorCode) const noexcept;

    // Euclidean norm, summed from element 1 up; throws ArithmeticFault when
    // the sum of squares overflows.
    double Norm() const;
    void Zero() noexcept;

private:
    bool ValidIndex(std::uint16_t Index) const noexcept { return Index >= 1 && Index <= elements_.size(); }

    std::vector<TVectorElement> elements_;
};

}  // namespace kx
