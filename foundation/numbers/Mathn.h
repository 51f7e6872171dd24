#pragma once

#include <algorithm>
#include <cstdint>
#include <ranges>
#include <span>

#include "foundation/numbers/Number.h"

namespace Quorvane {

/// Arithmetic around Number.
class Mathn {
public:
    static constexpr int DefaultComparisonPrecision = 3;
    /// 10^-12, the band around zero that counts as zero.
    static const Number IsZeroTolerance;

    /// `n1` multiplied into One `power` times; One for a power of 0 or less.
    static Number Pow(Number n1, int power);
    /// n1 when n1 < n2, else n2.
    static Number Min(Number n1, Number n2) { return n1 < n2 ? n1 : n2; }
    /// n2 when n1 <= n2, else n1.
    static Number Max(Number n1, Number n2) { return n1 <= n2 ? n2 : n1; }
    /// The smallest value (the earliest on ties); Zero for none.
    static Number Min(std::span<const Number> values);
    /// The largest value (the earliest on ties); Zero for none.
    static Number Max(std::span<const Number> values);
    /// Keeps `precision` (0 to 15) significant digits of the mantissa, cutting toward zero after rounding
    /// away floating-point noise: 123.456 → 123, 1.23456 → 1.23 at precision 3. Throws
    /// ArgumentOutOfRangeException for another precision.
    static Number Truncate(Number n, int precision);
    static Number Abs(Number n);
    /// |n1 - n2| <= IsZeroTolerance.
    static bool Approximately(Number n1, Number n2) { return Approximately(n1, n2, IsZeroTolerance); }
    /// |n1 - n2| <= tolerance.
    static bool Approximately(Number n1, Number n2, Number tolerance) { return Abs(n1 - n2) <= tolerance; }
    /// -IsZeroTolerance < n1 < IsZeroTolerance.
    static bool IsApproximatelyZero(Number n1) { return -IsZeroTolerance < n1 && n1 < IsZeroTolerance; }

    /// Zero plus each number in order.
    template <std::ranges::input_range R>
    static Number Sum(R&& numbers) {
        Number total = Number::Zero;
        for (const Number& n : numbers)
            total = total + n;
        return total;
    }
    /// Zero plus the number `selector` picks from each element, in order.
    template <std::ranges::input_range R, class Selector>
    static Number Sum(R&& items, Selector selector) {
        Number total = Number::Zero;
        for (auto&& item : items)
            total = total + Number(selector(item));
        return total;
    }

    /// from + (to - from) × t, with t clamped to [0, 1].
    static Number Lerp(Number from, Number to, float t);
    /// initial × difference^(n - 1); initial for n <= 1.
    static Number GeometricProgressionProduct(int initial, int difference, int n);
    /// The sum of GeometricProgressionProduct(initial, difference, i) for i = 1 … n; Zero for n <= 0.
    static Number GeometricProgressionProductsSum(int initial, int difference, int n);
    static bool IsNegative(Number n) { return n.DecimalValue() < 0; }
};

inline constexpr Number Mathn::IsZeroTolerance{Number::Raw{}, 1.0, -4};

}  // namespace Quorvane
