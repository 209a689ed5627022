// The look-up of a component name cell among a composition's names: case
// does not count (both sides upper-cased by the current locale, byte by
// byte), and where names repeat the last one wins.
//
// A range of cells looks up one name after another in the same list, so
// the list's positions are first grouped by name length (one bit set per
// length) and a cell is compared only with the names of its own length.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace kx::addin {

class ComponentNameIndex {
public:
    explicit ComponentNameIndex(std::span<const std::string_view> Names) noexcept;

    // Position of the last name that equals Text once both are upper-cased.
    std::optional<std::size_t> Find(std::string_view Text) const noexcept;

private:
    // Lengths and positions the bit sets cover; longer texts, or a list of
    // more names, are compared with every name.
    static constexpr std::size_t Indexed = 64;

    std::span<const std::string_view> names_;
    std::array<std::uint64_t, Indexed> byLength_{};
    bool indexed_ = false;
};

}  // namespace kx::addin
