#include "UnitListObject.h"

#include "KX_Utils.h"

#include <cmath>
#include <limits>

namespace kx {

namespace {

// Each conversion step is formed in extended precision and rounded once to
// Double; a result that is no finite Double is a failed step.
std::optional<double> Finite(long double Value) noexcept
{
    const double d = static_cast<double>(Value);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// A conversion between two units that are not the base unit is rounded
// once to Double from an exact enough result.  Wide is quadruple precision
// (113-bit mantissa, GCC's software arithmetic), in which the product of a
// value and a factor is exact.
using Wide = __float128;

std::optional<double> Finite(Wide Value) noexcept
{
    const double d = static_cast<double>(Value);
    if (!std::isfinite(d)) return std::nullopt;
    return d;
}

// Formula(T), a result formed in the arithmetic of T, rounded once to
// Double.  Formed in extended precision its error stays below 2^-61 of its
// terms (|x - Offset| + |Offset|, Offset its last summand, 0 for products
// and quotients alone), so that its rounding is the Double nearest the
// exact result unless it lies within that error of a half-way point
// between Doubles; only then, or at the end of the range, is it formed
// again in Wide, ten times slower.
template <class Formula>
std::optional<double> RoundedOnce(Formula formula, long double Offset) noexcept
{
    const long double x = formula(0.0L);
    const double d = static_cast<double>(x);
    if (std::isfinite(d)) {
        constexpr double inf = std::numeric_limits<double>::infinity();
        const double neighbour = std::nextafter(d, x > d ? inf : -inf);
        const long double halfWay = (static_cast<long double>(d) + neighbour) / 2;  // exact
        if (std::fabs(x - halfWay) > 0x1p-61L * (std::fabs(x - Offset) + std::fabs(Offset))) return d;
    }
    return Finite(formula(static_cast<Wide>(0)));
}

TConversion Failure(TConversionFault Fault, const TUnitObject& Unit) noexcept
{
    return {std::nullopt, Fault == TConversionFault::Reciprocal ? &Unit : nullptr, Fault, &Unit};
}

// Why Unit has no conversion for the operand Value, if it has none.
TConversionFault OperandFault(const TUnitObject& Unit, double Value) noexcept
{
    if (std::isnan(Value)) return TConversionFault::NotANumber;
    if (std::isinf(Value)) return TConversionFault::Infinite;
    if (!Unit.Accepts(Value)) return TConversionFault::Reciprocal;
    return TConversionFault::None;
}

// A finished step: its value, or the overflow it names in Unit.
TConversion Step(std::optional<double> Value, TConversionFault Overflow, const TUnitObject& Unit) noexcept
{
    if (!Value) return Failure(Overflow, Unit);
    return {Value};
}

bool SameDefinition(const TUnitObject& A, const TUnitObject& B) noexcept
{
    return A.Scale() == B.Scale() && A.Factor() == B.Factor() && A.Offset() == B.Offset();
}

// Both linear with the same zero in the base unit: v_B = v_A F_B / F_A,
// the offsets cancelling (K and degrees Rankine both count from absolute zero).
bool ShareZero(const TUnitObject& A, const TUnitObject& B) noexcept
{
    return A.Scale() == TUnitScale::Linear && B.Scale() == TUnitScale::Linear &&
           A.Offset() / A.Factor() == B.Offset() / B.Factor();
}

// The base value of an accepted finite Value, and a base value in a unit,
// in the arithmetic of T.
template <class T>
T BaseOf(const TUnitObject& Unit, double Value) noexcept
{
    if (Unit.Scale() == TUnitScale::Reciprocal) return Unit.Factor() / static_cast<T>(Value);
    return (static_cast<T>(Value) - Unit.Offset()) / Unit.Factor();
}

template <class T>
T InUnit(const TUnitObject& Unit, T Base) noexcept
{
    if (Unit.Scale() == TUnitScale::Reciprocal) return Unit.Factor() / Base;
    return Base * Unit.Factor() + Unit.Offset();
}

}  // namespace

TUnitObject::TUnitObject(std::string_view Name, std::int32_t BaseProperty, double Offset, double Factor,
                         TUnitScale Scale)
    : name_(Name.substr(0, ShortStringCapacity)),
      baseProperty_(BaseProperty),
      offset_(Offset),
      factor_(Factor),
      scale_(Scale)
{
}

std::optional<double> TUnitObject::TryConvertToBaseUnit(double Value) const noexcept
{
    if (factor_ == 0.0 || !Accepts(Value)) return std::nullopt;
    // A reciprocal of infinity would be 0, a value nobody gave.
    if (scale_ == TUnitScale::Reciprocal)
        return std::isfinite(Value) ? Finite(factor_ / static_cast<long double>(Value)) : std::nullopt;
    // The base unit: (v - 0) / 1 is v exactly, -0 included.
    if (IsBase()) return std::isfinite(Value) ? std::optional<double>(Value) : std::nullopt;
    return Finite((static_cast<long double>(Value) - offset_) / factor_);
}

std::optional<double> TUnitObject::TryConvertFromBaseUnit(double Value) const noexcept
{
    if (!Accepts(Value)) return std::nullopt;
    if (scale_ == TUnitScale::Reciprocal)
        return std::isfinite(Value) ? Finite(factor_ / static_cast<long double>(Value)) : std::nullopt;
    // The base unit: 1 v + 0 is v exactly, but for -0, which becomes +0.
    if (IsBase()) return std::isfinite(Value) ? std::optional<double>(Value + 0.0) : std::nullopt;
    return Finite(static_cast<long double>(factor_) * Value + offset_);
}

TConversion TUnitObject::ConversionToBaseUnit(double Value) const noexcept
{
    if (const TConversionFault fault = OperandFault(*this, Value); fault != TConversionFault::None)
        return Failure(fault, *this);
    return Step(TryConvertToBaseUnit(Value), TConversionFault::BaseOverflow, *this);
}

TConversion TUnitObject::ConversionFromBaseUnit(double Value) const noexcept
{
    if (const TConversionFault fault = OperandFault(*this, Value); fault != TConversionFault::None)
        return Failure(fault, *this);
    return Step(TryConvertFromBaseUnit(Value), TConversionFault::Overflow, *this);
}

double TUnitObject::ConvertToBaseUnit(double Value) const noexcept
{
    return TryConvertToBaseUnit(Value).value_or(0.0);
}

double TUnitObject::ConvertFromBaseUnit(double Value) const noexcept
{
    return TryConvertFromBaseUnit(Value).value_or(0.0);
}

TConversion ConvertBetween(const TUnitObject& From, const TUnitObject& To, double Value) noexcept
{
    if (const TConversionFault fault = OperandFault(From, Value); fault != TConversionFault::None)
        return Failure(fault, From);
    if (&From == &To || SameDefinition(From, To)) return {Value};
    // Into or out of the base unit, and between scales of different zeros
    // (of temperature): the steps that every worksheet argument and result
    // takes, through the base value rounded to Double.  So a scale's
    // absolute zero comes out as the other's (-459.67 F as 0 K), where the
    // exact arithmetic of the table's Doubles, whose offsets do not quite
    // agree, would put it 2e-14 K below.
    const bool linear = From.Scale() == TUnitScale::Linear && To.Scale() == TUnitScale::Linear;
    if (From.IsBase() || To.IsBase() || (linear && !ShareZero(From, To))) {
        const std::optional<double> base = From.TryConvertToBaseUnit(Value);
        if (base && !To.Accepts(*base)) return Failure(TConversionFault::Reciprocal, To);
        return Step(base ? To.TryConvertFromBaseUnit(*base) : std::nullopt, TConversionFault::Overflow, To);
    }
    // + 0 turns a -0 into +0, as the steps through the base unit do.
    if (ShareZero(From, To)) {
        const auto ratio = [&]<class T>(T) { return Value * static_cast<T>(To.Factor()) / From.Factor() + 0; };
        return Step(RoundedOnce(ratio, 0), TConversionFault::Overflow, To);
    }
    // A reciprocal and a linear unit: v_B = F_B / ((v - O_A) / F_A) or (F_A / v) F_B + O_B.
    if (To.Scale() == TUnitScale::Reciprocal && !(BaseOf<long double>(From, Value) > 0))
        return Failure(TConversionFault::Reciprocal, To);
    const auto reciprocal = [&]<class T>(T) { return InUnit<T>(To, BaseOf<T>(From, Value)); };
    return Step(RoundedOnce(reciprocal, To.Scale() == TUnitScale::Linear ? To.Offset() : 0), TConversionFault::Overflow,
                To);
}

std::string RefusedValueText(const TUnitObject& Unit)
{
    return Unit.Name() + " is a reciprocal unit: 0 and negative values have no conversion.";
}

std::string ConversionFaultText(const TConversion& Conversion)
{
    if (Conversion.Unit == nullptr) return {};
    const std::string& unit = Conversion.Unit->Name();
    switch (Conversion.Fault) {
    case TConversionFault::NotANumber: return "Value in " + unit + " is not a number.";
    case TConversionFault::Infinite: return "Value in " + unit + " is infinite.";
    case TConversionFault::Reciprocal: return RefusedValueText(*Conversion.Unit);
    case TConversionFault::BaseOverflow: return "Value in " + unit + " beyond the range of a double in the standard unit.";
    case TConversionFault::Overflow: return "Result beyond the range of a double in " + unit + ".";
    case TConversionFault::None:
    case TConversionFault::UnknownUnit: break;
    }
    return {};
}

std::int32_t TUnitList::GetUnitIndex(std::string_view UnitName) const noexcept
{
    for (std::size_t i = 0; i < units_.size(); ++i)
        if (units_[i].Name() == UnitName) return static_cast<std::int32_t>(i);
    return -1;
}

const TUnitObject* TUnitList::Find(std::string_view UnitName) const noexcept
{
    const std::int32_t i = GetUnitIndex(UnitName);
    return i < 0 ? nullptr : &units_[static_cast<std::size_t>(i)];
}

TConversion TUnitList::Conversion(double Value, std::string_view UnitName, std::string_view ConvertTo) const noexcept
{
    const TUnitObject* from = Find(UnitName);
    const TUnitObject* to = Find(ConvertTo);
    if (from == nullptr || to == nullptr) return {std::nullopt, nullptr, TConversionFault::UnknownUnit};
    return ConvertBetween(*from, *to, Value);
}

std::optional<double> TUnitList::TryConvert(double Value, std::string_view UnitName,
                                            std::string_view ConvertTo) const noexcept
{
    return Conversion(Value, UnitName, ConvertTo).Value;
}

std::optional<double> TUnitList::TryConvertToStandard(double Value, std::string_view UnitName) const noexcept
{
    const TUnitObject* unit = Find(UnitName);
    if (unit == nullptr) return std::nullopt;
    return unit->TryConvertToBaseUnit(Value);
}

std::optional<double> TUnitList::TryConvertFromStandard(double Value, std::string_view UnitName) const noexcept
{
    const TUnitObject* unit = Find(UnitName);
    if (unit == nullptr) return std::nullopt;
    return unit->TryConvertFromBaseUnit(Value);
}

double TUnitList::Convert(double Value, std::string_view UnitName, std::string_view ConvertTo) const noexcept
{
    return TryConvert(Value, UnitName, ConvertTo).value_or(0.0);
}

double TUnitList::ConvertToStandard(double Value, std::string_view UnitName) const noexcept
{
    return TryConvertToStandard(Value, UnitName).value_or(0.0);
}

double TUnitList::ConvertFromStandard(double Value, std::string_view UnitName) const noexcept
{
    return TryConvertFromStandard(Value, UnitName).value_or(0.0);
}

}  // namespace kx
