// The boundary fits that sort (p, h) and (p, s) states into regions, summed
// here term by term from their coefficient tables, against the values the
// fits are known to give at 1 bar.
#include "IF97RegionFits.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// c + sum a_k p^k + sum b_k (ln p)^k + sum d_k p^-k, k from 1.
double Fit(const kx::if97::fit::BoundaryFit& f, double p)
{
    double y = f.c;
    for (int k = 0; k < f.na; ++k) y += f.a[k] * std::pow(p, k + 1);
    for (int k = 0; k < f.nb; ++k) y += f.b[k] * std::pow(std::log(p), k + 1);
    for (int k = 0; k < f.nd; ++k) y += f.d[k] * std::pow(p, -(k + 1));
    return y;
}

}  // namespace

TEST(RegionFitValues, SaturationCurvesAt1Bar)
{
    namespace fit = kx::if97::fit;
    struct Case {
        const fit::BoundaryFit* f;
        double expected;  // J/kg or J/(kg K), to the 0.01 given
        const char* what;
    };
    const Case cases[] = {
        {&fit::Hsat1, 417436.58, "Hsat1"},
        {&fit::Hsat2, 2674967.38, "Hsat2"},
        {&fit::Ssat1, 1302.56, "Ssat1"},
        {&fit::Ssat2, 7358.85, "Ssat2"},
    };
    for (const auto& c : cases) EXPECT_NEAR(Fit(*c.f, 1e5), c.expected, 0.005) << c.what;
}
