#pragma once

#include <chrono>
#include <string>

#include "common/analytics/LocalNotificationType.h"

/// The reminders' sender, neutral of the platform underneath.
class IPlatformNotificationManager {
public:
    using TimeSpan = std::chrono::system_clock::duration;
    virtual ~IPlatformNotificationManager() = default;
    virtual bool HasPermissions() const = 0;
    /// Starts the platform and follows the application's pauses.
    virtual void Initialize() = 0;
    /// Schedules one notification `delay` from now.
    virtual void Send(LocalNotificationType type, TimeSpan delay, const std::string& title,
                      const std::string& message, int badgeCount) = 0;
    /// Cancels every scheduled notification and removes the displayed ones.
    virtual void CancelAll() = 0;
    virtual void Dispose() = 0;
};
