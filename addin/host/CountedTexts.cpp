/*
 * Packs counted strings one after another into blocks that are never resized, so earlier pointers
 * hold while later texts are added.
 */
#include "CountedTexts.h"

#include "Cp1252.h"

#include <algorithm>

namespace kx::sheet {

char16_t* CountedTexts::Add(std::string_view Bytes)
{
    const std::size_t n = std::min<std::size_t>(Bytes.size(), 0xFFFF);
    // The extra unit is the count, so a text of 2048 units or more gets a larger block.
    if (blocks_.empty() || capacity_ - used_ < n + 1) {
        capacity_ = std::max(BlockUnits, n + 1);
        blocks_.push_back(std::make_unique_for_overwrite<char16_t[]>(capacity_));
        used_ = 0;
    }
    char16_t* s = blocks_.back().get() + used_;
    used_ += n + 1;
    s[0] = static_cast<char16_t>(n);
    for (std::size_t i = 0; i < n; ++i) s[i + 1] = cp1252::ToUnit(static_cast<unsigned char>(Bytes[i]));
    return s;
}

void CountedTexts::Clear() noexcept
{
    blocks_.clear();
    used_ = capacity_ = 0;
}

}  // namespace kx::sheet
