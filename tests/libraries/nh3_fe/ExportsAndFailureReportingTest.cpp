// libKX_NH3_FE_400.so as a program binds it: exactly its 41 names, and
// every failure reported with a code and a message cut to the caller's
// capacity, non-finite inputs included.
#include "ExportTable.h"
#include "HostileInputs.h"
#include "KX_NH3_FE_400.h"

#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <string>

namespace {

using Fn1 = double (*)(double, KX_ShortString*, int32_t, int32_t*);
using Fn2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

struct Export {
    const char* name;  // without the final "_"
    Fn1 f1;
    Fn2 f2;
};

#define KX_E1(n) Export{"KX_NH3_FE_" #n, &KX_NH3_FE_##n##_, nullptr}
#define KX_E2(n) Export{"KX_NH3_FE_" #n, nullptr, &KX_NH3_FE_##n##_}
const Export WithInputs[] = {
    KX_E1(PsatT), KX_E1(TsatP), KX_E2(DTX),  KX_E2(VTX),  KX_E2(HTX),  KX_E2(STX),  KX_E2(DPX),  KX_E2(VPX),
    KX_E2(HPX),   KX_E2(SPX),   KX_E2(ZPT),  KX_E2(DPT),  KX_E2(VPT),  KX_E2(HPT),  KX_E2(SPT),  KX_E2(TPH),
    KX_E2(XPH),   KX_E2(SPH),   KX_E2(VPH),  KX_E2(DPH),  KX_E2(XTH),  KX_E2(TPS),  KX_E2(XPS),  KX_E2(HPS),
    KX_E2(VPS),   KX_E2(DPS),   KX_E2(XTS),  KX_E1(STT),  KX_E2(CpPT), KX_E2(CvPT), KX_E2(KPT),  KX_E2(WPT),
    KX_E2(TCPT),  KX_E2(DVPT),  KX_E2(KVPT), KX_E2(PrPT)};
#undef KX_E1
#undef KX_E2

struct Result {
    double value;
    int32_t code;
    std::string msg;
};

Result Call(const Export& e, double a, double b, int32_t maxLen = 255)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    int32_t code = -1;
    const double v = e.f1 ? e.f1(a, &msg, maxLen, &code) : e.f2(a, b, &msg, maxLen, &code);
    return {v, code, kx::test::Text(msg)};
}

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(NH3LibraryExports, ExactlyTheFortyOneNames)
{
    // The 35 functions every fluid has, ZPT of the library build, and
    // ammonia's surface tension, transport and placeholder functions.
    const std::set<std::string> expected = {
        "KX_NH3_FE_MM_",   "KX_NH3_FE_Tc_",   "KX_NH3_FE_Pc_",   "KX_NH3_FE_Tt_",   "KX_NH3_FE_Pt_",
        "KX_NH3_FE_PsatT_", "KX_NH3_FE_TsatP_", "KX_NH3_FE_DTX_",  "KX_NH3_FE_VTX_",  "KX_NH3_FE_HTX_",
        "KX_NH3_FE_STX_",  "KX_NH3_FE_DPX_",  "KX_NH3_FE_VPX_",  "KX_NH3_FE_HPX_",  "KX_NH3_FE_SPX_",
        "KX_NH3_FE_DPT_",  "KX_NH3_FE_VPT_",  "KX_NH3_FE_HPT_",  "KX_NH3_FE_SPT_",  "KX_NH3_FE_TPH_",
        "KX_NH3_FE_XPH_",  "KX_NH3_FE_SPH_",  "KX_NH3_FE_VPH_",  "KX_NH3_FE_DPH_",  "KX_NH3_FE_XTH_",
        "KX_NH3_FE_TPS_",  "KX_NH3_FE_XPS_",  "KX_NH3_FE_HPS_",  "KX_NH3_FE_VPS_",  "KX_NH3_FE_DPS_",
        "KX_NH3_FE_XTS_",  "KX_NH3_FE_CpPT_", "KX_NH3_FE_CvPT_", "KX_NH3_FE_KPT_",  "KX_NH3_FE_WPT_",
        "KX_NH3_FE_ZPT_",  "KX_NH3_FE_STT_",  "KX_NH3_FE_TCPT_", "KX_NH3_FE_DVPT_", "KX_NH3_FE_KVPT_",
        "KX_NH3_FE_PrPT_"};
    ASSERT_EQ(expected.size(), 41u);
    EXPECT_EQ(kx::test::ExportedNames(KX_NH3_FE_LIBRARY_PATH), expected);
}

// A NaN or an infinity in any argument: a code, the function's message and
// the result 0.  The partner value 20 is a valid pressure and temperature.
TEST(NH3LibraryFailureReporting, NonFiniteInputsAreReported)
{
    for (const auto& e : WithInputs) {
        const int arity = e.f1 ? 1 : 2;
        for (const double bad : {NaN, Inf, -Inf}) {
            for (int position = 0; position < arity; ++position) {
                const Result r = Call(e, position == 0 ? bad : 20.0, position == 1 ? bad : 20.0);
                const std::string where = std::string(e.name) + " argument " + std::to_string(position) + " = " +
                                          std::to_string(bad);
                EXPECT_NE(r.code, 0) << where;
                EXPECT_EQ(r.value, 0.0) << where;
                EXPECT_EQ(r.msg.rfind(std::string(e.name) + "; ", 0), 0u) << where << ": " << r.msg;
            }
        }
    }
}

// MaxLen 10 (and 266, whose low byte is 10) leaves the first 10 bytes of
// every message; 0 and 256 leave none.
TEST(NH3LibraryFailureReporting, EveryMessageIsCutToMaxLen)
{
    for (const auto& e : WithInputs) {
        const Result full = Call(e, NaN, NaN);
        ASSERT_GT(full.msg.size(), 10u) << e.name;
        for (const int32_t maxLen : {10, 266}) {
            const Result cut = Call(e, NaN, NaN, maxLen);
            EXPECT_EQ(cut.msg, full.msg.substr(0, 10)) << e.name << " MaxLen " << maxLen;
            EXPECT_EQ(cut.code, full.code) << e.name;
            EXPECT_EQ(cut.value, 0.0) << e.name;
        }
        for (const int32_t maxLen : {0, 256}) EXPECT_EQ(Call(e, NaN, NaN, maxLen).msg, "") << e.name;
    }
}
