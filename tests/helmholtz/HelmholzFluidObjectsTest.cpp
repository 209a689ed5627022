// The global fluid objects: created in list order, freed in the reverse
// order, reachable only in between.
#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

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
// holds all fifteen fluids in the creation order (the stand-ins above show
// that the list frees in reverse order).
TEST(HelmholzFluidObjects, TheFluidListFollowsTheCreationOrder)
{
    using TCodes = kx::THelmholzFluids::Apply<TListCodes>;
    ASSERT_FALSE(TCodes::AnyExists());
    kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator);
    const std::vector<std::string> codes = TCodes::Codes();
    kx::FreeHelmholzFluids();
    EXPECT_FALSE(TCodes::AnyExists());

    EXPECT_EQ(codes, CreationOrder);
}

namespace {

// The position of Fluid in a fluid list.
template <class Fluid, class... Fluids>
constexpr int IndexIn(kx::TFluidList<Fluids...>*)
{
    int i = 0, found = -1;
    ((std::is_same_v<Fluid, Fluids> ? (found = i, ++i) : ++i), ...);
    return found;
}

template <class Fluid>
constexpr int Position = IndexIn<Fluid>(static_cast<kx::THelmholzFluids*>(nullptr));

// The refrigerants stand in the library's creation order among the fluids.
static_assert(Position<kx::TNH3_FE> == 0);
static_assert(Position<kx::TNH3_FE> < Position<kx::TR22_FE> && Position<kx::TR22_FE> < Position<kx::TR32_FE>
              && Position<kx::TR32_FE> < Position<kx::TR123_FE> && Position<kx::TR123_FE> < Position<kx::TR134a_FE>
              && Position<kx::TR134a_FE> < Position<kx::TR152a_FE>
              && Position<kx::TR152a_FE> < Position<kx::TR1234yf_FE>
              && Position<kx::TR1234yf_FE> < Position<kx::TR1234ezE_FE>);

}  // namespace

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
