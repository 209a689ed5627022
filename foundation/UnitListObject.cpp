#include "UnitListObject.h"

#include "KX_Utils.h"

#include <cmath>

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
    if (scale_ == TUnitScale::Reciprocal) return Finite(factor_ / static_cast<long double>(Value));
    // The base unit: (v - 0) / 1 is v exactly, -0 included.
    if (IsBase()) return std::isfinite(Value) ? std::optional<double>(Value) : std::nullopt;
    return Finite((static_cast<long double>(Value) - offset_) / factor_);
}

std::optional<double> TUnitObject::TryConvertFromBaseUnit(double Value) const noexcept
{
    if (!Accepts(Value)) return std::nullopt;
    if (scale_ == TUnitScale::Reciprocal) return Finite(factor_ / static_cast<long double>(Value));
    // The base unit: 1 v + 0 is v exactly, but for -0, which becomes +0.
    if (IsBase()) return std::isfinite(Value) ? std::optional<double>(Value + 0.0) : std::nullopt;
    return Finite(static_cast<long double>(factor_) * Value + offset_);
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
    if (!From.Accepts(Value)) return {std::nullopt, &From};
    const std::optional<double> base = From.TryConvertToBaseUnit(Value);
    if (!base) return {};
    if (!To.Accepts(*base)) return {std::nullopt, &To};
    return {To.TryConvertFromBaseUnit(*base)};
}

std::string RefusedValueText(const TUnitObject& Unit)
{
    return Unit.Name() + " is a reciprocal unit: 0 and negative values have no conversion.";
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
    if (from == nullptr || to == nullptr) return {};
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
