// Every export against hostile inputs: never a crash, NaN or infinity, never
// a result other than 0 (false) with a code, never a message longer than
// MaxLen, and the length byte always written.
#include "GasLkTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

using namespace kx::test;

// Builds awkward compositions, crosses them with hostile numbers, strings and length limits, and
// calls the exports directly so that each test sets the raw maxLen itself. ExpectSound then judges
// value, code and message together, whatever the inputs were, so no expected result is needed for
// a combination. The property sweep also checks how a longer error message begins, and the
// conversion sweep checks that a failed call leaves its in-out composition unchanged. Null
// arguments are tested apart with exact codes and texts.
std::vector<TComposition> HostileCompositions()
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    TComposition all = {};
    for (double& c : all) c = 100.0 / kx::gas_lk::CompCount;
    // Some entries aim at one step of the arithmetic: 150 and -50 still add up to 100, so the sum
    // alone does not show the negative share. Two amounts of 1e300 have a finite sum, but their
    // squares overflow, and the square of 1e-300 underflows to 0.
    return {Methane(),
            NaturalGas(),
            all,
            TComposition{},
            Gas({{CH4, -100}}),
            Gas({{CH4, 150}, {N2, -50}}),
            Gas({{CH4, nan}}),
            Gas({{CH4, inf}}),
            Gas({{CH4, 1e300}, {N2, 1e300}}),
            Gas({{CH4, 1e-300}}),
            Gas({{He, 100}}),
            Gas({{H2, 30}, {CH4, 70}})};
}

// The contract of one answer: MaxLen counts with its low eight bits.
void ExpectSound(double value, std::int32_t code, const KX_ShortString& msg, std::int32_t maxLen,
                 const std::string& where)
{
    // Going through uint32 gives negative limits a defined bit pattern: -1 becomes 255, 256
    // becomes 0 and 300 becomes 44.
    const std::size_t cap = static_cast<std::size_t>(static_cast<std::uint32_t>(maxLen) & 0xFFu);
    EXPECT_TRUE(std::isfinite(value)) << where;
    if (code != 0) {
        EXPECT_EQ(value, 0) << where;
        // With a capacity of 0 no text fits, so the code alone reports the failure.
        if (cap > 0) {
            EXPECT_GT(msg.Length, 0) << where;
        }
    } else {
        EXPECT_EQ(msg.Length, 0) << where;
    }
    EXPECT_LE(msg.Length, cap) << where;
}

TEST(GasLkSweep, PropertyFunctions)
{
    struct Fn { const char* name; TPTExport f; };
    const Fn all[] = {{"ZPT", KX_GAS_LK_ZPT_},   {"DPT", KX_GAS_LK_DPT_},   {"VPT", KX_GAS_LK_VPT_},
                      {"HPT", KX_GAS_LK_HPT_},   {"SPT", KX_GAS_LK_SPT_},   {"TPH", KX_GAS_LK_TPH_},
                      {"TPS", KX_GAS_LK_TPS_},   {"HPS", KX_GAS_LK_HPS_},   {"CpPT", KX_GAS_LK_CpPT_},
                      {"CvPT", KX_GAS_LK_CvPT_}, {"KPT", KX_GAS_LK_KPT_},   {"DVPT", KX_GAS_LK_DVPT_},
                      {"KVPT", KX_GAS_LK_KVPT_}};
    // Hostile values and a few ordinary states of each argument.
    std::vector<double> values = HostileDoubles();
    // Both arguments draw from this one list, so a value serves as pressure in one call and as
    // temperature, enthalpy or entropy in another. The pair 50, 20 is an ordinary state for ZPT,
    // while -300 as a temperature in degC lies below absolute zero.
    for (double v : {-200.0, -100.0, 20.0, 50.0, 300.0, 500.0, -300.0, 5.0}) values.push_back(v);
    const auto& maxLens = HostileMaxLens();
    const auto comps = HostileCompositions();
    std::size_t n = 0;
    for (const auto& fn : all)
        for (std::size_t c = 0; c < comps.size(); ++c)
            for (double x : values)
                for (double y : values) {
                    // The limits rotate from call to call instead of forming another nested loop,
                    // which would multiply the number of calls by the size of maxLens.
                    const std::int32_t maxLen = maxLens[n++ % maxLens.size()];
                    KX_ShortString msg = DirtyBuffer();
                    std::int32_t code = -1;
                    const double v = fn.f(x, y, comps[c].data(), &msg, maxLen, &code);
                    ExpectSound(v, code, msg, maxLen,
                                std::string(fn.name) + " comp " + std::to_string(c) + " " + std::to_string(x) +
                                    " " + std::to_string(y));
                    if (code != 0 && msg.Length >= 12) {
                        // rfind from position 0 can match only at the start, which makes this a
                        // prefix test. Shorter messages are left out because a small maxLen can
                        // cut them inside the function name.
                        EXPECT_EQ(Text(msg).rfind(std::string("KX_GAS_LK_") + fn.name + ";", 0), 0u)
                            << Text(msg);
                    }
                }
}

