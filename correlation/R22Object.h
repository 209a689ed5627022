// Refrigerant R22 by the refrigerant correlation model.
#pragma once

#include "PureFluidObject.h"

namespace kx::rfrgrnt {

class TR22 final : public TPureFluid {
public:
    TR22();
};

}  // namespace kx::rfrgrnt
