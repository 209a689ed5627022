// The value memory: named values kept for the run of the program, in the
// order they were stored.  Nothing is written to disk.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace kx::calc {

struct TMemoryElement {
    std::string Name;  // the dialog takes at most 20 characters
    double Value = 0;
};

inline constexpr int MemoryNameLength = 20;

class TMemory {
public:
    // Lets the user edit a new element; true when confirmed with OK.
    using TEditor = std::function<bool(TMemoryElement&)>;

    // A new element with Value, kept when Edit confirms it.
    void AddToMemory(double Value, const TEditor& Edit);
    void ClearMemory() noexcept { elements_.clear(); }
    // Removes the element at Index (from 0); nothing for another index.
    void Remove(std::int32_t Index);

    std::int32_t Count() const noexcept { return static_cast<std::int32_t>(elements_.size()); }
    const TMemoryElement& Items(std::int32_t Index) const { return elements_.at(static_cast<std::size_t>(Index)); }

private:
    std::vector<TMemoryElement> elements_;
};

// The grid's data rows: the position from 1, the name and the value with 15
// digits.
std::vector<std::array<std::string, 3>> MemoryRows(const TMemory& Memory);

// The program's memory.
TMemory& CalculatorMemory();

}  // namespace kx::calc
