/*
 * Gathers names from two sources, nm's output and a list file, into sets that a caller can compare
 * directly. Both readers throw std::runtime_error when their source cannot be read, so a failure
 * is not taken for an empty list.
 */
#include "ExportTable.h"

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace kx::test {

std::set<std::string> ExportedNames(const std::string& library)
{
    const std::string command = "nm -D --defined-only '" + library + "'";
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) throw std::runtime_error("cannot run nm");
    std::set<std::string> names;
    char line[1024];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        // "<address> <type> <name>"; the version node of the map script is
        // listed as an absolute symbol and is not an export.
        std::istringstream fields(line);
        std::string address, type, name;
        if (!(fields >> address >> type >> name)) continue;
        if (type == "A") continue;
        // A versioned symbol is printed with its version after '@': "KX_A_@@V1" is kept as
        // "KX_A_".
        if (const auto at = name.find('@'); at != std::string::npos) name.resize(at);
        names.insert(name);
    }
    // popen succeeds even if the shell finds no nm; only this exit status tells.
    if (pclose(pipe) != 0) throw std::runtime_error("nm failed on " + library);
    return names;
}

std::set<std::string> ReadExportList(const std::string& path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::set<std::string> names;
    std::string line;
    while (std::getline(in, line)) {
        if (const auto hash = line.find('#'); hash != std::string::npos) line.resize(hash);
        std::istringstream fields(line);
        std::string name;
        // A blank or comment-only line yields no field and is skipped.
        if (fields >> name) names.insert(name);
    }
    return names;
}

}  // namespace kx::test
