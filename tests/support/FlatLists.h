// The function lists of the libraries built from one, as rows.
#pragma once

#include "KX_FlatArguments.h"
#include "KX_FlatList.h"

#include <span>
#include <string_view>
#include <vector>

namespace kx::test {

struct TListedLibrary {
    std::string_view Library;      // "KX_WS_IF97_400"
    std::string_view Header;       // its C header, from the project folder
    std::string_view ExportList;   // its .exports, from the project folder
    std::span<const TFlatFunction> Rows;
};

const std::vector<TListedLibrary>& ListedLibraries();

// The libraries whose lists have typed arguments (the gas libraries).
struct TListedSignatures {
    std::string_view Library;
    std::string_view Header;
    std::string_view ExportList;
    std::span<const TFlatSignature> Rows;
    std::vector<std::string_view> WrittenOut;  // exports written out in the library, not listed
    // The composition's components in their order, as an enum of their
    // positions in ComponentHeader, each named ComponentPrefix + name.
    std::string_view ComponentHeader;
    std::string_view ComponentPrefix;
    std::span<const std::string_view> Components;
};

const std::vector<TListedSignatures>& ListedSignatureLibraries();

}  // namespace kx::test
