// Calls into a Helmholtz fluid library as a program makes them, and the
// library build's two-phase band check that every fluid library shares.
#pragma once

#include "KX_ShortString.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace kx::test {

using Fn0 = double (*)(KX_ShortString*, int32_t, int32_t*);
using Fn1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);
using Fn2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

struct Result {
    double Value;
    std::int32_t Code;
    std::string Message;
};

inline Result Call(Fn2 fn, double A, double B, std::int32_t MaxLen = 255)
{
    KX_ShortString s{};
    std::int32_t code = -1;
    const double v = fn(A, B, &s, MaxLen, &code);
    return {v, code, std::string(s.Text, s.Length)};
}

inline Result Call(Fn1 fn, double A)
{
    KX_ShortString s{};
    std::int32_t code = -1;
    const double v = fn(A, &s, 255, &code);
    return {v, code, std::string(s.Text, s.Length)};
}

inline Result Call(Fn0 fn)
{
    KX_ShortString s{};
    std::int32_t code = -1;
    const double v = fn(&s, 255, &code);
    return {v, code, std::string(s.Text, s.Length)};
}

// A temperature between Tc_Max_ and Tc_, where the library build has no
// saturated densities.
struct TwoPhaseBandCase {
    Fn2 DTX;
    Fn1 PsatT;
    double T;
    const char* Message;
};

// In that band the two-phase functions report code 1 and no value, while
// the saturation pressure is the auxiliary one.
inline void ExpectTwoPhaseBandFails(const TwoPhaseBandCase& c)
{
    const Result r = Call(c.DTX, c.T, 0.5);
    EXPECT_EQ(r.Value, 0) << c.Message;
    EXPECT_EQ(r.Code, 1) << c.Message;
    EXPECT_EQ(r.Message, c.Message);
    KX_ShortString s{};
    std::int32_t code = -1;
    EXPECT_GT(c.PsatT(c.T, &s, 255, &code), 0) << c.Message;
    EXPECT_EQ(code, 0) << c.Message;
}

}  // namespace kx::test
