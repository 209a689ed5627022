/*
 * Keeps doubles in a std::vector and addresses them from 1, so element k sits in slot k - 1.
 * SetElement and GetElement share one range test and report through ErrorCode instead of throwing.
 */
#include "LinearMathObjects.h"

#include "MathUtils.h"

namespace kx {

void TVector::Initialize(std::uint16_t Dimension)
{
    elements_.assign(Dimension, TVectorElement{});
}

void TVector::Copy(TVector& Destination) const
{
    if (&Destination == this) return;
    Destination.elements_ = elements_;
}

void TVector::SetElement(std::uint16_t Index, double Value, std::uint16_t& ErrorCode) noexcept
{
    ErrorCode = 0;
    if (!ValidIndex(Index)) {
        ErrorCode = vecBadIndexSet;
        return;
    }
    elements_[Index - 1u].Value = Value;
}

double TVector::GetElement(std::uint16_t Index, std::uint16_t& ErrorCode) const noexcept
{
    ErrorCode = 0;
    if (!ValidIndex(Index)) {
        ErrorCode = vecBadIndexGet;
        return 0.0;
    }
    return elements_[Index - 1u].Value;
}

double TVector::Norm() const
{
    double sum = 0.0;
    for (const TVectorElement& e : elements_) sum += e.Value * e.Value;
    // Checked turns an infinite or NaN sum into ArithmeticFault; an empty vector gives 0.
    return Sqrt(Checked(sum));
}

void TVector::Zero() noexcept
{
    for (TVectorElement& e : elements_) e.Value = 0.0;
}

}  // namespace kx
