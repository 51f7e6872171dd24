#pragma once

#include <functional>
#include <memory>

#include "common/analytics/DependencyStatus.h"
#include "common/analytics/IAnalyticsManager.h"
#include "engine/core/Event.h"
#include "online/notifications/IPushNotificationManager.h"
#include "platform/notifications/IFirebaseMessaging.h"
#include "platform/remote_config/IFirebaseManager.h"

/// The push messages: connects to the messaging service once the hub is available, and reports to
/// analytics when the player opens the game from a push message. The service's events may arrive on
/// any thread; they are handled on the main thread.
class FirebasePushNotification final : public IPushNotificationManager {
public:
    using Post = std::function<void(std::function<void()>)>;

    /// `dependenciesResult` is the hub's dependency-check event; `analytics` answers the process's
    /// facade when a message is handled; `post` runs work on the main thread (MainThread::Schedule
    /// when empty).
    FirebasePushNotification(Platform::Firebase::IFirebaseManager& hub,
                             Engine::Event<DependencyStatus>& dependenciesResult,
                             Platform::Notifications::IFirebaseMessaging& messaging,
                             std::function<IAnalyticsManager*()> analytics, Post post = {});
    ~FirebasePushNotification() override { Dispose(); }
    FirebasePushNotification(const FirebasePushNotification&) = delete;
    FirebasePushNotification& operator=(const FirebasePushNotification&) = delete;

    /// Connects now when the hub is available, else at the first dependency result that finds it so.
    /// Later calls (a reloaded game's) do nothing: one subscription stands for the process.
    void Initialize() override;
    /// Ends every subscription; a message being handled then is dropped.
    void Dispose();

    bool Connected() const { return connected; }

private:
    void Connect(DependencyStatus status);
    void HandleMessage(const Platform::Notifications::PushMessage& message);

    Platform::Firebase::IFirebaseManager& hub;
    Engine::Event<DependencyStatus>& dependenciesResult;
    Platform::Notifications::IFirebaseMessaging& messaging;
    std::function<IAnalyticsManager*()> analytics;
    Post post;
    /// Read on the main thread by work posted there, so nothing runs after Dispose.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    bool initialized = false;
    bool waiting = false;
    bool connected = false;
    Platform::Notifications::IFirebaseMessaging::Subscription tokenSubscription = 0;
    Platform::Notifications::IFirebaseMessaging::Subscription messageSubscription = 0;
};
