// The function lists of the libraries built from one, as rows.
#pragma once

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

}  // namespace kx::test
