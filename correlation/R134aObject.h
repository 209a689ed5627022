// Refrigerant R134a by the refrigerant correlation model.
#pragma once

#include "PureFluidObject.h"

namespace kx::rfrgrnt {

class TR134a final : public TPureFluid {
public:
    TR134a();
};

}  // namespace kx::rfrgrnt
