#pragma once

#include "online/notifications/IGameNotificationsPlatform.h"
#include "platform/notifications/NotificationTraySim.h"

/// The Android notifications: everything is posted on the channel "Reminders".
class AndroidGameNotificationsPlatform final : public IGameNotificationsPlatform {
public:
    static constexpr const char* DEFAULT_CHANNEL_ID = "Reminders";

    explicit AndroidGameNotificationsPlatform(Platform::Notifications::NotificationTraySim& service)
        : service(service) {}
    ~AndroidGameNotificationsPlatform() override { Dispose(); }

    Engine::Event<IGameNotification*>& OnNotificationReceived() override { return received; }
    /// Always held.
    bool HasPermissions() const override { return true; }
    /// Registers the channel and listens to delivered notifications.
    void Initialize() override;
    /// An Android notification on the "Reminders" channel.
    std::unique_ptr<IGameNotification> CreateNotification() override;
    /// Under its id when it has one, else under a new id that is stored in it; a notification that is
    /// not an Android one is ignored.
    void ScheduleNotification(IGameNotification* gameNotification) override;
    void CancelNotification(int notificationId) override;
    void DismissNotification(int notificationId) override;
    void CancelAllScheduledNotifications() override;
    void DismissAllDisplayedNotifications() override;
    std::unique_ptr<IGameNotification> GetLastNotification() override;
    /// Clears the tray of the game's displayed notifications.
    void OnForeground() override;
    void OnBackground() override {}
    void Dispose() override;

private:
    Platform::Notifications::NotificationTraySim& service;
    Engine::Event<IGameNotification*> received;
    Engine::EventToken receivedToken = 0;
    bool listening = false;
};
