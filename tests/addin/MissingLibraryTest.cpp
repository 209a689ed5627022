// With any one property library missing the add-in does not load and
// registers nothing.  A copy of the add-in names one library it needs by a
// name that no file has (one letter changed in its dynamic string table), so
// the loader cannot find it.
#include "FunctionCount.h"
#include "SheetHost.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace kx::test {
namespace {

std::string ReadFile(const std::string& Path)
{
    std::ifstream in(Path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(MissingLibrary, TheAddInDoesNotLoadAndRegistersNothing)
{
    const std::string image = ReadFile(KX_ADDIN_PATH);
    ASSERT_FALSE(image.empty());
    const auto dir = std::filesystem::temp_directory_path() / ("kx_missing_" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    for (const std::string lib : {"KX_WS_IF97_400", "KX_WS_IA95_400", "KX_SW_EOS_400", "KX_SW_IA08_400",
                                  "KX_SW_MIT_400", "KX_NG_ISO1_400", "KX_NG_ISO2_400", "KX_GAS_LK_400",
                                  "KX_FG_VDI_400", "KX_FG_PTC_400", "KX_SOL_NREL_400", "KX_VP1_WE_400", "KX_FLOW_400",
                                  "KX_Procs_400", "KX_MATH_400"}) {
        const std::string needed = "lib" + lib + ".so";
        const auto at = image.find(needed + '\0');
        ASSERT_NE(at, std::string::npos) << needed << " is not a library the add-in needs";
        std::string copy = image;
        copy[at + needed.size() - 4] = 'X';  // lib..._40X.so
        const auto path = dir / ("Kelvasheet_without_" + lib + ".so");
        std::ofstream(path, std::ios::binary) << copy;

        sheet::SheetHost host;
        std::string error;
        EXPECT_FALSE(host.Load(path.string(), error)) << lib;
        EXPECT_NE(error.find(lib.substr(0, lib.size() - 1) + "X.so"), std::string::npos) << error;
        EXPECT_TRUE(host.Registrations().empty()) << lib;
        EXPECT_TRUE(host.Events().empty()) << lib;
    }
    // The unchanged add-in loads and registers its records.
    sheet::SheetHost host;
    std::string error;
    ASSERT_TRUE(host.Load(KX_ADDIN_PATH, error)) << error;
    host.AutoOpen();
    EXPECT_EQ(host.Registrations().size(), RegisteredCount);
    host.AutoClose();
    host.Unload();
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace kx::test
