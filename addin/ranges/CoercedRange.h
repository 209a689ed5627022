// A range argument coerced by the host to an array of values; the host's
// copy is released with xlFree when this object goes.
#pragma once

#include "xlOper12.h"

#include <cstddef>
#include <cstdint>

namespace kx::addin {

class CoercedRange {
public:
    // Asks the host to coerce Range to an array (xlCoerce with target 64).
    explicit CoercedRange(xlOper12* Range) noexcept;
    ~CoercedRange();
    CoercedRange(const CoercedRange&) = delete;
    CoercedRange& operator=(const CoercedRange&) = delete;

    std::int32_t ReturnCode() const noexcept { return code_; }
    // True for a well-formed array of at least one cell.
    bool IsArray() const noexcept { return rows_ > 0; }
    std::size_t Rows() const noexcept { return rows_; }
    std::size_t Columns() const noexcept { return columns_; }
    std::size_t Count() const noexcept { return rows_ * columns_; }
    bool IsLine() const noexcept { return IsArray() && (rows_ == 1 || columns_ == 1); }
    // Cell Index (from 0) in row order.
    const xlOper12& Cell(std::size_t Index) const noexcept { return result_.val.array.lparray[Index]; }
    const xlOper12& Cell(std::size_t Row, std::size_t Column) const noexcept { return Cell(Row * Columns() + Column); }

private:
    xlOper12 result_{};
    std::int32_t code_;
    // The shape of a well-formed array, else 0 by 0.
    std::size_t rows_ = 0;
    std::size_t columns_ = 0;
};

// The type code without the release flags.
std::uint32_t BaseType(const xlOper12& Cell) noexcept;
// A reference or an array: something to coerce.
bool IsRange(const xlOper12* Cell) noexcept;
// A number cell.
bool IsNumber(const xlOper12& Cell) noexcept;

}  // namespace kx::addin
