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

    // As above, with 0 for a failed conversion.
    double ConvertToBaseUnit(double Value) const noexcept;
    double ConvertFromBaseUnit(double Value) const noexcept;

private:
    // Factor 1 and offset +0: the conversions need no arithmetic.
    bool IsBase() const noexcept { return factor_ == 1.0 && offset_ == 0.0 && !std::signbit(offset_); }

    std::string name_;
    std::int32_t baseProperty_;
    double offset_;
    double factor_;
    TUnitScale scale_;
};

// A conversion from one unit to another through the base unit.  Value is
// empty when the conversion fails; Refused is then the reciprocal unit that
// refused its operand, or null for another failure (an unknown unit, a
// result beyond the Double range).
struct TConversion {
    std::optional<double> Value;
    const TUnitObject* Refused = nullptr;
};

// Value in From converted to To, the intermediate base value rounded to Double.
TConversion ConvertBetween(const TUnitObject& From, const TUnitObject& To, double Value) noexcept;

// The message for a value that a reciprocal unit refuses.
std::string RefusedValueText(const TUnitObject& Unit);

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

    // Value in UnitName converted to ConvertTo through the base unit (the
    // intermediate rounded to Double).  Empty when either text is not a unit
    // of this list or the arithmetic fails.
    std::optional<double> TryConvert(double Value, std::string_view UnitName,
                                     std::string_view ConvertTo) const noexcept;
    std::optional<double> TryConvertToStandard(double Value, std::string_view UnitName) const noexcept;
    std::optional<double> TryConvertFromStandard(double Value, std::string_view UnitName) const noexcept;
    // TryConvert with the unit that refused the value, if one did.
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
