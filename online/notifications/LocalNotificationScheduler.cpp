/*
 * Turns a wished delay into one that lands in the permitted hours, respects the minimum and avoids
 * delays already scheduled. Delays count from the `now` passed in, and only the hour check goes
 * through the local calendar. The calculation records nothing, so the caller has to add the result
 * to its list before asking for the next one.
 */
#include "online/notifications/LocalNotificationScheduler.h"

#include <algorithm>
#include <ctime>
#include <optional>

namespace {

using TimeSpan = ILocalNotificationScheduler::TimeSpan;
using TimePoint = ILocalNotificationScheduler::TimePoint;

TimeSpan Seconds(float seconds) {
    // Going through double keeps fractions of a second; the cast then truncates to the clock's
    // tick.
    return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(seconds));
}

// The local clock's hour of the instant.
int LocalHour(TimePoint instant) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local.tm_hour;
}

// The instant of `hour` o'clock on the local date of `instant`, `days` days later.
TimePoint LocalHourOf(TimePoint instant, int hour, int days) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(instant);
    std::tm local{};
    localtime_r(&seconds, &local);
    // mktime normalises an overflowing day: 31 January plus one day, held as 32 January, becomes 1
    // February.
    local.tm_mday += days;
    local.tm_hour = hour;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Minus one makes mktime work out whether daylight saving applies on the new date, which may
    // differ from the original one.
    local.tm_isdst = -1;
    return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

}  // namespace

LocalNotificationScheduler::LocalNotificationScheduler(const ILocalNotificationManagerSettings& settings)
    : startHour(settings.StartHour()),
      endHour(settings.EndHour()),
      minimumDelay(Seconds(settings.MinimumTimeToNotify())),
      interval(Seconds(settings.NotificationInterval())) {}

TimeSpan LocalNotificationScheduler::GetNextAvailableTime(
    TimeSpan timeToNotify, TimePoint now, const std::vector<TimeSpan>& scheduledNotifications) const {
    TimeSpan delay = timeToNotify;
    const TimePoint target = now + timeToNotify;
    const int hour = LocalHour(target);
    // The permitted window includes the start hour, excludes the end hour and lies within one day.
    // With 9 and 21, a target at 7:40 moves to 9:00 the same day, and one at 21:10 to 9:00 the
    // next day.
    if (hour < startHour || hour >= endHour) {
        const TimePoint allowed = LocalHourOf(target, startHour, hour < startHour ? 0 : 1);
        if (allowed > now)
            delay = std::max(timeToNotify, allowed - now);
    }
    delay = std::max(delay, minimumDelay);
    TimeSpan window = interval;
    std::optional<TimeSpan> latestConflict;
    // Each conflict widens the window by one interval, so a chain of reminders is followed to its
    // end; this relies on ascending order. With an interval of 1 h, a delay of 2 h and reminders
    // at 2.5 h and 3.5 h, the gaps 0.5 and 1.5 fit windows of 1 and 2, and the result is 4.5 h.
    // Reminders earlier than the delay are passed over.
    for (TimeSpan scheduled : scheduledNotifications) {
        const TimeSpan gap = scheduled - delay;
        if (gap >= TimeSpan::zero() && gap <= window) {
            window += interval;
            latestConflict = latestConflict ? std::max(*latestConflict, scheduled) : scheduled;
        }
    }
    return latestConflict ? *latestConflict + interval : delay;
}
