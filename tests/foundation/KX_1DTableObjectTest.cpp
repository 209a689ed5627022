/*
 * Runs the interpolation methods of a table of x, y pairs through one common call and compares
 * value, code and message with rows worked out by hand. Table fills an object from a list of
 * pairs, Interpolate picks the method and gathers what it returned in an Outcome, and the main
 * test walks through its Case rows. Interpolating sorts the pairs inside the object, so a new
 * table is built for each row instead of sharing one. The remaining tests cover the sort itself,
 * access by index, the search for equal x values, the cutting of messages and the size limit of
 * the Lagrange method.
 */
#include "KX_1DTableObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <limits>
#include <string>
#include <utility>

namespace {

using Pairs = std::initializer_list<std::pair<double, double>>;

enum class Method { Linear, Quadratic, Cubic, Lagrange };

const char* Name(Method m)
{
    switch (m) {
    case Method::Linear: return "Linear";
    case Method::Quadratic: return "Quadratic";
    case Method::Cubic: return "Cubic";
    case Method::Lagrange: return "Lagrange";
    }
    // Reached by no named enumerator, since each returns above; it gives the function a result for
    // any other value of the enum.
    return "";
}

// Adds the pairs in the order given and does not sort them, so a test can hand over an unsorted
// table and watch what the methods do with it.
kx::TD1Table Table(Pairs pairs)
{
    kx::TD1Table t;
    for (const auto& [x, y] : pairs) t.AddxyDataPair(x, y);
    return t;
}

struct Outcome {
    double y;
    std::int32_t code;
    std::string message;
};

// The code starts at -1 and the message at "stale", values no row expects, so a method that leaves
// either one unwritten shows up as a mismatch. The default caller is the name that the expected
// texts below begin with.
Outcome Interpolate(kx::TD1Table& t, Method m, double x, bool extrapolate, const char* caller = "Caller",
                    std::int32_t maxLen = 255)
{
    Outcome o{0, -1, "stale"};
    switch (m) {
    case Method::Linear: o.y = t.LinearInterpolation(extrapolate, caller, x, o.message, maxLen, o.code); break;
    case Method::Quadratic: o.y = t.QuadraticInterpolation(extrapolate, caller, x, o.message, maxLen, o.code); break;
    case Method::Cubic: o.y = t.CubicInterpolation(extrapolate, caller, x, o.message, maxLen, o.code); break;
    case Method::Lagrange: o.y = t.LagrangeInterpolation(extrapolate, caller, x, o.message, maxLen, o.code); break;
    }
    return o;
}

constexpr std::int32_t Ok = 0, Unknown = 1, Identical = 124, NoExtrapolation = 125;
const char* const IdenticalText = "Caller; Identical x-values in interpolation table.";
const char* const NoExtrapolationText = "Caller; No extrapolation allowed.";
const char* const UnknownText = "Caller; Unknown error.";

// An initializer_list does not own its elements, and copying it copies none of them. The named
// lists used in the rows must therefore live as long as the rows do.
struct Case {
    Pairs pairs;
    Method method;
    double x;
    bool extrapolate;
    double expected;
    std::int32_t code;
    const char* message;
};

// Expected values are exact polynomial values worked by hand: an
// interpolating polynomial of degree d through nodes a_i of x^(d+1) differs
// from it by the node product prod(x - a_i), which pins the points chosen.
// Tolerance 1e-12 relative.
TEST(D1Table, Interpolation)
{
    const Pairs line = {{0, 0}, {1, 10}, {2, 20}};
    // Three or more of these points determine x^2 exactly, so these rows check the arithmetic of
    // the higher orders but not which points were chosen.
    const Pairs squares = {{0, 0}, {1, 1}, {2, 4}, {3, 9}};
    // A quadratic cannot reproduce x^3, so its error tells which points it used. At 1.5 the points
    // 1, 2, 3 have the node product 0.5 * -0.5 * -1.5 = 0.375, giving 3.375 - 0.375 = 3; the
    // points 0, 1, 2 have -0.375 and would give 3.75.
    const Pairs cubes = {{0, 0}, {1, 1}, {2, 8}, {3, 27}, {4, 64}};
    // Does the same for the cubic, with enough points to leave a choice. At 3.5 the points 3 to 6
    // have the node product 0.5 * -0.5 * -1.5 * -2.5 = -0.9375, giving 151; the points 2 to 5 have
    // 0.5625 and would give 149.5.
    const Pairs fourth = {{0, 0}, {1, 1}, {2, 16}, {3, 81}, {4, 256}, {5, 625}, {6, 1296}};
    // Two pairs share x = 1. The row at x = 5 without extrapolation expects 124 and not 125, so
    // equal x values are reported ahead of an abscissa outside the table.
    const Pairs duplicate = {{0, 1}, {1, 2}, {1, 3}};
    const Case cases[] = {
        {line, Method::Linear, 1.5, false, 15, Ok, ""},
        {line, Method::Linear, -1, false, 0, NoExtrapolation, NoExtrapolationText},
        {line, Method::Linear, -1, true, -10, Ok, ""},
        {line, Method::Linear, 3, true, 30, Ok, ""},
        {line, Method::Linear, 2, false, 20, Ok, ""},
        {line, Method::Lagrange, 3.5, false, 0, NoExtrapolation, NoExtrapolationText},
        {{{5, 7}}, Method::Linear, -100, false, 7, Ok, ""},
        {{{5, 7}}, Method::Linear, 1e6, false, 7, Ok, ""},
        {{{5, 7}}, Method::Cubic, 6, false, 7, Ok, ""},
        {{{5, 7}}, Method::Lagrange, 6, false, 0, NoExtrapolation, NoExtrapolationText},
        {{{5, 7}}, Method::Lagrange, 6, true, 7, Ok, ""},
        {duplicate, Method::Linear, 0.5, false, 0, Identical, IdenticalText},
        {duplicate, Method::Quadratic, 0.5, true, 0, Identical, IdenticalText},
        {duplicate, Method::Cubic, 5, false, 0, Identical, IdenticalText},
        {duplicate, Method::Lagrange, -3, true, 0, Identical, IdenticalText},
        {squares, Method::Quadratic, 1.5, false, 2.25, Ok, ""},
        {squares, Method::Cubic, 1.5, false, 2.25, Ok, ""},
        {squares, Method::Lagrange, 2.5, false, 6.25, Ok, ""},
        {squares, Method::Lagrange, 5, true, 25, Ok, ""},
        // Quadratic: x in the first interval of its points (1, 2, 3), except
        // at the upper end (2, 3, 4); below the table points 0, 1, 2.
        {cubes, Method::Quadratic, 1.5, false, 3.375 - 0.375, Ok, ""},
        {cubes, Method::Quadratic, 3.5, false, 42.875 + 0.375, Ok, ""},
        {cubes, Method::Quadratic, 3, false, 27, Ok, ""},
        {cubes, Method::Quadratic, -1, true, -1 + 6, Ok, ""},
        // Cubic: points 0..3 up to x2, 3..6 from x(n-3) on, else i..i+3.
        {fourth, Method::Cubic, 1.5, false, 5.0625 - 0.5625, Ok, ""},
        {fourth, Method::Cubic, 3.5, false, 150.0625 + 0.9375, Ok, ""},
        {fourth, Method::Cubic, 5.5, false, 915.0625 + 0.9375, Ok, ""},
        {fourth, Method::Cubic, 7, true, 2401 - 24, Ok, ""},
        {fourth, Method::Lagrange, 2.5, false, 39.0625, Ok, ""},
        // Too few points fall back to the lower order.
        {{{0, 0}, {2, 4}}, Method::Quadratic, 1, false, 2, Ok, ""},
        {{{0, 0}, {2, 4}}, Method::Cubic, 3, true, 6, Ok, ""},
        {{{0, 0}, {2, 4}}, Method::Cubic, 3, false, 0, NoExtrapolation, NoExtrapolationText},
        {{{0, 0}, {1, 1}, {2, 4}}, Method::Cubic, 1.5, false, 2.25, Ok, ""},
        // Empty table: 0 without a message at x = 0, else 125 or, when
        // extrapolating over end pairs of zero spacing, code 1.
        {{}, Method::Linear, 0, false, 0, Ok, ""},
        {{}, Method::Linear, 1, false, 0, NoExtrapolation, NoExtrapolationText},
        {{}, Method::Linear, 1, true, 0, Unknown, UnknownText},
        {{}, Method::Linear, -1, true, 0, Unknown, UnknownText},
        {{}, Method::Quadratic, 1, true, 0, Unknown, UnknownText},
        {{}, Method::Cubic, 0, false, 0, Ok, ""},
        {{}, Method::Lagrange, 1, false, 0, NoExtrapolation, NoExtrapolationText},
        {{}, Method::Lagrange, 1, true, 0, Ok, ""},
        {{}, Method::Lagrange, 0, false, 0, Ok, ""},
        // An undefined or infinite abscissa is a failure, never a value.
        {squares, Method::Linear, std::nan(""), true, 0, Unknown, UnknownText},
        {squares, Method::Lagrange, std::nan(""), false, 0, Unknown, UnknownText},
        {squares, Method::Quadratic, std::numeric_limits<double>::infinity(), true, 0, Unknown, UnknownText},
        {{{0, 0}, {std::nan(""), 1}, {2, 4}}, Method::Linear, 1, false, 0, Unknown, UnknownText},
        {{{0, 0}, {1, std::nan("")}, {2, 4}}, Method::Cubic, 0.5, false, 0, Unknown, UnknownText},
    };
    for (const Case& c : cases) {
        kx::TD1Table t = Table(c.pairs);
        const Outcome o = Interpolate(t, c.method, c.x, c.extrapolate);
        const std::string where = std::string(Name(c.method)) + " at " + std::to_string(c.x) + " with " +
                                  std::to_string(c.pairs.size()) + " pairs";
        // The tolerance scales with the expected value, so a row that expects 0 has a tolerance of
        // 0: a refused or failed call must return exactly 0.
        EXPECT_NEAR(o.y, c.expected, 1e-12 * std::fabs(c.expected)) << where;
        EXPECT_EQ(o.code, c.code) << where;
        EXPECT_EQ(o.message, c.message) << where;
    }
}

// Sorting is a lasting side effect of interpolating: afterwards index i refers to the sorted
// order, not to the order of adding. Each y has to move with its x, which y = 10 * x makes
// visible.
TEST(D1Table, InterpolationSortsInPlace)
{
    for (Method m : {Method::Linear, Method::Quadratic, Method::Cubic, Method::Lagrange}) {
        kx::TD1Table t = Table({{2, 20}, {0, 0}, {1, 10}});
        EXPECT_NEAR(Interpolate(t, m, 0.5, false).y, 5, 1e-14) << Name(m);
        for (std::int32_t i = 0; i < 3; ++i) {
            EXPECT_EQ(t.Getx(i), i) << Name(m);
            EXPECT_EQ(t.Gety(i), 10 * i) << Name(m);
        }
    }
    // Equal x keep their order.
    kx::TD1Table t = Table({{1, 1}, {3, 3}, {0, 0}, {1, 2}, {-1, -1}});
    // Called directly here because interpolation would refuse the two pairs at x = 1. They were
    // added with y = 1 before y = 2 and must come out that way round, so the sort has to be
    // stable.
    t.xSort();
    const double xs[] = {-1, 0, 1, 1, 3}, ys[] = {-1, 0, 1, 2, 3};
    for (std::int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(t.Getx(i), xs[i]);
        EXPECT_EQ(t.Gety(i), ys[i]);
    }
}

TEST(D1Table, Accessors)
{
    // Left unsorted on purpose: indices start at 0 and follow the order of adding until something
    // sorts, so Getx(1) is 7, and GetMaxx has to find the largest x in the middle.
    kx::TD1Table t = Table({{3, 30}, {7, 70}, {-2, -20}});
    EXPECT_EQ(t.Count(), 3);
    EXPECT_EQ(t.GetMaxx(), 7);
    EXPECT_EQ(t.Getx(1), 7);
    EXPECT_EQ(t.Gety(2), -20);
    // An index outside the table yields 0, which looks the same as a stored 0; a caller that must
    // tell them apart has to compare with Count().
    EXPECT_EQ(t.Getx(-1), 0);
    EXPECT_EQ(t.Gety(3), 0);
    t.Empty();
    EXPECT_EQ(t.Count(), 0);
    EXPECT_EQ(t.GetMaxx(), 0);
    EXPECT_EQ(t.Getx(0), 0);
}

// When there are no equal x values, message and code keep what the caller had in them, so the
// return value is what tells the outcome and not the code.
TEST(D1Table, IdenticalXValuesLeavesMessageAloneWhenClean)
{
    kx::TD1Table t = Table({{0, 0}, {1, 1}});
    std::string msg = "untouched";
    std::int32_t code = 7;
    EXPECT_FALSE(t.IdenticalXValues("C", msg, 255, code));
    EXPECT_EQ(msg, "untouched");
    EXPECT_EQ(code, 7);
    // Repeats x = 1 with another y; the x values alone decide, whatever the y values are.
    t.AddxyDataPair(1, 5);
    EXPECT_TRUE(t.IdenticalXValues("C", msg, 255, code));
    EXPECT_EQ(msg, "C; Identical x-values in interpolation table.");
    EXPECT_EQ(code, 124);
}

// Caller and text, cut to 255 and then to the low eight bits of MaxLen.
TEST(D1Table, MessageLength)
{
    struct Case { const char* caller; std::int32_t maxLen; std::string expected; };
    // The row below holds a pointer into this string, so it must outlive the rows. At 300
    // characters the caller fills all 255 places and nothing of the text after it remains. For the
    // other rows, 256 has the low byte 0 and leaves nothing, while 256 + 8 leaves the eight
    // characters of "Caller; ".
    const std::string longCaller(300, 'c');
    const Case cases[] = {
        {"", 255, "; No extrapolation allowed."},
        {"Caller", 10, "Caller; No"},
        {"Caller", 256, ""},
        {"Caller", 256 + 8, "Caller; "},
        {longCaller.c_str(), 255, std::string(255, 'c')},
    };
    for (const Case& c : cases) {
        kx::TD1Table t = Table({{0, 0}, {1, 1}});
        EXPECT_EQ(Interpolate(t, Method::Linear, 2, false, c.caller, c.maxLen).message, c.expected) << c.maxLen;
    }
}

// The weights live in a vector of at most 65535 elements.
TEST(D1Table, LagrangeBeyondTheVectorLimit)
{
    kx::TD1Table t;
    // Adds 65536 pairs, one more than the limit.
    for (int i = 0; i < 65536; ++i) t.AddxyDataPair(i, i);
    // 0.5 lies inside the table and the x values all differ, so neither 125 nor 124 applies; the
    // failure comes from the size and is reported with code 1 and the general text.
    const Outcome o = Interpolate(t, Method::Lagrange, 0.5, false);
    EXPECT_EQ(o.y, 0);
    EXPECT_EQ(o.code, 1);
    EXPECT_EQ(o.message, UnknownText);
}

}  // namespace
