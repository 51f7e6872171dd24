#pragma once

#include <chrono>
#include <vector>

/// Moves a reminder out of the night and away from the ones already scheduled.
class ILocalNotificationScheduler {
public:
    using TimeSpan = std::chrono::system_clock::duration;
    using TimePoint = std::chrono::system_clock::time_point;
    virtual ~ILocalNotificationScheduler() = default;
    /// The delay to use for a wanted delay, given the local time now and the delays already scheduled.
    virtual TimeSpan GetNextAvailableTime(TimeSpan timeToNotify, TimePoint now,
                                          const std::vector<TimeSpan>& scheduledNotifications) const = 0;
};
