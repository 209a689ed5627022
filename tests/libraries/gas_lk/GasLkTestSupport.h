// Compositions and a calling helper shared by the Lee-Kesler tests.
#pragma once

#include "HostileInputs.h"
#include "KX_GAS_LK_400.h"
#include "KX_GAS_LK_Root.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace kx::test {

using gas_lk::TComposition;

// Turns short lists of component and amount into full compositions, and wraps the raw export
// signatures so that a test gets value, code and message back as one TAnswer. The two Call
// overloads are chosen by the export's pointer type.
inline TComposition Gas(std::initializer_list<std::pair<int, double>> amounts)
{
    TComposition c{};
    for (const auto& [i, v] : amounts) c[i] = v;
    return c;
}

// Component indices used by the tests.
enum : int {
    CH4 = 0, C2H6 = 1, C3H8 = 2, C10H22 = 17, He = 42, CO2 = 43, CO = 44, H2 = 45, N2 = 46, O2 = 47, H2O = 50,
    C2H3N = 53, C2H2 = 55
};

inline TComposition Methane() { return Gas({{CH4, 100}}); }
inline TComposition NaturalGas() { return Gas({{CH4, 90}, {C2H6, 5}, {C3H8, 1}, {CO2, 2}, {N2, 2}}); }

// The answer of one export: value, code and message.
struct TAnswer {
    double Value;
    std::int32_t Code;
    std::string Message;
};

using TPTExport = double (*)(double, double, const double*, KX_ShortString*, std::int32_t, std::int32_t*);

inline TAnswer Call(TPTExport f, double x, double y, const TComposition& c)
{
    KX_ShortString msg = DirtyBuffer();
    // No expected code is -1, so an export that never writes its code does not pass for a success.
    std::int32_t code = -1;
    const double v = f(x, y, c.data(), &msg, 255, &code);
    return {v, code, Text(msg)};
}

using TConstExport = double (*)(const double*, KX_ShortString*, std::int32_t, std::int32_t*);

inline TAnswer Call(TConstExport f, const TComposition& c)
{
    KX_ShortString msg = DirtyBuffer();
    std::int32_t code = -1;
    const double v = f(c.data(), &msg, 255, &code);
    return {v, code, Text(msg)};
}

inline KX_ShortString Short(const std::string& s)
{
    // Takes at most 255 characters: the length is kept in one byte, where 256 would become 0,
    // while the loop copies s.size() characters.
    KX_ShortString r{};
    r.Length = static_cast<unsigned char>(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) r.Text[i] = s[i];
    return r;
}

// The literal is split because a hex escape takes every hex digit that follows, and C is one.
inline const std::string DegC = "\xB0" "C";

}  // namespace kx::test
