#include "foundation/providers/DateTimeProvider.h"

#include <ctime>

#include "engine/core/WallClock.h"

namespace Quorvane {

DateTimeProvider& DateTimeProvider::Instance() {
    static DateTimeProvider instance;
    return instance;
}

IDateTimeProvider::TimePoint DateTimeProvider::UtcNow() const {
    return Engine::WallClock::Now();
}

IDateTimeProvider::TimePoint DateTimeProvider::Now() const {
    return Engine::WallClock::Now();
}

IDateTimeProvider::TimePoint DateTimeProvider::Today() const {
    return LocalMidnight(Engine::WallClock::Now());
}

IDateTimeProvider::TimePoint DateTimeProvider::LocalMidnight(TimePoint instant) {
    // The re-entrant C calls read the time zone without changing any process-wide setting.
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) {
        return std::chrono::floor<std::chrono::days>(instant);  // no local reading: the UTC date
    }
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    local.tm_isdst = -1;  // whichever offset holds at midnight
    const std::time_t midnight = std::mktime(&local);
    if (midnight == static_cast<std::time_t>(-1))
        return std::chrono::floor<std::chrono::days>(instant);
    return std::chrono::system_clock::from_time_t(midnight);
}

}  // namespace Quorvane
