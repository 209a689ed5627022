// The bracketed solver of rising functions against roots known in closed
// form: false position (Illinois) alone, and Newton or secant steps with it
// as the safeguard.
#include "BracketedSolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

using kx::SolveRisingInBracket;
using kx::TBracketSolveSettings;
using kx::TRootStatus;
using kx::TStepRule;
using kx::TValueSlope;

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

struct Counted {
    std::function<double(double)> f;
    std::function<double(double)> slope = [](double) { return NaN; };
    int calls = 0;
    TValueSlope operator()(double x)
    {
        ++calls;
        return {f(x), slope(x)};
    }
};

TBracketSolveSettings FalsePosition(double tolerance, int maxSteps = 100)
{
    TBracketSolveSettings s;
    s.Rule = TStepRule::FalsePosition;
    s.ValueTolerance = tolerance;
    s.MaxSteps = maxSteps;
    return s;
}

struct Case {
    const char* what;
    std::function<double(double)> f, slope;
    double Y, lo, hi, root;
    int maxCalls;  // false position (Illinois)
};
const Case Cases[] = {
    {"x^3", [](double x) { return x * x * x; }, [](double x) { return 3 * x * x; }, 2.0, 0.0, 2.0,
     std::cbrt(2.0), 15},
    {"x^10", [](double x) { return std::pow(x, 10); }, [](double x) { return 10 * std::pow(x, 9); }, 0.5, 0.0,
     1.5, std::pow(0.5, 0.1), 25},
    {"exp", [](double x) { return std::exp(x); }, [](double x) { return std::exp(x); }, 3.0, -5.0, 10.0,
     std::log(3.0), 30},
    {"atan", [](double x) { return std::atan(x - 1.0); },
     [](double x) { return 1.0 / (1.0 + (x - 1.0) * (x - 1.0)); }, 0.3, -50.0, 100.0, 1.0 + std::tan(0.3), 20},
};

TEST(BracketedSolver, FalsePositionConvergesToClosedFormRoots)
{
    // Plain false position needs 35 steps for x^3 and more than 100 for x^10
    // and exp(x), whose far end it keeps for good; the bounds below leave the
    // Illinois steps a margin.
    for (const auto& c : Cases) {
        Counted f{c.f};
        const auto r = SolveRisingInBracket(f, c.Y, {c.lo, c.hi, c.f(c.lo), c.f(c.hi)}, NaN, FalsePosition(1e-12));
        EXPECT_EQ(r.Status, TRootStatus::Converged) << c.what;
        // |f(x) - Y| < 1e-12 and f' >= 0.3 near each root: |x - root| < 4e-12.
        EXPECT_NEAR(r.Value, c.root, 4e-12) << c.what;
        EXPECT_LE(f.calls, c.maxCalls) << c.what;
    }
}

TEST(BracketedSolver, NewtonAndSecantStepsConvergeFasterThanFalsePosition)
{
    // Newton from a start in the bracket, and the secant from the ends, each
    // to the same tolerance in fewer evaluations than false position alone.
    for (const auto rule : {TStepRule::Newton, TStepRule::Secant}) {
        for (const auto& c : Cases) {
            Counted f{c.f, c.slope};
            TBracketSolveSettings s = FalsePosition(1e-12);
            s.Rule = rule;
            const double start = rule == TStepRule::Newton ? c.lo + 0.3 * (c.hi - c.lo) : NaN;
            const auto r = SolveRisingInBracket(f, c.Y, {c.lo, c.hi, c.f(c.lo), c.f(c.hi)}, start, s);
            EXPECT_EQ(r.Status, TRootStatus::Converged) << c.what;
            EXPECT_NEAR(r.Value, c.root, 4e-12) << c.what;
            EXPECT_LE(f.calls, c.maxCalls) << c.what;
        }
    }
}

TEST(BracketedSolver, StepToleranceEndsAtTheStep)
{
    // sqrt(2) by Newton on x^2 with a step rule only: the last step lies
    // below 1e-9, and the point after it is within its square of the root.
    Counted f{[](double x) { return x * x; }, [](double x) { return 2 * x; }};
    TBracketSolveSettings s;
    s.StepTolerance = 1e-9;
    const auto r = SolveRisingInBracket(f, 2.0, {1.0, 2.0}, 1.0, s);
    EXPECT_EQ(r.Status, TRootStatus::Converged);
    EXPECT_NEAR(r.Value, std::sqrt(2.0), 1e-15);
}

TEST(BracketedSolver, ShortStepsEndTheSearchOnlyNearTheTarget)
{
    // cbrt(x - 1) = 0.1 at x = 1.001.  From just right of the point where the
    // slope is unbounded, the Newton step is 3e-11 while the value is 0.1
    // short of the target: a step tolerance alone ends there.
    const auto cbrt = [](double x) { return std::cbrt(x - 1); };
    const auto slope = [](double x) { return 1 / (3 * std::cbrt((x - 1) * (x - 1))); };
    TBracketSolveSettings s;
    s.StepTolerance = 1e-7;
    s.MaxSteps = 200;
    Counted early{cbrt, slope};
    const auto e = SolveRisingInBracket(early, 0.1, {0.0, 2.0, -1.0, 1.0}, 1 + 1e-15, s);
    ASSERT_EQ(e.Status, TRootStatus::Converged);
    EXPECT_LT(e.Value, 1 + 1e-9);

    // With the value asked to lie within 1e-12 the steps that do not halve
    // the residual give way to false position, which reaches the root.
    s.ResidualTolerance = 1e-12;
    s.Contraction = 0.5;
    Counted f{cbrt, slope};
    const auto r = SolveRisingInBracket(f, 0.1, {0.0, 2.0, -1.0, 1.0}, 1 + 1e-15, s);
    ASSERT_EQ(r.Status, TRootStatus::Converged);
    // |f(x) - 0.1| <= 1e-12 at the last point and f' = 33.3 there.
    EXPECT_NEAR(r.Value, 1.001, 1e-13);
    EXPECT_LE(f.calls, 60);
}

