// The global fluid objects: created in list order, freed in the reverse
// order, reachable only in between.
#include "HelmholzFluidObjects.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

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
