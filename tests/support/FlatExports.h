// Every exported flat function of every library as a row of the contract
// test: built from the function lists where a library has one, written out
// for the gas libraries (compositions and flags fixed at a valid value).
#pragma once

#include "FlatContract.h"

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kx::test {

struct TExportedLibrary {
    std::string Library;     // "KX_WS_IF97_400"
    std::string Path;        // the built shared library
    std::string ExportList;  // its .exports
    std::vector<TExport> Exports;
    // Exports outside the contract, each for a stated reason (see the .cpp).
    std::set<std::string> Outside;
};

const std::vector<TExportedLibrary>& ExportedLibraries();

}  // namespace kx::test