TEST(BracketedSolver, AJumpAcrossTheTargetHasNoRoot)
{
    // x + 5 for x >= 1: every value in [1, 6) is skipped.  The step and the
    // width stops end on the jump; asked for the value as well, the search
    // narrows the bracket onto the jump until no number is left inside it,
    // and reports no root, long before its step limit.
    const auto jump = [](double x) { return x + (x >= 1.0 ? 5.0 : 0.0); };
    TBracketSolveSettings s;
    s.StepTolerance = 1e-7;
    s.WidthTolerance = 1e-6;
    s.MaxSteps = 1000;
    Counted early{jump, [](double) { return 1.0; }};
    const auto e = SolveRisingInBracket(early, 3.0, {0.0, 10.0, 0.0, 15.0}, 0.5, s);
    ASSERT_EQ(e.Status, TRootStatus::Converged);
    EXPECT_NEAR(e.Value, 1.0, 1e-6);

    s.ResidualTolerance = 1e-9;
    s.Contraction = 0.5;
    Counted f{jump, [](double) { return 1.0; }};
    const auto r = SolveRisingInBracket(f, 3.0, {0.0, 10.0, 0.0, 15.0}, 0.5, s);
    EXPECT_EQ(r.Status, TRootStatus::NoConvergence);
    EXPECT_EQ(r.Value, 0.0);
    EXPECT_LT(f.calls, 200);
}

TEST(BracketedSolver, UnknownEndsAreTakenBeforeInterpolating)
{
    // A step-like function defeats Newton; with the values at the ends
    // unknown, the ends are evaluated and then false position takes over.
    Counted f{[](double x) { return std::tanh(50 * (x - 0.7)); },
              [](double x) { return 50 / std::pow(std::cosh(50 * (x - 0.7)), 2); }};
    TBracketSolveSettings s;
    s.ValueTolerance = 1e-12;
    const auto r = SolveRisingInBracket(f, 0.5, {0.0, 1.0}, 0.0, s);
    EXPECT_EQ(r.Status, TRootStatus::Converged);
    EXPECT_NEAR(r.Value, 0.7 + std::atanh(0.5) / 50, 1e-12);
}

TEST(BracketedSolver, TargetOutsideTheBracketHasNoRoot)
{
    // The values at the ends are not known: the search finds the end on the
    // wrong side of the target instead of converging onto it.
    Counted above{[](double x) { return x; }, [](double) { return 1.0; }};
    TBracketSolveSettings s;
    s.ValueTolerance = 1e-9;
    s.WidthTolerance = 1e-6;
    EXPECT_EQ(SolveRisingInBracket(above, 5.0, {0.0, 1.0}, 0.5, s).Status, TRootStatus::NoBracket);
    Counted below{[](double x) { return x; }, [](double) { return 1.0; }};
    EXPECT_EQ(SolveRisingInBracket(below, -5.0, {0.0, 1.0}, NaN, s).Status, TRootStatus::NoBracket);
    EXPECT_EQ(SolveRisingInBracket(below, 0.5, {1.0, 1.0}, NaN, s).Status, TRootStatus::NoBracket);
}

TEST(BracketedSolver, LogarithmicScaleHitsALogarithmInOneStep)
{
    // ln(x + 273.15) is linear in the interpolation variable.
    Counted f{[](double x) { return std::log(x + 273.15); }};
    TBracketSolveSettings s = FalsePosition(1e-12);
    s.Logarithmic = true;
    s.LogOffset = 273.15;
    const auto r = SolveRisingInBracket(f, std::log(373.15), {-73.15, 5726.85, std::log(200.0), std::log(6000.0)},
                                        NaN, s);
    EXPECT_EQ(r.Status, TRootStatus::Converged);
    EXPECT_NEAR(r.Value, 100.0, 1e-9);
    EXPECT_EQ(f.calls, 1);
}

TEST(BracketedSolver, EndsWithoutRootOrOnFailure)
{
    // A jump over Y: no root, all MaxSteps evaluations are spent.
    Counted jump{[](double x) { return x + (x >= 1.0 ? 5.0 : 0.0); }};
    const auto j = SolveRisingInBracket(jump, 3.0, {0.0, 10.0, 0.0, 15.0}, NaN, FalsePosition(1e-9, 60));
    EXPECT_EQ(j.Status, TRootStatus::NoConvergence);
    EXPECT_EQ(j.Value, 0.0);
    EXPECT_EQ(jump.calls, 60);

    // A failing evaluation (a non-finite value) ends the search at once.
    int calls = 0;
    const auto failing = [&](double x) { return TValueSlope{++calls < 3 ? x * x * x : NaN}; };
    const auto e = SolveRisingInBracket(failing, 0.3, {0.0, 1.0, 0.0, 1.0}, NaN, FalsePosition(1e-30));
    EXPECT_EQ(e.Status, TRootStatus::Failed);
    EXPECT_EQ(e.Value, 0.0);
    EXPECT_EQ(calls, 3);

    // Equal values at both ends leave no slope: the midpoint is taken.
    Counted flat{[](double) { return 7.0; }};
    const auto m = SolveRisingInBracket(flat, 7.0, {2.0, 6.0, 7.0, 7.0}, NaN, FalsePosition(1e-9));
    EXPECT_EQ(m.Status, TRootStatus::Converged);
    EXPECT_EQ(m.Value, 4.0);
}

}  // namespace
