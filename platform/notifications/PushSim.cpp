/*
 * Plays scripted and injected push tokens and messages to subscribers from one worker thread.
 * Calls that inject only add to the queue; Loop takes entries off the front and Deliver runs the
 * matching handlers, so deliveries never overlap. The mutex named mutex guards the state and is
 * released while a handler runs, whereas deliveryMutex is held for the whole delivery. Code that
 * needs both takes deliveryMutex first. Script entries wait apart until the first message handler
 * subscribes.
 */
#include "platform/notifications/PushSim.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "engine/core/JsonDepthLimit.h"

namespace Platform::Notifications {

namespace {

// The JSON object sorts its keys, so the same data gives the same journal line, such as message
// opened=true {"isLocal":"true"}.
std::string Describe(const PushMessage& message) {
    nlohmann::json data = nlohmann::json::object();
    for (const auto& [key, value] : message.Data)
        data[key] = value;
    return std::string("message opened=") + (message.NotificationOpened ? "true" : "false") + " " +
           data.dump();
}

}  // namespace

PushSim::PushSim(std::filesystem::path dataFolder) {
    if (!dataFolder.empty())
        ReadScript(dataFolder / ScriptFileName);
    // Started last: ReadScript fills the script without a lock, which holds only while no other
    // thread runs.
    thread = std::thread([this] { Loop(); });
}

PushSim::~PushSim() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex so Loop cannot miss it between testing its condition and going to
        // sleep.
        stopping = true;
    }
    wake.notify_all();
    thread.join();
}

void PushSim::ReadScript(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error))
        return;
    try {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        Engine::JsonDepthLimit::Check(text.str(), file.filename().string());
        auto json = nlohmann::json::parse(text.str());
        // The token goes in ahead of the messages, so it is also delivered before them.
        if (auto token = json.find("token"); token != json.end() && token->is_string())
            scripted.push_back({token->get<std::string>(), {}});
        for (const auto& entry : json.value("messages", nlohmann::json::array())) {
            PushMessage message;
            message.NotificationOpened = entry.value("opened", false);
            // Kept in a named variable because items() only refers to the object, which must
            // outlive the loop.
            const auto data = entry.value("data", nlohmann::json::object());
            for (const auto& [key, value] : data.items())
                message.Data[key] = value.is_string() ? value.get<std::string>() : value.dump();
            scripted.push_back({std::nullopt, std::move(message)});
        }
    } catch (const std::exception& e) {
        // One bad entry drops the whole script, including the token and messages already read.
        scripted.clear();
        Engine::Debug::LogWarning("The push script " + file.string() + " cannot be read: " + e.what());
    }
}

void PushSim::SetTokenRegistrationOnInitEnabled(bool enabled) {
    std::lock_guard lock(mutex);
    tokenOnInit = enabled;
    journal.push_back(std::string("token-registration-on-init ") + (enabled ? "on" : "off"));
}

bool PushSim::TokenRegistrationOnInitEnabled() const {
    std::lock_guard lock(mutex);
    return tokenOnInit;
}

PushSim::Subscription PushSim::SubscribeTokenReceived(std::function<void(const std::string&)> handler) {
    std::lock_guard lock(mutex);
    const Subscription id = nextSubscription++;
    tokenHandlers.emplace(id, std::move(handler));
    journal.push_back("subscribe token");
    return id;
}

PushSim::Subscription PushSim::SubscribeMessageReceived(std::function<void(const PushMessage&)> handler) {
    {
        std::lock_guard lock(mutex);
        const Subscription id = nextSubscription++;
        messageHandlers.emplace(id, std::move(handler));
        journal.push_back("subscribe message");
        // Happens once. A token handler has to be subscribed before the first message handler to
        // be sure of getting the scripted token.
        if (!scriptDelivered) {
            scriptDelivered = true;
            for (auto& delivery : scripted)
                queue.push_back(std::move(delivery));
            scripted.clear();
        }
        wake.notify_all();
        return id;
    }
}

void PushSim::Unsubscribe(Subscription subscription) {
    // Waits for a delivery running on the service's thread (unless called from inside one).
    std::lock_guard running(deliveryMutex);
    std::lock_guard lock(mutex);
    // Both maps draw ids from one counter, so an id is in one of them at most. Ending it a second
    // time erases nothing and leaves no journal line.
    if (tokenHandlers.erase(subscription) + messageHandlers.erase(subscription) > 0)
        journal.push_back("unsubscribe");
}

void PushSim::Inject(PushMessage message) {
    std::lock_guard lock(mutex);
    queue.push_back({std::nullopt, std::move(message)});
    wake.notify_all();
}

void PushSim::InjectToken(std::string token) {
    std::lock_guard lock(mutex);
    queue.push_back({std::move(token), {}});
    wake.notify_all();
}

void PushSim::WaitIdle() {
    std::unique_lock lock(mutex);
    // An empty queue is not enough, since Loop removes an entry before its handlers run. For the
    // same reason a handler must not call this: delivering stays true until it returns.
    idle.wait(lock, [this] { return queue.empty() && !delivering; });
}

int PushSim::Subscribers() const {
    std::lock_guard lock(mutex);
    return static_cast<int>(tokenHandlers.size() + messageHandlers.size());
}

std::vector<std::string> PushSim::Journal() const {
    std::lock_guard lock(mutex);
    return journal;
}

void PushSim::Loop() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return stopping || !queue.empty(); });
        // Tested before the queue, so deliveries still waiting at destruction are dropped.
        if (stopping)
            return;
        Delivery next = std::move(queue.front());
        queue.pop_front();
        delivering = true;
        // Released so that handlers can inject, subscribe or read the journal.
        lock.unlock();
        Deliver(next);
        lock.lock();
        delivering = false;
        if (queue.empty())
            idle.notify_all();
    }
}

void PushSim::Deliver(const Delivery& delivery) {
    std::lock_guard running(deliveryMutex);
    // Ids are collected first, in subscription order. A handler added during the delivery is not
    // called for it, and one removed meanwhile is not found below and is skipped.
    std::vector<Subscription> ids;
    {
        std::lock_guard lock(mutex);
        journal.push_back(delivery.token ? std::string("token") : Describe(delivery.message));
        if (delivery.token) {
            for (const auto& [id, handler] : tokenHandlers)
                ids.push_back(id);
        } else {
            for (const auto& [id, handler] : messageHandlers)
                ids.push_back(id);
        }
    }
    for (Subscription id : ids) {
        // A handler may end its own or another subscription while the delivery runs.
        std::function<void(const std::string&)> onToken;
        std::function<void(const PushMessage&)> onMessage;
        {
            // The handler is copied out, so it stays alive even if it unsubscribes itself while
            // running.
            std::lock_guard lock(mutex);
            if (delivery.token) {
                auto it = tokenHandlers.find(id);
                if (it != tokenHandlers.end())
                    onToken = it->second;
            } else {
                auto it = messageHandlers.find(id);
                if (it != messageHandlers.end())
                    onMessage = it->second;
            }
        }
        // A handler that throws a std::exception is logged and the next ones still run.
        try {
            if (onToken)
                onToken(*delivery.token);
            if (onMessage)
                onMessage(delivery.message);
        } catch (const std::exception& e) {
            Engine::Debug::LogException(e);
        }
    }
}

}  // namespace Platform::Notifications
