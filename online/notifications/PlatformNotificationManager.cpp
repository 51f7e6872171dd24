/*
 * Drives an owned notification platform, which may be null; each use checks for that first.
 * Initialize starts the platform and treats the launch as a resume, after which pause events
 * switch it between background and foreground. Send builds one notification per call and schedules
 * it. Dispose ends both the subscription and the platform, and Initialize does nothing after it.
 */
#include "online/notifications/PlatformNotificationManager.h"

#include "engine/core/Object.h"
#include "foundation/providers/DateTimeProvider.h"

PlatformNotificationManager::PlatformNotificationManager(std::unique_ptr<IGameNotificationsPlatform> platform,
                                                         IApplicationPauseNotifier& pauseNotifier,
                                                         IAnalyticsManager& analytics,
                                                         const Quorvane::IDateTimeProvider* clock)
    : platform(std::move(platform)),
      pauseNotifier(pauseNotifier),
      analytics(analytics),
      clock(clock != nullptr ? *clock : Quorvane::DateTimeProvider::Instance()) {
    // When the notifier is an engine object, its life record is kept so that Dispose can tell
    // whether the notifier still exists. For any other notifier the record stays null, and the
    // notifier must outlive this manager.
    if (auto* object = dynamic_cast<Engine::Object*>(&pauseNotifier))
        pauseNotifierLife = object->Life();
}

void PlatformNotificationManager::Initialize() {
    if (platform == nullptr || disposed)
        return;
    platform->Initialize();
    // A second call initializes the platform again but must not add a second handler, which would
    // report each opening twice.
    if (!subscribed) {
        subscribed = true;
        pauseNotifier.OnPause().Add(this, &PlatformNotificationManager::HandlePause);
    }
    // Runs the resume path at once, so a notification that launched the application is reported
    // without waiting for a pause event.
    HandlePause(false);
}

void PlatformNotificationManager::HandlePause(bool paused) {
    if (platform == nullptr)
        return;
    if (paused)
        platform->OnBackground();
    else
        platform->OnForeground();
    // Reported at every pause and resume while the platform still names the notification that opened
    // the application.
    auto last = platform->GetLastNotification();
    if (last == nullptr)
        return;
    // The id is read back as the kind's number, the reverse of what Send stores. A notification
    // without an id is reported as number -1.
    analytics.OpenLocalNotification(static_cast<LocalNotificationType>(last->Id().value_or(-1)));
}

void PlatformNotificationManager::Send(LocalNotificationType type, TimeSpan delay, const std::string& title,
                                       const std::string& message, int badgeCount) {
    if (platform == nullptr)
        return;
    auto notification = platform->CreateNotification();
    // An invalid kind gets no id from here. Other kinds use their number, so two reminders of the
    // same kind carry the same id.
    if (type != LocalNotificationType::Invalid)
        notification->SetId(static_cast<int>(type));
    notification->SetTitle(title);
    notification->SetBody(message);
    notification->SetBadgeNumber(badgeCount);
    notification->SetDeliveryTime(clock.Now() + delay);
    // Passes a plain pointer, so this call hands over no ownership.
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
    // Calling into a destroyed notifier would be undefined behaviour, so its life record is
    // checked first. The handler goes before the platform is disposed, so no later pause event
    // reaches a disposed platform.
    if (subscribed && (!pauseNotifierLife || !pauseNotifierLife->destroyed.load()))
        pauseNotifier.OnPause().Remove(this, &PlatformNotificationManager::HandlePause);
    subscribed = false;
    if (platform != nullptr)
        platform->Dispose();
}
