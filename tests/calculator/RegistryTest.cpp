// The function registry: libraries, names, arguments, quantities and the
// bound functions.
#include "KX_Libraries_Object.h"
#include "KX_NH3_FE_Lib.h"
#include "KX_WS_IF97_Lib.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

namespace {

using namespace kx::calc;

// Returned as const, so a test can read the registry but not change what the next test sees.
const TKXLibraries& R() { return Libraries(); }

// The position of a name in the first list is the library index that the other tests pass as a
// number: 0 is KX_WS_IF97, 1 is KX_NH3_FE, 15 is KX_R1234ezE_FE. A library moved or inserted
// shifts all of them.
TEST(Registry, SixteenLibrariesWith582Functions)
{
    const std::vector<std::string> expected = {
        "KX_WS_IF97", "KX_NH3_FE", "KX_R22_FE",  "KX_R32_FE", "KX_R123_FE", "KX_R134a_FE",
        "KX_R152a_FE", "KX_N2_FE", "KX_O2_FE",   "KX_CO2_FE", "KX_Ar_FE",   "KX_H2_FE",
        "KX_H2o_FE",  "KX_H2p_FE", "KX_R1234yf_FE", "KX_R1234ezE_FE"};
    const std::vector<int> counts = {40, 40, 35, 35, 35, 35, 35, 39, 36, 39, 35, 36, 36, 36, 35, 35};
    // The old entry makes the comparison fail if CreateLibraryList appends to the list instead of
    // replacing its contents.
    std::vector<std::string> list = {"stale"};
    R().CreateLibraryList(list);
    EXPECT_EQ(list, expected);
    int total = 0;
    for (int l = 0; l < R().Count(); ++l) {
        EXPECT_EQ(R().Items(l).Count(), counts[static_cast<std::size_t>(l)]) << expected[static_cast<std::size_t>(l)];
        total += R().Items(l).Count();
    }
    // 2 x 40 + 2 x 39 + 4 x 36 + 8 x 35 = 80 + 78 + 144 + 280 = 582.
    EXPECT_EQ(total, 582);
}

TEST(Registry, WaterAndSteamFunctionList)
{
    // Names without the library prefix, in index order: HPT is function 12, STT is 30, MM is 35
    // and Tt is 39, the numbers used for library 0 in the tests below.
    const std::vector<std::string> expected = {
        "PsatT", "TsatP", "DTX", "VTX", "HTX", "STX", "DPX", "VPX", "HPX", "SPX",
        "DPT", "VPT", "HPT", "SPT", "TPH", "XPH", "SPH", "VPH", "DPH", "TPS",
        "XPS", "HPS", "VPS", "DPS", "XTH", "XTS", "CpPT", "CvPT", "KPT", "WPT",
        "STT", "TCPT", "DVPT", "KVPT", "PrPT", "MM", "Pc", "Tc", "Pt", "Tt"};
    std::vector<std::string> list;
    R().CreateFunctionListByIndex(0, list);
    // Fatal, because the loop indexes expected by the length of list and would read past its end
    // if list were longer.
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i) EXPECT_EQ(list[i], "KX_WS_IF97_" + expected[i]);
}

TEST(Registry, Lookups)
{
    const struct {
        // 0 means a function without arguments, such as MM at 35; -1 means there is no such
        // function. The bad positions are the first ones outside each range: 40 after the 40
        // functions of library 0, 16 after the last library, and 35 after the 35 functions of
        // library 15.
        int Library, Function, Arguments;
    } counts[] = {{0, 0, 1}, {0, 2, 2}, {0, 35, 0}, {0, 40, -1}, {-1, 0, -1}, {0, -1, -1}, {16, 0, -1}, {15, 35, -1}};
    for (const auto& c : counts)
        EXPECT_EQ(R().GetNoOfArguments(c.Library, c.Function), c.Arguments) << c.Library << "," << c.Function;

    // Argument numbers count from 1, while libraries and functions count from 0.
    EXPECT_EQ(R().GetArgumentName(1, 2, 2), "Vapor Fraction");
    EXPECT_EQ(R().GetArgumentUnitIndex(1, 2, 2), 34);
    EXPECT_EQ(R().GetArgumentName(1, 2, 1), "Temperature");
    // 0 is also what a bad position returns, as checked further down, so only the name on the next
    // line shows that this function was found.
    EXPECT_EQ(R().GetResultUnitIndex(1, 28), 0);
    EXPECT_EQ(R().GetResultName(1, 28), "IsentrExp");
    EXPECT_EQ(R().GetResultName(0, 27), "IsochorHeatCap");
    EXPECT_EQ(R().GetResultUnitIndex(0, 27), 11);
    EXPECT_EQ(R().GetResultName(0, 29), "Sonic Velocity");
    EXPECT_EQ(R().GetResultUnitIndex(0, 29), 27);

    // Bad positions and argument numbers, including those beyond the lists.
    EXPECT_EQ(R().GetArgumentName(0, 35, 0), "");
    EXPECT_EQ(R().GetArgumentName(0, 0, -3), "");
    // Function 0 takes one argument, so 2 is the first number beyond its list.
    EXPECT_EQ(R().GetArgumentName(0, 0, 2), "");
    EXPECT_EQ(R().GetArgumentName(16, 0, 1), "");
    EXPECT_EQ(R().GetArgumentUnitIndex(0, 0, 0), 0);
    EXPECT_EQ(R().GetArgumentUnitIndex(0, 40, 1), 0);
    EXPECT_EQ(R().GetResultName(0, 40), "");
    EXPECT_EQ(R().GetResultUnitIndex(-1, 0), 0);
    EXPECT_TRUE(IsNull(R().GetFunctionPtr(0, 40)));
    EXPECT_TRUE(IsNull(R().GetFunctionPtr(16, 0)));
    EXPECT_TRUE(IsNull(R().GetFunctionPtr(-1, 0)));

    // A bad library index must leave the caller's list as it was, neither emptied nor extended.
    std::vector<std::string> list = {"kept"};
    R().CreateFunctionListByIndex(-1, list);
    R().CreateFunctionListByIndex(16, list);
    EXPECT_EQ(list, std::vector<std::string>{"kept"});
}

