// Hostile and random inputs through the shared library's compressibility
// and methane-number exports: never a crash, a non-finite value, a non-zero
// result with a non-zero code, or a message longer than MaxLen.
#include "HostileInputs.h"
#include "KX_NG_ISO1_400.h"
#include "KX_Utils.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>
#include <cstring>
#include <vector>

namespace {

using kx::test::DirtyBuffer;
using kx::test::HostileDoubles;
using kx::test::HostileMaxLens;

// Hostile values together with values inside and at the edges of the
// ranges, so that random picks also reach the computations.
std::vector<double> Pool(std::initializer_list<double> typical)
{
    // The typical values are added to a copy, so the list of hostile values stays as it is for the
    // other pools.
    std::vector<double> pool = HostileDoubles();
    pool.insert(pool.end(), typical);
    return pool;
}

// MaxLen and Msg are set before the call under test, Value and Code are filled by it, and Expect
// then judges the four together. The aggregate initialisers rely on this order of fields.
struct Checker {
    double Value;
    std::int32_t Code;
    KX_ShortString Msg;
    std::int32_t MaxLen;

    // Success is the exact value required with code 0, or NaN where any finite value will do. A
    // failed ASSERT leaves only this method; the loop of the calling test goes on.
    void Expect(double Success) const
    {
        ASSERT_TRUE(std::isfinite(Value));
        ASSERT_LE(Msg.Length, kx::EffectiveMaxLen(MaxLen));
        if (Code != 0) {
            ASSERT_EQ(Value, 0.0);
            // With an effective length of 0 there is no room for text, so only the code can tell
            // of the error.
            if (kx::EffectiveMaxLen(MaxLen) > 0) {
                ASSERT_GT(Msg.Length, 0);
            }
        } else {
            ASSERT_EQ(Msg.Length, 0);
            // NaN compares unequal to everything, itself included, so the marker has to be found
            // with isnan.
            if (!std::isnan(Success)) {
                ASSERT_EQ(Value, Success);
            }
        }
    }
};

constexpr double AnyValue = std::numeric_limits<double>::quiet_NaN();

TEST(NgMethodsSweep, SgergRandomInputs)
{
    // The order of the pools is the order of the function's arguments. Values such as 120.0001 and
    // 65.0001 lie just past an upper limit, next to the limit itself.
    const std::array<std::vector<double>, 6> pools = {
        Pool({0.01, 1.0, 50.0, 120.0, 120.0001}),  // P
        Pool({-10.0, 0.0, 15.0, 65.0, 65.0001}),    // T
        Pool({20.0, 30.0, 36.0, 40.0, 48.0}),       // Hs
        Pool({0.55, 0.6, 0.65, 0.75, 0.9}),         // d
        Pool({0.0, 1.0, 5.0, 30.0, 30.0001}),       // xCO2
        Pool({0.0, 0.5, 5.0, 10.0, 10.0001}),       // xH2
    };
    // The fixed seed repeats the same picks in every run, so a failure can be reproduced.
    std::mt19937 rng(20);
    const auto& lens = HostileMaxLens();
    for (int i = 0; i < 20000; ++i) {
        std::array<double, 6> a{};
        for (std::size_t k = 0; k < a.size(); ++k) a[k] = pools[k][rng() % pools[k].size()];
        Checker c{0.0, 0, DirtyBuffer(), lens[rng() % lens.size()]};
        c.Value = KX_NG_SGERGA_ZPT_(a[0], a[1], a[2], a[3], a[4], a[5], &c.Msg, c.MaxLen, &c.Code);
        c.Expect(AnyValue);
        // Expect(AnyValue) would let a zero or negative Z pass with code 0.
        if (c.Code == 0) {
            ASSERT_GT(c.Value, 0.0);
        }
    }
}

// The code starts at 5, so the 0 at the end proves that it was written. The third call passes null
// for message and code, which must be tolerated.
TEST(NgMethodsSweep, SgergVariantsAlwaysMinusOne)
{
    for (double v : HostileDoubles()) {
        KX_ShortString msg = DirtyBuffer();
        std::int32_t code = 5;
        EXPECT_EQ(KX_NG_SGERGB_ZPT_(v, v, v, v, v, v, &msg, 255, &code), -1.0);
        EXPECT_EQ(KX_NG_SGERGC_ZPT_(v, v, v, v, v, v, &msg, 0, &code), -1.0);
        EXPECT_EQ(KX_NG_SGERGD_ZPT_(v, v, v, v, v, v, nullptr, 255, nullptr), -1.0);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(msg.Length, 0);
    }
}

TEST(NgMethodsSweep, Nx19RandomInputs)
{
    // Picks inside all five ranges may still end with code 1, where the reduced state leaves the
    // regions of the correction function; Expect accepts that as long as the value is 0.
    const std::array<std::vector<double>, 5> pools = {
        Pool({1.0, 10.0, 70.0, 200.0, 350.0}),       // P
        Pool({-40.0, -10.0, 15.0, 60.0, 115.0}),     // T
        Pool({0.554, 0.6, 0.7, 0.85, 1.0}),          // Dr
        Pool({0.0, 0.5, 2.0, 8.0, 15.0}),            // xCO2
        Pool({0.0, 0.5, 2.0, 8.0, 15.0}),            // xN2
    };
    std::mt19937 rng(19);
    const auto& lens = HostileMaxLens();
    for (int i = 0; i < 20000; ++i) {
        std::array<double, 5> a{};
        for (std::size_t k = 0; k < a.size(); ++k) a[k] = pools[k][rng() % pools[k].size()];
        Checker c{0.0, 0, DirtyBuffer(), lens[rng() % lens.size()]};
        c.Value = KX_NG_AGANX19_ZPT_(a[0], a[1], a[2], a[3], a[4], &c.Msg, c.MaxLen, &c.Code);
        c.Expect(AnyValue);
        if (c.Code == 0) {
            ASSERT_GT(c.Value, 0.0);
        }
    }
}

TEST(NgMethodsSweep, MethaneNumberHostileCompositions)
{
    std::mt19937 rng(16726);
    const auto& hostile = HostileDoubles();
    const auto& lens = HostileMaxLens();
    // All gases are built before the first call. Adding a draw here shifts the later picks of rng,
    // the message lengths included.
    std::vector<std::array<double, 58>> gases;
    gases.push_back({});  // all zero
    for (double v : hostile) {
        std::array<double, 58> uniform;
        uniform.fill(v);
        gases.push_back(uniform);
        std::array<double, 58> methane{};
        methane[0] = 90.0;
        // The index may be 0, in which case v replaces the 90 % methane.
        methane[rng() % 58] = v;
        gases.push_back(methane);
    }
    // Shares below 0 and above 100 are intended, and the sums are left as they fall.
    std::uniform_real_distribution<double> share(-10.0, 110.0);
    for (int i = 0; i < 400; ++i) {
        std::array<double, 58> x{};
        // Indices may repeat, so a gas has at most four components from this loop. Every third gas
        // then gets a hostile value, perhaps over one of them.
        for (int k = 0; k < 4; ++k) x[rng() % 58] = share(rng);
        if (i % 3 == 0) x[rng() % 58] = hostile[rng() % hostile.size()];
        gases.push_back(x);
    }
    for (const auto& x : gases) {
        const auto copy = x;
        Checker c{0.0, 0, DirtyBuffer(), lens[rng() % lens.size()]};
        c.Value = KX_NG_EN_MN_(x.data(), &c.Msg, c.MaxLen, &c.Code);
        // The only value accepted with code 0 is -1; any other code needs 0.
        c.Expect(-1.0);
        // The input must come back untouched. Comparing bytes works for NaN too, which == would
        // report as changed.
        ASSERT_EQ(std::memcmp(copy.data(), x.data(), sizeof copy), 0);
    }
    // A null composition must give code 1 and, through Expect, the value 0 with a message.
    Checker c{0.0, 0, DirtyBuffer(), 255};
    c.Value = KX_NG_EN_MN_(nullptr, &c.Msg, c.MaxLen, &c.Code);
    c.Expect(-1.0);
    EXPECT_EQ(c.Code, 1);
}

}  // namespace
