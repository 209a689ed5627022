// EN 16726 ternary systems: reduction to the eleven groups, fitness factors
// and the selection of systems, worked out by hand from the system table.
#include "HostileInputs.h"
#include "KX_NG_EN16726_Properties.h"
#include "KX_NG_EN16726_Objects.h"
#include "KX_NG_ISO1_400.h"
#include "KX_NG_ISO1_Types.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using kx::ng::Gas_Composition;
using kx::ng::Selected_Tenary_Systems;
using kx::ng::Tenary_Systems;
using kx::ng::TKX_NG_ISO1_Comp;
using kx::test::DirtyBuffer;
using kx::test::Text;

// Positions in the 58-component vector.
enum : std::size_t {
    CH4 = 0, C2H6 = 1, C3H8 = 2, C5H12 = 5, C6H6 = 34, H2 = 40, CO = 45, N2 = 51, CO2 = 53
};

TKX_NG_ISO1_Comp Gas(std::initializer_list<std::pair<std::size_t, double>> parts)
{
    TKX_NG_ISO1_Comp x{};
    for (const auto& [i, v] : parts) x[i] = v;
    return x;
}

struct MnResult {
    double Value;
    std::int32_t Code;
    std::string Message;
};

MnResult CallMn(const TKX_NG_ISO1_Comp& x)
{
    KX_ShortString msg = DirtyBuffer();
    std::int32_t code = 99;
    const double v = KX_NG_EN_MN_(x.data(), &msg, 255, &code);
    return {v, code, Text(msg)};
}

// The selection runs on the global objects of the unit linked into the
// test (the library holds its own copies).
std::vector<int> Select(const TKX_NG_ISO1_Comp& x)
{
    kx::ng::SelectTenarySystems(x);
    std::vector<int> codes;
    for (const auto& s : Selected_Tenary_Systems) codes.push_back(s.Tenary_System_Code);
    return codes;
}

struct SelectionCase {
    const char* Name;
    TKX_NG_ISO1_Comp Gas;
    std::vector<int> Selection;
};

TEST(En16726Mn, SelectsSystemsCoveringEveryGroupTwiceWherePossible)
{
    const SelectionCase cases[] = {
        // Ten systems hold methane, all with W = 10: the first in table
        // order in the first pass, the next in the second.
        {"methane", Gas({{CH4, 100.0}}), {1, 4}},
        // Ethane: the systems with two present groups and equal W are 1, 4,
        // 8 (11 caps ethane at 25 %): first 1, then 4.
        {"methane-ethane", Gas({{CH4, 90.0}, {C2H6, 10.0}}), {1, 4}},
        // Propane first: only system 4 holds all three groups; then 5 and 7
        // tie for propane (5 earlier), and 1 and 8 tie for ethane.
        {"methane-ethane-propane", Gas({{CH4, 90.0}, {C2H6, 5.0}, {C3H8, 5.0}}), {4, 5, 1}},
        // CO is in groups 1 and 6.  Group 1 lives in system 14 only, so
        // nothing is added for it in the second pass; 10 and 11 tie for
        // group 6.
        {"methane-CO", Gas({{CH4, 99.0}, {CO, 1.0}}), {14, 10, 11}},
    };
    for (const auto& c : cases) {
        const auto r = CallMn(c.Gas);
        EXPECT_EQ(r.Value, -1.0) << c.Name;
        EXPECT_EQ(r.Code, 0) << c.Name;
        EXPECT_EQ(r.Message, "") << c.Name;
        EXPECT_EQ(Select(c.Gas), c.Selection) << c.Name;
    }
}

TEST(En16726Mn, PureMethaneGivesEqualFitnessToTheTenMethaneSystems)
{
    Select(Gas({{CH4, 100.0}}));
    ASSERT_EQ(Tenary_Systems.Count(), 18u);
    for (const auto& s : Tenary_Systems) {
        const bool methane = s.GasComponent_Present(11);
        EXPECT_DOUBLE_EQ(s.W, methane ? 10.0 : 0.0) << "system " << s.Tenary_System_Code;
    }
    // The ten capped shares of group 11 are all 100.
    EXPECT_DOUBLE_EQ(Gas_Composition[10].V_Sum, 1000.0);
}

TEST(En16726Mn, SecondCallReplacesTheFirstSelection)
{
    Select(Gas({{CH4, 99.0}, {CO, 1.0}}));
    EXPECT_EQ(Select(Gas({{CH4, 100.0}})), (std::vector<int>{1, 4}));
    EXPECT_EQ(Gas_Composition[0].Fraction, 0.0);  // no CO left from the first gas
}

