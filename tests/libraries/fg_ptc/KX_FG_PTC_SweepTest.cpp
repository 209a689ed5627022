// Hostile inputs over every export: never a crash, NaN or infinity, never a
// non-zero result with a non-zero code, never a message longer than MaxLen,
// never a message with code 0.
#include "FgPtcCall.h"
#include "HostileInputs.h"
#include "KX_Utils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using fgtest::Comp;
using Export = std::function<double(const std::vector<double>&, const double*, std::int32_t, KX_ShortString*,
                                    std::int32_t, std::int32_t*)>;

// Gives exports of different arity one signature, so that a single loop can drive them all; each
// lambda unpacks the vector into the arguments its export takes.
struct Function {
    const char* name;
    // Sizes the argument vector in the sweep, so it must be at least one more than the highest
    // index the lambda reads: HPT reads a[2] and needs 3. A smaller number makes a[i] read past
    // the end, unchecked.
    int doubles;  // value arguments before the composition
    Export call;
};

// Built once, on the first call. The row order matters for repeating a failure: all rows draw from
// one generator, so inserting a row changes the random inputs of those after it.
const std::vector<Function>& Functions()
{
    using V = std::vector<double>;
    // Lambdas with an unnamed fourth parameter belong to exports without a flag; the sweep draws
    // one for them all the same.
    static const std::vector<Function> all = {
        {"MM", 0, [](const V&, const double* c, std::int32_t, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_MM_(c, m, n, e); }},
        {"R", 0, [](const V&, const double* c, std::int32_t, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_R_(c, m, n, e); }},
        {"VPT", 2, [](const V& a, const double* c, std::int32_t f, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_VPT_(a[0], a[1], c, f, m, n, e); }},
        {"DPT", 2, [](const V& a, const double* c, std::int32_t f, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_DPT_(a[0], a[1], c, f, m, n, e); }},
        {"HPT", 3, [](const V& a, const double* c, std::int32_t f, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_HPT_(a[0], a[1], a[2], c, f, m, n, e); }},
        {"SPT", 3, [](const V& a, const double* c, std::int32_t f, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_SPT_(a[0], a[1], a[2], c, f, m, n, e); }},
        {"TPH", 3, [](const V& a, const double* c, std::int32_t f, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_TPH_(a[0], a[1], a[2], c, f, m, n, e); }},
        {"TPS", 3, [](const V& a, const double* c, std::int32_t f, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_TPS_(a[0], a[1], a[2], c, f, m, n, e); }},
        {"HPS", 3, [](const V& a, const double* c, std::int32_t f, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_HPS_(a[0], a[1], a[2], c, f, m, n, e); }},
        {"CpT", 1, [](const V& a, const double* c, std::int32_t, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_CpT_(a[0], c, m, n, e); }},
        {"CvT", 1, [](const V& a, const double* c, std::int32_t, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_CvT_(a[0], c, m, n, e); }},
        {"KT", 1, [](const V& a, const double* c, std::int32_t, KX_ShortString* m, std::int32_t n, std::int32_t* e) {
             return KX_FG_PTC_KT_(a[0], c, m, n, e); }},
    };
    return all;
}

std::vector<Comp> HostileCompositions()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const double big = std::numeric_limits<double>::max();
    // Besides plain mixtures: all zeros, a sum of -100, a sum of 0 from entries that cancel, NaN,
    // inf - inf (NaN again), big + big (overflows to infinity), a subnormal sum, and last 50 + 150
    // - 100 = 100, a plausible total that hides a negative share.
    return {
        fgtest::Air, fgtest::FlueGas, fgtest::Pure(KX_FG_VDI_H2O), Comp{},
        Comp{-79, -21, 0, 0, 0, 0, 0, 0}, Comp{100, 0, 0, 0, -100, 0, 0, 0},
        Comp{nan, 21, 0, 0, 0, 0, 0, 0}, Comp{inf, 0, 0, 0, -inf, 0, 0, 0},
        Comp{big, big, 0, 0, 0, 0, 0, 0}, Comp{1e300, 1e-300, 0, 0, 1e300, 0, 0, 0},
        Comp{1e-310, 0, 0, 0, 0, 0, 0, 0}, Comp{50, 0, 0, 0, 150, 0, 0, -100},
    };
}

TEST(FgPtcSweep, HostileInputs)
{
    const auto& doubles = kx::test::HostileDoubles();
    const auto& maxLens = kx::test::HostileMaxLens();
    const auto comps = HostileCompositions();
    // 256 has a zero low byte, so a flag narrowed to one byte would read as 0.
    const std::int32_t flags[] = {0, 1, 256, -1};
    // The fixed seed repeats the same draws on each run with the same standard library.
    std::mt19937 rng(20261212);
    // n must not be 0, since n - 1 would wrap to the largest size_t.
    const auto pick = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(rng); };
    for (const Function& f : Functions()) {
        // Every composition once with sensible values, then random draws.
        for (int draw = 0; draw < 1500; ++draw) {
            std::vector<double> args(f.doubles);
            // The first 60 draws use 1, 101, 201, 301 or 401 for every argument of the call.
            for (double& a : args) a = draw < 60 ? 1.0 + 100.0 * (draw % 5) : doubles[pick(doubles.size())];
            // 12 compositions and 5 values share no factor, so 60 draws pair each composition with
            // each value once: draw 17 takes composition 5 with 201.
            const Comp& comp = comps[draw < 60 ? draw % comps.size() : pick(comps.size())];
            const std::int32_t flag = flags[pick(4)];
            const std::int32_t maxLen = maxLens[pick(maxLens.size())];
            KX_ShortString msg = kx::test::DirtyBuffer();
            // A negative start value makes an export that never sets the code fail the check
            // below.
            std::int32_t code = -7;
            const double r = f.call(args, comp.data(), flag, &msg, maxLen, &code);
            const std::string what = std::string(f.name) + " draw " + std::to_string(draw);
            ASSERT_TRUE(std::isfinite(r)) << what;
            ASSERT_GE(code, 0) << what;
            ASSERT_LE(msg.Length, kx::EffectiveMaxLen(maxLen)) << what;
            if (code == 0) {
                ASSERT_EQ(msg.Length, 0) << what << ": " << kx::test::Text(msg);
            } else {
                ASSERT_EQ(r, 0.0) << what;
                // The prefix has 10 characters, so a shorter limit may cut it. rfind from position
                // 0 matches only at the start of the text.
                if (kx::EffectiveMaxLen(maxLen) >= 10) {
                    ASSERT_EQ(kx::test::Text(msg).rfind("KX_FG_PTC_", 0), 0u) << what;
                }
            }
        }
    }
}

TEST(FgPtcSweep, CompositionIsOnlyRead)
{
    const Comp before = fgtest::FlueGas;
    // The exports get this copy, so a write through the pointer shows up as a difference from the
    // untouched original; results and codes are ignored here.
    Comp c = before;
    KX_ShortString m;
    std::int32_t code;
    KX_FG_PTC_SPT_(1.0, 20.0, 0.0, c.data(), 0, &m, 255, &code);
    KX_FG_PTC_TPH_(1.0, 100.0, 0.0, c.data(), 0, &m, 255, &code);
    EXPECT_EQ(c, before);
}

}  // namespace
