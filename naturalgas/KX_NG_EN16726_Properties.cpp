// The property functions declared in KX_NG_EN16726_Properties.h (unit KX_NG_EN16726_Lib).
#include "KX_NG_EN16726_Properties.h"

#include "KX_NG_EN16726_Objects.h"
#include "KX_NG_ISO1_Constants.h"
#include "MathUtils.h"

#include <mutex>

namespace kx::ng {

namespace {

// Every call rewrites the global ternary-system objects; callers on
// different threads take turns.
std::mutex GlobalsLock;

// Mole per cent to volume per cent of the real gases at 0 °C.
TKX_NG_ISO1_Comp ToVolumePercent(const TKX_NG_ISO1_Comp& x)
{
    double S = 0.0;
    for (std::size_t i = 0; i < x.size(); ++i) S += x[i] * NG_ISO1_Components[i].Z0;
    TKX_NG_ISO1_Comp V;
    for (std::size_t i = 0; i < x.size(); ++i)
        V[i] = Divide(x[i] * NG_ISO1_Components[i].Z0, S) * 100.0;
    return V;
}

}  // namespace

void SelectTenarySystems(const TKX_NG_ISO1_Comp& Comp)
{
    const std::lock_guard<std::mutex> guard(GlobalsLock);
    Gas_Composition.Set_Gas_Composition(ToVolumePercent(Comp));
    Tenary_Systems.Calculate_Fitness_Factors(Gas_Composition);
    Selected_Tenary_Systems.Select(Gas_Composition, Tenary_Systems);
}

}  // namespace kx::ng
