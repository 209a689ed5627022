// The flat property functions linked into the calculator, bound by library
// name.  A Helmholtz fluid is bound by one line from its function list
// (KX_<Fluid>_FE_FUNCTIONS); a library without a line is listed with null
// functions, which the panel reports as unavailable.
#include "KX_Libraries_Object.h"

#include "KX_NH3_FE_Lib.h"
#include "KX_WS_IF97_Lib.h"

#include <vector>

namespace kx::calc {

namespace {

#define KX_BIND0(Fluid, Name) TBinding{#Name, PConstantFunction{&KX_##Fluid##_FE_##Name##_}},
#define KX_BIND1(Fluid, Name, A) TBinding{#Name, PUnaryFunction{&KX_##Fluid##_FE_##Name##_}},
#define KX_BIND2(Fluid, Name, A, B) TBinding{#Name, PBinaryFunction{&KX_##Fluid##_FE_##Name##_}},
#define KX_BIND_FLUID(List) std::vector<TBinding>{List(KX_BIND0, KX_BIND1, KX_BIND2, KX_BIND2)}

// The water and steam functions, in the same form as a fluid's list.
#define KX_IF97_FUNCTIONS(F0, F1, F2, U2)                                                               \
    F0(WS_IF97, MM) F0(WS_IF97, Tc) F0(WS_IF97, Pc) F0(WS_IF97, Tt) F0(WS_IF97, Pt)                     \
    F1(WS_IF97, PsatT, T) F1(WS_IF97, TsatP, P) F1(WS_IF97, STT, T)                                     \
    F2(WS_IF97, DTX, T, X) F2(WS_IF97, VTX, T, X) F2(WS_IF97, HTX, T, X) F2(WS_IF97, STX, T, X)         \
    F2(WS_IF97, DPX, P, X) F2(WS_IF97, VPX, P, X) F2(WS_IF97, HPX, P, X) F2(WS_IF97, SPX, P, X)         \
    F2(WS_IF97, DPT, P, T) F2(WS_IF97, VPT, P, T) F2(WS_IF97, HPT, P, T) F2(WS_IF97, SPT, P, T)         \
    F2(WS_IF97, TPH, P, H) F2(WS_IF97, XPH, P, H) F2(WS_IF97, SPH, P, H) F2(WS_IF97, VPH, P, H)         \
    F2(WS_IF97, DPH, P, H) F2(WS_IF97, TPS, P, S) F2(WS_IF97, XPS, P, S) F2(WS_IF97, HPS, P, S)         \
    F2(WS_IF97, VPS, P, S) F2(WS_IF97, DPS, P, S) F2(WS_IF97, XTH, T, H) F2(WS_IF97, XTS, T, S)         \
    F2(WS_IF97, CpPT, P, T) F2(WS_IF97, CvPT, P, T) F2(WS_IF97, KPT, P, T) F2(WS_IF97, WPT, P, T)       \
    F2(WS_IF97, TCPT, P, T) F2(WS_IF97, DVPT, P, T) F2(WS_IF97, KVPT, P, T) F2(WS_IF97, PrPT, P, T)

// IF97's functions carry no "_FE"; its own binding macros drop it.
#define KX_BIND0_IF97(Lib, Name) TBinding{#Name, PConstantFunction{&KX_##Lib##_##Name##_}},
#define KX_BIND1_IF97(Lib, Name, A) TBinding{#Name, PUnaryFunction{&KX_##Lib##_##Name##_}},
#define KX_BIND2_IF97(Lib, Name, A, B) TBinding{#Name, PBinaryFunction{&KX_##Lib##_##Name##_}},

struct TLibraryBindings {
    std::string_view Library;
    std::vector<TBinding> Functions;
};

// One line per library linked in.  R22, R32, R123, R134a, R152a, N2, O2,
// CO2, Ar, H2, H2o, H2p and R1234yf bind the same way once their function
// lists are linked; R1234ze(E) is listed as "KX_R1234ezE_FE" and its
// functions are spelled R1234zeE (KX_BIND_FLUID(KX_R1234zeE_FE_FUNCTIONS)).
const std::vector<TLibraryBindings>& Bindings()
{
    static const std::vector<TLibraryBindings> bindings = {
        {"KX_WS_IF97", {KX_IF97_FUNCTIONS(KX_BIND0_IF97, KX_BIND1_IF97, KX_BIND2_IF97, KX_BIND2_IF97)}},
        {"KX_NH3_FE", KX_BIND_FLUID(KX_NH3_FE_FUNCTIONS)},
    };
    return bindings;
}

}  // namespace

std::span<const TBinding> LibraryBindings(std::string_view Library)
{
    for (const TLibraryBindings& library : Bindings())
        if (library.Library == Library) return library.Functions;
    return {};
}

}  // namespace kx::calc
