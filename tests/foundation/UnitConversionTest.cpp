// Conversions between the units of one quantity checked against exact
// arithmetic: every Double is a dyadic rational, so a conversion
// y = (v - O_from) F_to / F_from + O_to of the table's Doubles is decided
// exactly by sums of products of two Doubles, which an integer
// accumulator holds without rounding.
#include "PropertyListObject.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iomanip>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using kx::PropertyList;
using kx::TConversion;
using kx::TConversionFault;
using kx::TUnitObject;

// A sum of products of Doubles, held exactly: 2^-2200 to 2^2408 in 64-bit
// words (a product of two Doubles lies within 2^-2148 and 2^2048).
class ExactSum {
public:
    void Add(double A, double B)
    {
        if (A == 0 || B == 0) return;
        int ea = 0, eb = 0;
        const auto ma = static_cast<std::uint64_t>(std::ldexp(std::fabs(std::frexp(A, &ea)), 53));
        const auto mb = static_cast<std::uint64_t>(std::ldexp(std::fabs(std::frexp(B, &eb)), 53));
        const int shift = ea + eb - 106 + Bias;  // the product is ma mb 2^(ea + eb - 106)
        ASSERT_GE(shift, 0);
        ASSERT_LT(shift + 106, Words * 64);
        unsigned __int128 product = static_cast<unsigned __int128>(ma) * mb;
        (((A < 0) != (B < 0)) ? negative_ : positive_).AddShifted(product, shift);
    }
    // -1, 0 or 1 for a sum below, at or above 0.
    int Sign() const { return positive_.Compare(negative_); }

private:
    static constexpr int Words = 72;
    static constexpr int Bias = 2200;
    struct Magnitude {
        std::array<std::uint64_t, Words> w{};
        void AddShifted(unsigned __int128 m, int shift)
        {
            std::size_t i = static_cast<std::size_t>(shift / 64);
            const int bit = shift % 64;
            // m < 2^106, so m 2^bit spans at most three words.
            std::array<std::uint64_t, 3> parts{static_cast<std::uint64_t>(m << bit),
                                               static_cast<std::uint64_t>((m << bit) >> 64),
                                               bit == 0 ? 0 : static_cast<std::uint64_t>(m >> (128 - bit))};
            unsigned __int128 carry = 0;
            for (std::size_t k = 0; i + k < w.size() && (k < parts.size() || carry != 0); ++k) {
                const unsigned __int128 s = static_cast<unsigned __int128>(w[i + k]) +
                                            (k < parts.size() ? parts[k] : 0) + carry;
                w[i + k] = static_cast<std::uint64_t>(s);
                carry = s >> 64;
            }
        }
        int Compare(const Magnitude& o) const
        {
            for (std::size_t i = w.size(); i-- > 0;)
                if (w[i] != o.w[i]) return w[i] < o.w[i] ? -1 : 1;
            return 0;
        }
    };
    Magnitude positive_, negative_;
};

// The sign of (y - Bound - Beyond) for the exact conversion y of Value from A to B,
// whose offsets are taken as written, or as cancelling when Cancel is set.
// Between two units of one scale, y F_A = (v - O_A) F_B + O_B F_A; between
// a reciprocal and a linear unit (offset 0), y v = F_rec F_lin.
int SignOfDifference(const TUnitObject& A, const TUnitObject& B, double Value, double Bound, bool Cancel,
                     double Beyond = 0)
{
    ExactSum s;
    if (A.Scale() != B.Scale()) {
        s.Add(A.Factor(), B.Factor());  // y v - F F, with v > 0
        s.Add(-Bound, Value);
        s.Add(-Beyond, Value);
        return s.Sign();
    }
    s.Add(Value, B.Factor());
    if (!Cancel) {
        s.Add(-A.Offset(), B.Factor());
        s.Add(B.Offset(), A.Factor());
    }
    s.Add(-Bound, A.Factor());
    s.Add(-Beyond, A.Factor());
    return s.Sign();
}

std::string Text(double v)
{
    std::ostringstream s;
    s << std::setprecision(17) << v;
    return s.str();
}

std::vector<double> Ladder()
{
    std::vector<double> v = {5e-324, 1e-320, 2.2250738585072014e-308, 1e-300, 5e-300, 1e-200, 1e-100, 1e-20,
                             1e-5, 0.1, 0.3, 1, 10, 32, 100, 255.37222222222223, 273.15, 459.67, 491.67,
                             1e5, 1e20, 1e100, 1e200, 1e300, 1e306, 1e307, 1e308, 1.7976931348623157e308};
    const std::size_t n = v.size();
    for (std::size_t i = 0; i < n; ++i) v.push_back(-v[i]);
    v.push_back(0.0);
    v.push_back(-0.0);
    return v;
}

// Kelvin and Rankine both count from absolute zero (273.15 K = 491.67 R /
// 1.8): their offsets cancel by definition.  Other offsets stand.
bool OffsetsCancel(const TUnitObject& A, const TUnitObject& B)
{
    const auto absolute = [](const TUnitObject& u) { return u.Name() == "K" || u.Name() == "\xB0" "R"; };
    return (A.Offset() == 0 && B.Offset() == 0) || (absolute(A) && absolute(B));
}

