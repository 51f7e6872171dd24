#pragma once

#include <condition_variable>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/notifications/IFirebaseMessaging.h"

namespace Platform::Notifications {

/// A local cloud messaging service: tokens and messages are injected through the test API or the script
/// and delivered, in order, on the service's own thread.
///
/// "push-script.json" in the data folder may hold {"token": "…", "messages": [{"opened": true,
/// "data": {"isLocal": "true", "notificationType": "0"}}, …]}; its token and messages are delivered once
/// the first message handler subscribes, as the message that opened the game reaches it once the game
/// listens. Every delivery is noted in the journal, a token only as "token" (never its text).
class PushSim final : public IFirebaseMessaging {
public:
    static constexpr const char* ScriptFileName = "push-script.json";

    /// Reads the script of `dataFolder` (none when empty) and starts the service's thread.
    explicit PushSim(std::filesystem::path dataFolder = {});
    ~PushSim() override;
    PushSim(const PushSim&) = delete;
    PushSim& operator=(const PushSim&) = delete;

    void SetTokenRegistrationOnInitEnabled(bool enabled) override;
    bool TokenRegistrationOnInitEnabled() const override;
    Subscription SubscribeTokenReceived(std::function<void(const std::string&)> handler) override;
    Subscription SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) override;
    void Unsubscribe(Subscription subscription) override;

    /// Delivers the message on the service's thread, after everything injected before it.
    void Inject(PushMessage message);
    /// Delivers the token on the service's thread, after everything injected before it.
    void InjectToken(std::string token);
    /// Blocks until everything injected so far has been delivered.
    void WaitIdle();
    /// The handlers subscribed now.
    int Subscribers() const;
    /// One line per delivery and subscription change, oldest first.
    std::vector<std::string> Journal() const;
    /// The service's thread, on which every handler runs.
    std::thread::id ThreadId() const { return thread.get_id(); }

private:
    struct Delivery {
        std::optional<std::string> token;
        PushMessage message;
    };
    void Loop();
    void Deliver(const Delivery& delivery);
    void ReadScript(const std::filesystem::path& file);

    mutable std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    /// Held while handlers run, so that Unsubscribe can wait for a running one.
    std::recursive_mutex deliveryMutex;
    std::deque<Delivery> queue;
    bool delivering = false;
    bool stopping = false;
    bool tokenOnInit = true;
    Subscription nextSubscription = 1;
    std::map<Subscription, std::function<void(const std::string&)>> tokenHandlers;
    std::map<Subscription, std::function<void(const PushMessage&)>> messageHandlers;
    std::vector<Delivery> scripted;
    bool scriptDelivered = false;
    std::vector<std::string> journal;
    std::thread thread;
};

}  // namespace Platform::Notifications
