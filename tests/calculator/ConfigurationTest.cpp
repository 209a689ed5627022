// The configuration file: defaults, values kept as they are, and the file's
// exact bytes.
#include "CalculatorConfiguration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

using kx::calc::TCalculatorConfiguration;
namespace fs = std::filesystem;

// Checks how two integer options are read from text, loaded from and saved to a file, and which
// folder that file is placed in. The parsing cases work on strings alone; the others share a
// fixture that gives each test a fresh temporary folder and removes it afterwards. Round-trip
// tests go from Load through Save to a comparison of raw bytes, so line ends count too. The
// fallback test changes the process environment, which guard objects put back when it ends.
TEST(Configuration, TextOfTheFile)
{
    // One unusable line discards both values: "7\r\n1.5\r\n" expects 1 and 0, not 7 and 0. A
    // missing second line does the same.
    const struct {
        const char* Text;
        std::int32_t Steam;
        std::int32_t Units;
    } cases[] = {
        {"1\r\n0\r\n", 1, 0},  {"7\r\n0\r\n", 7, 0},  {"2\r\n1\r\n", 2, 1},   {"-3\n1\n", -3, 1},
        {" 4 \r\n1", 4, 1},    {"", 1, 0},            {"7\r\n", 1, 0},        {"x\r\n1\r\n", 1, 0},
        {"7\r\n1.5\r\n", 1, 0}, {"7\r\nabc\r\n", 1, 0}, {"99999999999\r\n1\r\n", 1, 0},
        // The integer that starts a line counts; what follows it is not read.
        {"7 x\r\n1\r\n", 7, 1}, {"7\r\n1 engineering\r\n", 7, 1}, {"\t+2\tsteam\r\n0 SI\r\n", 2, 0},
        {"7x\r\n1\r\n", 1, 0}, {"x 7\r\n1\r\n", 1, 0}, {"+-3\r\n1\r\n", 1, 0}, {"7\r\n\r\n", 1, 0},
    };
    for (const auto& c : cases) {
        const auto options = TCalculatorConfiguration::FromText(c.Text);
        EXPECT_EQ(options.SteamLibraryOption, c.Steam) << c.Text;
        EXPECT_EQ(options.UnitSystemOption, c.Units) << c.Text;
    }
}

// Restores an environment variable at the end of a scope.
class TEnvironment {
public:
    // The value is copied into a string because a later setenv may invalidate the pointer from
    // getenv. The flag keeps a variable that was unset apart from one set to empty text.
    explicit TEnvironment(const char* Name) : name_(Name), saved_(std::getenv(Name) != nullptr)
    {
        if (saved_) value_ = std::getenv(Name);
    }
    ~TEnvironment()
    {
        if (saved_) ::setenv(name_, value_.c_str(), 1); else ::unsetenv(name_);
    }

private:
    const char* name_;
    bool saved_;
    std::string value_;
};

class ConfigurationFile : public testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = fs::temp_directory_path() / ("kx_calc_cfg_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        file_ = folder_ / kx::calc::ConfigurationFileName;
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Gives an empty string when the file cannot be opened.
    std::string Bytes() const
    {
        std::ifstream in(file_, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    fs::path folder_;
    fs::path file_;
};

TEST_F(ConfigurationFile, MissingFileGivesDefaultsAndIsWrittenAtClose)
{
    const auto options = TCalculatorConfiguration::Load(file_);
    EXPECT_EQ(options.SteamLibraryOption, 1);
    EXPECT_EQ(options.UnitSystemOption, 0);
    ASSERT_TRUE(options.Save(file_));
    EXPECT_EQ(Bytes(), "1\r\n0\r\n");
}

TEST_F(ConfigurationFile, FirstLineSevenIsWrittenBack)
{
    // The temporary stream closes at the end of this statement, so the bytes are on file before
    // Load reads them.
    std::ofstream(file_, std::ios::binary) << "7\r\n1\r\n";
    const auto options = TCalculatorConfiguration::Load(file_);
    EXPECT_EQ(options.SteamLibraryOption, 7);
    ASSERT_TRUE(options.Save(file_));
    EXPECT_EQ(Bytes(), "7\r\n1\r\n");
}

TEST_F(ConfigurationFile, UnwritableFileIsReported)
{
    EXPECT_FALSE(TCalculatorConfiguration{}.Save(folder_ / "no such folder" / "Kelvabench.Cfg"));
}

TEST_F(ConfigurationFile, WritableProgramFolderHoldsTheFile)
{
    EXPECT_EQ(kx::calc::ConfigurationPath(folder_), file_);
}

// The program folder as the fallback sees it: a folder it may not write to.
// A read-only folder stops every user but root; a folder that is not there
// stops root as well.
TEST_F(ConfigurationFile, UnwritableProgramFolderFallsBackToTheUserFolder)
{
    const fs::path readOnly = folder_ / "program";
    fs::create_directories(readOnly);
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // Both guards must be built before the setenv calls below, or they would save the test's
    // values.
    const TEnvironment xdg("XDG_CONFIG_HOME");
    const TEnvironment home("HOME");
    ::setenv("HOME", (folder_ / "home").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (folder_ / "user").c_str(), 1);
    const fs::path missingFolder = kx::calc::ConfigurationPath(folder_ / "missing");
    const fs::path readOnlyFolder = kx::calc::ConfigurationPath(readOnly);
    ::unsetenv("XDG_CONFIG_HOME");
    // With XDG_CONFIG_HOME unset, the path comes from HOME plus ".config".
    const fs::path homeFolder = kx::calc::ConfigurationPath(folder_ / "missing");
    fs::permissions(readOnly, fs::perms::owner_all);

    const fs::path user = folder_ / "user" / kx::calc::ConfigurationFileName;
    EXPECT_EQ(missingFolder, user);
    // The test never creates this folder, so asking for the path must have done it.
    EXPECT_TRUE(fs::is_directory(folder_ / "user"));
    // Root can write despite the mode bits, so this result is checked for other users only.
    if (::geteuid() != 0) {
        EXPECT_EQ(readOnlyFolder, user);
    }
    EXPECT_EQ(homeFolder, folder_ / "home" / ".config" / kx::calc::ConfigurationFileName);
}

}  // namespace
