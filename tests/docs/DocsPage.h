// A section of a documentation page as the tests read it.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace kx::test {

// The section of the page at Path that begins with Heading, up to the next
// section, with every run of blanks and line breaks made one blank, so that
// a text may run across the lines of a paragraph; empty where the heading
// is missing.
inline std::string PageSection(const std::string& Path, const std::string& Heading)
{
    std::ifstream file(Path);
    std::stringstream text;
    text << file.rdbuf();
    const std::string page = text.str();
    const std::size_t begin = page.find(Heading);
    if (begin == std::string::npos) return {};
    const std::size_t end = page.find("\n## ", begin + 1);
    std::string section;
    for (const char c : page.substr(begin, end == std::string::npos ? std::string::npos : end - begin)) {
        const bool blank = c == ' ' || c == '\n';
        if (!blank) section += c;
        else if (!section.empty() && section.back() != ' ') section += ' ';
    }
    return section;
}

}  // namespace kx::test
