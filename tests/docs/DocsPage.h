// A section of a documentation page as the tests read it.
#pragma once

#include <cstdio>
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

// Value rounded once to the digits of Printed, as a page prints it: fixed
// ("-23.15", "+3" or "0" for an integer) or with an exponent ("5.98e-309",
// "3.7e-7", no zeros or "+" in the exponent); a rounded 0 without its sign.
inline std::string RoundedLike(double Value, const std::string& Printed)
{
    const std::size_t e = Printed.find('e');
    const std::size_t point = Printed.find('.');
    const std::size_t end = e == std::string::npos ? Printed.size() : e;
    const int decimals = point == std::string::npos ? 0 : static_cast<int>(end - point - 1);
    char text[64];
    std::snprintf(text, sizeof text, e == std::string::npos ? "%.*f" : "%.*e", decimals, Value);
    std::string r = text;
    const std::size_t x = r.find('e');
    if (x != std::string::npos) {
        std::string exponent = r.substr(x + 1);
        const bool negative = exponent[0] == '-';
        exponent.erase(0, exponent.find_first_not_of("+-0"));
        r = r.substr(0, x + 1) + (negative ? "-" : "") + (exponent.empty() ? "0" : exponent);
    }
    if (r[0] == '-' && r.find_first_not_of("-0.") == std::string::npos) r.erase(0, 1);
    if (Printed[0] == '+' && r[0] != '-' && r.find_first_not_of("0.") != std::string::npos) r.insert(0, "+");
    return r;
}

}  // namespace kx::test
