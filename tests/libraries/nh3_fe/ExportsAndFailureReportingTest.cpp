// libKX_NH3_FE_400.so as a program binds it: exactly its 41 names.
#include "ExportTable.h"
#include "KX_NH3_FE_400.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(NH3LibraryExports, ExactlyTheFortyOneNames)
{
    // The 35 functions every fluid has, ZPT of the library build, and
    // ammonia's surface tension, transport and placeholder functions.
    const std::set<std::string> expected = {
        "KX_NH3_FE_MM_",   "KX_NH3_FE_Tc_",   "KX_NH3_FE_Pc_",   "KX_NH3_FE_Tt_",   "KX_NH3_FE_Pt_",
        "KX_NH3_FE_PsatT_", "KX_NH3_FE_TsatP_", "KX_NH3_FE_DTX_",  "KX_NH3_FE_VTX_",  "KX_NH3_FE_HTX_",
        "KX_NH3_FE_STX_",  "KX_NH3_FE_DPX_",  "KX_NH3_FE_VPX_",  "KX_NH3_FE_HPX_",  "KX_NH3_FE_SPX_",
        "KX_NH3_FE_DPT_",  "KX_NH3_FE_VPT_",  "KX_NH3_FE_HPT_",  "KX_NH3_FE_SPT_",  "KX_NH3_FE_TPH_",
        "KX_NH3_FE_XPH_",  "KX_NH3_FE_SPH_",  "KX_NH3_FE_VPH_",  "KX_NH3_FE_DPH_",  "KX_NH3_FE_XTH_",
        "KX_NH3_FE_TPS_",  "KX_NH3_FE_XPS_",  "KX_NH3_FE_HPS_",  "KX_NH3_FE_VPS_",  "KX_NH3_FE_DPS_",
        "KX_NH3_FE_XTS_",  "KX_NH3_FE_CpPT_", "KX_NH3_FE_CvPT_", "KX_NH3_FE_KPT_",  "KX_NH3_FE_WPT_",
        "KX_NH3_FE_ZPT_",  "KX_NH3_FE_STT_",  "KX_NH3_FE_TCPT_", "KX_NH3_FE_DVPT_", "KX_NH3_FE_KVPT_",
        "KX_NH3_FE_PrPT_"};
    ASSERT_EQ(expected.size(), 41u);
    EXPECT_EQ(kx::test::ExportedNames(KX_NH3_FE_LIBRARY_PATH), expected);
}

// Non-finite inputs in every place and messages cut to MaxLen (10, 266, 0,
// 256): checked for every export of every library by the contract test
// (tests/support/ExportContractTest.cpp).
