// The flat property functions linked into the calculator, bound by library
// name.  A Helmholtz fluid is bound by one line from its function list
// (KX_<Fluid>_FE_FUNCTIONS, KX_FlatList.h); a library without a line is listed with null
// functions, which the panel reports as unavailable.
#include "KX_Libraries_Object.h"

#include "HelmholzFlatFunctions.h"
#include "KX_Ar_FE_400.h"
#include "KX_CO2_FE_400.h"
#include "KX_CO2_FE_Functions.h"
#include "KX_H2_FE_400.h"
#include "KX_N2_FE_400.h"
#include "KX_N2_FE_Functions.h"
#include "KX_NH3_FE_400.h"
#include "KX_NH3_FE_Functions.h"
#include "KX_O2_FE_400.h"
#include "KX_O2_FE_Functions.h"
#include "KX_R1234yf_FE_400.h"
#include "KX_R1234zeE_FE_400.h"
#include "KX_R123_FE_400.h"
#include "KX_R134a_FE_400.h"
#include "KX_R152a_FE_400.h"
#include "KX_R22_FE_400.h"
#include "KX_R32_FE_400.h"
#include "KX_WS_IF97_400.h"
#include "KX_WS_IF97_Functions.h"

#include <vector>

// Nitrogen's Prandtl number is a function of the calculator's build only
// (the library exports the 39 others): its prototype is not in the header.
extern "C" double KX_N2_FE_PrPT_(double P, double T, KX_ShortString* ErrorMsg, int32_t MaxLen, int32_t* ErrorCode);

namespace kx::calc {

namespace {

// A binding per line of a function list (KX_FlatList.h).
#define KX_BIND0(Lib, Name, R) TBinding{#Name, PConstantFunction{&KX_##Lib##_##Name##_}},
#define KX_BIND1(Lib, Name, R, Q1, A1) TBinding{#Name, PUnaryFunction{&KX_##Lib##_##Name##_}},
#define KX_BIND2(Lib, Name, R, Q1, A1, Q2, A2) TBinding{#Name, PBinaryFunction{&KX_##Lib##_##Name##_}},
#define KX_BIND(List, Lib) std::vector<TBinding>{List(Lib, KX_BIND0, KX_BIND1, KX_BIND2, KX_BIND2)}

struct TLibraryBindings {
    std::string_view Library;
    std::vector<TBinding> Functions;
};

// One line per library linked in.  R1234ze(E) is listed as "KX_R1234ezE_FE"
// and its functions are spelled R1234zeE.
const std::vector<TLibraryBindings>& Bindings()
{
    static const std::vector<TLibraryBindings> bindings = {
        {"KX_WS_IF97", KX_BIND(KX_WS_IF97_FUNCTIONS, WS_IF97)},
        {"KX_NH3_FE", KX_BIND(KX_NH3_FE_FUNCTIONS, NH3_FE)},
        {"KX_R22_FE", KX_BIND(KX_FE_FUNCTIONS, R22_FE)},
        {"KX_R32_FE", KX_BIND(KX_FE_FUNCTIONS, R32_FE)},
        {"KX_R123_FE", KX_BIND(KX_FE_FUNCTIONS, R123_FE)},
        {"KX_R134a_FE", KX_BIND(KX_FE_FUNCTIONS, R134a_FE)},
        {"KX_R152a_FE", KX_BIND(KX_FE_FUNCTIONS, R152a_FE)},
        {"KX_N2_FE", KX_BIND(KX_N2_FE_FUNCTIONS, N2_FE)},
        {"KX_O2_FE", KX_BIND(KX_O2_FE_FUNCTIONS, O2_FE)},
        {"KX_CO2_FE", KX_BIND(KX_CO2_FE_FUNCTIONS, CO2_FE)},
        {"KX_Ar_FE", KX_BIND(KX_FE_FUNCTIONS, Ar_FE)},
        {"KX_H2_FE", KX_BIND(KX_FE_FUNCTIONS, H2_FE)},
        {"KX_H2p_FE", KX_BIND(KX_FE_FUNCTIONS, H2p_FE)},
        {"KX_H2o_FE", KX_BIND(KX_FE_FUNCTIONS, H2o_FE)},
        {"KX_R1234yf_FE", KX_BIND(KX_FE_FUNCTIONS, R1234yf_FE)},
        {"KX_R1234ezE_FE", KX_BIND(KX_FE_FUNCTIONS, R1234zeE_FE)},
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
