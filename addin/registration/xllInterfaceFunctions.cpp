// The add-in's entry points for the host: open and close (fill the function
// list once per load, register on every open, unregister on close), the add
// and remove notices, the name for the add-in manager, and the release hook.
#include "KX_Export.h"
#include "KelvasheetVars.h"
#include "xlCall.h"
#include "xlConstants.h"
#include "xlOper12.h"

#include <dlfcn.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kx::addin {

namespace {

constexpr std::size_t MaxPathLen = 255;

// The add-in's long name for the add-in manager, a counted string.
char16_t LongName[] = {10, u'K', u'e', u'l', u'v', u'a', u's', u'h', u'e', u'e', u't'};
xlOper12 ManagerInfoOper{};

// Where the add and remove notices go: the host's notifier when the process
// has one, else one line on standard error.
using NotifierProc = void (*)(const char* Text);

void ShowInformation(const std::string& Text)
{
    if (void* entry = dlsym(RTLD_DEFAULT, "KxHostShowMessage")) {
        reinterpret_cast<NotifierProc>(entry)(Text.c_str());
        return;
    }
    std::fprintf(stderr, "%s\n", Text.c_str());
}

void InitAddInPaths()
{
    Dl_info info{};
    std::string path;
    if (dladdr(reinterpret_cast<void*>(&InitAddInPaths), &info) != 0 && info.dli_fname != nullptr) {
        char resolved[PATH_MAX];
        path = realpath(info.dli_fname, resolved) != nullptr ? resolved : info.dli_fname;
    }
    if (path.size() > MaxPathLen) {
        std::fprintf(stderr, "Kelvasheet: the add-in's path is longer than %zu bytes and is cut: %s\n", MaxPathLen,
                     path.c_str());
        path.resize(MaxPathLen);
    }
    ModulePath = path;
    AddInFolder = ModulePath.substr(0, ModulePath.find_last_of('/') + 1);
    HelpFilePath = AddInFolder + "Kelvasheet.chm";
    if (HelpFilePath.size() > MaxPathLen) HelpFilePath.resize(MaxPathLen);
}

}  // namespace

}  // namespace kx::addin

using namespace kx::addin;

KX_EXPORT std::int32_t xlAutoOpen()
{
    kx::xl::LoadCallLibrary();
    try {
        if (!AddInOpened) {
            InitAddInPaths();
            GlobalFunctionList().FillFunctionList();
        }
        AddInOpened = true;
        if (!FunctionsRegistered) {
            FunctionsRegistered = true;
            GlobalFunctionList().RegisterAllFunctions();
        }
    } catch (...) {
        AddInOpened = true;
    }
    return 1;
}

KX_EXPORT std::int32_t xlAutoClose()
{
    try {
        if (FunctionsRegistered) GlobalFunctionList().UnRegisterAllFunctions();
    } catch (...) {
    }
    FunctionsRegistered = false;
    return 1;
}

KX_EXPORT std::int32_t xlAutoAdd()
{
    ShowInformation(AddInName + " is added.");
    return 1;
}

KX_EXPORT std::int32_t xlAutoRemove()
{
    ShowInformation(AddInName + " is removed.");
    return 1;
}

KX_EXPORT xlOper12* xlAddInManagerInfo12(xlOper12* Action)
{
    using namespace kx::xl;
    const bool one = Action != nullptr && ((Action->xltype == xltypeInt && Action->val.w == 1) ||
                                           (Action->xltype == xltypeNum && Action->val.num == 1.0));
    if (one) {
        ManagerInfoOper.xltype = xltypeStr;
        ManagerInfoOper.val.str = LongName;
    } else {
        ManagerInfoOper.xltype = xltypeErr;
        ManagerInfoOper.val.err = xlerrValue;
    }
    return &ManagerInfoOper;
}

// The add-in hands the host no block to release: every result is static.
KX_EXPORT void xlAutoFree12(xlOper12* /*Block*/) {}