TEST(En16726Mn, GasWithoutGroupMembersFails)
{
    for (const auto& x : {Gas({{N2, 100.0}}), Gas({{N2, 50.0}, {CO2, 50.0}})}) {
        const auto r = CallMn(x);
        EXPECT_EQ(r.Value, 0.0);
        EXPECT_EQ(r.Code, 1);
        EXPECT_EQ(r.Message, "KX_NG_EN_MN; Unknown Error.");
    }
    const auto empty = CallMn(Gas({}));
    EXPECT_EQ(empty.Code, 139);
    EXPECT_EQ(empty.Message, "KX_NG_EN_MN; Sum of Fractions is 0.");
}

TEST(En16726Mn, LeavesTheCallersCompositionUnchanged)
{
    const auto x = Gas({{CH4, 80.0}, {C2H6, 10.0}, {N2, 10.0}});
    auto copy = x;
    KX_ShortString msg = DirtyBuffer();
    std::int32_t code = 99;
    EXPECT_EQ(KX_NG_EN_MN_(copy.data(), &msg, 255, &code), -1.0);
    EXPECT_EQ(copy, x);
}

TEST(En16726Groups, ReductionWeightsAndScaling)
{
    // Volume per cent straight into the groups: pentane counts 2.3 times,
    // benzene 5.3 times (group 10); CO in groups 1 and 6; N2 in none.
    kx::ng::TGasComposition gas;
    gas.Initialize();
    gas.Set_Gas_Composition(
        Gas({{CH4, 50.0}, {C5H12, 10.0}, {C6H6, 10.0}, {CO, 5.0}, {H2, 5.0}, {N2, 20.0}}));
    const double sum = 50.0 + 2.3 * 10.0 + 5.3 * 10.0 + 5.0 + 5.0 + 5.0;  // 141
    const double expected[11] = {5.0, 0.0, 0.0, 0.0, 0.0, 5.0, 5.0, 0.0, 0.0, 76.0, 50.0};
    ASSERT_EQ(gas.Count(), 11u);
    for (int g = 0; g < 11; ++g) {
        EXPECT_EQ(gas[static_cast<std::size_t>(g)].GasComponent_Code, g + 1);
        EXPECT_NEAR(gas[static_cast<std::size_t>(g)].Fraction, expected[g] * 100.0 / sum, 1e-12)
            << "group " << g + 1;
    }
}

TEST(En16726Groups, MolePerCentBecomesVolumePerCentByCompressionFactors)
{
    // 90/10 methane/ethane: volume shares 90 * 0.9976 and 10 * 0.99.
    Select(Gas({{CH4, 90.0}, {C2H6, 10.0}}));
    const double S = 90.0 * 0.9976 + 10.0 * 0.99;
    EXPECT_NEAR(Gas_Composition[10].Fraction, 90.0 * 0.9976 / S * 100.0, 1e-12);
    EXPECT_NEAR(Gas_Composition[8].Fraction, 10.0 * 0.99 / S * 100.0, 1e-12);
    // Ethane's capped shares: six systems at 100 and system 11 at 25 + 15.
    EXPECT_DOUBLE_EQ(Gas_Composition[8].V_Sum, 640.0);
}

TEST(En16726Objects, ListQueries)
{
    kx::ng::TTenary_Systems systems;
    systems.Initialize();
    EXPECT_TRUE(systems.GasComponent_Present(9, 4));
    EXPECT_FALSE(systems.GasComponent_Present(9, 5));
    EXPECT_FALSE(systems.GasComponent_Present(19, 11));  // no such system

    kx::ng::TGasComposition gas;
    gas.Initialize();
    EXPECT_EQ(gas.Get_GasComponent_Index(11), 10);
    EXPECT_EQ(gas.Get_GasComponent_Index(12), -1);
    EXPECT_THROW(gas.Set_GasComponent_Fraction(12, 1.0), std::out_of_range);

    systems.Add_System(42);  // unknown code: appended without components
    ASSERT_EQ(systems.Count(), 19u);
    EXPECT_EQ(systems[18].Tenary_System_Code, 42);
    EXPECT_EQ(systems[18].Components, (std::array<int, 3>{0, 0, 0}));

    kx::ng::TSelected_Tenary_Systems empty;
    EXPECT_EQ(empty.Get_Priority_Tenary_System(), -1);
    kx::ng::TSelected_Tenary_System none;  // code 0 holds nothing
    EXPECT_FALSE(none.Component_Already_Present(11, systems));
}

}  // namespace
