// The add-in loaded into our host and opened, as the spreadsheet program
// has it before the first worksheet call.
#pragma once

#include "FunctionCount.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <variant>

namespace kx::test {

class AddInTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(host.Load(KX_ADDIN_PATH, error)) << error;
        host.SetNotifier([this](const std::string& text) { notices.push_back(text); });
        ASSERT_EQ(host.AutoOpen(), 1);
    }
    void TearDown() override
    {
        host.AutoClose();
        host.Unload();
    }

    sheet::SheetHost host;
    std::vector<std::string> notices;
};

// What a formula must answer: a number within a tolerance, or a text.
struct Expected {
    std::variant<double, std::string> value;
    double tolerance = 0.0;
};

inline Expected Number(double v, double tolerance) { return {v, tolerance}; }
inline Expected Text(std::string s) { return {std::move(s), 0.0}; }

inline void ExpectAnswer(const sheet::Cell& answer, const Expected& expected, const std::string& formula)
{
    if (const double* v = std::get_if<double>(&expected.value)) {
        ASSERT_EQ(answer.kind, sheet::Cell::Kind::Number) << formula << " gave " << sheet::FormatCell(answer);
        EXPECT_NEAR(answer.number, *v, expected.tolerance) << formula;
    } else {
        EXPECT_EQ(sheet::FormatCell(answer), std::get<std::string>(expected.value)) << formula;
        EXPECT_EQ(answer.kind, sheet::Cell::Kind::Text) << formula;
    }
}

struct FormulaCase {
    std::string formula;
    Expected expected;
};

}  // namespace kx::test
