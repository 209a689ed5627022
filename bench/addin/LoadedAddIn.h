// The add-in loaded into our host once per benchmark program and opened.
#pragma once

#include "SheetHost.h"

#include <cstdio>
#include <cstdlib>
#include <string>

inline kx::sheet::SheetHost& LoadedAddIn()
{
    static kx::sheet::SheetHost host;
    static const bool loaded = [] {
        std::string error;
        if (!host.Load(KX_ADDIN_PATH, error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            std::exit(1);
        }
        host.AutoOpen();
        return true;
    }();
    (void)loaded;
    return host;
}
