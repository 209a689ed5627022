/*
 * Keeps the named values in one process-wide list, which the editor callback fills and from which
 * the grid's rows are read.
 */
#include "MemoryObject.h"

#include "NumberText.h"

namespace kx::calc {

void TMemory::AddToMemory(double Value, const TEditor& Edit)
{
    TMemoryElement element;
    element.Value = Value;
    if (Edit(element)) elements_.push_back(std::move(element));
}

void TMemory::Remove(std::int32_t Index)
{
    // Both bounds are tested first, since erasing at end() or beyond is undefined; later elements
    // move down one position.
    if (Index >= 0 && Index < Count()) elements_.erase(elements_.begin() + Index);
}

std::vector<std::array<std::string, 3>> MemoryRows(const TMemory& Memory)
{
    std::vector<std::array<std::string, 3>> rows;
    for (std::int32_t i = 0; i < Memory.Count(); ++i)
        rows.push_back({std::to_string(i + 1), Memory.Items(i).Name, FormatDisplay(Memory.Items(i).Value)});
    return rows;
}

TMemory& CalculatorMemory()
{
    static TMemory memory;
    return memory;
}

}  // namespace kx::calc
