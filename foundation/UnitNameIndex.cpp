/*
 * Maps a unit text to the places that list it, through an open-addressed hash table with linear
 * probing. A slot holds an entry's number plus one, so 0 marks it empty. Add grows the table
 * before it probes, and Find probes the same way. A span from Find points into an entry, so a
 * later Add can invalidate it.
 */
#include "UnitNameIndex.h"

#include <algorithm>

namespace kx {

std::uint64_t TUnitNameIndex::HashOf(std::string_view Name) noexcept
{
    // FNV-1a: unit texts are short, so a byte loop beats anything wider.
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : Name) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ull;
    }
    return h;
}

// Needs a non-empty table whose size is a power of two, for the mask, and a free slot, which ends
// the search for an absent name.
std::size_t TUnitNameIndex::SlotOf(std::string_view Name, std::uint64_t Hash) const noexcept
{
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t s = Hash & mask;; s = (s + 1) & mask) {
        const std::uint32_t e = slots_[s];
        if (e == 0) return s;
        const Entry& entry = entries_[e - 1];
        if (entry.Hash == Hash && entry.Name == Name) return s;
    }
}

void TUnitNameIndex::Grow()
{
    slots_.assign(std::max<std::size_t>(64, slots_.size() * 2), 0);
    // The mask has changed, so every entry is placed anew from its stored hash.
    for (std::size_t e = 0; e < entries_.size(); ++e)
        slots_[SlotOf(entries_[e].Name, entries_[e].Hash)] = static_cast<std::uint32_t>(e + 1);
}

void TUnitNameIndex::Add(std::string_view Name, TUnitPlace Place)
{
    // Keeps the table at most half full: with 64 slots, the 33rd entry doubles it to 128.
    if (2 * (entries_.size() + 1) > slots_.size()) Grow();
    const std::uint64_t hash = HashOf(Name);
    const std::size_t s = SlotOf(Name, hash);
    if (slots_[s] == 0) {
        entries_.push_back({std::string(Name), hash, {}});
        slots_[s] = static_cast<std::uint32_t>(entries_.size());
    }
    std::vector<TUnitPlace>& places = entries_[slots_[s] - 1].Places;
    const auto before = [](const TUnitPlace& a, const TUnitPlace& b) {
        return a.Property != b.Property ? a.Property < b.Property : a.Unit < b.Unit;
    };
    // Sorted by property, then unit, so the first place is the first owner whatever the order of
    // adding.
    places.insert(std::upper_bound(places.begin(), places.end(), Place, before), Place);
}

std::span<const TUnitPlace> TUnitNameIndex::Find(std::string_view Name) const noexcept
{
    // Before the first Add there is no slot to probe.
    if (slots_.empty()) return {};
    const std::uint32_t e = slots_[SlotOf(Name, HashOf(Name))];
    if (e == 0) return {};
    return entries_[e - 1].Places;
}

}  // namespace kx
