#include "FlatLists.h"

#include "KX_NH3_FE_Functions.h"
#include "KX_RFRGRNT_WE_Functions.h"
#include "KX_WS_IF97_Functions.h"

namespace kx::test {

namespace {

constexpr TFlatFunction WsIf97[] = {KX_FLAT_ROWS(KX_WS_IF97_FUNCTIONS, WS_IF97)};
constexpr TFlatFunction Nh3Fe[] = {KX_FLAT_ROWS(KX_NH3_FE_FUNCTIONS, NH3_FE)};
#define KX_WE_ROWS(Lib) KX_FLAT_ROWS(KX_RFRGRNT_WE_FUNCTIONS, Lib)
constexpr TFlatFunction RfrgrntWe[] = {KX_RFRGRNT_WE_FLUIDS(KX_WE_ROWS)};
#undef KX_WE_ROWS

}  // namespace

const std::vector<TListedLibrary>& ListedLibraries()
{
    static const std::vector<TListedLibrary> libraries = {
        {"KX_WS_IF97_400", "libraries/ws_if97/KX_WS_IF97_400.h", "libraries/ws_if97/KX_WS_IF97_400.exports",
         WsIf97},
        {"KX_NH3_FE_400", "libraries/nh3_fe/KX_NH3_FE_400.h", "libraries/nh3_fe/KX_NH3_FE_400.exports", Nh3Fe},
        {"KX_RFRGRNT_WE_400", "libraries/rfrgrnt_we/KX_RFRGRNT_WE_400.h",
         "libraries/rfrgrnt_we/KX_RFRGRNT_WE_400.exports", RfrgrntWe},
    };
    return libraries;
}

}  // namespace kx::test
