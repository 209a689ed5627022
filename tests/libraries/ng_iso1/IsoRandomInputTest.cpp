// Hostile inputs through every export for composition, heating values, the
// gas-phase equation and viscosity: never a crash, never a non-finite value,
// never a value with a failure code, never a message beyond MaxLen.
#include "KX_Utils.h"
#include "NgIso1Calls.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace kx::ng::test {
namespace {

using kx::test::HostileDoubles;
using kx::test::HostileMaxLens;

// Returns a fresh vector by value. Both tests below walk it, so an entry added here reaches the
// exports called in either one.
std::vector<TKX_NG_ISO1_Comp> HostileCompositions()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TKX_NG_ISO1_Comp everything{};
    // An equal share for every component, adding up to 100 mol%; with 58 components each gets
    // about 1.724.
    everything.fill(100.0 / NG_ISO1_CompCount);
    // The entries break different rules. 150 and -50 still add up to 100, so a test of the sum
    // alone would let the negative share through. Two shares of 1e300 have a finite sum but
    // overflow as soon as they are multiplied together.
    return {
        Methane(),
        TKX_NG_ISO1_Comp{},
        everything,
        Gas({{cMethane, -100.0}}),
        Gas({{cMethane, 150.0}, {cEthane, -50.0}}),
        Gas({{cMethane, 1e300}, {cNitrogen, 1e300}}),
        Gas({{cMethane, 90.0}, {cHydrogen, nan}}),
        Gas({{cMethane, inf}}),
        Gas({{cWater, 100.0}}),
        Gas({{cHelium, 100.0}}),
        Gas({{16, 100.0}}),  // n-decane
        Gas({{cMethane, 1e-300}}),
    };
}

// The contract shared by the exports: a finite value, exactly 0 with a failure code, and an empty
// message with code 0. The checks are EXPECTs, so one broken rule does not hide the others.
void ExpectSound(std::string_view name, double value, std::int32_t code, const KX_ShortString& msg,
                 std::int32_t maxLen)
{
    SCOPED_TRACE(std::string(name));
    EXPECT_TRUE(std::isfinite(value)) << value;
    if (code != 0) {
        EXPECT_EQ(value, 0.0) << kx::test::Text(msg);
    } else {
        EXPECT_EQ(msg.Length, 0);
    }
    // The requested maxLen may itself be hostile, so the bound is the limit that EffectiveMaxLen
    // derives from it.
    EXPECT_LE(msg.Length, kx::EffectiveMaxLen(maxLen));
}

struct TNamedPT {
    std::string_view Name;
    TPTFunction Function;
};

TEST(IsoRandomInput, PressureTemperatureAndInverseFunctions)
{
    // One signature fits the whole table, but the second number differs in meaning: a temperature
    // for ZPT, an entropy for TPS and HPS.
    const TNamedPT functions[] = {
        {"ZPT", KX_NG_ISO1_ZPT_},   {"DPT", KX_NG_ISO1_DPT_},     {"VPT", KX_NG_ISO1_VPT_},
        {"HPT", KX_NG_ISO1_HPT_},   {"SPT", KX_NG_ISO1_SPT_},     {"CpPT", KX_NG_ISO1_CpPT_},
        {"CvPT", KX_NG_ISO1_CvPT_}, {"KPT", KX_NG_ISO1_KPT_},     {"WPT", KX_NG_ISO1_WPT_},
        {"JTCPT", KX_NG_ISO1_JTCPT_}, {"TPH", KX_NG_ISO1_TPH_},   {"TPS", KX_NG_ISO1_TPS_},
        {"HPS", KX_NG_ISO1_HPS_},   {"DVPT", KX_NG_ISO1_DVPT_},   {"KVPT", KX_NG_ISO1_KVPT_},
    };
    const auto& values = HostileDoubles();
    const auto& lens = HostileMaxLens();
    const auto comps = HostileCompositions();
    std::size_t k = 0;
    for (const TNamedPT& f : functions) {
        for (const auto& comp : comps) {
            for (const double a : values) {
                for (const double b : values) {
                    // k runs on through all four loops, so the lengths rotate over the calls
                    // without a fifth loop: call 0 takes lens[0], and call lens.size() takes
                    // lens[0] again.
                    const std::int32_t maxLen = lens[k++ % lens.size()];
                    KX_ShortString msg = kx::test::DirtyBuffer();
                    // If an export left the code unwritten, -99 would count as a failure and the
                    // value would have to be 0.
                    std::int32_t code = -99;
                    const double v = f.Function(a, b, comp.data(), &msg, maxLen, &code);
                    ExpectSound(f.Name, v, code, msg, maxLen);
                    // The prefix has 11 characters, and a shorter limit may cut it: a limit of 5
                    // leaves only KX_NG. It is therefore checked at full length only.
                    if (code != 0 && maxLen == 255) {
                        EXPECT_TRUE(kx::test::Text(msg).starts_with("KX_NG_ISO1_")) << kx::test::Text(msg);
                    }
                }
            }
        }
    }
}

