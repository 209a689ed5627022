// Every export survives any input: a finite value with code 0, or 0 with a
// code and a message that fits MaxLen; the export table is exactly the 41
// names.
#include "WsIf97Exports.h"

#include "ExportTable.h"
#include "HostileInputs.h"
#include "KX_Utils.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using kx::test::WsIf97Exports;

namespace {

// Hostile values plus states inside each input's range.
std::vector<double> Inputs()
{
    std::vector<double> v = kx::test::HostileDoubles();
    for (double x : {0.5, 5.0, 99.99, 220.64, 373.946, 400.0, 800.0, 2000.0, 3000.0, 7.5, 2500.0})
        v.push_back(x);
    return v;
}

// x must point at two values whatever the arity, because the failure label prints both. A failed
// ASSERT leaves only this helper, so the caller's loops carry on with the next input.
void CheckCall(const kx::test::Export& e, const double* x, int32_t maxLen)
{
    KX_ShortString msg = kx::test::DirtyBuffer();
    // The checks below need a code of 0 or more, so an export that returns without writing its
    // code is caught.
    int32_t code = -7;
    const double r = e.Call(x, &msg, maxLen, &code);
    const std::string text = kx::test::Text(msg);
    const std::string where = std::string(e.name) + "(" + std::to_string(x[0]) + ", " + std::to_string(x[1]) +
                              "), MaxLen " + std::to_string(maxLen);
    ASSERT_TRUE(std::isfinite(r)) << where;
    ASSERT_GE(code, 0) << where;
    ASSERT_LE(text.size(), kx::EffectiveMaxLen(maxLen)) << where;
    if (code != 0) {
        ASSERT_EQ(r, 0.0) << where;
        // The message starts with the function's own name, as far as it fits.
        const std::string prefix = std::string(e.name) + "; ";
        // With room for 10 characters the text is KX_WS_IF97, so only those 10 of the 16 in
        // "KX_WS_IF97_HPT; " are compared.
        const std::size_t n = std::min(text.size(), prefix.size());
        ASSERT_EQ(text.substr(0, n), prefix.substr(0, n)) << where;
        ASSERT_EQ(text.empty(), kx::EffectiveMaxLen(maxLen) == 0) << where;
    } else {
        ASSERT_TRUE(text.empty()) << where << ": " << text;
    }
}

}  // namespace

TEST(WsIf97Hostile, EveryExportOverEveryInputPair)
{
    const auto values = Inputs();
    const auto& lens = kx::test::HostileMaxLens();
    const int32_t extraLens[] = {0, 1, 255, 256};
    // k runs on across exports and pairs, so each call takes the next length in turn instead of
    // repeating every pair for every length.
    std::size_t k = 0;
    for (const auto& e : WsIf97Exports) {
        for (double a : values) {
            for (double b : values) {
                const double x[2] = {a, b};
                CheckCall(e, x, lens[k++ % lens.size()]);
                if (e.arity < 2) break;
            }
            if (e.arity == 0) break;
        }
        for (int32_t len : extraLens) {
            const double x[2] = {std::nan(""), 1.0};
            CheckCall(e, x, len);
        }
    }
}

TEST(WsIf97Hostile, NullBuffersAreIgnored)
{
    int32_t code = -1;
    EXPECT_NEAR(KX_WS_IF97_HPT_(1, 25, nullptr, 255, &code), 104.92, 0.01);
    EXPECT_EQ(code, 0);
    // 5000 Celsius is out of range, so this call has a message and a code to report and nowhere to
    // put either.
    EXPECT_EQ(KX_WS_IF97_HPT_(1, 5000, nullptr, 255, nullptr), 0.0);
}

TEST(WsIf97Hostile, ExportTableHasExactlyTheFortyOneNames)
{
    // This export takes no message, length or code and fits none of the table's function types, so
    // it is added by hand. A name entered twice in the table would collapse in the set and miss
    // the count.
    std::set<std::string> expected{"KX_WS_IF97_dHtriple_"};
    for (const auto& e : WsIf97Exports) expected.insert(std::string(e.name) + "_");
    ASSERT_EQ(expected.size(), 41u);
    EXPECT_EQ(kx::test::ExportedNames(KX_WS_IF97_LIBRARY_PATH), expected);
}
