// The flat property functions linked into the calculator, bound by library
// name.  A Helmholtz fluid is bound by one line from its function list
// (KX_<Fluid>_FE_FUNCTIONS, KX_FlatList.h); a library without a line is listed with null
// functions, which the panel reports as unavailable.
#include "KX_Libraries_Object.h"

#include "KX_NH3_FE_400.h"
#include "KX_NH3_FE_Functions.h"
#include "KX_WS_IF97_400.h"
#include "KX_WS_IF97_Functions.h"

#include <vector>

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

// One line per library linked in.  R22, R32, R123, R134a, R152a, N2, O2,
// CO2, Ar, H2, H2o, H2p and R1234yf bind the same way once their function
// lists are linked; R1234ze(E) is listed as "KX_R1234ezE_FE" and its
// functions are spelled R1234zeE (KX_BIND(KX_R1234zeE_FE_FUNCTIONS, R1234zeE_FE)).
const std::vector<TLibraryBindings>& Bindings()
{
    static const std::vector<TLibraryBindings> bindings = {
        {"KX_WS_IF97", KX_BIND(KX_WS_IF97_FUNCTIONS, WS_IF97)},
        {"KX_NH3_FE", KX_BIND(KX_NH3_FE_FUNCTIONS, NH3_FE)},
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
