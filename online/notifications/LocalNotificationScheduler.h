#pragma once

#include "online/notifications/ILocalNotificationManagerSettings.h"
#include "online/notifications/ILocalNotificationScheduler.h"

/// The quiet-hours scheduler: reminders only between the start and the end hour, at least the minimum
/// delay ahead, and an interval apart from the ones scheduled. The manager holds one but does not ask it.
class LocalNotificationScheduler final : public ILocalNotificationScheduler {
public:
    explicit LocalNotificationScheduler(const ILocalNotificationManagerSettings& settings);
    /// `now` is the instant of the local reading; hours are the local time zone's.
    TimeSpan GetNextAvailableTime(TimeSpan timeToNotify, TimePoint now,
                                  const std::vector<TimeSpan>& scheduledNotifications) const override;

private:
    int startHour;
    int endHour;
    TimeSpan minimumDelay;
    TimeSpan interval;
};
