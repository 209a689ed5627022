// kx_flat_header <library> [<header>]: prints the generated parts of the
// library's C headers (the prototypes of its function list and, for a gas
// library, the positions of its composition's components), or with a header
// path writes each part that header has marks for between its marks.
#include "FlatHeaderText.h"
#include "FlatLists.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kx::test;

struct TPart {
    std::string_view Begin;
    std::string Text;
};

std::vector<TPart> Parts(std::string_view Library)
{
    std::vector<TPart> parts;
    for (const auto& library : ListedLibraries())
        if (library.Library == Library) parts.push_back({GeneratedBegin, PrototypeBlock(library.Rows)});
    for (const auto& library : ListedSignatureLibraries()) {
        if (library.Library != Library) continue;
        parts.push_back({GeneratedBegin, PrototypeBlock(library.Rows)});
        if (!library.Components.empty())
            parts.push_back({ComponentsBegin, ComponentBlock(library.ComponentPrefix, library.Components)});
    }
    return parts;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: kx_flat_header <library> [<header to update>]\n";
        return 2;
    }
    const std::vector<TPart> parts = Parts(argv[1]);
    if (parts.empty()) {
        std::cerr << "no function list for " << argv[1] << "\n";
        return 1;
    }
    if (argc < 3) {
        for (const TPart& part : parts) std::cout << part.Text;
        return 0;
    }
    std::string text;
    {
        std::ifstream in(argv[2], std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        text = all.str();
    }
    bool written = false;
    for (const TPart& part : parts) {
        const std::string old = GeneratedPart(argv[2], part.Begin);
        if (old.empty()) continue;
        text.replace(text.find(old), old.size(), part.Text);
        written = true;
    }
    if (!written) {
        std::cerr << argv[2] << " has no generated part of " << argv[1] << "\n";
        return 1;
    }
    std::ofstream(argv[2], std::ios::binary) << text;
    return 0;
}
