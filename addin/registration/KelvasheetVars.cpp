/*
 * Holds the add-in's shared state; the function list is constructed on first use.
 */
#include "KelvasheetVars.h"

namespace kx::addin {

std::string ModulePath;
std::string AddInFolder;
std::string HelpFilePath;
bool AddInOpened = false;
bool FunctionsRegistered = false;

TkxxlFunctionList& GlobalFunctionList()
{
    static TkxxlFunctionList list;
    return list;
}

}  // namespace kx::addin
