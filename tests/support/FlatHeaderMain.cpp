// kx_flat_header <library> [<header>]: prints the generated part of the
// library's C header from its function list, or with a header path writes
// it into that header between the marks.
#include "FlatHeaderText.h"
#include "FlatLists.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: kx_flat_header <library> [<header to update>]\n";
        return 2;
    }
    std::string block;
    for (const auto& library : kx::test::ListedLibraries())
        if (library.Library == argv[1]) block = kx::test::PrototypeBlock(library.Rows);
    for (const auto& library : kx::test::ListedSignatureLibraries())
        if (library.Library == argv[1]) block = kx::test::PrototypeBlock(library.Rows);
    if (!block.empty()) {
        if (argc < 3) {
            std::cout << block;
            return 0;
        }
        const std::string old = kx::test::GeneratedPart(argv[2]);
        if (old.empty()) {
            std::cerr << argv[2] << " has no generated part\n";
            return 1;
        }
        std::ifstream in(argv[2], std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        std::string text = all.str();
        text.replace(text.find(old), old.size(), block);
        std::ofstream(argv[2], std::ios::binary) << text;
        return 0;
    }
    std::cerr << "no function list for " << argv[1] << "\n";
    return 1;
}
