#pragma once

#include <cstdint>

/// The units a duration text may use, as flags.
enum class TimeFormatterUnit : std::int32_t {
    None = 1,
    Seconds = 2,
    Minutes = 4,
    Hours = 8,
    Days = 16,
    /// Every unit: every bit but the lowest.
    All = -2,
};

constexpr TimeFormatterUnit operator|(TimeFormatterUnit a, TimeFormatterUnit b) {
    return static_cast<TimeFormatterUnit>(static_cast<std::int32_t>(a) | static_cast<std::int32_t>(b));
}

constexpr TimeFormatterUnit operator&(TimeFormatterUnit a, TimeFormatterUnit b) {
    return static_cast<TimeFormatterUnit>(static_cast<std::int32_t>(a) & static_cast<std::int32_t>(b));
}
