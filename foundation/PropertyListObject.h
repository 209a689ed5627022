// The quantity-and-unit table: 43 quantities, each with its units, addressed
// by quantity index (the system's shared code for a quantity), by quantity
// name and by unit text.
//
// Texts are single-byte Windows-1252 ("\xB0" is the degree sign) and match
// byte for byte.  A unit text that several quantities list belongs to the
// first of them in table order; a quantity index without a quantity (42 to
// 47, or any other) resolves to position 0, "Undefined".
#pragma once

#include "UnitListObject.h"
#include "UnitNameIndex.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// One quantity.  The three unit texts are labels; they need not be units of
// UnitList.
class TPropertyObject {
public:
    TPropertyObject(std::string_view PropertyName, std::int32_t PropertyIndex, std::string_view StandardUnit,
                    std::string_view SIUnit, std::string_view EngUnit);

    const std::string& PropertyName() const noexcept { return propertyName_; }
    std::int32_t PropertyIndex() const noexcept { return propertyIndex_; }
    const std::string& StandardUnit() const noexcept { return standardUnit_; }
    const std::string& SIUnit() const noexcept { return siUnit_; }
    const std::string& EngUnit() const noexcept { return engUnit_; }
    const TUnitList& UnitList() const noexcept { return unitList_; }
    TUnitList& UnitList() noexcept { return unitList_; }

private:
    std::string propertyName_;
    std::int32_t propertyIndex_;
    std::string standardUnit_;
    std::string siUnit_;
    std::string engUnit_;
    TUnitList unitList_;
};

// The quantities in table order.  "Position" is the zero-based place in this
// list; positions 0 to 41 hold the indices 0 to 41, position 42 index 48.
class TPropertyList {
public:
    // The complete table: every quantity, then every unit.
    TPropertyList();

    void AddProperty(std::string_view PropertyName, std::int32_t PropertyIndex, std::string_view StandardUnit,
                     std::string_view SIUnit, std::string_view EngUnit);
    // Appends the unit to the quantity at GetIndexFromPropertyIndex(BaseProperty).
    void AddUnit(std::string_view Name, std::int32_t BaseProperty, double Offset, double Factor,
                 TUnitScale Scale = TUnitScale::Linear);

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(properties_.size()); }
    const TPropertyObject& Items(std::int32_t Position) const
    {
        return properties_.at(static_cast<std::size_t>(Position));
    }

    // Clears List and appends every quantity name in table order.
    void CreatePropertyList(std::vector<std::string>& List) const;

    // Position of the first quantity of that name; 0 when there is none.
    std::int32_t GetIndexFromPropertyName(std::string_view PropertyName) const noexcept;
    // Name of the first quantity with that index; empty when there is none.
    std::string GetPropertyNameFromIndex(std::int32_t PropertyIndex) const;
    // Position of the first quantity with that index; 0 when there is none.
    std::int32_t GetIndexFromPropertyIndex(std::int32_t PropertyIndex) const noexcept;
    // SIUnit (UnitSystem 0) or EngUnit (1) of the quantity at
    // GetIndexFromPropertyIndex(PropertyIndex); empty for any other system.
    std::string GetPropertyStandardUnit(std::int32_t PropertyIndex, std::int32_t UnitSystem) const;

    // Position of the first quantity listing UnitName; -1 when none does.
    std::int32_t GetIndexFromUnitName(std::string_view UnitName) const noexcept;
    std::int32_t PropertyIndexForUnit(std::string_view UnitName) const noexcept;
    // BaseProperty of the unit in its first owner; -1 when no quantity lists it.
    std::int32_t BasePropertyForUnit(std::string_view UnitName) const noexcept;

    // Clears List and appends the unit texts of the quantity at
    // GetIndexFromPropertyIndex(PropertyIndex), in list order.
    void CreateUnitListFromPropertyIndex(std::vector<std::string>& List, std::int32_t PropertyIndex) const;
    void CreateUnitListFromPropertyName(std::vector<std::string>& List, std::string_view PropertyName) const;

    // Conversions within the first quantity that lists UnitName.  Empty when
    // no quantity lists it, when ConvertTo is not a unit of that same
    // quantity, or when the arithmetic fails.
    std::optional<double> TryConvert(double Value, std::string_view UnitName,
                                     std::string_view ConvertTo) const noexcept;
    std::optional<double> TryConvertToStandard(double Value, std::string_view UnitName) const noexcept;
    std::optional<double> TryConvertFromStandard(double Value, std::string_view UnitName) const noexcept;
    // TryConvert with the cause of a failure (ConversionFaultText names it).
    TConversion Conversion(double Value, std::string_view UnitName, std::string_view ConvertTo) const noexcept;

    // As above, with 0 for every failure: a result of 0 may be a failure, so
    // a caller checks the unit first (UnitExists, IsValidUnitForBaseProperty)
    // or uses the Try forms.
    double Convert(double Value, std::string_view UnitName, std::string_view ConvertTo) const noexcept;
    double ConvertToStandard(double Value, std::string_view UnitName) const noexcept;
    double ConvertFromStandard(double Value, std::string_view UnitName) const noexcept;

    // True when the quantity at GetIndexFromPropertyIndex(PropertyIndex)
    // lists UnitStr.
    bool IsValidUnitForBaseProperty(std::string_view UnitStr, std::int32_t PropertyIndex) const noexcept;
    // The unit that the conversions above use for UnitName (its first unit
    // in the first quantity listing it) when the quantity at
    // GetIndexFromPropertyIndex(PropertyIndex) lists UnitName; else null.
    // One look-up for a check and a conversion.
    const TUnitObject* UnitOfProperty(std::string_view UnitName, std::int32_t PropertyIndex) const noexcept;
    bool UnitExists(std::string_view UnitName) const noexcept;
    // The unit that the conversions use for UnitName (its first unit in the
    // first quantity listing it); null when no quantity lists it.
    const TUnitObject* FindUnit(std::string_view UnitName) const noexcept { return Resolve(UnitName); }

private:
    // The quantity at GetIndexFromPropertyIndex(PropertyIndex).
    const TPropertyObject& ByIndex(std::int32_t PropertyIndex) const noexcept;
    const TUnitObject* UnitAt(TUnitPlace Place) const noexcept;
    // The first unit named UnitName in the first quantity listing it; null
    // when none does.
    const TUnitObject* Resolve(std::string_view UnitName) const noexcept;

    std::vector<TPropertyObject> properties_;
    // Position of the first quantity of each index up to MaxDirectIndex
    // (-1 for none); other indices are searched.
    static constexpr std::int32_t MaxDirectIndex = 1023;
    std::vector<std::int32_t> positions_;
    TUnitNameIndex unitIndex_;
};

// The process's table, built on first use and read-only afterwards.
const TPropertyList& PropertyList();

}  // namespace kx
