/*
 * Finds the quantity name for a property index in a local table of constants or, outside its
 * range, in the property list.
 */
#include "QuantityNames.h"

#include "PropertyListObject.h"

#include <array>
#include <string_view>

namespace kx::addin {

namespace {

constexpr std::int32_t FirstConstantIndex = 42;
constexpr std::array<std::string_view, 6> ConstantQuantities = {
    "Universal Gas Constant", "Avogadro Constant", "Elementary Charge",
    "Faraday Constant", "Boltzmann Constant", "Stefan-Boltzmann Constant"};

}  // namespace

std::string QuantityName(std::int32_t PropertyIndex)
{
    // 42 gives 0 and 47 gives 5, the last entry; 41 gives -1 and goes to the list.
    const std::int32_t k = PropertyIndex - FirstConstantIndex;
    if (k >= 0 && k < static_cast<std::int32_t>(ConstantQuantities.size()))
        return std::string(ConstantQuantities[static_cast<std::size_t>(k)]);
    return PropertyList().GetPropertyNameFromIndex(PropertyIndex);
}

}  // namespace kx::addin
