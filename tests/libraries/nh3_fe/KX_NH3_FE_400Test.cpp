// The ammonia library as a program loads it: its exports, the library
// build's saturation state, and every export under hostile inputs.
#include "ExportTable.h"
#include "HostileInputs.h"
#include "KX_NH3_FE_400.h"
#include "KX_NH3_FE_Functions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <set>
#include <string>
#include <vector>

extern "C" double DensityFromC(double P, double T, int32_t* ErrorCode);

namespace {

using kx::test::Text;

using Fn0 = double (*)(KX_ShortString*, int32_t, int32_t*);
using Fn1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);
using Fn2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

// The library's functions by their number of inputs, from its function list.
#define KX_TEST_IF0(Lib, Name, R) &KX_##Lib##_##Name##_,
#define KX_TEST_IF1(Lib, Name, R, Q, A) &KX_##Lib##_##Name##_,
#define KX_TEST_IF2(Lib, Name, R, Q1, A, Q2, B) &KX_##Lib##_##Name##_,
#define KX_TEST_SKIP(...)
const Fn0 Constants[] = {KX_NH3_FE_FUNCTIONS(NH3_FE, KX_TEST_IF0, KX_TEST_SKIP, KX_TEST_SKIP, KX_TEST_SKIP)};
const Fn1 OneInput[] = {KX_NH3_FE_FUNCTIONS(NH3_FE, KX_TEST_SKIP, KX_TEST_IF1, KX_TEST_SKIP, KX_TEST_SKIP)};
const Fn2 TwoInputs[] = {KX_NH3_FE_FUNCTIONS(NH3_FE, KX_TEST_SKIP, KX_TEST_SKIP, KX_TEST_IF2, KX_TEST_IF2)};

// Every name of the list, with the final "_".
#define KX_TEST_NAME(Lib, Name, ...) "KX_" #Lib "_" #Name "_",
const char* const ListedNames[] = {
    KX_NH3_FE_FUNCTIONS(NH3_FE, KX_TEST_NAME, KX_TEST_NAME, KX_TEST_NAME, KX_TEST_NAME)};

// What every export promises for any input.
void ExpectSoundResult(double value, int32_t code, const KX_ShortString& msg, int32_t MaxLen)
{
    ASSERT_TRUE(std::isfinite(value));
    const uint32_t capacity = static_cast<uint32_t>(MaxLen) & 0xFFu;
    if (code != 0) {
        EXPECT_EQ(value, 0);
        if (capacity > 0) {
            EXPECT_GT(msg.Length, 0) << "code " << code << " without a message";
        }
    } else {
        EXPECT_EQ(msg.Length, 0) << Text(msg);
    }
    EXPECT_LE(msg.Length, capacity);
}

// The list that generates the prototypes and the definitions names the
// library's export list, no more and no less, and the tables above hold it all.
TEST(NH3Library, FunctionListIsTheExportList)
{
    const std::set<std::string> listed(std::begin(ListedNames), std::end(ListedNames));
    EXPECT_EQ(listed.size(), std::size(ListedNames)) << "a name listed twice";
    EXPECT_EQ(listed, kx::test::ReadExportList(KX_NH3_FE_EXPORT_LIST));
    EXPECT_EQ(std::size(Constants) + std::size(OneInput) + std::size(TwoInputs), std::size(ListedNames));
}

TEST(NH3Library, EveryExportSurvivesHostileInputs)
{
    const auto& values = kx::test::HostileDoubles();
    const auto& maxLens = kx::test::HostileMaxLens();
    // Physical states too, so that failures deep inside the solves are met.
    std::vector<double> inputs = values;
    for (const double v : {-77.65, 0.0609, 0.5, 10.0, 132.3, 113.5, 446.85, 2830.89, 10000.0})
        inputs.push_back(v);
    std::size_t n = 0;
    auto nextMaxLen = [&] { return maxLens[n++ % maxLens.size()]; };
    for (const Fn0 fn : Constants) {
        for (const int32_t MaxLen : maxLens) {
            KX_ShortString msg = kx::test::DirtyBuffer();
            int32_t code = -1;
            const double v = fn(&msg, MaxLen, &code);
            ExpectSoundResult(v, code, msg, MaxLen);
        }
    }
    for (const Fn1 fn : OneInput) {
        for (const double a : inputs) {
            const int32_t MaxLen = nextMaxLen();
            KX_ShortString msg = kx::test::DirtyBuffer();
            int32_t code = -1;
            const double v = fn(a, &msg, MaxLen, &code);
            ExpectSoundResult(v, code, msg, MaxLen);
        }
    }
    for (const Fn2 fn : TwoInputs) {
        for (const double a : inputs) {
            for (const double b : inputs) {
                const int32_t MaxLen = nextMaxLen();
                KX_ShortString msg = kx::test::DirtyBuffer();
                int32_t code = -1;
                const double v = fn(a, b, &msg, MaxLen, &code);
                ExpectSoundResult(v, code, msg, MaxLen);
            }
        }
    }
    // No message buffer and no code: nothing is written.
    EXPECT_EQ(KX_NH3_FE_DPT_(10, -100, nullptr, 255, nullptr), 0);
}

TEST(NH3Library, ReportsNoSaturatedDensitiesAboveTheIteratedRange)
{
    KX_ShortString msg;
    int32_t code = -1;
    EXPECT_EQ(KX_NH3_FE_DTX_(132.3, 0.5, &msg, 255, &code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_NH3_FE_DTX; Unknown error.");
    // The saturation pressure there is the auxiliary equation's.
    EXPECT_NEAR(KX_NH3_FE_PsatT_(132.3, &msg, 255, &code), (132.3 - 132.2) / 0.16 * 0.3174 + 113.294, 1e-12);
    EXPECT_EQ(code, 0);
}

TEST(NH3Library, CompressibilityFollowsTheDensity)
{
    KX_ShortString msg;
    int32_t code = -1;
    const double P = 10, T = 100;
    const double D = KX_NH3_FE_DPT_(P, T, &msg, 255, &code);
    EXPECT_NEAR(KX_NH3_FE_ZPT_(P, T, &msg, 255, &code), 100 * P / (D * 0.4882175 * (T + 273.15)), 1e-14);
    EXPECT_EQ(code, 0);
    KX_NH3_FE_ZPT_(P, 500, &msg, 255, &code);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(Text(msg), "KX_NH3_FE_ZPT; Temperature higher than maximum value of 446.850 \xB0" "C.");
}

TEST(NH3Library, MessagesAreCutToTheCallersCapacity)
{
    KX_ShortString msg;
    int32_t code = -1;
    KX_NH3_FE_HPT_(10, 500, &msg, 13, &code);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(Text(msg), "KX_NH3_FE_HPT");
    KX_NH3_FE_HPT_(10, 500, &msg, 256, &code);
    EXPECT_EQ(msg.Length, 0);
}

TEST(NH3Library, HeaderServesC)
{
    int32_t code = -1;
    EXPECT_NEAR(DensityFromC(10, 20, &code), 610.3258953, 1e-6 * 610.3);
    EXPECT_EQ(code, 0);
}

}  // namespace
