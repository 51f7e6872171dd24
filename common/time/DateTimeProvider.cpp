#include "common/time/IDateTimeProvider.h"

DateTimeProvider& DateTimeProvider::Instance() {
    static DateTimeProvider instance;
    return instance;
}

IDateTimeProvider::TimePoint NextLocalMidnight(IDateTimeProvider::TimePoint instant) {
    // Local days last 23 to 25 hours, so 36 hours after a midnight always lies in the next day.
    return LocalMidnightOf(LocalMidnightOf(instant) + std::chrono::hours(36));
}
