/*
 * Carries the game's notification calls to the Android tray service. Initialize registers the
 * channel and subscribes to deliveries, which are wrapped and passed on through this object's own
 * event; Dispose ends the subscription, and Initialize may start it again.
 */
#include "online/notifications/AndroidGameNotificationsPlatform.h"

#include "foundation/core/Exceptions.h"
#include "online/notifications/AndroidGameNotification.h"

void AndroidGameNotificationsPlatform::Initialize() {
    Platform::Notifications::NotificationChannel channel;
    channel.Id = DEFAULT_CHANNEL_ID;
    channel.Name = "Reminders";
    channel.Description = "Game reminders";
    channel.Importance = 3;
    channel.CanBypassDnd = false;
    channel.CanShowBadge = false;
    channel.EnableLights = false;
    channel.EnableVibration = false;
    channel.VibrationPattern = {};
    channel.LockScreenVisibility = 0;
    service.RegisterChannel(channel);
    // The channel is registered on each call, but a second subscription would raise the event
    // twice for one delivery.
    if (listening)
        return;
    listening = true;
    receivedToken =
        service.OnNotificationReceived().Add([this](const Platform::Notifications::TrayEntry& entry) {
            // Lives on the stack for the length of the event, so handlers must not keep the
            // pointer.
            AndroidGameNotification delivered(entry);
            received.Invoke(&delivered);
        });
}

std::unique_ptr<IGameNotification> AndroidGameNotificationsPlatform::CreateNotification() {
    auto notification = std::make_unique<AndroidGameNotification>();
    notification->SetChannelId(DEFAULT_CHANNEL_ID);
    return notification;
}

void AndroidGameNotificationsPlatform::ScheduleNotification(IGameNotification* gameNotification) {
    if (gameNotification == nullptr)
        throw Quorvane::ArgumentNullException("gameNotification");
    auto* android = dynamic_cast<IAndroidGameNotification*>(gameNotification);
    if (android == nullptr)
        return;
    // An id given by the service is stored in the notification, so scheduling the same object
    // again takes the first branch and reuses that id.
    if (auto id = android->Id())
        service.ScheduleWithId(android->GetNotification(), android->ChannelId(), *id);
    else
        android->SetId(service.Schedule(android->GetNotification(), android->ChannelId()));
    android->OnScheduled();
}

void AndroidGameNotificationsPlatform::CancelNotification(int notificationId) {
    service.Cancel(notificationId);
}

void AndroidGameNotificationsPlatform::DismissNotification(int notificationId) {
    service.Dismiss(notificationId);
}

void AndroidGameNotificationsPlatform::CancelAllScheduledNotifications() {
    service.CancelAll();
}

void AndroidGameNotificationsPlatform::DismissAllDisplayedNotifications() {
    service.DismissAllDisplayed();
}

std::unique_ptr<IGameNotification> AndroidGameNotificationsPlatform::GetLastNotification() {
    auto launching = service.LaunchingNotification();
    // Null when no notification launched the game.
    if (!launching)
        return nullptr;
    return std::make_unique<AndroidGameNotification>(*launching);
}

void AndroidGameNotificationsPlatform::OnForeground() {
    DismissAllDisplayedNotifications();
}

void AndroidGameNotificationsPlatform::Dispose() {
    if (!listening)
        return;
    // The handler captures this object, so it must be removed before destruction; the destructor
    // gets here through Dispose.
    listening = false;
    service.OnNotificationReceived().Remove(receivedToken);
}
