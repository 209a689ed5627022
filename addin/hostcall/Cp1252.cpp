/*
 * Converts texts between UTF-8, the add-in's single bytes and 16-bit units. The table lookups come
 * from the header; the code here adds the UTF-8 coding around them. Both directions go byte by
 * byte and keep no state.
 */
#include "Cp1252.h"

namespace kx::cp1252 {

namespace {

unsigned char FromCodePoint(char32_t cp) noexcept
{
    // Checked before the narrowing cast, which would otherwise turn 0x10041 into 0x41, an "A".
    if (cp > 0xFFFF) return '?';
    return FromUnit(static_cast<char16_t>(cp));
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

}  // namespace

std::u16string ToUnits(std::string_view bytes)
{
    std::u16string units;
    units.reserve(bytes.size());
    for (char c : bytes) units.push_back(ToUnit(static_cast<unsigned char>(c)));
    return units;
}

std::string FromUtf8(std::string_view utf8)
{
    std::string out;
    std::size_t i = 0;
    while (i < utf8.size()) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            out.push_back(static_cast<char>(lead));
            ++i;
            continue;
        }
        // The lead byte's top bits give the number of continuation bytes; 0 marks a stray
        // continuation byte or an invalid lead.
        const std::size_t extra = (lead >> 5) == 0x6 ? 1 : (lead >> 4) == 0xE ? 2 : (lead >> 3) == 0x1E ? 3 : 0;
        if (extra == 0 || i + extra >= utf8.size()) {
            out.push_back('?');
            ++i;
            continue;
        }
        // Keeps the lead's payload bits: 0xE2 with two extra bytes gives 2, then 0x82 and 0xAC
        // make it 0x20AC, which becomes byte 0x80.
        char32_t cp = lead & (0x3F >> extra);
        bool ok = true;
        for (std::size_t k = 1; k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(utf8[i + k]);
            if ((c & 0xC0) != 0x80) { ok = false; break; }
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back('?');
            // Skips only the lead, so a valid character right after a broken sequence is still
            // read.
            ++i;
            continue;
        }
        out.push_back(static_cast<char>(FromCodePoint(cp)));
        i += extra + 1;
    }
    return out;
}

std::string ToUtf8(std::string_view bytes)
{
    std::string out;
    for (char c : bytes) AppendUtf8(out, ToCodePoint(static_cast<unsigned char>(c)));
    return out;
}

}  // namespace kx::cp1252
