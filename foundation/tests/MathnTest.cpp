/*
 * Checks the arithmetic helpers for Number, a value written as a mantissa and a power of one
 * thousand, so Number(1.024, 1) is 1024. Each test feeds small values whose results can be worked
 * out by hand, along with edge cases such as empty lists, zero, infinity and out-of-range
 * parameters.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/core/Exceptions.h"
#include "foundation/numbers/Mathn.h"

namespace {

using Quorvane::Mathn;
using Quorvane::Number;

TEST(MathnTest, PowMultipliesRepeatedlyAndNonPositivePowersGiveOne) {
    EXPECT_EQ(Mathn::Pow(Number(2), 10), Number(1.024, 1));
    EXPECT_EQ(Mathn::Pow(Number(7), 0), Number::One);
    // A negative power gives one, not the reciprocal 1/343.
    EXPECT_EQ(Mathn::Pow(Number(7), -3), Number::One);
}

TEST(MathnTest, MinAndMaxOfArraysKeepTheEarliestOnTiesAndGiveZeroWhenEmpty) {
    // 1500 with power 0 and 1.5 with power 1 are the same value written in two ways, so the
    // maximum is a tie.
    std::vector<Number> values{Number(3), Number(1500, 0), Number(1.5, 1), Number(-2)};
    EXPECT_EQ(Mathn::Max(values), Number(1.5, 1));
    EXPECT_EQ(Mathn::Min(values), Number(-2));
    EXPECT_EQ(Mathn::Max(std::vector<Number>{}), Number::Zero);
    EXPECT_EQ(Mathn::Min(std::vector<Number>{}), Number::Zero);
    EXPECT_EQ(Mathn::Min(Number(1), Number(2)), Number(1));
    EXPECT_EQ(Mathn::Max(Number(1), Number(2)), Number(2));
}

TEST(MathnTest, TruncateKeepsSignificantDigitsTowardZero) {
    // Three digits are counted from the first significant one: 12.3456 keeps one decimal and
    // 1.23456 keeps two. Digits are cut, not rounded, so 9.999 gives 9.99 and -1.23456 gives
    // -1.23. The power stays at 4.
    const std::pair<double, double> cases[] = {
        {123.456, 123}, {12.3456, 12.3}, {1.23456, 1.23}, {-1.23456, -1.23}, {9.999, 9.99}, {1.1, 1.1},
    };
    for (const auto& [value, expected] : cases) {
        Number truncated = Mathn::Truncate(Number(value, 4), 3);
        EXPECT_DOUBLE_EQ(truncated.DecimalValue(), expected) << value;
        EXPECT_EQ(truncated.PowerValue(), 4);
    }
    EXPECT_EQ(Mathn::Truncate(Number::Zero, 3), Number::Zero);
    EXPECT_EQ(Mathn::Truncate(Number::Infinity, 3), Number::Infinity);
    EXPECT_THROW(Mathn::Truncate(Number(1), 16), Quorvane::ArgumentOutOfRangeException);
}

TEST(MathnTest, ToleranceComparisons) {
    // The limit is exclusive: a value equal to the tolerance no longer counts as zero.
    EXPECT_FALSE(Mathn::IsApproximatelyZero(Mathn::IsZeroTolerance));
    EXPECT_TRUE(Mathn::IsApproximatelyZero(Number(1, -5)));
    EXPECT_TRUE(Mathn::IsApproximatelyZero(Number(-1, -5)));
    EXPECT_TRUE(Mathn::Approximately(Number(1), Number(1) + Number(5, -5)));
    // The difference of 0.001 is too large for the default tolerance but lies within the 0.01
    // passed below.
    EXPECT_FALSE(Mathn::Approximately(Number(1), Number(1.001)));
    EXPECT_TRUE(Mathn::Approximately(Number(1), Number(1.001), Number(0.01)));
}

TEST(MathnTest, AbsAndIsNegativeLookAtTheMantissa) {
    EXPECT_EQ(Mathn::Abs(Number(-3, 2)), Number(3, 2));
    // However small the value, here -1 with power -9, its sign decides; no tolerance applies.
    EXPECT_TRUE(Mathn::IsNegative(Number(-1, -9)));
    EXPECT_FALSE(Mathn::IsNegative(Number::Zero));
}

TEST(MathnTest, SumAddsInOrderWithOrWithoutASelector) {
    std::vector<Number> numbers{Number(1), Number(999), Number(1, 2)};
    // 1 + 999 + 1,000,000 = 1,001,000, which is 1.001 with power 2.
    EXPECT_EQ(Mathn::Sum(numbers), Number(1.001, 2));
    struct Item {
        int value;
    };
    std::vector<Item> items{{2}, {3}};
    EXPECT_EQ(Mathn::Sum(items, [](const Item& item) { return Number(item.value); }), Number(5));
    EXPECT_EQ(Mathn::Sum(std::vector<Number>{}), Number::Zero);
}

TEST(MathnTest, LerpClampsItsParameter) {
    EXPECT_EQ(Mathn::Lerp(Number(10), Number(20), 0.5f), Number(15));
    // 2 is clamped to 1 and gives the end value, and -1 below is clamped to 0 and gives the start.
    EXPECT_EQ(Mathn::Lerp(Number(10), Number(20), 2.0f), Number(20));
    EXPECT_EQ(Mathn::Lerp(Number(10), Number(20), -1.0f), Number(10));
}

TEST(MathnTest, GeometricProgressions) {
    EXPECT_EQ(Mathn::GeometricProgressionProduct(3, 2, 1), Number(3));
    EXPECT_EQ(Mathn::GeometricProgressionProduct(3, 2, 0), Number(3));
    // The fourth term is 3 * 2 * 2 * 2 = 24. Index 1 is the first term itself, and index 0 gives
    // that same 3.
    EXPECT_EQ(Mathn::GeometricProgressionProduct(3, 2, 4), Number(24));
    // 3 + 6 + 12 + 24 = 45. A count of zero adds nothing and gives zero.
    EXPECT_EQ(Mathn::GeometricProgressionProductsSum(3, 2, 4), Number(45));
    EXPECT_EQ(Mathn::GeometricProgressionProductsSum(3, 2, 0), Number::Zero);
}

}  // namespace
