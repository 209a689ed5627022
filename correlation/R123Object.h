// Refrigerant R123 by the refrigerant correlation model.
#pragma once

#include "PureFluidObject.h"

namespace kx::rfrgrnt {

class TR123 final : public TPureFluid {
public:
    TR123();
};

}  // namespace kx::rfrgrnt
