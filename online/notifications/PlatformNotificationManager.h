#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/analytics/IAnalyticsManager.h"
#include "common/shell/IApplicationPauseNotifier.h"
#include "engine/core/Object.h"
#include "foundation/providers/IDateTimeProvider.h"
#include "online/notifications/IGameNotificationsPlatform.h"
#include "online/notifications/IPlatformNotificationManager.h"

/// Sends the reminders to the platform, clears the tray when the game comes back, and reports a launch
/// from a notification.
class PlatformNotificationManager final : public IPlatformNotificationManager {
public:
    /// `clock` gives the device's local time (the framework's clock when null).
    PlatformNotificationManager(std::unique_ptr<IGameNotificationsPlatform> platform,
                                IApplicationPauseNotifier& pauseNotifier, IAnalyticsManager& analytics,
                                const Quorvane::IDateTimeProvider* clock = nullptr);
    ~PlatformNotificationManager() override { Dispose(); }

    bool HasPermissions() const override { return platform != nullptr && platform->HasPermissions(); }
    /// Starts the platform, follows the pauses, then handles a resume at once.
    void Initialize() override;
    /// Schedules under the type's number as id (the energy reminder is always 0), due at the local
    /// clock now plus the delay; nothing without a platform.
    void Send(LocalNotificationType type, TimeSpan delay, const std::string& title,
              const std::string& message, int badgeCount) override;
    void CancelAll() override;
    void Dispose() override;

private:
    void HandlePause(bool paused);

    std::unique_ptr<IGameNotificationsPlatform> platform;
    IApplicationPauseNotifier& pauseNotifier;
    IAnalyticsManager& analytics;
    const Quorvane::IDateTimeProvider& clock;
    /// Set when the notifier is a scene component, which may be destroyed before the manager.
    std::shared_ptr<Engine::ObjectLife> pauseNotifierLife;
    bool subscribed = false;
    bool disposed = false;
};
