// A host that arrives in the process after the add-in: loading this module
// brings MdCallBack12 and a host to answer it.
#include "SheetHost.h"

namespace {
kx::sheet::SheetHost lateHost;
}
