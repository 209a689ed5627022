// Powers of one base for a set of exponents: the products and the square
// root against the library's pow, and the faults of powers that do not
// exist.
#include "MathUtils.h"
#include "PowerSet.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// Integral, half-integral, negative, beyond the table and general
// exponents, as the published term tables have them.
const double Exponents[] = {0, 1, 2, 3, 4, 15, 30, 64, 65, 0.5, 7.5, -0.5, -1.5, -2, 1.0 / 3, -1.75, 2.5, 0.875};

TEST(PowerSet, PowersEqualPow)
{
    for (const bool positive : {true, false}) {
        kx::TPowerSet set(positive);
        std::vector<int> index;
        for (const double e : Exponents) index.push_back(set.Add(e));
        for (const double x : {1e-3, 0.37, 1.0, 1.2345678, 2.9}) {
            double values[kx::TPowerSet::Size];
            set.Evaluate(x, values);
            for (std::size_t i = 0; i < index.size(); ++i) {
                const double expected = std::pow(x, Exponents[i]);
                // A chain of at most log2(64) products, each within half an
                // ulp; beyond the table Power's up to 64 products.
                const double tolerance = Exponents[i] > kx::TPowerSet::MaxIntegral ? 1e-13 : 1e-14;
                EXPECT_NEAR(values[index[i]], expected, tolerance * expected)
                    << "x=" << x << " e=" << Exponents[i] << " positive=" << positive;
            }
        }
    }
}

TEST(PowerSet, AnExponentAddedTwiceHasOneIndex)
{
    kx::TPowerSet set(true);
    for (const double e : Exponents) EXPECT_EQ(set.Add(e), set.Add(e)) << e;
    EXPECT_EQ(set.Add(15), 15);  // its own index in the table
}

TEST(PowerSet, PowersThatDoNotExistAreFaults)
{
    double values[kx::TPowerSet::Size];
    kx::TPowerSet tau(true);
    tau.Add(2);
    EXPECT_THROW(tau.Evaluate(-1, values), kx::ArithmeticFault);
    EXPECT_THROW(tau.Evaluate(std::nan(""), values), kx::ArithmeticFault);

    kx::TPowerSet delta(false);
    const int cube = delta.Add(3), half = delta.Add(0.5), general = delta.Add(0.875);
    delta.Evaluate(0, values);  // zero density: every power 0
    EXPECT_EQ(values[cube], 0);
    EXPECT_EQ(values[half], 0);
    EXPECT_EQ(values[general], 0);
    EXPECT_THROW(delta.Evaluate(-0.5, values), kx::ArithmeticFault);
    kx::TPowerSet integral(false);
    const int i3 = integral.Add(3);
    integral.Evaluate(-2, values);  // integral powers of a negative base exist
    EXPECT_EQ(values[i3], -8);
}

}  // namespace
