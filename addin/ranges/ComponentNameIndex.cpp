#include "ComponentNameIndex.h"

#include "xlOper12.h"

#include <algorithm>
#include <bit>
#include <cctype>

namespace kx::addin {

namespace {

// The byte upper-cased as std::toupper does in the current locale; a digit
// or an ASCII capital, which no locale changes, without asking it.
char Upper(char c) noexcept
{
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) return c;
    return static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
}

}  // namespace

ComponentNameIndex::ComponentNameIndex(std::span<const std::string_view> Names) noexcept
    : names_(Names), indexed_(Names.size() <= Indexed)
{
    if (!indexed_) return;
    for (std::size_t k = 0; k < Names.size(); ++k)
        if (Names[k].size() < Indexed) byLength_[Names[k].size()] |= std::uint64_t{1} << k;
}

std::optional<std::size_t> ComponentNameIndex::Find(std::string_view Text) const noexcept
{
    // A cell's text is at most 255 bytes; a longer one matches no name of
    // the table's.
    std::array<char, xl::MaxStrLen> key;
    if (Text.size() > key.size()) return std::nullopt;
    std::transform(Text.begin(), Text.end(), key.begin(), Upper);
    // A name byte is upper-cased only where it differs from the key's.
    const auto matches = [&](std::size_t k) {
        const std::string_view name = names_[k];
        if (name.size() != Text.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i)
            if (name[i] != key[i] && Upper(name[i]) != key[i]) return false;
        return true;
    };
    if (indexed_ && Text.size() < Indexed) {
        for (std::uint64_t set = byLength_[Text.size()]; set != 0;) {
            const auto k = static_cast<std::size_t>(std::bit_width(set) - 1);  // the last first
            if (matches(k)) return k;
            set &= ~(std::uint64_t{1} << k);
        }
        return std::nullopt;
    }
    for (std::size_t k = names_.size(); k-- > 0;)
        if (matches(k)) return k;
    return std::nullopt;
}

}  // namespace kx::addin
