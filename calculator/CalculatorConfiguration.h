// The calculator's two options and their file "Kelvabench.Cfg": two lines,
// each a decimal integer followed by a carriage return and a line feed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace kx::calc {

inline constexpr const char* ConfigurationFileName = "Kelvabench.Cfg";

struct TCalculatorConfiguration {
    std::int32_t SteamLibraryOption = 1;  // kept and written back, no other effect
    std::int32_t UnitSystemOption = 0;    // 0 SI units, 1 engineering units

    // The options read from the text of a file: the integer that starts each
    // of the first two lines.  Any failure (fewer than two lines, a line that
    // does not start with an integer) gives both defaults.
    static TCalculatorConfiguration FromText(const std::string& Text);
    std::string ToText() const;

    // Reads File; a missing or unreadable file gives both defaults.
    static TCalculatorConfiguration Load(const std::filesystem::path& File);
    // Creates or overwrites File; false when it cannot be written.
    bool Save(const std::filesystem::path& File) const;
};

// Where the file lives: in ProgramFolder when that folder is writable, else in
// the user's configuration folder ($XDG_CONFIG_HOME, else ~/.config).
std::filesystem::path ConfigurationPath(const std::filesystem::path& ProgramFolder);

}  // namespace kx::calc
