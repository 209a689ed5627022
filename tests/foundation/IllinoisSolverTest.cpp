// The Illinois false-position solver against roots known in closed form.
#include "IllinoisSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace {

using kx::SolveIllinois;
using kx::TIllinoisSettings;
using kx::TIllinoisStatus;

struct Counted {
    std::function<double(double)> f;
    int calls = 0;
    bool operator()(double x, double& y)
    {
        ++calls;
        y = f(x);
        return true;
    }
};

TEST(IllinoisSolver, ConvergesToClosedFormRoots)
{
    // Plain false position needs 35 steps for x^3 and more than 100 for x^10
    // and exp(x), whose far end it keeps for good; the bounds below leave the
    // Illinois steps a margin.
    struct Case {
        const char* what;
        std::function<double(double)> f;
        double Y, lo, hi, root;
        int maxCalls;
    };
    const Case cases[] = {
        {"x^3", [](double x) { return x * x * x; }, 2.0, 0.0, 2.0, std::cbrt(2.0), 15},
        {"x^10", [](double x) { return std::pow(x, 10); }, 0.5, 0.0, 1.5, std::pow(0.5, 0.1), 25},
        {"exp", [](double x) { return std::exp(x); }, 3.0, -5.0, 10.0, std::log(3.0), 30},
        {"atan", [](double x) { return std::atan(x - 1.0); }, 0.3, -50.0, 100.0, 1.0 + std::tan(0.3), 20},
    };
    for (const auto& c : cases) {
        Counted f{c.f};
        const TIllinoisSettings s{1e-12};
        const auto r = SolveIllinois(f, c.Y, c.lo, c.hi, c.f(c.lo), c.f(c.hi), s);
        EXPECT_EQ(r.Status, TIllinoisStatus::Converged) << c.what;
        // |f(x) - Y| < 1e-12 and f' >= 0.3 near each root: |x - root| < 4e-12.
        EXPECT_NEAR(r.X, c.root, 4e-12) << c.what;
        EXPECT_LE(f.calls, c.maxCalls) << c.what;
    }
}

TEST(IllinoisSolver, LogarithmicScaleHitsALogarithmInOneStep)
{
    // ln(x + 273.15) is linear in the interpolation variable.
    Counted f{[](double x) { return std::log(x + 273.15); }};
    const TIllinoisSettings s{1e-12, 100, true, 273.15};
    const auto r = SolveIllinois(f, std::log(373.15), -73.15, 5726.85, std::log(200.0), std::log(6000.0), s);
    EXPECT_EQ(r.Status, TIllinoisStatus::Converged);
    EXPECT_NEAR(r.X, 100.0, 1e-9);
    EXPECT_EQ(f.calls, 1);
}

TEST(IllinoisSolver, EndsWithoutRootOrOnFailure)
{
    // A jump over Y: no root, all MaxSteps evaluations are spent.
    Counted jump{[](double x) { return x + (x >= 1.0 ? 5.0 : 0.0); }};
    const auto j = SolveIllinois(jump, 3.0, 0.0, 10.0, 0.0, 15.0, TIllinoisSettings{1e-9, 60});
    EXPECT_EQ(j.Status, TIllinoisStatus::NoConvergence);
    EXPECT_EQ(j.X, 0.0);
    EXPECT_EQ(jump.calls, 60);

    // A failing evaluation ends the search at once.
    int calls = 0;
    const auto failing = [&](double x, double& y) {
        y = x * x * x;
        return ++calls < 3;
    };
    const auto e = SolveIllinois(failing, 0.3, 0.0, 1.0, 0.0, 1.0, TIllinoisSettings{1e-30});
    EXPECT_EQ(e.Status, TIllinoisStatus::Failed);
    EXPECT_EQ(e.X, 0.0);
    EXPECT_EQ(calls, 3);

    // Equal values at both ends leave no slope: the midpoint is taken.
    Counted flat{[](double) { return 7.0; }};
    const auto m = SolveIllinois(flat, 7.0, 2.0, 6.0, 7.0, 7.0, TIllinoisSettings{1e-9});
    EXPECT_EQ(m.Status, TIllinoisStatus::Converged);
    EXPECT_EQ(m.X, 4.0);
}

}  // namespace
