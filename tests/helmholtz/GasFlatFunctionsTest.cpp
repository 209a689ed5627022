// The gases' flat functions as the calculator links them: nitrogen's
// Prandtl number, which stays out of its library's exports, and carbon
// dioxide's transport functions report that they are not available.
#include "HelmholzFluidObjects.h"
#include "KX_CO2_FE_400.h"
#include "KX_N2_FE_400.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

// Defined from nitrogen's list, declared only for the calculator's build.
extern "C" double KX_N2_FE_PrPT_(double P, double T, KX_ShortString* ErrorMsg, std::int32_t MaxLen,
                                 std::int32_t* ErrorCode);

namespace {

using Fn2 = double (*)(double, double, KX_ShortString*, std::int32_t, std::int32_t*);

class GasFlatFunctions : public ::testing::Test {
protected:
    static void SetUpTestSuite() { kx::CreateHelmholzFluids(kx::TBuildVariant::Calculator); }
    static void TearDownTestSuite() { kx::FreeHelmholzFluids(); }
};

}  // namespace

TEST_F(GasFlatFunctions, NotAvailableWhateverTheArguments)
{
    const struct {
        Fn2 Function;
        const char* Message;
    } cases[] = {
        {KX_N2_FE_PrPT_, "KX_N2_FE_PrPT; Property not available for this fluid."},
        {KX_CO2_FE_TCPT_, "KX_CO2_FE_TCPT; Property not available for this fluid."},
        {KX_CO2_FE_DVPT_, "KX_CO2_FE_DVPT; Property not available for this fluid."},
        {KX_CO2_FE_KVPT_, "KX_CO2_FE_KVPT; Property not available for this fluid."},
        {KX_CO2_FE_PrPT_, "KX_CO2_FE_PrPT; Property not available for this fluid."},
    };
    constexpr double inf = std::numeric_limits<double>::infinity();
    for (const auto& c : cases)
        for (const auto& [P, T] : {std::pair{1.0, 20.0}, std::pair{1e300, -1e300}, std::pair{-inf, inf}}) {
            KX_ShortString s{};
            std::int32_t code = -1;
            EXPECT_EQ(c.Function(P, T, &s, 255, &code), 0.0) << c.Message;
            EXPECT_EQ(code, 1) << c.Message;
            EXPECT_EQ(std::string(s.Text, s.Length), c.Message);
        }
}
