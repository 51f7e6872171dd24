#pragma once

#include <memory>
#include <vector>

#include "online/notifications/ILocalNotifiable.h"

/// The tuning of the reminders: the quiet-hours numbers and the sources every manager starts with.
class ILocalNotificationManagerSettings {
public:
    virtual ~ILocalNotificationManagerSettings() = default;
    /// Seconds.
    virtual float MinimumTimeToNotify() const = 0;
    /// Seconds.
    virtual float NotificationInterval() const = 0;
    virtual int StartHour() const = 0;
    virtual int EndHour() const = 0;
    virtual const std::vector<std::shared_ptr<ILocalNotifiable>>& LocalNotifiables() const = 0;
};
