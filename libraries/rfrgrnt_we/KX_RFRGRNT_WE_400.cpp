// The library's exports: the function list of every fluid expanded, each
// export forwarding to the method of the same name on its fluid's global
// object.
#include "KX_RFRGRNT_WE_400.h"

#include "AmmoniaObject.h"
#include "KX_FlatList.h"
#include "KX_RFRGRNT_WE_Functions.h"
#include "R123Object.h"
#include "R134aObject.h"
#include "R152aObject.h"
#include "R22Object.h"

#include <string_view>
#include <utility>

namespace {

using namespace kx::rfrgrnt;

// The global fluid objects, created at load in this order and destroyed at
// unload in the reverse order (members of one object).  Read-only between.
struct TFluids {
    TAmmonia NH3_WE_Fluid;
    TR22 R22_WE_Fluid;
    TR134a R134a_WE_Fluid;
    TR123 R123_WE_Fluid;
    TR152a R152a_WE_Fluid;
};

const TFluids Fluids;

// The saturation functions are exported as Psat and Tsat but report as
// PsatT and TsatP.
#define KX_WE_RENAMED(Lib) {"KX_" #Lib "_Psat", "KX_" #Lib "_PsatT"}, {"KX_" #Lib "_Tsat", "KX_" #Lib "_TsatP"},
constexpr std::pair<std::string_view, std::string_view> Renamed[] = {KX_RFRGRNT_WE_FLUIDS(KX_WE_RENAMED)};
#undef KX_WE_RENAMED

consteval std::string_view ReportedName(std::string_view Name)
{
    for (const auto& [exported, reported] : Renamed)
        if (exported == Name) return reported;
    return Name;
}

}  // namespace

#undef KX_FLAT_FRAME_NAME
#define KX_FLAT_FRAME_NAME(Lib, Name) ReportedName("KX_" #Lib "_" #Name)
#define KX_FLAT_TARGET(Lib, Name) Fluids.Lib##_Fluid.Name
#define KX_WE_DEFINE_FLUID(Lib) KX_FLAT_DEFINITIONS(KX_RFRGRNT_WE_FUNCTIONS, Lib)

KX_RFRGRNT_WE_FLUIDS(KX_WE_DEFINE_FLUID)
