// The add-in's globals: its name, its paths, whether the function list is
// filled and registered, and the list itself.
#pragma once

#include "KelvasheetFunctionList.h"

#include <string>

namespace kx::addin {

inline const std::string AddInName = "Kelvara Add-In";

extern std::string ModulePath;    // the add-in's own file
extern std::string AddInFolder;   // its folder, with the trailing '/'
extern std::string HelpFilePath;  // AddInFolder + "Kelvasheet.chm"
extern bool AddInOpened;          // the list is filled (once per load)
extern bool FunctionsRegistered;  // between an open and the next close

TkxxlFunctionList& GlobalFunctionList();

}  // namespace kx::addin
