/*
 * Composes the test clock's fixed start instant from calendar parts.
 */
#include "settings/testing/TestDateTimeProvider.h"

namespace Quorvane::Testing {

IDateTimeProvider::TimePoint TestDateTimeProvider::StartInstant() {
    using namespace std::chrono;
    constexpr year_month_day date{year{2123}, month{4}, day{5}};
    // The sum is in milliseconds; the cast converts it to the system clock's own tick.
    return time_point_cast<system_clock::duration>(sys_days{date} + hours{6} + minutes{7} + seconds{8} +
                                                   milliseconds{9});
}

}  // namespace Quorvane::Testing
