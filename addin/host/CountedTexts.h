// Texts handed to the add-in as counted strings of 16-bit code units (the
// count first), each at a fixed address until Clear.  Short texts share
// blocks, so a range of names costs one allocation, not one per cell.
#pragma once

#include <cstddef>
#include <memory>
#include <string_view>
#include <vector>

namespace kx::sheet {

class CountedTexts {
public:
    // The single-byte text (Windows-1252) as a counted string, cut to
    // 0xFFFF units.
    char16_t* Add(std::string_view Bytes);
    void Clear() noexcept;

private:
    static constexpr std::size_t BlockUnits = 2048;

    std::vector<std::unique_ptr<char16_t[]>> blocks_;
    std::size_t used_ = 0;      // units taken in the last block
    std::size_t capacity_ = 0;  // units in the last block
};

}  // namespace kx::sheet
