#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

#include "common/analytics/DependencyStatus.h"
#include "online/analytics/HardCurrencySpentSource.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/IAnalyticsSink.h"

class IFirebaseManager;
class IAnalyticsManager;

/// The Firebase Analytics sink: every parameter becomes a text of at most 100 characters, and events
/// are held back while the hub's dependency check runs, then logged in arrival order once it succeeds
/// (or dropped when it fails). After a failed check, or without a hub, events are dropped silently.
/// Safe from any thread.
class FirebaseAnalyticsManager final : public Platform::Analytics::IAnalyticsSink {
public:
    static constexpr std::size_t MaxParameterLength = 100;

    /// `hub` gives the hub (none before it exists); `firebaseAnalytics` is the service's journal.
    FirebaseAnalyticsManager(std::function<IFirebaseManager*()> hub,
                             std::shared_ptr<Platform::Analytics::AnalyticsRecorder> firebaseAnalytics);

    /// Converts the parameters and logs the event, holds it, or drops it, as the hub's state says.
    void SendFirebaseEvent(const std::string& eventName, const Platform::Analytics::Parameters& customParams);
    void Record(std::string name, Platform::Analytics::Parameters params) override {
        SendFirebaseEvent(name, params);
    }
    /// The check's result: logs the held events in order when it is `Available`, else drops them.
    void DispatchPendingFirebaseEvents(DependencyStatus status);

    /// The service's standard events, each through the facade's gate, without common parameters.
    void FirebaseTutorialStart(IAnalyticsManager& facade);
    void FirebaseTutorialEnd(IAnalyticsManager& facade);
    void FirebaseHardCurrencyEarned(IAnalyticsManager& facade, int amount);
    void FirebaseHardCurrencySpent(IAnalyticsManager& facade, int amount, HardCurrencySpentSource source);
    void FirebaseLevelUp(IAnalyticsManager& facade);

    /// The text a parameter value reaches the service as: its text form cut to 100 characters.
    static std::string ToFirebaseText(const Platform::Analytics::Value& value);

private:
    struct Core {
        std::function<IFirebaseManager*()> hub;
        std::shared_ptr<Platform::Analytics::AnalyticsRecorder> journal;
        std::mutex mutex;
        std::deque<std::pair<std::string, Platform::Analytics::Parameters>> pending;
        bool subscribed = false;
    };
    static void Dispatch(Core& core, DependencyStatus status);

    /// Shared with the hub's event handler, which may outlive this sink.
    std::shared_ptr<Core> core;
};
