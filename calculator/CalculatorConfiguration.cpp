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

// A line holding one decimal integer, blanks around it allowed.
std::optional<std::int32_t> ReadInteger(std::string_view Line)
{
    while (!Line.empty() && (Line.back() == '\r' || Line.back() == ' ' || Line.back() == '\t'))
        Line.remove_suffix(1);
    while (!Line.empty() && (Line.front() == ' ' || Line.front() == '\t')) Line.remove_prefix(1);
    if (!Line.empty() && Line.front() == '+') Line.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(Line.data(), Line.data() + Line.size(), value);
    if (Line.empty() || error != std::errc{} || end != Line.data() + Line.size()) return std::nullopt;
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
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder / ConfigurationFileName;
}

}  // namespace kx::calc
