// The single-byte texts of the add-in (Windows-1252) against the host's
// 16-bit code units.  Bytes below 0x80 and from 0xA0 on are the code points
// of the same value; 0x80 to 0x9F follow the code page's published table,
// its five unassigned bytes standing for the control code of their value.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kx::cp1252 {

inline constexpr std::array<char16_t, 32> High = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

constexpr char16_t ToUnit(unsigned char b) noexcept
{
    return (b >= 0x80 && b < 0xA0) ? High[b - 0x80] : static_cast<char16_t>(b);
}

// '?' for a code unit that the code page lacks.
constexpr unsigned char FromUnit(char16_t u) noexcept
{
    if (u < 0x80 || (u >= 0xA0 && u < 0x100)) return static_cast<unsigned char>(u);
    for (std::size_t i = 0; i < High.size(); ++i)
        if (High[i] == u) return static_cast<unsigned char>(0x80 + i);
    return '?';
}

// Code point of a byte, for a UTF-8 edge.
constexpr char32_t ToCodePoint(unsigned char b) noexcept { return ToUnit(b); }

// The bytes as the host's code units, one per byte.
std::u16string ToUnits(std::string_view bytes);

// UTF-8 to single bytes; a code point the code page lacks, or a malformed
// sequence, becomes '?'.
std::string FromUtf8(std::string_view utf8);
std::string ToUtf8(std::string_view bytes);

}  // namespace kx::cp1252
