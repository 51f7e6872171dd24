/*
 * Converts both ways between clock time points and whole seconds counted from one shared epoch.
 */
#include "foundation/extensions/DateTimeExtensions.h"

#include "foundation/extensions/ArgumentChecks.h"

namespace Quorvane {

std::int64_t DateTimeExtensions::ToUnixTimestamp(std::chrono::system_clock::time_point dateTime) {
    // The fraction is dropped toward zero: 1.9 s gives 1, and -1.9 s gives -1.
    return std::chrono::duration_cast<std::chrono::seconds>(dateTime - unixStart).count();
}

std::chrono::system_clock::time_point DateTimeExtensions::FromUnixTimestamp(std::int64_t unixTimeStamp) {
    using Duration = std::chrono::system_clock::duration;
    // Largest whole second the clock's duration can hold; checking against it first keeps the
    // conversion to clock ticks from overflowing.
    constexpr std::int64_t limit = std::chrono::duration_cast<std::chrono::seconds>(Duration::max()).count();
    if (unixTimeStamp > limit || unixTimeStamp < -limit)
        throw ArgumentChecks::OutOfRange("unixTimeStamp");
    return unixStart + std::chrono::duration_cast<Duration>(std::chrono::seconds(unixTimeStamp));
}

}  // namespace Quorvane
