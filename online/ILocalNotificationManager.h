#pragma once

#include "online/ILocalNotifiable.h"

#include <memory>

/// The device reminders.
class ILocalNotificationManager {
public:
    virtual ~ILocalNotificationManager() = default;
    /// Replaces the registered reminders with the settings' list.
    virtual void ResetNotifiables() = 0;
    /// Adds one reminder.
    virtual void RegisterNotifiable(std::unique_ptr<ILocalNotifiable> notifiable) = 0;
    /// Initializes local and push notifications.
    virtual void Initialize() = 0;
    /// When reminders are active, cancels and reschedules every registered one.
    virtual void ScheduleAll() = 0;
    virtual void Dispose() = 0;
};
