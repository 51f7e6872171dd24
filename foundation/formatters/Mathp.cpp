/*
 * Small numeric helpers for clamping, combining multipliers, rounding to multiples, interpolation
 * and leading digits. The rounding methods compute in 64 bits and pass results through Narrow,
 * which throws instead of wrapping.
 */
#include "foundation/formatters/Mathp.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "foundation/core/Exceptions.h"

namespace {
int Narrow(std::int64_t value) {
    if (value > std::numeric_limits<int>::max() || value < std::numeric_limits<int>::min())
        throw Quorvane::ArgumentOutOfRangeException("The result " + std::to_string(value) +
                                                    " lies beyond the int range.");
    return static_cast<int>(value);
}

void RequireMultiple(int multiple) {
    if (multiple == 0)
        throw Quorvane::ArgumentOutOfRangeException("Attempted to divide by zero. (Parameter 'multiple')");
}
}  // namespace

float Mathp::WrapAngle180(float angle) {
    return std::fmod(angle + 540.0f, 360.0f) - 180.0f;
}

double Mathp::Clamp(double value, double min, double max) {
    if (value < min)
        return min;
    if (value > max)
        return max;
    return value;
}

double Mathp::Clamp01(double value) {
    return Clamp(value, 0.0, 1.0);
}

float Mathp::SumMultipliers(float a, float b) {
    if (a == 1.0f)
        return b;
    if (b == 1.0f)
        return a;
    // Neutral values were handled above, so a 1 never adds to the sum. The collection overload
    // relies on this by starting from 1: 1.5, 1 and 2 give 3.5.
    return a + b;
}

float Mathp::SumMultipliers(float a, float b, float c) {
    return SumMultipliers(a, SumMultipliers(b, c));
}

float Mathp::SumMultipliers(std::span<const float> collection) {
    float sum = 1.0f;
    for (float multiplier : collection)
        sum = SumMultipliers(sum, multiplier);
    return sum;
}

int Mathp::CeilToMultipleOf5(float value) {
    const float ceiled = std::ceil(value);
    // Out-of-range and NaN values saturate rather than invoke an undefined conversion.
    if (std::isnan(ceiled))
        return 0;
    // The bound is 2 to the power 31, because the largest int has no exact float. Saturating there
    // makes the int overload throw, as the next multiple of 5, 2147483650, does not fit.
    if (ceiled >= 2147483648.0f)
        return CeilToMultipleOf5(std::numeric_limits<int>::max());
    if (ceiled < -2147483648.0f)
        return CeilToMultipleOf5(std::numeric_limits<int>::min());
    return CeilToMultipleOf5(static_cast<int>(ceiled));
}

int Mathp::CeilToMultipleOf5(int value) {
    return CeilToNearestMultiple(value, 5);
}

int Mathp::CeilToNearestMultiple(int n, int multiple) {
    if (n == 0)
        return 0;
    if (n < multiple)
        return multiple;
    // The zero check sits after the early returns but must precede the modulo, which is undefined
    // for 0.
    RequireMultiple(multiple);
    const std::int64_t wide = n;
    const std::int64_t remainder = wide % multiple;
    // For n 12 and multiple 5 the remainder is 2, giving 12 + 5 - 2 = 15; 10 stays 10.
    return Narrow(remainder == 0 ? wide : wide + multiple - remainder);
}

int Mathp::FloorToNearestMultiple(int n, int multiple) {
    if (n < multiple)
        return 0;
    RequireMultiple(multiple);
    const std::int64_t wide = n;
    return Narrow(wide - wide % multiple);
}

int Mathp::ToNearestMultiple(int n, int multiple) {
    if (n == 0)
        return 0;
    if (n < multiple)
        return multiple;
    RequireMultiple(multiple);
    // Adding half a multiple and then cutting the remainder rounds to the nearest: with multiple
    // 5, 12 becomes 14 and then 10, while 13 becomes 15.
    const std::int64_t shifted = static_cast<std::int64_t>(n) + multiple / 2;
    return Narrow(shifted - shifted % multiple);
}

bool Mathp::IsPowerOfTwo(int value) {
    const auto bits = static_cast<std::uint32_t>(value);
    return (bits & (bits - 1u)) == 0;
}

double Mathp::InverseLerp(double a, double b, double value) {
    // Avoids a division by zero. A descending range works too: from 10 to 0, the value 7.5 gives
    // 0.25.
    if (a == b)
        return 0.0;
    return Clamp01((value - a) / (b - a));
}

float Mathp::InverseLerpUnclamped(float a, float b, float value) {
    if (a == b)
        return 0.0f;
    return (value - a) / (b - a);
}

int Mathp::GetFirstDigits(int num, int digits) {
    if (num == 0)
        return 0;
    const double magnitude = std::fabs(static_cast<double>(num));
    // The divisor leaves the wanted digits before the decimal point: for 12345 and 2 digits it is
    // 10 to the power 4 - 2 + 1, so 12.345 is cut to 12.
    const double divisor = std::pow(10.0, std::floor(std::log10(magnitude)) - digits + 1);
    const double first = std::trunc(magnitude / divisor);
    // Asking for more digits than the number has makes the divisor smaller than 1 and would append
    // zeros, so the magnitude itself is returned.
    if (first >= magnitude)
        return Narrow(static_cast<std::int64_t>(magnitude));
    return static_cast<int>(first);
}
