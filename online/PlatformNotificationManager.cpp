/*
 * Sends local reminders through the platform's notification backend and reports to analytics when
 * the game was launched from one. Initialize starts the backend and follows the pause event; each
 * pause or resume is passed on and then checked for a launching notification. A key kept for the
 * whole process stops one launch from being reported twice.
 */
#include "online/PlatformNotificationManager.h"

#include "engine/core/Object.h"
#include "foundation/providers/DateTimeProvider.h"

namespace {

// The launch already reported in this process: a reload or a later pause sees the same launching
// notification, which stands for one launch only.
std::optional<std::string> reportedLaunch;

// Joins id, delivery ticks, title and body. A missing id counts as -1 and a missing time as 0, so
// id 0 without a time, titled Full with the body Play, gives "0|0|Full|Play".
std::string LaunchKey(const IGameNotification& notification) {
    const auto delivery = notification.DeliveryTime();
    return std::to_string(notification.Id().value_or(-1)) + "|" +
           std::to_string(delivery ? delivery->time_since_epoch().count() : 0) + "|" + notification.Title() +
           "|" + notification.Body();
}

}  // namespace

PlatformNotificationManager::PlatformNotificationManager(std::unique_ptr<IGameNotificationsPlatform> platform,
                                                         IApplicationPauseNotifier& pauseNotifier,
                                                         IAnalyticsManager& analytics,
                                                         const Quorvane::IDateTimeProvider* clock)
    : platform(std::move(platform)),
      pauseNotifier(pauseNotifier),
      analytics(analytics),
      clock(clock != nullptr ? *clock : Quorvane::DateTimeProvider::Instance()) {
    // If the notifier is an engine object it may be destroyed first; its life record lets Dispose
    // find that out without touching it.
    if (auto* object = dynamic_cast<Engine::Object*>(&pauseNotifier))
        pauseNotifierLife = object->Life();
}

void PlatformNotificationManager::Initialize() {
    if (platform == nullptr || disposed)
        return;
    platform->Initialize();
    // Keeps a second Initialize from adding the handler twice.
    if (!subscribed) {
        subscribed = true;
        pauseNotifier.OnPause().Add(this, &PlatformNotificationManager::HandlePause);
    }
    // Handled as a resume at once, so a launch from a notification is reported without waiting for
    // a pause event.
    HandlePause(false);
}

void PlatformNotificationManager::HandlePause(bool paused) {
    if (platform == nullptr)
        return;
    if (paused)
        platform->OnBackground();
    else
        platform->OnForeground();
    auto last = platform->GetLastNotification();
    if (last == nullptr)
        return;
    const std::string key = LaunchKey(*last);
    if (reportedLaunch == key)
        return;
    reportedLaunch = key;
    // A missing id becomes -1, the value of Invalid, which is the type for which Send sets no id.
    analytics.OpenLocalNotification(static_cast<LocalNotificationType>(last->Id().value_or(-1)));
}

void PlatformNotificationManager::Send(LocalNotificationType type, TimeSpan delay, const std::string& title,
                                       const std::string& message, int badgeCount) {
    if (platform == nullptr)
        return;
    auto notification = platform->CreateNotification();
    if (type != LocalNotificationType::Invalid)
        notification->SetId(static_cast<int>(type));
    notification->SetTitle(title);
    notification->SetBody(message);
    notification->SetBadgeNumber(badgeCount);
    notification->SetDeliveryTime(clock.Now() + delay);
    platform->ScheduleNotification(notification.get());
}

void PlatformNotificationManager::CancelAll() {
    if (platform != nullptr)
        platform->CancelAllScheduledNotifications();
}

void PlatformNotificationManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    if (subscribed && (!pauseNotifierLife || !pauseNotifierLife->destroyed.load()))
        pauseNotifier.OnPause().Remove(this, &PlatformNotificationManager::HandlePause);
    subscribed = false;
    if (platform != nullptr)
        platform->Dispose();
}

void PlatformNotificationManager::ResetForTests() {
    reportedLaunch.reset();
}
