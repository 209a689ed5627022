// The global fluid objects: created in list order, freed in the reverse
// order, reachable only in between.
#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <type_traits>
#include <string>
#include <vector>

namespace {

std::string Log;

// Stand-ins that record their construction and destruction.
template <char Name>
struct TRecorded {
    explicit TRecorded(kx::TBuildVariant) { Log += std::string("+") + Name; }
    ~TRecorded() { Log += std::string("-") + Name; }
};

}  // namespace

TEST(HelmholzFluidObjects, CreatedInListOrderFreedInReverse)
{
    using TList = kx::TFluidList<TRecorded<'a'>, TRecorded<'b'>, TRecorded<'c'>>;
    Log.clear();
    TList::Create(kx::TBuildVariant::Calculator);
    TList::Create(kx::TBuildVariant::Calculator);  // existing objects are kept
    TList::Free();
    TList::Free();  // freeing what is gone does nothing
    EXPECT_EQ(Log, "+a+b+c-c-b-a");
}

TEST(HelmholzFluidObjects, ReachableFromCreateToFree)
{
    EXPECT_THROW(kx::NH3_FE_Fluid(), std::logic_error);
    kx::CreateHelmholzFluids(kx::TBuildVariant::Library);
    const kx::TNH3_FE* first = &kx::NH3_FE_Fluid();
    EXPECT_EQ(first->Variant(), kx::TBuildVariant::Library);
    kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator);
    EXPECT_EQ(&kx::NH3_FE_Fluid(), first);
    kx::FreeHelmholzFluids();
    EXPECT_THROW(kx::NH3_FE_Fluid(), std::logic_error);
}

namespace {

// The codes of the global objects of a fluid list, in list order.
template <class... Fluids>
struct TListCodes {
    static std::vector<std::string> Codes() { return {std::string(kx::GlobalFluid<Fluids>().Code)...}; }
    static bool AnyExists()
    {
        bool any = false;
        ((any = any || [] {
              try {
                  kx::GlobalFluid<Fluids>();
                  return true;
              } catch (const std::logic_error&) {
                  return false;
              }
          }()),
         ...);
        return any;
    }
};

// The fifteen fluids in the order in which the library creates them.
const std::vector<std::string> CreationOrder = {
    "KX_NH3_FE",  "KX_R22_FE", "KX_R32_FE", "KX_R123_FE", "KX_R134a_FE",   "KX_R152a_FE",   "KX_N2_FE",
    "KX_O2_FE",   "KX_CO2_FE", "KX_Ar_FE",  "KX_H2_FE",   "KX_H2p_FE",     "KX_H2o_FE",     "KX_R1234yf_FE",
    "KX_R1234ezE_FE",
};

}  // namespace

// Every fluid of the list exists from start-up to its end, and the list
// holds the fluids in the creation order (all fifteen once every fluid is
// built; the stand-ins above show that the list frees in reverse order).
TEST(HelmholzFluidObjects, TheFluidListFollowsTheCreationOrder)
{
    using TCodes = kx::THelmholzFluids::Apply<TListCodes>;
    ASSERT_FALSE(TCodes::AnyExists());
    kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator);
    const std::vector<std::string> codes = TCodes::Codes();
    kx::FreeHelmholzFluids();
    EXPECT_FALSE(TCodes::AnyExists());

    // The list's codes are CreationOrder with the fluids not yet built left out.
    auto next = CreationOrder.begin();
    for (const std::string& code : codes) {
        next = std::find(next, CreationOrder.end(), code);
        ASSERT_NE(next, CreationOrder.end()) << code << " out of order";
        ++next;
    }
    const std::vector<std::string> gases = {"KX_NH3_FE", "KX_N2_FE", "KX_O2_FE", "KX_CO2_FE",
                                            "KX_Ar_FE",  "KX_H2_FE", "KX_H2p_FE", "KX_H2o_FE"};
    for (const std::string& gas : gases) EXPECT_NE(std::find(codes.begin(), codes.end(), gas), codes.end()) << gas;
    EXPECT_EQ(codes, CreationOrder);
}

TEST(HelmholzFluidObjects, RefrigerantsReachableWithTheirCodes)
{
    kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator);
    EXPECT_EQ(kx::R22_FE_Fluid().Code, "KX_R22_FE");
    EXPECT_EQ(kx::R32_FE_Fluid().Code, "KX_R32_FE");
    EXPECT_EQ(kx::R123_FE_Fluid().Code, "KX_R123_FE");
    EXPECT_EQ(kx::R134a_FE_Fluid().Code, "KX_R134a_FE");
    EXPECT_EQ(kx::R152a_FE_Fluid().Code, "KX_R152a_FE");
    EXPECT_EQ(kx::R1234yf_FE_Fluid().Code, "KX_R1234yf_FE");
    EXPECT_EQ(kx::R1234ezE_FE_Fluid().Code, "KX_R1234ezE_FE");
    kx::FreeHelmholzFluids();
    EXPECT_THROW(kx::R1234ezE_FE_Fluid(), std::logic_error);
}
