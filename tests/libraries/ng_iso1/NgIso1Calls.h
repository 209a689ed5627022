// Calls of the exported natural-gas functions that return the value, the
// code and the message together.
#pragma once

#include "HostileInputs.h"
#include "KX_NG_ISO1_400.h"
#include "KX_NG_ISO1_Types.h"

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>

namespace kx::ng::test {

// Message is a std::string of its own, so a result stays valid after the buffer of the call is
// gone.
struct TCallResult {
    double Value;
    std::int32_t Code;
    std::string Message;
};

// A 58-component composition from (index, per cent) pairs.
inline TKX_NG_ISO1_Comp Gas(std::initializer_list<std::pair<std::size_t, double>> parts)
{
    // Components not listed stay 0, and an index given twice keeps its last value. Nothing is
    // scaled to a sum of 100.
    TKX_NG_ISO1_Comp c{};
    for (const auto& [index, value] : parts) c[index] = value;
    return c;
}

inline TKX_NG_ISO1_Comp Methane() { return Gas({{cMethane, 100.0}}); }

// The text may have at most 255 characters, since Length is a single unsigned char: 256 would wrap
// to 0.
inline KX_ShortString Short(const std::string& s)
{
    KX_ShortString r{};
    r.Length = static_cast<unsigned char>(s.size());
    s.copy(r.Text, s.size());
    return r;
}

using TPTFunction = double (*)(double, double, const double*, KX_ShortString*, int32_t, int32_t*);

// The meaning of a and b follows from f: pressure and temperature for ZPT, pressure and enthalpy
// for TPH. The code starts at -99, so a function that never sets it is noticed.
inline TCallResult Call(TPTFunction f, double a, double b, const TKX_NG_ISO1_Comp& comp, std::int32_t maxLen = 255)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -99;
    const double v = f(a, b, comp.data(), &msg, maxLen, &code);
    return {v, code, kx::test::Text(msg)};
}

using TCompFunction = double (*)(const double*, KX_ShortString*, int32_t, int32_t*);

// Chosen over the other Call by the signature of f, for functions of the composition alone.
inline TCallResult Call(TCompFunction f, const TKX_NG_ISO1_Comp& comp, std::int32_t maxLen = 255)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    std::int32_t code = -99;
    const double v = f(comp.data(), &msg, maxLen, &code);
    return {v, code, kx::test::Text(msg)};
}

}  // namespace kx::ng::test
