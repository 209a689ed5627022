/*
 * Tests the checked arithmetic, the cubic equation and the bracketing solver KX_D2Solver. The
 * arithmetic helpers throw ArithmeticFault when a result is undefined or overflows, while the
 * solver catches such a fault and reports it as a code and a message. Curve supplies the functions
 * to be solved and counts evaluations, and is bound to the solver through TD2Function.
 */
#include "CubicEquationSolver.h"
#include "D1SolverUnit.h"
#include "MathUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using kx::ArithmeticFault;

TEST(Power, IntegralAndFractionalExponents)
{
    struct Case { double x, y, expected; };
    const Case cases[] = {{-2, 3, -8}, {2, -2, 0.25}, {0, 0.5, 0}, {0, 0, 1}, {-3, 0, 1},
                          {-2, -3, -0.125}, {4, 0.5, 2}, {2, 10, 1024}, {10, 0.25, std::sqrt(std::sqrt(10.0))}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(kx::Power(c.x, c.y), c.expected) << c.x << "^" << c.y;
    // Repeated multiplication, bit for bit.
    EXPECT_EQ(kx::Power(1.1, 3), 1.1 * 1.1 * 1.1);
}

TEST(Power, Faults)
{
    // A negative base is accepted with whole exponents, as -2 to the power 3 above, and faults
    // with fractional ones.
    EXPECT_THROW(kx::Power(-2, 0.5), ArithmeticFault);
    EXPECT_THROW(kx::Power(0, -1), ArithmeticFault);
    EXPECT_THROW(kx::Power(10, 400), ArithmeticFault);
    EXPECT_THROW(kx::Power(std::nan(""), 2), ArithmeticFault);
    EXPECT_EQ(kx::Power(0.5, 2000), 0.0);  // underflow is no fault
}

TEST(CheckedArithmetic, Faults)
{
    EXPECT_THROW(kx::Divide(1, 0), ArithmeticFault);
    EXPECT_THROW(kx::Ln(0), ArithmeticFault);
    EXPECT_THROW(kx::Ln(-1), ArithmeticFault);
    EXPECT_THROW(kx::Sqrt(-1e-300), ArithmeticFault);
    EXPECT_THROW(kx::Exp(1000), ArithmeticFault);
    EXPECT_THROW(kx::Checked(std::numeric_limits<double>::infinity()), ArithmeticFault);
    EXPECT_EQ(kx::Exp(-1000), 0.0);
    EXPECT_DOUBLE_EQ(kx::Ln(std::exp(2.0)), 2.0);
    EXPECT_EQ(kx::Sqrt(0), 0.0);
}

TEST(MinMax, Helpers)
{
    EXPECT_EQ(kx::Max2(1, 2), 2);
    EXPECT_EQ(kx::Min2(1, 2), 1);
    EXPECT_EQ(kx::Max3(1, 3, 2), 3);
    double a = 1, b = 2;
    kx::ExchangeDoubles(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
}

TEST(SolveCubic, Roots)
{
    double r1, r2, r3;
    std::int32_t n;
    // The polynomial is (x - 1)(x - 2)(x - 3). Its roots come back as 3, 1, 2, so a caller that
    // needs the smallest or largest has to compare them.
    EXPECT_EQ(kx::SolveCubic(1, -6, 11, -6, r1, r2, r3, n), 3);
    EXPECT_EQ(n, 3);
    EXPECT_NEAR(r1, 3, 1e-12);
    EXPECT_NEAR(r2, 1, 1e-12);
    EXPECT_NEAR(r3, 2, 1e-12);

    EXPECT_EQ(kx::SolveCubic(1, 0, -3, 4, r1, r2, r3, n), 1);
    EXPECT_EQ(n, 1);
    EXPECT_NEAR(r1, -2.195823345445647, 1e-14);

    // Filled with 9 to prove that the roots are cleared. A leading coefficient of 0 is not solved
    // as a quadratic but gives no roots.
    r1 = r2 = r3 = 9;
    EXPECT_EQ(kx::SolveCubic(0, 1, 2, 3, r1, r2, r3, n), 0);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(r1, 0);
    EXPECT_EQ(r2, 0);
    EXPECT_EQ(r3, 0);

    // A triple root goes through the one-root branch.
    EXPECT_EQ(kx::SolveCubic(1, -3, 3, -1, r1, r2, r3, n), 1);
    EXPECT_NEAR(r1, 1, 1e-12);
}

struct Curve {
    int calls = 0;
    // The solver hands its second argument on as shift, so one function serves several equations:
    // the root for a target of 0 is the cube root of shift.
    double Cube(double shift, double x)
    {
        ++calls;
        return x * x * x - shift;
    }
    double Faulty(double, double x) { return kx::Ln(x); }
};

TEST(KX_D2Solver, FindsRootsWithinTolerance)
{
    Curve c;
    auto f = kx::TD2Function::Bind<&Curve::Cube>(c);
    std::string msg;
    std::int32_t code = -1;
    // The arguments after f are shift 2, target 0, the ends 0 and 5, and their function values.
    // Passing 0 for both values leaves the solver to evaluate the ends itself.
    const double x = kx::KX_D2Solver(f, 2.0, 0.0, 0.0, 5.0, 0, 0, 1e-12, msg, 255, code);
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(msg.empty());
    EXPECT_NEAR(x, std::cbrt(2.0), 1e-11);
    EXPECT_LE(c.calls, 305);

    // Ends given in reverse order, with their values, and a target Y.
    const double y = kx::KX_D2Solver(f, 0.0, 8.0, 5.0, 0.0, 125.0, 0.0, 1e-12, msg, 255, code);
    EXPECT_EQ(code, 0);
    EXPECT_NEAR(y, 2.0, 1e-11);
}

TEST(KX_D2Solver, ConvergesWhereTheFunctionIsSteep)
{
    // Infinite slope at the root: interpolated points crowd the bracket ends.
    auto steep = [](double, double x) { return std::cbrt(x - 0.3); };
    std::string msg;
    std::int32_t code = -1;
    const double x = kx::KX_D2Solver(kx::TD2Function::FromCallable(steep), 0.0, 0.1, -77.65, 446.85, 0, 0,
                                     1e-6, msg, 255, code);
    EXPECT_EQ(code, 0) << msg;
    // The target is 0.1, and cbrt(x - 0.3) = 0.1 gives x = 0.3 + 0.001 = 0.301.
    EXPECT_NEAR(x, 0.301, 1e-6);
}

TEST(KX_D2Solver, MidpointRootReturnedAtOnce)
{
    Curve c;
    auto f = kx::TD2Function::Bind<&Curve::Cube>(c);
    std::string msg;
    std::int32_t code;
    // x^3 - 8 is zero at 2, the middle of 0 and 4, so the result can be compared exactly.
    EXPECT_EQ(kx::KX_D2Solver(f, 8.0, 0.0, 0.0, 4.0, 0, 0, 1e-9, msg, 255, code), 2.0);
    EXPECT_EQ(c.calls, 3);  // two ends and the midpoint
}

TEST(KX_D2Solver, Failures)
{
    Curve c;
    auto f = kx::TD2Function::Bind<&Curve::Cube>(c);
    std::string msg;
    std::int32_t code;
    // With shift -1 the function is x^3 + 1, which is 1 at 0 and 126 at 5; without a change of
    // sign there is no bracket to search.
    EXPECT_EQ(kx::KX_D2Solver(f, -1.0, 0.0, 0.0, 5.0, 0, 0, 1e-9, msg, 255, code), 0.0);
    EXPECT_EQ(code, 103);
    EXPECT_EQ(msg, "KX_D2Solver; No root possible");

    // Equal ends: the sign test comes first, unless the residual is exactly 0.
    kx::KX_D2Solver(f, 0.0, 0.0, 2.0, 2.0, 0, 0, 1e-9, msg, 255, code);
    EXPECT_EQ(code, 103);
    // At 2 the residual is 8 - 8 = 0, which passes the sign test, so the equal ends are noticed.
    // In the call before it was 8 at both ends and the sign test refused first.
    kx::KX_D2Solver(f, 8.0, 0.0, 2.0, 2.0, 0, 0, 1e-9, msg, 255, code);
    EXPECT_EQ(code, 104);
    EXPECT_EQ(msg, "KX_D2Solver; No interval specified");

    auto g = kx::TD2Function::Bind<&Curve::Faulty>(c);
    // Ln throws for x <= 0, and the interval reaches down to -1. The end values are given, so the
    // solver starts from a change of sign.
    EXPECT_EQ(kx::KX_D2Solver(g, 0.0, 0.0, -1.0, 5.0, -1.0, 1.0, 1e-9, msg, 255, code), 0.0);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(msg, "KX_D2Solver; Unknown Error");

    kx::KX_D2Solver(f, -1.0, 0.0, 0.0, 5.0, 0, 0, 1e-9, msg, 8, code);
    EXPECT_EQ(msg, "KX_D2Sol");
}

TEST(KX_D2Solver, NoConvergenceAfterTheIterationLimit)
{
    // A step function: every pass keeps a sign change but the bracket can
    // only shrink by bisection-like steps; with a zero tolerance the limit
    // is reached.
    auto step = [](double, double x) { return x < 1.0 / 3.0 ? -1.0 : 1.0; };
    auto f = kx::TD2Function::FromCallable(step);
    std::string msg;
    std::int32_t code;
    // The function is -1 or 1 and never 0, so no point can meet a zero tolerance; the search ends
    // with code 26 and a result of 0, not its last estimate.
    EXPECT_EQ(kx::KX_D2Solver(f, 0.0, 0.0, 0.0, 1.0, 0, 0, 0.0, msg, 255, code), 0.0);
    EXPECT_EQ(code, 26);
    EXPECT_EQ(msg, "KX_D2Solver; No Convergence");
}

}  // namespace