TEST(IsoRandomInput, CompositionFunctions)
{
    const auto& values = HostileDoubles();
    const auto& lens = HostileMaxLens();
    // The literal is split because a hex escape takes every hex digit that follows, and C is one;
    // the same goes for F below.
    const std::string degC = "\xB0" "C";
    // The last entry states its length of 2, since a string built from the bare literal would stop
    // at the leading zero byte.
    const std::vector<std::string> types = {"", "mol%", "MASS%", " vol% ", "mole%", std::string(255, 'x'),
                                            std::string("\0\x01", 2)};
    std::size_t k = 0;
    for (const auto& comp : HostileCompositions()) {
        for (const std::int32_t maxLen : lens) {
            // The calls below share this buffer and code, so a success must also clear the text
            // that an earlier failure left.
            KX_ShortString msg = kx::test::DirtyBuffer();
            std::int32_t code = -99;
            {
                const double v = KX_NG_ISO1_MM_(comp.data(), &msg, maxLen, &code);
                ExpectSound("MM", v, code, msg, maxLen);
            }
            {
                const double v = KX_NG_ISO1_R_(comp.data(), &msg, maxLen, &code);
                ExpectSound("R", v, code, msg, maxLen);
            }
            {
                // The low byte is 1 and all higher bits are set, so the argument is nonzero
                // without being equal to 1. The CH call passes plain 0.
                const double v = KX_NG_ISO1_HC_Ratio_(comp.data(), 0xFFFFFF01u, &msg, maxLen, &code);
                ExpectSound("HC", v, code, msg, maxLen);
            }
            {
                const double v = KX_NG_ISO1_CH_Ratio_(comp.data(), 0, &msg, maxLen, &code);
                ExpectSound("CH", v, code, msg, maxLen);
            }

            KX_ShortString result = kx::test::DirtyBuffer();
            KX_NG_ISO1_Check_(&result, comp.data(), &msg, maxLen, &code);
            // Check returns text and no number, so 0.0 stands in and only the code and message
            // rules are tested.
            ExpectSound("Check", 0.0, code, msg, maxLen);
            // A report or VALID, or nothing for a composition that is no gas.
            if (code == 0)
                EXPECT_GT(result.Length, 0);
            else
                EXPECT_EQ(result.Length, 0);

            for (const std::string& unit : {degC, std::string(), std::string("\xB0" "F")}) {
                for (const double t : values) {
                    const KX_ShortString u = Short(unit);
                    {
                        const double v = KX_NG_ISO1_LHV_(t, &u, comp.data(), &msg, maxLen, &code);
                        ExpectSound("LHV", v, code, msg, maxLen);
                    }
                    {
                        const double v = KX_NG_ISO1_HHV_(25.0, &u, comp.data(), &msg, maxLen, &code);
                        ExpectSound("HHV", v, code, msg, maxLen);
                    }
                }
            }
            for (const double tol : values) {
                const std::uint8_t ok = KX_NG_ISO1_CheckSum_(comp.data(), tol, &msg, maxLen, &code);
                ExpectSound("CheckSum", ok, code, msg, maxLen);
            }
            for (const std::string& type : types) {
                // The conversion overwrites its input, so every type starts from a new copy.
                TKX_NG_ISO1_Comp converted = comp;
                const KX_ShortString t = Short(type);
                const KX_ShortString prefix = Short(std::string(200, 'P'));
                const std::int32_t convertMaxLen = lens[k++ % lens.size()];
                KX_NG_ISO1_Convert_Comp_(converted.data(), &t, &prefix, &msg, convertMaxLen, &code);
                EXPECT_LE(msg.Length, kx::EffectiveMaxLen(convertMaxLen));
                if (code == 0) {
                    EXPECT_EQ(msg.Length, 0);
                } else if (kx::EffectiveMaxLen(convertMaxLen) > 0) {
                    EXPECT_GT(msg.Length, 0);
                }
                if (code == 0) {
                    // Whatever the input type, a successful conversion must leave finite,
                    // non-negative shares that add up to 100.
                    double sum = 0.0;
                    for (const double c : converted) {
                        EXPECT_TRUE(std::isfinite(c) && c >= 0.0);
                        sum += c;
                    }
                    EXPECT_NEAR(sum, 100.0, 1e-9);
                }
            }
        }
    }
    // Null buffers are ignored.
    EXPECT_NEAR(KX_NG_ISO1_MM_(Methane().data(), nullptr, 255, nullptr), 16.043, 1e-12);
}

}  // namespace
}  // namespace kx::ng::test
