// kx_export_table_check <library.so> <export list>: exits 0 when the
// library exports exactly the listed names, and lists the differences
// otherwise.
#include "ExportTable.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <library> <export list>\n", argv[0]);
        return 2;
    }
    // Both readers throw on an unreadable source. That ends in 2, as wrong usage does, and stays
    // apart from 1, which means both were read and differ.
    try {
        const auto exported = kx::test::ExportedNames(argv[1]);
        const auto expected = kx::test::ReadExportList(argv[2]);
        int differences = 0;
        // One pass in each direction, since equal counts prove nothing: a renamed export leaves
        // the totals equal but gives 2 differences, the old name missing and the new one
        // unexpected.
        for (const auto& name : expected)
            if (!exported.count(name)) {
                std::printf("missing: %s\n", name.c_str());
                ++differences;
            }
        for (const auto& name : exported)
            if (!expected.count(name)) {
                std::printf("unexpected: %s\n", name.c_str());
                ++differences;
            }
        std::printf("%zu exported, %zu expected, %d differences\n", exported.size(), expected.size(),
                    differences);
        return differences == 0 ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
