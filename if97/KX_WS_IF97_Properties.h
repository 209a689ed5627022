// The 40 water and steam property functions: inputs in bar(a), degrees
// Celsius, kJ/kg, kJ/kgK and vapour fraction, range checks with the
// library's messages, and (Message, Code) out; each returns 0 with a code and
// a message "KX_WS_IF97_<name>; <text>" when it fails.  The flue-gas
// library and the calculator call these; the library build exports them.
#pragma once

#include "KX_FlatList.h"
#include "KX_WS_IF97_Functions.h"

#include <cstdint>
#include <string>

namespace kx::ws_if97 {

KX_PROPERTY_DECLARATIONS(KX_WS_IF97_FUNCTIONS, WS_IF97)

}  // namespace kx::ws_if97
