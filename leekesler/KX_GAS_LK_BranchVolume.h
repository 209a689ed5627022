// The volume of one Lee-Kesler fluid on a chosen branch of its isotherm,
// found by following the branch rather than by Newton steps: the smallest
// volume at which the isotherm reaches the pressure (the liquid root) or
// the largest (the gas root), where that branch reaches it before its
// spinodal.
#pragma once

#include "KX_GAS_LK_Constants.h"

namespace kx::gas_lk {

enum class TBranch { Liquid, Gas };

// The reduced volume of the root of Fluid at (Tr, Pr) on Branch; false
// where the branch turns back (passes its spinodal) before it reaches Pr.
bool LK_BranchVolume(const TLKFluid& Fluid, double Tr, double Pr, TBranch Branch, double& Vr);

}  // namespace kx::gas_lk
