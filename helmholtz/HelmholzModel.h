// A fluid's reduced Helmholtz energy as data: the tables of its ideal-gas
// and residual parts.
#pragma once

#include "IdealTermKinds.h"
#include "ResidualTermKinds.h"

namespace kx {

struct THelmholzModel {
    TIdealPart Ideal;
    TResidualPart Residual;
};

}  // namespace kx
