/*
 * Collects the reminders of the registered sources and sends them to the platform manager.
 * ScheduleAll cancels the previous pass, asks each source for its reminder, lets Schedule filter,
 * translates and sorts them, then sends the list. Initialize starts the platform and follows the
 * reminder option, whose change handler cancels everything when reminders are off. Dispose ends
 * that subscription and stops later passes.
 */
#include "online/notifications/LocalNotificationManager.h"

#include <algorithm>

#include "engine/core/Debug.h"

// The sources are copied through this->notificationSettings because the parameter of the same name
// has already been moved from. This relies on notificationSettings being declared before
// localNotifiables in the class.
LocalNotificationManager::LocalNotificationManager(
    IGameSettingsModel& gameSettings, std::unique_ptr<IPlatformNotificationManager> notificationManager,
    std::shared_ptr<ILocalNotificationManagerSettings> notificationSettings,
    std::unique_ptr<ILocalNotificationScheduler> scheduler, IAnalyticsManager& analytics,
    IPushNotificationManager& pushNotifications, const Quorvane::ILocalizationProvider& localizationProvider)
    : gameSettings(gameSettings),
      notificationManager(std::move(notificationManager)),
      notificationSettings(std::move(notificationSettings)),
      scheduler(std::move(scheduler)),
      analytics(analytics),
      localNotifiables(this->notificationSettings->LocalNotifiables()),
      pushNotifications(pushNotifications),
      localizationProvider(localizationProvider) {}

void LocalNotificationManager::StartPlatform() {
    if (HasPermissions())
        notificationManager->Initialize();
    // Permission is asked again after the platform has started, so push messages depend on the
    // answer at that moment.
    if (HasPermissions())
        pushNotifications.Initialize();
}

void LocalNotificationManager::Initialize() {
    // Subscribing after Dispose would leave a handler that the destructor no longer removes, since
    // a second Dispose returns early.
    if (disposed)
        return;
    StartPlatform();
    // Keeps a repeated Initialize from adding the handler twice, though the platform start above
    // does run again.
    if (!watchingOption) {
        watchingOption = true;
        gameSettings.OnNotificationChange().Add(this, &LocalNotificationManager::SetNotificationActive);
    }
}

void LocalNotificationManager::GrantPermission() {
    if (!HasPermissions())
        return;
    analytics.NotificationsEnabledIOS();
    StartPlatform();
}

void LocalNotificationManager::ResetNotifiables() {
    // Sources added through RegisterNotifiable are dropped here unless the settings list them too;
    // the sources themselves are shared, not copied.
    localNotifiables = notificationSettings->LocalNotifiables();
}

void LocalNotificationManager::RegisterNotifiable(std::unique_ptr<ILocalNotifiable> notifiable) {
    if (notifiable)
        localNotifiables.push_back(std::move(notifiable));
}

void LocalNotificationManager::SetNotificationActive(bool active) {
    (void)active;
    // The option is read back rather than trusted: a later change may already have replaced it.
    if (!IsActive())
        CancelAll();
}

void LocalNotificationManager::CancelAll() {
    notificationsToSchedule.clear();
    notificationManager->CancelAll();
}

void LocalNotificationManager::Schedule(const LocalNotificationInfo& info,
                                        const std::optional<LocalNotificationDatabaseEntry>& entry) {
    if (info.Type == LocalNotificationType::Invalid || !entry)
        return;
    // A delay of exactly zero is still accepted; only negative ones are dropped.
    if (info.TimeToNotify < LocalNotificationInfo::TimeSpan::zero())
        return;
    const std::string title =
        localizationProvider.GetTranslation(entry->Title, true, 0, true, false, nullptr, "");
    const std::string body =
        localizationProvider.GetTranslation(entry->Body, true, 0, true, false, nullptr, "");
    notificationsToSchedule.emplace_back(info.Type, info.TimeToNotify, title, body);
    // Sorting after each insertion keeps the list in order whatever the order of the sources, and
    // equal reminders stay in the order they were added.
    std::stable_sort(notificationsToSchedule.begin(), notificationsToSchedule.end());
}

void LocalNotificationManager::ScheduleAll() {
    if (!IsActive() || disposed)
        return;
    // Clears both the list and the device, so repeated passes do not pile up duplicates. It also
    // means a pass that fails below leaves no earlier reminders behind.
    CancelAll();
    try {
        for (const auto& source : localNotifiables) {
            // The texts are picked outside the guard: a resource without an entry of the kind ends the pass.
            auto [info, entry] = source->GetNotification();
            // A failure while translating or adding one reminder costs only that one; the loop
            // goes on with the next source.
            try {
                Schedule(info, entry);
            } catch (const std::exception& e) {
                Engine::Debug::LogError("Error while scheduling " + ToString(info.Type) + " notification.");
                Engine::Debug::LogException(e);
            }
        }
    } catch (const std::exception& e) {
        // Nothing is sent at this pause; the caller's own pause steps still run.
        Engine::Debug::LogException(e);
        return;
    }
    // Badges follow the sorted list: with delays of 2 hours and 30 minutes, the 30-minute reminder
    // gets badge 1 and the other gets 2.
    int badge = 0;
    for (const auto& notification : notificationsToSchedule) {
        notificationManager->Send(notification.NotificationType, notification.TimeToNotify,
                                  notification.Title, notification.Message, ++badge);
    }
}

void LocalNotificationManager::Dispose() {
    if (disposed)
        return;
    // Set first, so the destructor's own call does nothing after an explicit Dispose.
    disposed = true;
    notificationManager->Dispose();
    if (watchingOption)
        gameSettings.OnNotificationChange().Remove(this, &LocalNotificationManager::SetNotificationActive);
    watchingOption = false;
}