TEST(GasLkSweep, CompositionFunctions)
{
    const auto& maxLens = HostileMaxLens();
    const auto comps = HostileCompositions();
    const KX_ShortString units[] = {Short(DegC), Short(""), Short("K"), Short(std::string(255, 'x'))};
    for (std::int32_t maxLen : maxLens)
        for (const auto& comp : comps) {
            for (TConstExport f : {KX_GAS_LK_MM_, KX_GAS_LK_R_, KX_GAS_LK_Pc_, KX_GAS_LK_Tc_}) {
                KX_ShortString msg = DirtyBuffer();
                std::int32_t code = -1;
                const double v = f(comp.data(), &msg, maxLen, &code);
                ExpectSound(v, code, msg, maxLen, "constant");
            }
            for (double tRef : HostileDoubles())
                for (const auto& unit : units) {
                    KX_ShortString msg = DirtyBuffer();
                    std::int32_t code = -1;
                    const double lhv = KX_GAS_LK_LHV_(tRef, &unit, comp.data(), &msg, maxLen, &code);
                    ExpectSound(lhv, code, msg, maxLen, "LHV");
                    // A fresh buffer keeps the text of the LHV call from being judged as the
                    // answer of HHV.
                    msg = DirtyBuffer();
                    const double hhv = KX_GAS_LK_HHV_(tRef, &unit, comp.data(), &msg, maxLen, &code);
                    ExpectSound(hhv, code, msg, maxLen, "HHV");
                }
            for (double tol : HostileDoubles()) {
                KX_ShortString msg = DirtyBuffer();
                std::int32_t code = -1;
                const bool ok = KX_GAS_LK_CheckSum_(comp.data(), tol, &msg, maxLen, &code);
                // The bool is mapped to 1 or 0 so that ExpectSound also demands false whenever a
                // code is set.
                ExpectSound(ok ? 1 : 0, code, msg, maxLen, "CheckSum");
            }
            const KX_ShortString types[] = {Short("mol%"), Short("MASS%"), Short(" vol% "), Short(""),
                                            Short(std::string(255, '%'))};
            const KX_ShortString prefix = Short(std::string(250, 'p'));
            for (const auto& type : types) {
                // The conversion writes into its argument, so each type gets its own copy and comp
                // stays intact for the comparison below.
                TComposition c = comp;
                KX_ShortString msg = DirtyBuffer();
                std::int32_t code = -1;
                KX_GAS_LK_Convert_Comp_(c.data(), &type, &prefix, &msg, maxLen, &code);
                // There is no return value to judge; the constant 0 leaves only the rules for code
                // and message in force.
                ExpectSound(0, code, msg, maxLen, "Convert_Comp");
                for (double v : c) EXPECT_TRUE(std::isfinite(v) || code != 0);
                if (code != 0) {
                    // A failed conversion must not leave a half-converted composition. NaN never
                    // equals itself, so an entry that was NaN before needs the second condition.
                    for (int i = 0; i < kx::gas_lk::CompCount; ++i)
                        EXPECT_TRUE(c[i] == comp[i] || (std::isnan(c[i]) && std::isnan(comp[i])));
                }
            }
        }
}

TEST(GasLkSweep, NullPointers)
{
    KX_ShortString msg = DirtyBuffer();
    std::int32_t code = -1;
    EXPECT_EQ(KX_GAS_LK_ZPT_(10, 20, nullptr, &msg, 255, &code), 0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "KX_GAS_LK_ZPT; Unknown Error.");
    EXPECT_EQ(KX_GAS_LK_MM_(nullptr, &msg, 255, &code), 0);
    EXPECT_EQ(code, 1);
    // Without a message buffer or code the result still comes back.
    EXPECT_NEAR(KX_GAS_LK_MM_(Methane().data(), nullptr, 255, nullptr), 16.043, 1e-12);
    EXPECT_EQ(KX_GAS_LK_LHV_(15, nullptr, Methane().data(), &msg, 255, &code), 0);
    EXPECT_EQ(code, 1);
    // The null type must fail before any fraction changes, which the final comparison with
    // Methane() confirms.
    TComposition c = Methane();
    KX_GAS_LK_Convert_Comp_(c.data(), nullptr, nullptr, &msg, 255, &code);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(Text(msg), "Unknown error during fraction conversion.");
    EXPECT_EQ(c, Methane());
}

}  // namespace
