#include <ctime>

#include "app/session/IDateTimeProvider.h"

namespace {
// Local midnight `daysAhead` days after the local date of the instant, letting mktime settle the
// offset in force on that date (so a day is 23 or 25 hours across a DST change).
IDateTimeProvider::TimePoint Midnight(IDateTimeProvider::TimePoint instant, int daysAhead) {
    std::time_t t = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&t, &local);
    local.tm_mday += daysAhead;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}
}  // namespace

DateTimeProvider& DateTimeProvider::Instance() {
    static DateTimeProvider instance;
    return instance;
}
IDateTimeProvider::TimePoint DateTimeProvider::UtcNow() const { return std::chrono::system_clock::now(); }
IDateTimeProvider::TimePoint DateTimeProvider::Now() const { return std::chrono::system_clock::now(); }
IDateTimeProvider::TimePoint DateTimeProvider::Today() const { return LocalMidnightOf(Now()); }

IDateTimeProvider::TimePoint NextLocalMidnight(IDateTimeProvider::TimePoint instant) { return Midnight(instant, 1); }
IDateTimeProvider::TimePoint LocalMidnightOf(IDateTimeProvider::TimePoint instant) { return Midnight(instant, 0); }
