// Refrigerant R152a by the refrigerant correlation model.
#pragma once

#include "PureFluidObject.h"

namespace kx::rfrgrnt {

class TR152a final : public TPureFluid {
public:
    TR152a();
};

}  // namespace kx::rfrgrnt
