// Every export of libKX_WS_IF97_400.so as a table, for tests that run the
// same checks over all of them.
#pragma once

#include "KX_WS_IF97_400.h"

#include <cstdint>
#include <string_view>

namespace kx::test {

using Fn0 = double (*)(KX_ShortString*, int32_t, int32_t*);
using Fn1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);
using Fn2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

// Exactly one of the three pointers is set, the one that matches arity. Call picks by arity alone
// and does not test the pointer, so an entry whose two disagree would call through null.
struct Export {
    std::string_view name;  // without the final "_"
    int arity;
    Fn0 f0 = nullptr;
    Fn1 f1 = nullptr;
    Fn2 f2 = nullptr;

    // x needs at least arity values and is not read for a constant.
    double Call(const double* x, KX_ShortString* msg, int32_t maxLen, int32_t* code) const
    {
        if (arity == 0) return f0(msg, maxLen, code);
        if (arity == 1) return f1(x[0], msg, maxLen, code);
        return f2(x[0], x[1], msg, maxLen, code);
    }
};

// KX_E2(HPT) gives the name "KX_WS_IF97_HPT", as it stands at the start of the messages, and the
// address of KX_WS_IF97_HPT_, the exported symbol.
#define KX_E0(n) Export{"KX_WS_IF97_" #n, 0, &KX_WS_IF97_##n##_, nullptr, nullptr}
#define KX_E1(n) Export{"KX_WS_IF97_" #n, 1, nullptr, &KX_WS_IF97_##n##_, nullptr}
#define KX_E2(n) Export{"KX_WS_IF97_" #n, 2, nullptr, nullptr, &KX_WS_IF97_##n##_}

// Holds 40 entries; KX_WS_IF97_dHtriple_ has another signature and stays outside, so checks that
// loop over the table do not reach it.
inline constexpr Export WsIf97Exports[] = {
    KX_E0(MM),   KX_E0(Tc),   KX_E0(Pc),   KX_E0(Tt),   KX_E0(Pt),   KX_E1(PsatT), KX_E1(TsatP),
    KX_E2(DTX),  KX_E2(VTX),  KX_E2(HTX),  KX_E2(STX),  KX_E2(DPX),  KX_E2(VPX),   KX_E2(HPX),
    KX_E2(SPX),  KX_E2(DPT),  KX_E2(VPT),  KX_E2(HPT),  KX_E2(SPT),  KX_E2(TPH),   KX_E2(XPH),
    KX_E2(SPH),  KX_E2(VPH),  KX_E2(DPH),  KX_E2(TPS),  KX_E2(XPS),  KX_E2(HPS),   KX_E2(VPS),
    KX_E2(DPS),  KX_E2(XTH),  KX_E2(XTS),  KX_E2(CpPT), KX_E2(CvPT), KX_E2(KPT),   KX_E2(WPT),
    KX_E1(STT),  KX_E2(TCPT), KX_E2(DVPT), KX_E2(KVPT), KX_E2(PrPT),
};

#undef KX_E0
#undef KX_E1
#undef KX_E2

}  // namespace kx::test