TEST(UnitConversion, EveryUnitIntoItselfGivesTheValueBack)
{
    for (std::int32_t position = 0; position < PropertyList().Count(); ++position) {
        const kx::TUnitList& list = PropertyList().Items(position).UnitList();
        for (const TUnitObject& u : list) {
            for (double v : Ladder()) {
                const TConversion c = list.Conversion(v, u.Name(), u.Name());
                if (!u.Accepts(v)) {
                    EXPECT_EQ(c.Fault, TConversionFault::Reciprocal) << u.Name() << " " << v;
                    continue;
                }
                ASSERT_TRUE(c.Value) << u.Name() << " " << v;
                EXPECT_EQ(std::bit_cast<std::uint64_t>(*c.Value), std::bit_cast<std::uint64_t>(v))
                    << u.Name() << " " << v << " gave " << *c.Value;
            }
        }
    }
    // The values quoted from the field, through the first owner of the text.
    EXPECT_EQ(PropertyList().Convert(0.1, "K", "K"), 0.1);
    EXPECT_EQ(PropertyList().Convert(5e-300, "K", "K"), 5e-300);
    EXPECT_EQ(PropertyList().Convert(1e-200, "\xB0" "R", "\xB0" "R"), 1e-200);
    EXPECT_EQ(PropertyList().Convert(10, "K", "\xB0" "R"), 18.0);
    EXPECT_EQ(PropertyList().Convert(18, "\xB0" "R", "K"), 10.0);
}

// Every pair of units of every quantity over the ladder: the answer lies
// within 1 ulp of the exact conversion of the table's Doubles (in practice
// it is the nearest Double: one rounding of a quadruple-precision result),
// and a value is refused exactly when the exact result passes the largest
// Double.  Into or out of the base unit the conversion keeps the extended
// arithmetic that every worksheet argument takes; where such a result
// cancels an offset (-273.15 C in R is 4.47e-14, not 0) its error is that
// of the offset, 2^-62 of it, rather than 1 ulp of the small result.
// Between temperature scales of different zeros it passes through the base
// value rounded to Double, whose half ulp adds to that.
TEST(UnitConversion, EveryPairAgainstExactArithmetic)
{
    const double max = std::numeric_limits<double>::max();
    const double inf = std::numeric_limits<double>::infinity();
    for (std::int32_t position = 0; position < PropertyList().Count(); ++position) {
        const kx::TUnitList& list = PropertyList().Items(position).UnitList();
        for (const TUnitObject& a : list) {
            for (const TUnitObject& b : list) {
                const bool cancel = OffsetsCancel(a, b);
                // Between temperature scales of different zeros the value
                // also passes through the base value rounded to Double.
                const bool twoSteps = !a.IsBase() && !b.IsBase() && !cancel && (a.Offset() != 0 || b.Offset() != 0);
                const bool throughBase = a.IsBase() || b.IsBase() || twoSteps;
                for (double v : Ladder()) {
                    const double offsetError =
                        (cancel || !throughBase)
                            ? 0
                            : std::ldexp(std::max(std::fabs(a.Offset()) / a.Factor() * b.Factor(), std::fabs(b.Offset())),
                                         -62) +
                                  (twoSteps ? std::ldexp(std::fabs(v - a.Offset()) / a.Factor() * b.Factor(), -53) : 0);
                    const std::string where = a.Name() + " -> " + b.Name() + " " + Text(v);
                    const TConversion c = list.Conversion(v, a.Name(), b.Name());
                    const bool reciprocal =
                        a.Scale() == kx::TUnitScale::Reciprocal || b.Scale() == kx::TUnitScale::Reciprocal;
                    if (reciprocal && !(v > 0)) {
                        EXPECT_EQ(c.Fault, TConversionFault::Reciprocal) << where;
                        continue;
                    }
                    // Rounded to nearest, a result at or past the largest
                    // Double and half its ulp (2^970) is infinite.
                    const double halfUlp = std::ldexp(1.0, 970);
                    if (SignOfDifference(a, b, v, max, cancel, halfUlp) >= 0 ||
                        SignOfDifference(a, b, v, -max, cancel, -halfUlp) <= 0) {
                        EXPECT_FALSE(c.Value) << where << " gave " << c.Value.value_or(0);
                        EXPECT_EQ(c.Fault, TConversionFault::Overflow) << where;
                        continue;
                    }
                    ASSERT_TRUE(c.Value) << where;
                    const double r = *c.Value;
                    // The neighbours of the largest Double lie 2^971 beyond it.
                    const double ulpOfMax = std::ldexp(1.0, 971);
                    const double lo = std::nextafter(std::min(std::nextafter(r, -inf), r - offsetError), -inf);
                    const double hi = std::nextafter(std::max(std::nextafter(r, inf), r + offsetError), inf);
                    EXPECT_GE(std::isinf(lo) ? SignOfDifference(a, b, v, -max, cancel, -ulpOfMax)
                                             : SignOfDifference(a, b, v, lo, cancel),
                              0)
                        << where << " gave " << r;
                    EXPECT_LE(std::isinf(hi) ? SignOfDifference(a, b, v, max, cancel, ulpOfMax)
                                             : SignOfDifference(a, b, v, hi, cancel),
                              0)
                        << where << " gave " << r;
                }
            }
        }
    }
}