TEST(Registry, OwnFunctionsStandBetweenWptAndMm)
{
    // A library's own functions push its constants back. With none, MM stands at 30 right after
    // WPT at 29, as in library 2; the one own function of library 8, DVPT, moves MM to 31 and
    // raises its count from 35 to 36.
    const struct {
        int Library, Function;
        const char* Name;
        const char* Result;
        int Quantity;
    } cases[] = {
        {8, 29, "KX_O2_FE_WPT", "Sonic Velocity", 27}, {8, 30, "KX_O2_FE_DVPT", "DynVisc", 17},
        {8, 31, "KX_O2_FE_MM", "Molar Mass", 38},      {11, 30, "KX_H2_FE_ZPT", "Compressibility", 48},
        {13, 30, "KX_H2p_FE_ZPT", "Compressibility", 48}, {7, 30, "KX_N2_FE_TCPT", "ThermalCond", 35},
        {9, 33, "KX_CO2_FE_PrPT", "Prandtl", 36},      {1, 30, "KX_NH3_FE_STT", "SurfaceTension", 37},
        {1, 32, "KX_NH3_FE_DVPT", "DynVisc", 17},      {1, 33, "KX_NH3_FE_KVPT", "KinVisc", 18},
        {2, 30, "KX_R22_FE_MM", "Molar Mass", 38},     {15, 34, "KX_R1234ezE_FE_Tt", "Temperature", 31},
    };
    for (const auto& c : cases) {
        std::vector<std::string> list;
        R().CreateFunctionListByIndex(c.Library, list);
        // at() throws when the list is too short, which fails the test instead of reading past the
        // end.
        EXPECT_EQ(list.at(static_cast<std::size_t>(c.Function)), c.Name);
        EXPECT_EQ(R().GetResultName(c.Library, c.Function), c.Result) << c.Name;
        EXPECT_EQ(R().GetResultUnitIndex(c.Library, c.Function), c.Quantity) << c.Name;
    }
    EXPECT_EQ(R().GetNoOfArguments(1, 30), 1);  // STT
}

TEST(Registry, LinkedLibrariesAreBoundToTheirFunctions)
{
    // std::get throws if the variant holds another pointer type, so each line checks the number of
    // arguments a function is bound with as well as its address.
    EXPECT_EQ(std::get<PUnaryFunction>(R().GetFunctionPtr(0, 0)), &KX_WS_IF97_PsatT_);
    EXPECT_EQ(std::get<PBinaryFunction>(R().GetFunctionPtr(0, 12)), &KX_WS_IF97_HPT_);
    EXPECT_EQ(std::get<PUnaryFunction>(R().GetFunctionPtr(0, 30)), &KX_WS_IF97_STT_);
    EXPECT_EQ(std::get<PConstantFunction>(R().GetFunctionPtr(0, 39)), &KX_WS_IF97_Tt_);
    EXPECT_EQ(std::get<PBinaryFunction>(R().GetFunctionPtr(1, 12)), &KX_NH3_FE_HPT_);
    EXPECT_EQ(std::get<PBinaryFunction>(R().GetFunctionPtr(1, 34)), &KX_NH3_FE_PrPT_);
    EXPECT_EQ(std::get<PConstantFunction>(R().GetFunctionPtr(1, 35)), &KX_NH3_FE_MM_);
    // Every function of the two linked libraries is bound.
    for (int l = 0; l < 2; ++l)
        for (int f = 0; f < R().Items(l).Count(); ++f) EXPECT_FALSE(IsNull(R().GetFunctionPtr(l, f))) << l << "," << f;
}

TEST(Registry, R1234zeEnthalpyIsListedUnderTheRegistrySpelling)
{
    std::vector<std::string> list;
    R().CreateFunctionListByIndex(15, list);
    // HPT keeps index 12 here, as in libraries 0 and 1.
    EXPECT_EQ(list.at(12), "KX_R1234ezE_FE_HPT");
    EXPECT_EQ(R().GetNoOfArguments(15, 12), 2);
    EXPECT_EQ(R().GetArgumentName(15, 12, 1), "Pressure");
    EXPECT_EQ(R().GetArgumentName(15, 12, 2), "Temperature");
    // The checks above hold whether or not the fluid is linked. Only the binding depends on it, so
    // it comes last and a null pointer skips the test instead of failing it.
    const TFunctionPtr function = R().GetFunctionPtr(15, 12);
    if (IsNull(function)) GTEST_SKIP() << "R1234ze(E) is not linked into this build yet";
    // Bound to KX_R1234zeE_FE_HPT_: the enthalpy of the fluid's own flat function.
    EXPECT_TRUE(std::holds_alternative<PBinaryFunction>(function));
}

}  // namespace
