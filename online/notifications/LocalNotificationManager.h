#pragma once

#include <memory>
#include <vector>

#include "common/analytics/IAnalyticsManager.h"
#include "common/options/IGameSettingsModel.h"
#include "foundation/data/ILocalizationProvider.h"
#include "online/notifications/ILocalNotificationManager.h"
#include "online/notifications/ILocalNotificationManagerSettings.h"
#include "online/notifications/ILocalNotificationScheduler.h"
#include "online/notifications/IPlatformNotificationManager.h"
#include "online/notifications/IPushNotificationManager.h"
#include "online/notifications/Notification.h"

/// The session's reminders: at each pause it cancels what was scheduled and hands the platform one
/// fresh reminder per source, with translated texts and badge numbers in order of delay.
class LocalNotificationManager final : public ILocalNotificationManager {
public:
    LocalNotificationManager(IGameSettingsModel& gameSettings,
                             std::unique_ptr<IPlatformNotificationManager> notificationManager,
                             std::shared_ptr<ILocalNotificationManagerSettings> notificationSettings,
                             std::unique_ptr<ILocalNotificationScheduler> scheduler,
                             IAnalyticsManager& analytics, IPushNotificationManager& pushNotifications,
                             const Quorvane::ILocalizationProvider& localizationProvider);
    ~LocalNotificationManager() override { Dispose(); }

    bool HasPermissions() const override { return notificationManager->HasPermissions(); }
    bool IsActive() const override { return gameSettings.IsNotificationActive(); }
    void GrantPermission() override;
    void CancelAll() override;
    void Initialize() override;
    /// Logs and stops (nothing scheduled) when the texts have no entry of a wanted kind.
    void ScheduleAll() override;
    void SetNotificationActive(bool active) override;
    void RegisterNotifiable(std::unique_ptr<ILocalNotifiable> notifiable) override;
    void ResetNotifiables() override;
    void Dispose() override;

    /// The reminders of the last pass, earliest first.
    const std::vector<Notification>& Pending() const { return notificationsToSchedule; }

private:
    void StartPlatform();
    void Schedule(const LocalNotificationInfo& info,
                  const std::optional<LocalNotificationDatabaseEntry>& entry);

    IGameSettingsModel& gameSettings;
    std::unique_ptr<IPlatformNotificationManager> notificationManager;
    std::shared_ptr<ILocalNotificationManagerSettings> notificationSettings;
    std::unique_ptr<ILocalNotificationScheduler> scheduler;
    IAnalyticsManager& analytics;
    std::vector<std::shared_ptr<ILocalNotifiable>> localNotifiables;
    std::vector<Notification> notificationsToSchedule;
    IPushNotificationManager& pushNotifications;
    const Quorvane::ILocalizationProvider& localizationProvider;
    bool watchingOption = false;
    bool disposed = false;
};
