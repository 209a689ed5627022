// The bounds that the limits of the (p, h) and (p, s) range never cross:
// the (p, h) and (p, s) functions skip computing both limits for a value
// between them, so each bound must hold at every pressure it claims.
#include "KX_WS_IF97_Lib_Root.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace kx::if97;

namespace {

// Pressures spread evenly in ln p from lo to IF97_pMax, both ends included.
template <class F>
void OverPressures(double lo, F check)
{
    constexpr int N = 20000;
    for (int i = 0; i <= N; ++i) check(i == N ? IF97_pMax : lo * std::exp(std::log(IF97_pMax / lo) * i / N));
}

}  // namespace

TEST(RangeBounds, ValuesAt273_15KStayBelowFromTheLowestTwoPhasePressure)
{
    OverPressures(IF97_Pt, [](double p) {
        ASSERT_LT(h_pT(-1, p, IF97_T0), IF97_hT0Below) << p;
        ASSERT_LT(s_pT(p, IF97_T0), IF97_sT0Below) << p;
    });
}

TEST(RangeBounds, ValuesAtTheHighestTemperatureStayAboveAtEveryPressure)
{
    OverPressures(1e-8, [](double p) {
        const double top = p < IF97_p5Max ? IF97_T5Max : IF97_T25;
        ASSERT_GT(h_pT(-1, p, top), IF97_hT25Above) << p;
        ASSERT_GT(s_pT(p, top), IF97_sT25Above) << p;
        ASSERT_GT(h2_pT(p, IF97_T25), IF97_hT25Above) << p;
    });
}
