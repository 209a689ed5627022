// Quantity names as the unit messages write them: the table's own names,
// and for the indices 42 to 47, which the table keeps under "Undefined",
// the names of the physical constants they stand for.
#pragma once

#include <cstdint>
#include <string>

namespace kx::addin {

std::string QuantityName(std::int32_t PropertyIndex);

}  // namespace kx::addin
