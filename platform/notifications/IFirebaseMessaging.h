#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Platform::Notifications {

/// One push message as the messaging service delivers it.
struct PushMessage {
    /// Whether the player opened the message's notification (which launches or resumes the game).
    bool NotificationOpened = false;
    /// The message's data: text keys to text values.
    std::map<std::string, std::string> Data;
};

/// The cloud messaging service as the game sees it. Its callbacks may run on any thread.
class IFirebaseMessaging {
public:
    using Subscription = std::uint64_t;
    virtual ~IFirebaseMessaging() = default;

    /// Whether the service registers for a token by itself when the application starts.
    virtual void SetTokenRegistrationOnInitEnabled(bool enabled) = 0;
    virtual bool TokenRegistrationOnInitEnabled() const = 0;
    /// Calls the handler with every registration token the service receives.
    virtual Subscription SubscribeTokenReceived(std::function<void(const std::string&)> handler) = 0;
    /// Calls the handler with every message the service receives.
    virtual Subscription SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) = 0;
    /// Ends a subscription; once it returns the handler is not running and is never called again.
    virtual void Unsubscribe(Subscription subscription) = 0;
};

}  // namespace Platform::Notifications
