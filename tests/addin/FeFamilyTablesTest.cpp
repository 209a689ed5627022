// The record tables of the fluids by fundamental equation, bound to a
// library or not: counts, help contexts, texts and one help line per
// argument.
#include "PureFluidFamilies.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace kx::addin {
namespace {

// What is expected of one fluid's table: its size, the base that help contexts are counted from,
// and the functions it has beyond the common ones, in table order.
struct TableCase {
    std::string fluid;
    std::function<std::span<const FunctionRecord>()> records;
    std::size_t count;
    int base;
    std::vector<std::string> extras;
};

// The 36 help-context offsets that every fluid shares, in the order of the records. Position
// matters as well as value: index 7 is offset 21 and index 16 is offset 41.
const std::vector<int> CommonOffsets = {1,  2,  3,  4,  5,  11, 12, 21, 22, 23, 24, 31, 32, 33, 34, 40, 41, 42,
                                        43, 44, 51, 52, 53, 54, 55, 56, 61, 62, 63, 64, 65, 66, 72, 73, 74, 75};

TEST(FeFamilyTables, CountsContextsAndExtras)
{
    // Each count is 36 plus the number of extras, as in 36 + 3 = 39 for CO2.
    const std::vector<TableCase> cases = {
        {"NH3", NH3FeRecords, 38, 20100, {"DVPT", "KVPT"}},  {"R22", R22FeRecords, 36, 20200, {}},
        {"R134a", R134aFeRecords, 36, 20300, {}},             {"R123", R123FeRecords, 36, 20400, {}},
        {"R152a", R152aFeRecords, 36, 20500, {}},             {"R1234yf", R1234yfFeRecords, 36, 20900, {}},
        {"R1234zeE", R1234zeEFeRecords, 36, 21000, {}},       {"R290", R290FeRecords, 36, 21100, {}},
        {"R32", R32FeRecords, 36, 20600, {}},                 {"N2", N2FeRecords, 39, 16100, {"DVPT", "KVPT", "TCPT"}},
        {"O2", O2FeRecords, 37, 16200, {"DVPT"}},             {"Ar", ArFeRecords, 36, 16300, {}},
        {"CO2", CO2FeRecords, 39, 16400, {"DVPT", "KVPT", "TCPT"}},
    };
    // Looked up by name because the offsets do not rise in table order: TCPT stands last in the
    // tables but has the lowest offset, 76. Every extra named above needs an entry, since the
    // search result is used without a check.
    const std::vector<std::pair<std::string, int>> extraOffsets = {{"DVPT", 77}, {"KVPT", 78}, {"TCPT", 76}};
    for (const TableCase& c : cases) {
        const auto records = c.records();
        // Stops here on a wrong count, because the loops below index up to the last expected
        // record.
        ASSERT_EQ(records.size(), c.count) << c.fluid;
        for (std::size_t i = 0; i < CommonOffsets.size(); ++i)
            EXPECT_EQ(records[i].Context, c.base + CommonOffsets[i]) << records[i].Procedure;
        for (std::size_t k = 0; k < c.extras.size(); ++k) {
            const FunctionRecord& r = records[36 + k];
            EXPECT_EQ(r.Procedure, "KX_" + c.fluid + "_FE_" + c.extras[k]);
            const auto offset = std::find_if(extraOffsets.begin(), extraOffsets.end(),
                                             [&](const auto& e) { return e.first == c.extras[k]; });
            EXPECT_EQ(r.Context, c.base + offset->second) << r.Procedure;
        }
        EXPECT_EQ(records.front().Procedure, "KX_" + c.fluid + "_FE_MM");
        EXPECT_EQ(records.front().FunctionHelp, "This function returns the molar mass of " + c.fluid + ".");
    }
}

TEST(FeFamilyTables, HydrogenHasThreeVariantsOnOneSetOfTopics)
{
    const auto records = H2FeRecords();
    ASSERT_EQ(records.size(), 108u);
    const std::vector<std::string> variants = {"H2", "H2p", "H2o"};
    for (std::size_t v = 0; v < 3; ++v) {
        for (std::size_t i = 0; i < 36; ++i) {
            // The variants follow one another in blocks of 36, so v = 2 and i = 16 is record 88.
            // The base stays 16500 for all three, which gives 16541 there as for plain H2.
            const FunctionRecord& r = records[36 * v + i];
            EXPECT_TRUE(r.Procedure.starts_with("KX_" + variants[v] + "_FE_")) << r.Procedure;
            EXPECT_EQ(r.Context, 16500 + CommonOffsets[i]) << r.Procedure;
        }
    }
    EXPECT_EQ(records[36].Procedure, "KX_H2p_FE_MM");
    EXPECT_EQ(records[72].Procedure, "KX_H2o_FE_MM");
    EXPECT_EQ(records[72].FunctionHelp, "This function returns the molar mass of H2o.");
    EXPECT_EQ(records[72 + 16].Procedure, "KX_H2o_FE_DPT");
    EXPECT_EQ(records[72 + 16].Context, 16541);
    EXPECT_EQ(records[36 + 7].FunctionHelp,
              "This function calculates the density of saturated H2p vapour function of temperature and vapour fraction.");
}

TEST(FeFamilyTables, SampleRecordsAndHelpLines)
{
    const auto co2 = CO2FeRecords();
    // TCPT is the last of the extras, so it ends the table; its context is 16400 + 76.
    const FunctionRecord& tcpt = co2.back();
    EXPECT_EQ(tcpt.Procedure, "KX_CO2_FE_TCPT");
    EXPECT_EQ(tcpt.Context, 16476);
    EXPECT_EQ(tcpt.TypeText, "QBBDDD!");
    EXPECT_EQ(tcpt.ArgumentText, "P,T,P Unit,T Unit,TC Unit");
    EXPECT_EQ(tcpt.FunctionHelp,
              "This function calculates the thermal conductivity of CO2 as function of pressure and temperature.");
    EXPECT_EQ(tcpt.ArgumentHelp.View().back().Narrow, "is the unit for thermal conductivity (default is W/mK). ");
    for (const auto& table : {NH3FeRecords(), R22FeRecords(), R134aFeRecords(), R123FeRecords(), R152aFeRecords(),
                              R1234yfFeRecords(), R1234zeEFeRecords(), R290FeRecords(), R32FeRecords(), N2FeRecords(),
                              O2FeRecords(), H2FeRecords(), ArFeRecords(), CO2FeRecords()}) {
        for (const FunctionRecord& r : table) {
            // One more than the commas gives the number of arguments, which holds as long as no
            // argument name contains a comma and no function is without arguments.
            const std::size_t names = 1 + std::count(r.ArgumentText.begin(), r.ArgumentText.end(), ',');
            EXPECT_EQ(r.ArgumentHelp.Count, names) << r.Procedure;
            // The type text has Q for the result, one letter per argument and the closing
            // exclamation mark: five arguments make the seven characters of QBBDDD!.
            EXPECT_EQ(r.TypeText.size(), names + 2) << r.Procedure;
            // Guards the help texts against the fluid name R1234zeE with two of its letters
            // swapped.
            EXPECT_EQ(r.FunctionHelp.find("R1234ezE"), std::string_view::npos) << r.Procedure;
        }
    }
}

}  // namespace
}  // namespace kx::addin
