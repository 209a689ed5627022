// The global objects of the Helmholtz fluids that this tree builds, in the
// library's creation order: ammonia, R22, R32, R123, R134a, R152a,
// nitrogen, oxygen, carbon dioxide, argon, hydrogen (normal, para, ortho),
// R1234yf, R1234ze(E).  They are freed in the reverse order.
//
// A new fluid: its file in fluids/, its include below and its entry in
// THelmholzFluids at its place in that order.
#pragma once

#include "GlobalFluidObject.h"
#include "Ar_FE.h"
#include "CO2_FE.h"
#include "H2_FE.h"
#include "N2_FE.h"
#include "NH3_FE.h"
#include "O2_FE.h"
#include "R1234ezE_FE.h"
#include "R1234yf_FE.h"
#include "R123_FE.h"
#include "R134a_FE.h"
#include "R152a_FE.h"
#include "R22_FE.h"
#include "R32_FE.h"

namespace kx {

using THelmholzFluids = TFluidList<
    TNH3_FE
    , TR22_FE
    , TR32_FE
    , TR123_FE
    , TR134a_FE
    , TR152a_FE
    , TN2_FE
    , TO2_FE
    , TCO2_FE
    , TAr_FE
    , TH2_FE
    , TH2p_FE
    , TH2o_FE
    , TR1234yf_FE
    , TR1234ezE_FE
    >;

// Creates every global object of THelmholzFluids, in list order; an object
// that exists is kept.
void CreateHelmholzFluids(TBuildVariant Variant);
// Frees them in the reverse order.
void FreeHelmholzFluids() noexcept;

}  // namespace kx
