/*
 * Assembles a reminder manager from the tuning constants, the device's platform and the process's
 * localization provider. The settings are built first because the scheduler is made from them, and
 * the platform is handed to the platform manager before that one goes to the reminder manager.
 */
#include "online/notifications/LocalNotificationManagerFactory.h"

#include "common/constants/Settings.h"
#include "foundation/data/LocalizationProvider.h"
#include "online/notifications/GameNotificationPlatformFactory.h"
#include "online/notifications/LocalNotificationManager.h"
#include "online/notifications/LocalNotificationManagerSettings.h"
#include "online/notifications/LocalNotificationScheduler.h"
#include "online/notifications/PlatformNotificationManager.h"

std::unique_ptr<ILocalNotificationManager> LocalNotificationManagerFactory::Create(
    IGameSettingsModel& gameSettings, IApplicationPauseNotifier& pauseNotifier, IAnalyticsManager& analytics,
    IPushNotificationManager& pushNotifications) {
    using Tuning = Settings::NotificationSettings;
    // The source list starts empty, so sources have to be added through RegisterNotifiable on the
    // result.
    auto settings = std::make_shared<LocalNotificationManagerSettings>(
        static_cast<float>(Tuning::MINIMUM_TIME_SECONDS), static_cast<float>(Tuning::INTERVAL_TIME_SECONDS),
        Tuning::START_HOUR, Tuning::END_HOUR, std::vector<std::shared_ptr<ILocalNotifiable>>{});
    auto platform = GameNotificationPlatformFactory::Create();
    auto notificationManager =
        std::make_unique<PlatformNotificationManager>(std::move(platform), pauseNotifier, analytics);
    // Must come before the settings are moved into the manager below, since the pointer is
    // dereferenced here.
    auto scheduler = std::make_unique<LocalNotificationScheduler>(*settings);
    return std::make_unique<LocalNotificationManager>(
        gameSettings, std::move(notificationManager), std::move(settings), std::move(scheduler), analytics,
        pushNotifications, Quorvane::LocalizationProvider::Instance());
}
