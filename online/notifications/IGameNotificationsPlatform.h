#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "online/notifications/IGameNotification.h"

/// The device's local notifications as the reminders use them.
class IGameNotificationsPlatform {
public:
    virtual ~IGameNotificationsPlatform() = default;
    /// Raised with each notification the device delivers while the game listens.
    virtual Engine::Event<IGameNotification*>& OnNotificationReceived() = 0;
    virtual bool HasPermissions() const = 0;
    virtual void Initialize() = 0;
    /// A new notification to fill in and schedule.
    virtual std::unique_ptr<IGameNotification> CreateNotification() = 0;
    /// Hands the notification to the device. Throws ArgumentNullException naming "gameNotification"
    /// for none.
    virtual void ScheduleNotification(IGameNotification* gameNotification) = 0;
    /// Cancels one scheduled notification.
    virtual void CancelNotification(int notificationId) = 0;
    /// Removes one displayed notification.
    virtual void DismissNotification(int notificationId) = 0;
    /// Cancels every scheduled notification of the game and removes every displayed one.
    virtual void CancelAllScheduledNotifications() = 0;
    virtual void DismissAllDisplayedNotifications() = 0;
    /// The notification whose tap opened the application, or null.
    virtual std::unique_ptr<IGameNotification> GetLastNotification() = 0;
    virtual void OnForeground() = 0;
    virtual void OnBackground() = 0;
    virtual void Dispose() = 0;
};
