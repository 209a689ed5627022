// Above 623.15 K the saturation line runs through region 3, where a (p, T)
// state exactly on it has no single volume: the (p, T) functions report it
// instead of computing with the volume solver's failure value.
#include "KX_WS_IF97_400.h"
#include "KX_WS_IF97_Lib_Root.h"
#include "MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace kx::if97;

namespace {

using Fn2 = double (*)(double, double, KX_ShortString*, int32_t, int32_t*);

struct Export {
    const char* name;
    Fn2 f;
};

const Export PTFunctions[] = {
    {"VPT", KX_WS_IF97_VPT_},   {"DPT", KX_WS_IF97_DPT_},   {"HPT", KX_WS_IF97_HPT_},   {"SPT", KX_WS_IF97_SPT_},
    {"CpPT", KX_WS_IF97_CpPT_}, {"CvPT", KX_WS_IF97_CvPT_}, {"WPT", KX_WS_IF97_WPT_},   {"KPT", KX_WS_IF97_KPT_},
    {"TCPT", KX_WS_IF97_TCPT_}, {"DVPT", KX_WS_IF97_DVPT_}, {"KVPT", KX_WS_IF97_KVPT_}, {"PrPT", KX_WS_IF97_PrPT_},
};

}  // namespace

TEST(SaturationLineInRegion3, PressureAndTemperatureFunctionsFail)
{
    for (const double t : {355.0, 366.85, 373.0}) {  // Celsius, 628.15 K to 646.15 K
        const double T = t + 273.15, p = ps_T(T);
        const double P = p / 1e5;
        // The state must lie exactly on the line for the volume solver to
        // give up on it.
        ASSERT_EQ(P * 1e5, p) << t;
        ASSERT_EQ(Region_pT(p, T), 3) << t;
        ASSERT_EQ(v3_pT(p, T), -1.0) << t;
        for (const auto& e : PTFunctions) {
            KX_ShortString msg{};
            int32_t code = -1;
            const double v = e.f(P, t, &msg, 255, &code);
            EXPECT_EQ(v, 0.0) << e.name << " at " << t;
            EXPECT_EQ(code, 1) << e.name << " at " << t;
            EXPECT_EQ(std::string(msg.Text, msg.Length), "KX_WS_IF97_" + std::string(e.name) + "; Unknown error.");
        }
        // A relative step of 1e-9 off the line is a single phase again.
        KX_ShortString msg{};
        int32_t code = -1;
        EXPECT_GT(KX_WS_IF97_VPT_(P * (1 + 1e-9), t, &msg, 255, &code), 0.0);
        EXPECT_EQ(code, 0);
        EXPECT_GT(KX_WS_IF97_VPT_(P * (1 - 1e-9), t, &msg, 255, &code), 0.0);
        EXPECT_EQ(code, 0);
    }
}

// Up to the critical temperature the equal-area iteration gives two
// volumes on either side of the critical volume at one pressure, or fails
// by an arithmetic fault where the phases can no longer be told apart; it
// never returns a failed root search as a volume.
TEST(SaturationLineInRegion3, EqualAreaVolumesOrAFault)
{
    constexpr double vc = 1.0 / 322;
    int computed = 0;
    for (const double dT : {23.9, 10.0, 1.0, 0.1, 1e-2, 1e-3, 1e-4, 1e-5, 1e-6, 0.0}) {
        const double T = IF97_Tc - dT;
        double vL = 0, vV = 0;
        try {
            vL = v_Tx(T, 0);
            vV = v_Tx(T, 1);
        } catch (const kx::ArithmeticFault&) {
            continue;
        }
        ++computed;
        EXPECT_GT(vL, 0.00131) << T;
        EXPECT_LT(vL, vc) << T;
        EXPECT_GT(vV, vc) << T;
        EXPECT_LT(vV, 0.015) << T;
        EXPECT_NEAR(p3_vT(vL, T), p3_vT(vV, T), 1e-5 * p3_vT(vL, T)) << T;
    }
    // At least the states 0.1 K and more below the critical point compute.
    EXPECT_GE(computed, 4);
}
