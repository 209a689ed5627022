/*
 * Turns two integer options into a small text file and back, and chooses the folder that holds it.
 * Loading reads the whole file and hands it to the text parser, which accepts both values or
 * neither. Saving writes the printed form, which the parser reads back to the same numbers. A
 * failure shows as defaults when loading and as false when saving.
 */
#include "CalculatorConfiguration.h"

#include <charconv>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <string_view>
#include <unistd.h>

namespace kx::calc {

namespace {

// The integer that starts a line: its first word, after blanks, must be a
// decimal integer; whatever follows the word is not read.
std::optional<std::int32_t> ReadInteger(std::string_view Line)
{
    // The carriage return counts as blank because getline splits at the line feed and leaves it on
    // the line.
    const auto isBlank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
    while (!Line.empty() && isBlank(Line.front())) Line.remove_prefix(1);
    std::size_t end = 0;
    while (end < Line.size() && !isBlank(Line[end])) ++end;
    std::string_view word = Line.substr(0, end);
    // "+5" is read as 5, but "+-5" keeps its plus so that from_chars rejects it instead of reading
    // -5.
    if (word.starts_with('+') && !word.starts_with("+-")) word.remove_prefix(1);  // from_chars takes no "+"
    std::int32_t value = 0;
    const auto [last, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be consumed and fit 32 bits: "12 abc" gives 12, while "12abc" and
    // "3000000000" give nothing.
    if (word.empty() || error != std::errc{} || last != word.data() + word.size()) return std::nullopt;
    return value;
}

}  // namespace

TCalculatorConfiguration TCalculatorConfiguration::FromText(const std::string& Text)
{
    std::istringstream lines(Text);
    std::string first;
    std::string second;
    if (!std::getline(lines, first) || !std::getline(lines, second)) return {};
    const auto steam = ReadInteger(first);
    const auto units = ReadInteger(second);
    if (!steam || !units) return {};
    return {*steam, *units};
}

std::string TCalculatorConfiguration::ToText() const
{
    return std::to_string(SteamLibraryOption) + "\r\n" + std::to_string(UnitSystemOption) + "\r\n";
}

TCalculatorConfiguration TCalculatorConfiguration::Load(const std::filesystem::path& File)
{
    std::ifstream in(File, std::ios::binary);
    if (!in) return {};
    std::ostringstream text;
    text << in.rdbuf();
    return FromText(text.str());
}

bool TCalculatorConfiguration::Save(const std::filesystem::path& File) const
{
    std::ofstream out(File, std::ios::binary | std::ios::trunc);
    out << ToText();
    // Closing flushes the buffer, so a write that fails only then, as on a full disk, still shows
    // in the returned state.
    out.close();
    return static_cast<bool>(out);
}

std::filesystem::path ConfigurationPath(const std::filesystem::path& ProgramFolder)
{
    if (::access(ProgramFolder.c_str(), W_OK) == 0) return ProgramFolder / ConfigurationFileName;
    std::filesystem::path folder;
    if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
        folder = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        folder = std::filesystem::path(home) / ".config";
    else
        return ProgramFolder / ConfigurationFileName;
    // A failure here is left to surface later, when Save cannot open the file.
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / ConfigurationFileName;
}

}  // namespace kx::calc
