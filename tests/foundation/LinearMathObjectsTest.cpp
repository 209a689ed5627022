/*
 * Checks a vector whose elements are numbered from 1 and whose accessors report a bad index
 * through a code instead of throwing, while an overflow in Norm does throw.
 */
#include "LinearMathObjects.h"
#include "MathUtils.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

TEST(Vector, IndexChecks)
{
    kx::TVector v;
    v.Initialize(3);
    EXPECT_EQ(v.Dimension(), 3);
    struct Case { std::uint16_t index; std::uint16_t setCode, getCode; };
    const Case cases[] = {{0, 9007, 9008}, {1, 0, 0}, {3, 0, 0}, {4, 9007, 9008}, {65535, 9007, 9008}};
    for (const Case& c : cases) {
        // Starts at 1 so that a successful call has to write 0 itself. With three elements, 0 and
        // 4 are the nearest refused indices.
        std::uint16_t code = 1;
        v.SetElement(c.index, 2.5, code);
        EXPECT_EQ(code, c.setCode) << c.index;
        code = 1;
        EXPECT_EQ(v.GetElement(c.index, code), c.getCode == 0 ? 2.5 : 0.0) << c.index;
        EXPECT_EQ(code, c.getCode) << c.index;
    }
    // A refused set changes nothing.
    std::uint16_t code = 0;
    EXPECT_EQ(v.GetElement(2, code), 0.0);
    EXPECT_EQ(v.Dimension(), 3);
}

TEST(Vector, NormCopyZero)
{
    kx::TVector v;
    std::uint16_t code = 0;
    EXPECT_EQ(v.Norm(), 0.0);
    v.Initialize(2);
    v.SetElement(1, 3, code);
    v.SetElement(2, -4, code);
    EXPECT_EQ(v.Norm(), 5.0);

    kx::TVector copy;
    // Begins longer than the source, so Copy, which writes into its argument, must also shrink the
    // target to 2.
    copy.Initialize(7);
    v.Copy(copy);
    EXPECT_EQ(copy.Dimension(), 2);
    EXPECT_EQ(copy.GetElement(2, code), -4.0);
    // Copying onto itself must not lose the elements or the dimension.
    v.Copy(v);
    EXPECT_EQ(v.Dimension(), 2);

    v.Zero();
    EXPECT_EQ(v.Dimension(), 2);
    EXPECT_EQ(v.GetElement(1, code), 0.0);
    v.Initialize(65535);
    EXPECT_EQ(v.Dimension(), 65535);
    v.Erase();
    EXPECT_EQ(v.Dimension(), 0);

    v.Initialize(2);
    v.SetElement(1, 1e200, code);
    EXPECT_THROW(v.Norm(), kx::ArithmeticFault);  // the sum of squares overflows
}

}  // namespace
