// Calls an export of the flue-gas library with a dirty message buffer and
// returns value, code and message together.
#pragma once

#include "HostileInputs.h"
#include "KX_FG_PTC_400.h"

#include <array>
#include <cstdint>
#include <string>

namespace fgtest {

using Comp = std::array<double, KX_FG_VDI_COMP_COUNT>;

struct Out {
    double value;
    std::int32_t code;
    std::string message;
};

template <class F, class... Args>
Out Flat(F f, Args... args)
{
    KX_ShortString m = kx::test::DirtyBuffer();
    std::int32_t code = -7;
    const double v = f(args..., &m, 255, &code);
    return {v, code, kx::test::Text(m)};
}

inline const Comp Air = {79, 21, 0, 0, 0, 0, 0, 0};

// A flue gas of natural-gas combustion with excess air.
inline const Comp FlueGas = {71.5, 4.0, 0.8, 0.0, 15.0, 8.6, 0.05, 0.05};

inline Comp Pure(int i)
{
    Comp c{};
    c[i] = 100.0;
    return c;
}

}  // namespace fgtest
