// Ammonia by the refrigerant correlation model.
#pragma once

#include "PureFluidObject.h"

namespace kx::rfrgrnt {

class TAmmonia final : public TPureFluid {
public:
    TAmmonia();
};

}  // namespace kx::rfrgrnt
