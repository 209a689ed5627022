// kxsheet: evaluates worksheet calls of the Kelvasheet add-in on our host,
// given as arguments or one per line on standard input, and prints one line
// per call.  Texts are UTF-8 at this edge and single-byte inside.
#include "Cp1252.h"
#include "SheetHost.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

void Usage()
{
    std::fprintf(stderr,
                 "usage: kxsheet [--addin FILE] [CALL ...]\n"
                 "  CALL such as 'KX_Unit_Conversion(1, \"bar(a)\", \"psi(a)\")' or 'KX_ECO_NPV({110}, 100, 10)';\n"
                 "  without calls, one call per line is read from standard input.\n"
                 "  The add-in is FILE, else $KELVASHEET_ADDIN, else the one installed with this program,\n"
                 "  else the one built with it.\n");
}

// The add-in of an install (the libraries' folder seen from the programs'
// folder), when this program runs from one; else that of the build tree.
std::string DefaultAddin()
{
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) {
        const std::filesystem::path installed = program.parent_path() / KX_INSTALLED_ADDIN;
        if (std::filesystem::exists(installed, error)) return installed.lexically_normal().string();
    }
    return KX_DEFAULT_ADDIN;
}

void Evaluate(kx::sheet::SheetHost& host, const std::string& line)
{
    const kx::sheet::Cell answer = host.Evaluate(kx::cp1252::FromUtf8(line));
    std::cout << kx::cp1252::ToUtf8(kx::sheet::FormatCell(answer)) << '\n';
}

}  // namespace

int main(int argc, char** argv)
{
    std::string addin = DefaultAddin();
    if (const char* env = std::getenv("KELVASHEET_ADDIN")) addin = env;
    std::vector<std::string> calls;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--addin") == 0 && i + 1 < argc) {
            addin = argv[++i];
        } else if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            Usage();
            return 0;
        } else {
            calls.emplace_back(argv[i]);
        }
    }

    kx::sheet::SheetHost host;
    std::string error;
    if (!host.Load(addin, error)) {
        std::fprintf(stderr, "kxsheet: %s\n", error.c_str());
        return 2;
    }
    host.AutoOpen();
    if (calls.empty()) {
        std::string line;
        while (std::getline(std::cin, line)) {
            if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
            Evaluate(host, line);
        }
    } else {
        for (const std::string& call : calls) Evaluate(host, call);
    }
    host.AutoClose();
    return 0;
}
