// The kxsheet program: calls as arguments and on standard input, UTF-8 at
// its edge, one line per call.
#include "FunctionCount.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace kx::test {
namespace {

// Runs the program through the shell with input as its standard input and returns the lines it
// printed. The arguments reach the shell as they stand, so the caller must quote them.
std::vector<std::string> RunKxsheet(const std::string& arguments, const std::string& input)
{
    // Each test runs in its own process, possibly at the same time.
    const std::string inputFile = ::testing::TempDir() + "kxsheet_" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".txt";
    // The temporary stream is closed at the end of this statement, so the input is complete on
    // disk before the shell opens the file.
    std::ofstream(inputFile) << input;
    const std::string command = std::string(KXSHEET_PATH) + " " + arguments + " < " + inputFile;
    std::vector<std::string> lines;
    FILE* pipe = popen(command.c_str(), "r");
    // A pipe that can't be opened gives an empty list, which the callers' comparisons report as a
    // failure.
    if (pipe == nullptr) return lines;
    std::string line;
    // c is an int so that EOF stays distinct from the byte FF. A line is stored only when its
    // newline arrives, so output after the last newline is not returned.
    for (int c; (c = std::fgetc(pipe)) != EOF;) {
        if (c == '\n') {
            lines.push_back(line);
            line.clear();
        } else {
            line.push_back(static_cast<char>(c));
        }
    }
    pclose(pipe);
    return lines;
}

TEST(Kxsheet, EvaluatesOneCallPerLineOfStandardInput)
{
    struct Case {
        std::string call, printed;
    };
    // Some answers can be worked by hand: the polynomial at 2 is 1 + 2*2 + 3*4 = 17, and 110
    // received after one period at 10 % is worth 100, which leaves 0 after the outlay of 100.
    const std::vector<Case> cases = {
        {R"~(KX_Unit_Conversion(20, "°C", "K"))~", "293.15"},
        {R"~(KX_G_IEC(-91, 0, "", ""))~", "KX_G_IEC; Latitude too small (<-90 °)."},
        {R"~(KX_1D_Pol(2, 0, {1,2,3}, ""))~", "17"},
        {"KX_ECO_NPV({110}, 100, 10)", "0"},
        {"KX_ECO_IRR({250}, 100)", "KX_ECO_IRR; No solution."},
        {"KX_Version()", "Kelvara 4.00 Build 20."},
        {"KX_Unknown()", "#NAME?"},
        {"KX_R(\"C\", 1)", "#VALUE!"},
        {"KX_R(\"\")", "8.31447215"},
        {R"~(KX_Unit_Conversion(1, "m", "ft"))~", "3.280839895013123"},
    };
    std::string input;
    // The second newline puts a blank line after each call. The size check below therefore also
    // proves that blank lines print nothing.
    for (const Case& c : cases) input += c.call + "\n\n";
    const auto lines = RunKxsheet("", input);
    ASSERT_EQ(lines.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(lines[i], cases[i].printed) << cases[i].call;
    // 1 m in ft is 1 / 0.3048 exactly: the printed text reads back to it.
    EXPECT_EQ(std::strtod(lines.back().c_str(), nullptr), 1 / 0.3048);
}

TEST(Kxsheet, EvaluatesCallsGivenAsArguments)
{
    // Single quotes keep each formula one shell argument, with its double quotes and parentheses
    // intact. The count goes through int because the constant is a double, and its text must be
    // the plain 1184.
    const auto lines = RunKxsheet(R"~('KX_Unit_Conversion(1, "bar(a)", "kJ/kg")' 'KX_Function_Count()')~", "");
    EXPECT_EQ(lines, (std::vector<std::string>{"KX_Unit_Conversion; kJ/kg and bar(a) are not compatible.",
                                                 std::to_string(static_cast<int>(FunctionCount))}));
}

}  // namespace
}  // namespace kx::test
