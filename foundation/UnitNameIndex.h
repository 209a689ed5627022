// Every place of every unit text in the quantity-and-unit table, found by
// hashing the text once: the look-up that each worksheet call makes for
// each of its unit arguments.
//
// Texts match byte for byte, as the table's own look-ups do ("bar(A)" is
// not "bar(a)"); nothing is upper-cased or copied on a look-up.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace kx {

// Where a unit text stands: the quantity's position in the table and the
// unit's position in that quantity's list.
struct TUnitPlace {
    std::int32_t Property;
    std::int32_t Unit;

    friend bool operator==(const TUnitPlace&, const TUnitPlace&) = default;
};

class TUnitNameIndex {
public:
    void Add(std::string_view Name, TUnitPlace Place);

    // The places of Name ordered by quantity position, then unit position,
    // so the first is the unit that the table's look-ups resolve Name to;
    // empty when no quantity lists Name.
    std::span<const TUnitPlace> Find(std::string_view Name) const noexcept;

private:
    struct Entry {
        std::string Name;
        std::uint64_t Hash;
        std::vector<TUnitPlace> Places;
    };

    static std::uint64_t HashOf(std::string_view Name) noexcept;
    // The slot holding Name's entry, or the empty slot where it would go.
    std::size_t SlotOf(std::string_view Name, std::uint64_t Hash) const noexcept;
    void Grow();

    std::vector<Entry> entries_;
    // Open addressing, linear probing, at most half full: entry number + 1,
    // 0 for an empty slot.
    std::vector<std::uint32_t> slots_;
};

}  // namespace kx
