// docs/units.md as its tests read it: the rows of the per-quantity tables
// and the cells of any other table, unit texts as the table writes them.
#pragma once

#include "DocsPage.h"

#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace kx::test {

// The page writes the degree sign in UTF-8; the table holds the byte 0xB0.
inline std::string ToTableText(const std::string& Text)
{
    return std::regex_replace(Text, std::regex("\xC2\xB0"), "\xB0");
}

// The anchor the repository host gives a heading: lower case, blanks as
// "-", every other character but letters, digits, "_" and "-" dropped.
inline std::string Anchor(const std::string& Heading)
{
    std::string anchor;
    for (const char c : Heading) {
        if (c >= 'A' && c <= 'Z') anchor += static_cast<char>(c - 'A' + 'a');
        else if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') anchor += c;
        else if (c == ' ') anchor += '-';
    }
    return anchor;
}

// The unit texts written as code in Text (`kW`, or `"kip "` where blanks
// count), in their order.
inline std::vector<std::string> CodeTexts(const std::string& Text)
{
    static const std::regex code(R"re(`"?([^`"]+)"?`)re");
    std::vector<std::string> texts;
    for (auto it = std::sregex_iterator(Text.begin(), Text.end(), code); it != std::sregex_iterator(); ++it)
        texts.push_back(ToTableText((*it)[1]));
    return texts;
}

// One row of a quantity's table.
struct PrintedUnit {
    std::string Definition;
    std::string Factor;  // the factor cell as printed
    std::string Offset;
    std::string Against;  // the figure against today's definition, or empty
};

class UnitsPage {
public:
    UnitsPage()
    {
        std::ifstream file(KX_UNITS_PAGE_PATH);
        for (std::string line; std::getline(file, line);) lines_.push_back(line);
    }

    bool Readable() const { return !lines_.empty(); }

    // (quantity index, unit text) -> its row, from every "### <index> <name>"
    // section's table.
    std::map<std::pair<int, std::string>, PrintedUnit> Units() const
    {
        const std::regex heading(R"(^### (\d+) .*)");
        const std::regex row(R"re(^\| `"?([^`"]+)"?` \| ([^|]*) \| ([^|]+) \| ([^|]+) \| *([^|]*?) *\|$)re");
        std::map<std::pair<int, std::string>, PrintedUnit> units;
        int quantity = -1;
        std::smatch m;
        for (const std::string& line : lines_) {
            if (std::regex_match(line, m, heading))
                quantity = std::stoi(m[1]);
            else if (quantity >= 0 && std::regex_match(line, m, row))
                units[{quantity, ToTableText(m[1])}] = {m[2], m[3], m[4], m[5]};
        }
        return units;
    }

    // The cells of every table row below the heading Heading, up to the next
    // heading of its level or above; header and rule rows left out.
    std::vector<std::vector<std::string>> TableRows(const std::string& Heading) const
    {
        const std::size_t level = Heading.find(' ');
        std::vector<std::vector<std::string>> rows;
        bool inside = false;
        bool header = true;
        for (const std::string& line : lines_) {
            if (line == Heading) {
                inside = true;
                continue;
            }
            const std::size_t hashes = line.find_first_not_of('#');
            if (inside && hashes > 0 && hashes <= level && line[hashes] == ' ') break;
            if (!inside || line.rfind("|---", 0) == 0) continue;
            if (line.rfind("| ", 0) != 0) {
                header = true;  // a table that follows begins with its header
                continue;
            }
            if (header) {
                header = false;
                continue;
            }
            rows.push_back(Cells(line));
        }
        return rows;
    }

    // Headings of level 3 ("### ...") without their marks.
    std::vector<std::string> SectionHeadings() const
    {
        std::vector<std::string> headings;
        for (const std::string& line : lines_)
            if (line.rfind("### ", 0) == 0) headings.push_back(line.substr(4));
        return headings;
    }

private:
    static std::vector<std::string> Cells(const std::string& Line)
    {
        std::vector<std::string> cells;
        std::stringstream in(Line.substr(1));
        for (std::string cell; std::getline(in, cell, '|');) {
            const std::size_t b = cell.find_first_not_of(' ');
            const std::size_t e = cell.find_last_not_of(' ');
            cells.push_back(b == std::string::npos ? std::string() : cell.substr(b, e - b + 1));
        }
        return cells;
    }

    std::vector<std::string> lines_;
};

}  // namespace kx::test
