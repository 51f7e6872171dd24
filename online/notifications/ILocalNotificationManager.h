#pragma once

#include <memory>

#include "online/notifications/ILocalNotifiable.h"

/// The device reminders.
class ILocalNotificationManager {
public:
    virtual ~ILocalNotificationManager() = default;
    /// Whether the platform lets the game post notifications.
    virtual bool HasPermissions() const = 0;
    /// Whether the player has reminders on.
    virtual bool IsActive() const = 0;
    /// Starts the platform and the push messages after permission was given.
    virtual void GrantPermission() = 0;
    /// Forgets the pending reminders and cancels every scheduled and displayed one.
    virtual void CancelAll() = 0;
    /// Initializes local and push notifications and follows the reminder option.
    virtual void Initialize() = 0;
    /// When reminders are active, cancels and reschedules every registered one.
    virtual void ScheduleAll() = 0;
    /// The reminder option changed: off cancels everything, on waits for the next pause.
    virtual void SetNotificationActive(bool active) = 0;
    /// Adds one reminder.
    virtual void RegisterNotifiable(std::unique_ptr<ILocalNotifiable> notifiable) = 0;
    /// Replaces the registered reminders with the settings' list.
    virtual void ResetNotifiables() = 0;
    virtual void Dispose() = 0;
};
