/*
 * Supplies the Number arithmetic that needs loops or work on the mantissa. Truncate, Abs and Lerp
 * split a Number into mantissa and power and build a new one, while the other functions rely on
 * Number's operators; the progression sum builds on the product, which builds on Pow.
 */
#include "foundation/numbers/Mathn.h"

#include <cmath>

#include "foundation/core/Exceptions.h"

namespace Quorvane {

namespace {

/// Rounds to `digits` decimal places with midpoints away from zero, leaving magnitudes of 1e16 and more
/// (which have no fraction) unchanged.
double RoundAwayFromZero(double value, int digits) {
    if (std::fabs(value) >= 1e16)
        return value;
    double power10 = std::pow(10.0, digits);
    value *= power10;
    double integral = 0;
    double fraction = std::modf(value, &integral);
    // modf gives the fraction the sign of the value, so -2.5 splits into -2 and -0.5 and becomes
    // -3.
    if (std::fabs(fraction) >= 0.5)
        integral += fraction > 0 ? 1.0 : -1.0;
    return integral / power10;
}

}  // namespace

Number Mathn::Pow(Number n1, int power) {
    Number result = Number::One;
    for (int i = 0; i < power; ++i)
        result = result * n1;
    return result;
}

Number Mathn::Min(std::span<const Number> values) {
    if (values.empty())
        return Number::Zero;
    Number result = values.front();
    for (const Number& value : values.subspan(1)) {
        if (value < result)
            result = value;
    }
    return result;
}

Number Mathn::Max(std::span<const Number> values) {
    if (values.empty())
        return Number::Zero;
    Number result = values.front();
    for (const Number& value : values.subspan(1)) {
        if (value > result)
            result = value;
    }
    return result;
}

Number Mathn::Truncate(Number n, int precision) {
    if (precision < 0 || precision > 15) {
        throw ArgumentOutOfRangeException(
            "Specified argument was out of the range of valid values. (Parameter 'precision')");
    }
    double mantissa = n.DecimalValue();
    // Zero has no finite logarithm, and NaN or infinity has no digits to cut, so these return
    // unchanged.
    if (mantissa == 0 || !std::isfinite(mantissa))
        return n;
    double magnitude = std::log10(std::fabs(mantissa));
    // Only a mantissa left unnormalised at the power bounds falls outside 0 … 2; it is kept as it is.
    if (!(magnitude > -300 && magnitude < 300))
        return n;
    int k = static_cast<int>(magnitude);
    // Scales the wanted digits in front of the decimal point. At precision 3, 123.456 has k = 2
    // and f = 1, giving 123; 1.23456 has k = 0 and f = 100, giving 123.456, cut to 123 and divided
    // back to 1.23.
    double f = std::pow(10.0, precision - 1 - k);
    // Rounding comes before the cut so that a product landing at 122.99999999999999 counts as 123
    // instead of losing a unit.
    double rounded = RoundAwayFromZero(mantissa * f, precision);
    return Number(std::trunc(rounded) / f, n.PowerValue());
}

Number Mathn::Abs(Number n) {
    return Number(Number::Raw{}, std::fabs(n.DecimalValue()), n.PowerValue());
}

Number Mathn::Lerp(Number from, Number to, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    Number d = to - from;
    // Only the mantissa of the difference is scaled; its power stays the same.
    return from + Number(d.DecimalValue() * t, d.PowerValue());
}

Number Mathn::GeometricProgressionProduct(int initial, int difference, int n) {
    if (n <= 1)
        return Number(initial);
    // For initial 2, difference 3 and n = 4 this is 2 × 27 = 54.
    return Number(initial) * Pow(Number(difference), n - 1);
}

Number Mathn::GeometricProgressionProductsSum(int initial, int difference, int n) {
    Number sum = Number::Zero;
    // Starting at 1 makes the first term `initial` itself: 2, 3 and n = 3 give 2 + 6 + 18 = 26.
    // Each term computes its power afresh, so the work grows with the square of n.
    for (int i = 1; i <= n; ++i)
        sum = sum + GeometricProgressionProduct(initial, difference, i);
    return sum;
}

}  // namespace Quorvane
