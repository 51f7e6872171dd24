#pragma once

#include <climits>
#include <cstdint>

/// The whole number nearest to `value` that a 32-bit signed integer holds: sums of balances and energy
/// stop at the largest value instead of wrapping round.
constexpr int SaturatingInt(std::int64_t value) {
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}
