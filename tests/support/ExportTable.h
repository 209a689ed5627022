// The dynamic symbol table of a shared library, for tests that pin a
// library's export list.
#pragma once

#include <set>
#include <string>

namespace kx::test {

// Names defined in the library's dynamic symbol table (nm -D --defined-only).
std::set<std::string> ExportedNames(const std::string& library);

// The names of an export list file: one per line, '#' starts a comment.
std::set<std::string> ReadExportList(const std::string& path);

}  // namespace kx::test
