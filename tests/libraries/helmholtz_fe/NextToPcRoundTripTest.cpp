// Round trips of the (P, h) and (P, s) functions next to the critical
// pressure: the values HPT and SPT give at states next to the saturation
// temperature, and the saturated values and their neighbours one ulp
// beyond (the liquid's below it, the vapour's above: a subcooled liquid, a
// superheated vapour), come back as a state whose own value is the input
// within the inversions' tolerance (1e-8 of the value, or of R Tr for an
// enthalpy and R for an entropy where larger).  Nitrogen's saturation curve
// reaches a little above Pc, where its equation's critical pressure lies.
#include "FluidLibraries.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace kx::test;

struct TNextToPcCase {
    Fn2 Function;
    double P, Y;
    double T;  // the temperature of the state with Y (to 1e-9 K)
    const char* Name;
};

// A value HPT gives 1.3e-12 bar above nitrogen's Pc (at -146.9580029948587
// °C), a carbon dioxide vapour's enthalpy one ulp above the saturated
// vapour's, and a nitrogen liquid's entropy one ulp below the saturated
// liquid's.
TEST(NextToPc, ValuesOfStatesNextToSaturationComeBack)
{
    const TNextToPcCase cases[] = {
        {KX_N2_FE_TPH_, 33.958000000001299, 29.149495802142368, -146.9580029948587, "N2 TPH above Pc"},
        {KX_CO2_FE_TPH_, 73.772995280544706, -174.21193212638261, 30.978197231347668, "CO2 TPH vapour"},
        {KX_N2_FE_TPS_, 33.957999999608823, 4.2142116632356688, -146.9580029950877, "N2 TPS liquid"},
    };
    for (const TNextToPcCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const Result r = Call(c.Function, c.P, c.Y);
        EXPECT_EQ(r.Code, 0) << r.Message;
        EXPECT_NEAR(r.Value, c.T, 1e-9);
    }
}

class NextToPcOf : public ::testing::TestWithParam<FluidLibrary> {};

// The inversions' tolerance at Y, with R from the molar gas constant
// 8.314462618 J/(mol K) and Tc in place of the reducing temperature (the
// same within 1e-3 for these fluids, hence the factor 1.01).
double Tolerance(const FluidLibrary& f, bool Entropy, double Y)
{
    const double R = 8.314462618 / Call(f.MM).Value, floor = Entropy ? R : R * (Call(f.Tc).Value + 273.15);
    return 1.01e-8 * std::max(std::fabs(Y), floor);
}

TEST_P(NextToPcOf, EveryValueNextToSaturationComesBack)
{
    const FluidLibrary& f = GetParam();
    const double Pc = Call(f.Pc).Value;
    std::vector<double> isobars;
    for (const double r : {1e-11, 1e-9, 1e-7, 1e-5}) isobars.push_back(Pc * (1 - r));
    if (std::string(f.Name) == "N2")
        for (const double r : {1e-14, 1e-12, 1e-10}) isobars.push_back(Pc * (1 + r));
    for (const double P : isobars) {
        const Result ts = Call(f.TsatP, P);
        ASSERT_EQ(ts.Code, 0) << P;
        std::vector<double> temperatures;
        double t = ts.Value;
        for (int k = 0; k < 4; ++k) t = std::nextafter(t, -1e9);
        for (int k = 0; k < 9; ++k, t = std::nextafter(t, 1e9)) temperatures.push_back(t);
        for (const double d : {1e-9, 1e-6}) {
            temperatures.push_back(ts.Value - d);
            temperatures.push_back(ts.Value + d);
        }
        const struct {
            Fn2 Value, Inverse, Saturated;
            const char* Name;
            bool Entropy;
        } kinds[] = {{f.HPT, f.TPH, f.HPX, "TPH", false}, {f.SPT, f.TPS, f.SPX, "TPS", true}};
        for (const auto& kind : kinds) {
            std::vector<double> values;
            for (const double T : temperatures) {
                const Result y = Call(kind.Value, P, T);
                if (y.Code == 0) values.push_back(y.Value);
            }
            for (const double X : {0.0, 1.0}) {
                const Result y = Call(kind.Saturated, P, X);
                if (y.Code != 0) continue;
                values.push_back(y.Value);
                values.push_back(std::nextafter(y.Value, X == 0 ? -1e9 : 1e9));
            }
            for (const double Y : values) {
                SCOPED_TRACE(std::string(kind.Name) + " at " + std::to_string(P));
                const Result T = Call(kind.Inverse, P, Y);
                ASSERT_EQ(T.Code, 0) << Y << " " << T.Message;
                // A single-phase state has the value itself; a wet or
                // saturated one lies at TsatP.
                if (T.Value != ts.Value) {
                    EXPECT_NEAR(Call(kind.Value, P, T.Value).Value, Y, Tolerance(f, kind.Entropy, Y)) << Y;
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(EveryFluid, NextToPcOf, ::testing::ValuesIn(FluidLibraries),
                         [](const ::testing::TestParamInfo<FluidLibrary>& i) { return std::string(i.param.Name); });

}  // namespace
