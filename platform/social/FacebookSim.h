#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/analytics/AnalyticsRecorder.h"

namespace Platform::Social {

/// The local Facebook SDK, as far as its life cycle and app events go: `Init` completes once the sim's
/// clock (`SetNow`, seconds) has passed the scripted delay, or never; app events and purchases are
/// recorded in the "facebook" analytics journal. The completion callback runs on the thread that moves
/// the clock past the delay (the main thread in the game). Safe from any thread.
class FacebookSim {
public:
    /// How initialisation goes: after `delaySeconds`, or never.
    struct InitScript {
        double delaySeconds = 0;
        bool never = false;
    };

    /// `journal` receives the app events; without one the sim keeps its own in memory.
    explicit FacebookSim(std::shared_ptr<Analytics::AnalyticsRecorder> journal = nullptr);

    void SetInitScript(InitScript script);
    bool IsInitialized() const;
    /// Starts initialisation (again); the callback is called once it is done.
    void Init(std::function<void()> onInitComplete);
    void SetNow(double seconds);
    void ActivateApp();
    void SetAutoLogAppEventsEnabled(bool enabled);
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum,
                     const Analytics::Parameters& parameters);
    void LogPurchase(double amount, const std::string& currency, const Analytics::Parameters& parameters);

    bool AutoLogAppEventsEnabled() const;
    /// The SDK calls made, oldest first ("Init", "ActivateApp", "SetAutoLogAppEventsEnabled False" …).
    std::vector<std::string> Journal() const;
    Analytics::AnalyticsRecorder& Events() { return *journal; }

private:
    void Note(std::string line);

    std::shared_ptr<Analytics::AnalyticsRecorder> journal;
    mutable std::mutex mutex;
    InitScript script;
    bool initialized = false;
    bool autoLog = true;
    double now = 0;
    std::optional<double> initDue;
    std::vector<std::function<void()>> waiting;
    std::vector<std::string> calls;
};

}  // namespace Platform::Social
