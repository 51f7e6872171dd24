/*
 * Listens for push messages once the hub is available and reports opened ones to analytics.
 * Initialize connects at once or waits for the dependency result; after that, messages are posted
 * through the post callable and handled there. The shared alive flag ties it together: Dispose
 * clears it for good, so posted work still pending is dropped and a later Initialize does nothing.
 */
#include "online/notifications/FirebasePushNotification.h"

#include "engine/core/Debug.h"
#include "foundation/threading/MainThread.h"
#include "online/notifications/NotificationData.h"

FirebasePushNotification::FirebasePushNotification(Platform::Firebase::IFirebaseManager& hub,
                                                   Engine::Event<DependencyStatus>& dependenciesResult,
                                                   Platform::Notifications::IFirebaseMessaging& messaging,
                                                   std::function<IAnalyticsManager*()> analytics, Post post)
    : hub(hub),
      dependenciesResult(dependenciesResult),
      messaging(messaging),
      analytics(std::move(analytics)),
      post(std::move(post)) {
    // The parameter has been moved from by now, so the member must be named through this.
    if (!this->post)
        this->post = [](std::function<void()> work) {
            Quorvane::Threading::MainThread::Schedule(std::move(work));
        };
}

void FirebasePushNotification::Initialize() {
    if (initialized || !*alive)
        return;
    initialized = true;
    if (hub.Available()) {
        Connect(DependencyStatus::Available);
        return;
    }
    waiting = true;
    dependenciesResult.Add(this, &FirebasePushNotification::Connect);
}

void FirebasePushNotification::Connect(DependencyStatus) {
    // The hub's own answer decides, not the status passed in. While it is unavailable the
    // subscription stays, so a later result can still connect.
    if (!hub.Available() || connected || !*alive)
        return;
    if (waiting) {
        waiting = false;
        dependenciesResult.Remove(this, &FirebasePushNotification::Connect);
    }
    connected = true;
    messaging.SetTokenRegistrationOnInitEnabled(false);
    // Held weakly, so queued work can tell that the object is gone without keeping the flag alive.
    std::weak_ptr<bool> life = alive;
    Post toMain = post;
    // The token is neither logged nor kept: only its arrival is.
    tokenSubscription = messaging.SubscribeTokenReceived([toMain](const std::string&) {
        toMain([] { Engine::Debug::Log("[Firebase Push] Received a registration token."); });
    });
    messageSubscription = messaging.SubscribeMessageReceived(
        [this, toMain, life](const Platform::Notifications::PushMessage& message) {
            // Messages that arrive without the player opening their notification are not reported.
            if (!message.NotificationOpened)
                return;
            toMain([this, life, message] {
                auto flag = life.lock();
                // Checked when the work runs, not when it is posted: a message received just
                // before Dispose may run after it and must not touch this object.
                if (flag && *flag)
                    HandleMessage(message);
            });
        });
}

void FirebasePushNotification::HandleMessage(const Platform::Notifications::PushMessage& message) {
    // Asked for on each message, so analytics may become available after the connection; until
    // then messages are dropped.
    IAnalyticsManager* facade = analytics ? analytics() : nullptr;
    if (facade == nullptr)
        return;
    if (message.Data.contains(NotificationData::IsLocalKey)) {
        // Its presence alone makes the message a local reminder's, whatever its value says.
        facade->OpenLocalNotification(NotificationData::FromDictionary(message.Data).NotificationType());
        return;
    }
    auto id = message.Data.find("id");
    // A message without an id is still reported, with an empty one.
    facade->OpenPushNotification(id != message.Data.end() ? id->second : std::string());
}

void FirebasePushNotification::Dispose() {
    if (!*alive)
        return;
    *alive = false;
    if (waiting) {
        waiting = false;
        dependenciesResult.Remove(this, &FirebasePushNotification::Connect);
    }
    if (connected) {
        messaging.Unsubscribe(tokenSubscription);
        messaging.Unsubscribe(messageSubscription);
    }
}
