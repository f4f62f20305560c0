/*
 * Pins down the saturating conversions and arithmetic: a result that does not fit becomes the
 * nearest limit of its type instead of wrapping. Most tests walk a table of inputs and expected
 * results, tracing the operands so that a failure names its row. The rows cluster at the limits,
 * where an off-by-one or a rounded bound would show. The tests share only the constants below, so
 * they can run in any order.
 */
#include "engine/math/checked.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

constexpr std::int32_t kMax32 = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kMax64 = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin64 = std::numeric_limits<std::int64_t>::min();
constexpr double kInf = std::numeric_limits<double>::infinity();

// NaN has no nearest limit and gives 0. Fractions are dropped toward zero, so -2.7 gives -2, where
// rounding down would give -3.
TEST(Checked, FloatingToInt32SaturatesAndTruncates) {
    struct Case {
        double in;
        std::int32_t out;
    } cases[] = {
        {std::nan(""), 0},
        {kInf, kMax32},
        {-kInf, kMin32},
        {1e300, kMax32},
        {-1e300, kMin32},
        {2147483647.0, kMax32},
        {2147483647.9, kMax32},
        {2147483648.0, kMax32},
        {-2147483648.0, kMin32},
        {-2147483648.9, kMin32},
        {-2147483649.0, kMin32},
        {2.7, 2},
        {-2.7, -2},
        {-0.0, 0},
        {0.9999, 0},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(ToInt32Saturating(c.in), c.out);
    }
    // The largest float below 2^31 still fits; 2^31 itself does not.
    EXPECT_EQ(ToInt32Saturating(2147483520.0f), 2147483520);
    EXPECT_EQ(ToInt32Saturating(2147483648.0f), kMax32);
}

// Doubles just below 2^63 lie 1024 apart, so 9223372036854774784 is the largest that fits. kMax64
// itself has no exact double.
TEST(Checked, FloatingToInt64SaturatesAndTruncates) {
    struct Case {
        double in;
        std::int64_t out;
    } cases[] = {
        {std::nan(""), 0},
        {kInf, kMax64},
        {-kInf, kMin64},
        {9223372036854775807.0, kMax64},  // this literal is 2^63, one past the maximum
        {9223372036854774784.0, 9223372036854774784},
        {-9223372036854775808.0, kMin64},
        {-9.3e18, kMin64},
        {-123456789012.9, -123456789012},
        {4e18, 4000000000000000000},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.in);
        EXPECT_EQ(ToInt64Saturating(c.in), c.out);
    }
    EXPECT_EQ(ToInt64Saturating(1e19f), kMax64);
}

TEST(Checked, IntegerNarrowingSaturates) {
    EXPECT_EQ(ToInt32Saturating(std::int64_t{3000000000}), kMax32);
    EXPECT_EQ(ToInt32Saturating(std::int64_t{-3000000000}), kMin32);
    EXPECT_EQ(ToInt32Saturating(std::int64_t{-5}), -5);
    // A plain cast of this value to a signed type would give -1, so the unsigned source must be
    // compared before it is converted.
    EXPECT_EQ(ToInt64Saturating(std::numeric_limits<std::uint64_t>::max()), kMax64);
    EXPECT_EQ(ToInt32Saturating(7), 7);
}

// One operand pair with its three expected results, each saturating on its own: kMax32 and kMin32
// sum to -1, while their difference and product hit opposite limits.
template <class T>
struct ArithmeticCase {
    T a, b, sum, difference, product;
};

// 46341 is the smallest integer whose square, 2147488281, exceeds kMax32. The row 0 - kMin32
// matters because kMin32 has no positive counterpart, so subtracting cannot be done by adding the
// negated operand.
TEST(Checked, Int32ArithmeticSaturates) {
    const ArithmeticCase<std::int32_t> cases[] = {
        {1, 2, 3, -1, 2},
        {kMax32, 1, kMax32, kMax32 - 1, kMax32},
        {kMin32, -1, kMin32, kMin32 + 1, kMax32},
        {kMax32, kMin32, -1, kMax32, kMin32},
        {0, kMin32, kMin32, kMax32, 0},
        {46341, 46341, 92682, 0, kMax32},
        {-46341, 46341, 0, -92682, kMin32},
        {kMin32, 2, kMin32 + 2, kMin32, kMin32},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference);
        EXPECT_EQ(SaturatingMul(c.a, c.b), c.product);
    }
}

// The same edges at 64 bits, where 3037000500 is the smallest integer whose square passes kMax64.
TEST(Checked, Int64ArithmeticSaturates) {
    const ArithmeticCase<std::int64_t> cases[] = {
        {1, 2, 3, -1, 2},
        {kMax64, 1, kMax64, kMax64 - 1, kMax64},
        {kMin64, -1, kMin64, kMin64 + 1, kMax64},
        {-1, kMin64, kMin64, kMax64, kMax64},
        {3037000500, 3037000500, 6074001000, 0, kMax64},
        {-3037000500, 3037000500, 0, -6074001000, kMin64},
        {8000000000000000000, 8000000000000000000, kMax64, 0, kMax64},
    };
    for (auto c : cases) {
        SCOPED_TRACE(testing::Message() << c.a << ", " << c.b);
        EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum);
        EXPECT_EQ(SaturatingSub(c.a, c.b), c.difference);
        EXPECT_EQ(SaturatingMul(c.a, c.b), c.product);
    }
    // The second operand follows the first one's type.
    std::int64_t big = kMax64;
    EXPECT_EQ(SaturatingAdd(big, 1), kMax64);
}

// Checked while compiling, where signed overflow is an error. The true product is 2^32, which
// would wrap to 0 in 32 bits.
static_assert(SaturatingMul(std::int32_t{65536}, 65536) == kMax32, "usable in constant expressions");

}  // namespace
}  // namespace engine
