#pragma once

#include <chrono>
#include <cstdint>

namespace Quorvane {

/// Conversions between UTC times and Unix timestamps.
class DateTimeExtensions {
public:
    /// 1970-01-01 00:00:00 UTC.
    static constexpr std::chrono::system_clock::time_point unixStart{};

    /// Whole seconds from unixStart to `dateTime`, truncated toward zero.
    static std::int64_t ToUnixTimestamp(std::chrono::system_clock::time_point dateTime);
    /// unixStart plus `unixTimeStamp` seconds; throws ArgumentOutOfRangeException beyond the clock's range.
    static std::chrono::system_clock::time_point FromUnixTimestamp(std::int64_t unixTimeStamp);
};

}  // namespace Quorvane
