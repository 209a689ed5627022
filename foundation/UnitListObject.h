// The units of one quantity and the linear conversion of each against the
// quantity's base unit.
#pragma once

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// How a unit scales against its quantity's base unit.
enum class TUnitScale : std::uint8_t {
    Linear,      // v = b * Factor + Offset
    Reciprocal,  // v = Factor / b, and b = Factor / v: an efficiency against a heat rate
};

class TUnitObject;

// Why a conversion has no value.
enum class TConversionFault : std::uint8_t {
    None,          // it has one
    UnknownUnit,   // a text that is no unit, or a target outside the source's quantity
    NotANumber,    // the value is NaN
    Infinite,      // the value is infinite
    Reciprocal,    // 0 or a negative operand of a reciprocal unit
    BaseOverflow,  // the value passes the largest Double in the base unit
    Overflow,      // the result passes the largest Double in the target unit
};

// A conversion and, when it has no Value, its cause.  Unit is the unit the
// cause concerns: the source for a value that is NaN, infinite or too large
// for the base unit, the target for a result too large, the reciprocal unit
// that refused its operand.  Refused is that reciprocal unit alone, null for
// every other cause.
struct TConversion {
    std::optional<double> Value;
    const TUnitObject* Refused = nullptr;
    TConversionFault Fault = TConversionFault::None;
    const TUnitObject* Unit = nullptr;
};

// One unit of one quantity.  A value v in a linear unit is (v - Offset) /
// Factor in the base unit; a base value b is b * Factor + Offset in this unit
// (Factor is the number of this unit that make one base unit).  A reciprocal
// unit is Factor / b (its Offset is 0) and takes only values above 0, on
// either side: 0 and negative values have no counterpart.
class TUnitObject {
public:
    // Name is cut to 255 bytes.  BaseProperty is the quantity index the unit
    // was defined with, kept even when the unit joined another quantity.
    TUnitObject(std::string_view Name, std::int32_t BaseProperty, double Offset, double Factor,
                TUnitScale Scale = TUnitScale::Linear);

    const std::string& Name() const noexcept { return name_; }
    std::int32_t BaseProperty() const noexcept { return baseProperty_; }
    double Offset() const noexcept { return offset_; }
    double Factor() const noexcept { return factor_; }
    TUnitScale Scale() const noexcept { return scale_; }

    // False for a value that a reciprocal unit refuses (0 or below), whether
    // it is a value in this unit or a base value to be converted to it.
    bool Accepts(double Value) const noexcept { return scale_ == TUnitScale::Linear || Value > 0.0; }

    // Empty when the result is no finite Double (overflow, a non-finite
    // argument) or the unit refuses the value (Accepts).
    std::optional<double> TryConvertToBaseUnit(double Value) const noexcept;
    std::optional<double> TryConvertFromBaseUnit(double Value) const noexcept;
    // The same conversions with the cause of a failure.
    TConversion ConversionToBaseUnit(double Value) const noexcept;
    TConversion ConversionFromBaseUnit(double Value) const noexcept;

    // As above, with 0 for a failed conversion.
    double ConvertToBaseUnit(double Value) const noexcept;
    double ConvertFromBaseUnit(double Value) const noexcept;

    // Factor 1 and offset +0, the base unit's definition: the conversions
    // need no arithmetic.
    bool IsBase() const noexcept { return factor_ == 1.0 && offset_ == 0.0 && !std::signbit(offset_); }

private:
    std::string name_;
    std::int32_t baseProperty_;
    double offset_;
    double factor_;
    TUnitScale scale_;
};

// Value in From converted to To.  A unit into itself (or into a unit of the
// same definition) gives the value back; into or out of the base unit it is
// ConvertToBaseUnit or ConvertFromBaseUnit; between two other units it is
// the Double nearest the exact conversion of the two definitions, and two
// units that share their zero (Offset / Factor, as K and degrees Rankine
// do) convert by the ratio of their factors alone, so that their offsets
// cancel exactly.
TConversion ConvertBetween(const TUnitObject& From, const TUnitObject& To, double Value) noexcept;

// The message for a value that a reciprocal unit refuses.
std::string RefusedValueText(const TUnitObject& Unit);

// The message that names why a conversion has no value ("Value in K is not
// a number.", "Result beyond the range of a double in Pa(a)." ...); empty
// for a conversion that has one or failed on an unknown unit.
std::string ConversionFaultText(const TConversion& Conversion);

// The units of one quantity in the order they were added; the first unit
// with Factor 1 and Offset 0 is the base unit.  Unit texts match byte for
// byte (case and blanks count) and resolve to their first occurrence.
class TUnitList {
public:
    void Add(TUnitObject Unit) { units_.push_back(std::move(Unit)); }

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(units_.size()); }
    const TUnitObject& Items(std::int32_t Index) const { return units_.at(static_cast<std::size_t>(Index)); }
    auto begin() const noexcept { return units_.begin(); }
    auto end() const noexcept { return units_.end(); }

    // Position of the first unit named UnitName; -1 when there is none.
    std::int32_t GetUnitIndex(std::string_view UnitName) const noexcept;

    // Value in UnitName converted to ConvertTo (ConvertBetween).  Empty when
    // either text is not a unit of this list or the conversion fails.
    std::optional<double> TryConvert(double Value, std::string_view UnitName,
                                     std::string_view ConvertTo) const noexcept;
    std::optional<double> TryConvertToStandard(double Value, std::string_view UnitName) const noexcept;
    std::optional<double> TryConvertFromStandard(double Value, std::string_view UnitName) const noexcept;
    // TryConvert with the cause of a failure (ConversionFaultText names it).
    TConversion Conversion(double Value, std::string_view UnitName, std::string_view ConvertTo) const noexcept;

    // As above, with 0 for every failure: a caller that must tell a failure
    // from a result of 0 checks the unit first or uses the Try forms.
    double Convert(double Value, std::string_view UnitName, std::string_view ConvertTo) const noexcept;
    double ConvertToStandard(double Value, std::string_view UnitName) const noexcept;
    double ConvertFromStandard(double Value, std::string_view UnitName) const noexcept;

private:
    const TUnitObject* Find(std::string_view UnitName) const noexcept;

    std::vector<TUnitObject> units_;
};

}  // namespace kx