// Temperatures whose zeros differ, against values worked out by hand from
// the definitions (F = 1.8 C + 32, K = C + 273.15, R = 1.8 K, Reaumur = 0.8 C).
TEST(UnitConversion, TemperatureScalesByTheirDefinitions)
{
    struct Case {
        double value;
        const char* from;
        const char* to;
        double expected;
    };
    const Case cases[] = {
        {-459.67, "\xB0" "F", "\xB0" "R", 0},  {32, "\xB0" "F", "\xB0" "Reaumur", 0},
        {212, "\xB0" "F", "K", 373.15},         {100, "\xB0" "Reaumur", "\xB0" "F", 257},
        {100, "\xB0" "Reaumur", "K", 398.15},   {-40, "\xB0" "F", "\xB0" "Reaumur", -32},
        {300, "K", "\xB0" "F", 80.33},          {491.67, "\xB0" "R", "\xB0" "F", 32},
        {273.15, "K", "\xB0" "Reaumur", 0},     {10, "K", "\xB0" "R", 18},
    };
    for (const Case& c : cases) {
        const double got = PropertyList().Convert(c.value, c.from, c.to);
        EXPECT_NEAR(got, c.expected, 4 * std::ldexp(1.0, -52) * 500) << c.value << " " << c.from << " -> " << c.to;
    }
}

// Why a conversion has no value, and the text that says so.
TEST(UnitConversion, EachFaultIsNamed)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        double value;
        const char* from;
        const char* to;
        TConversionFault fault;
        const char* text;
    };
    const Case cases[] = {
        {nan, "eff%", "kJ/kWh", TConversionFault::NotANumber, "Value in eff% is not a number."},
        {nan, "bar(a)", "psi(a)", TConversionFault::NotANumber, "Value in bar(a) is not a number."},
        {inf, "eff%", "kJ/kWh", TConversionFault::Infinite, "Value in eff% is infinite."},
        {-inf, "K", "\xB0" "F", TConversionFault::Infinite, "Value in K is infinite."},
        {0, "eff%", "BTU/kWh", TConversionFault::Reciprocal,
         "eff% is a reciprocal unit: 0 and negative values have no conversion."},
        {1e308, "MPa(a)", "bar(a)", TConversionFault::Overflow, "Result beyond the range of a double in bar(a)."},
        {1e308, "bar(a)", "Pa(a)", TConversionFault::Overflow, "Result beyond the range of a double in Pa(a)."},
        {1e-320, "kJ/kWh", "eff%", TConversionFault::Overflow, "Result beyond the range of a double in eff%."},
        {1, "bar(a)", "kJ/kg", TConversionFault::UnknownUnit, ""},
        {1, "bar(A)", "bar(a)", TConversionFault::UnknownUnit, ""},
    };
    for (const Case& c : cases) {
        const TConversion k = PropertyList().Conversion(c.value, c.from, c.to);
        EXPECT_FALSE(k.Value) << c.from << " -> " << c.to;
        EXPECT_EQ(k.Fault, c.fault) << c.from << " -> " << c.to;
        EXPECT_EQ(kx::ConversionFaultText(k), c.text) << c.from << " -> " << c.to;
        EXPECT_EQ(k.Refused != nullptr, c.fault == TConversionFault::Reciprocal) << c.from << " -> " << c.to;
    }
    // The steps to and from the base unit name the same causes; a value too
    // large for the base unit is named as such.
    const TUnitObject& mpa = *PropertyList().FindUnit("MPa(a)");
    EXPECT_EQ(kx::ConversionFaultText(mpa.ConversionToBaseUnit(1e308)),
              "Value in MPa(a) beyond the range of a double in the standard unit.");
    EXPECT_EQ(kx::ConversionFaultText(mpa.ConversionToBaseUnit(nan)), "Value in MPa(a) is not a number.");
    const TUnitObject& pa = *PropertyList().FindUnit("Pa(a)");
    EXPECT_EQ(kx::ConversionFaultText(pa.ConversionFromBaseUnit(1e304)),
              "Result beyond the range of a double in Pa(a).");
    EXPECT_EQ(pa.ConversionFromBaseUnit(2).Value, 200000.0);
    const TUnitObject& eff = *PropertyList().FindUnit("eff%");
    EXPECT_FALSE(eff.TryConvertToBaseUnit(inf));
    EXPECT_FALSE(eff.TryConvertFromBaseUnit(inf));
    EXPECT_EQ(eff.ConversionFromBaseUnit(inf).Fault, TConversionFault::Infinite);
}

}  // namespace
