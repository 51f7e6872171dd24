#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "platform/analytics/IAnalyticsSink.h"
#include "platform/social/FacebookSim.h"

/// The wrapper of the Facebook SDK's life cycle and app events: it initialises the SDK (again at every
/// return from the background), switches the SDK's own event logging off, and sends the facade's app
/// events and purchases.
class FacebookManager final : public Platform::Analytics::IAnalyticsSink {
public:
    /// `onPause` is the application's pause event (true when it goes to the background).
    FacebookManager(Platform::Social::FacebookSim& sdk, Engine::Event<bool>& onPause);
    ~FacebookManager() override;
    FacebookManager(const FacebookManager&) = delete;
    FacebookManager& operator=(const FacebookManager&) = delete;

    /// Raised when the SDK is ready.
    Engine::Event<>& OnInitialize() { return onInitialize; }
    bool Initialized() const { return sdk.IsInitialized(); }
    /// Activates the app when the SDK is ready, else initialises it; follows the pauses once.
    void Initialize();
    void OnInitializedListener();
    void LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                     const Platform::Analytics::Parameters& parameters);
    /// The facade's app events (no value to sum).
    void Record(std::string name, Platform::Analytics::Parameters params) override {
        LogAppEvent(name, std::nullopt, params);
    }
    void LogPurchase(double amount, const std::string& currency,
                     const Platform::Analytics::Parameters& parameters);
    void LogCompletedTutorial();
    void LogSpentCredits(const std::string& source, int amount);
    void LogAchievedLevel();

private:
    void HandlePause(bool pauseStatus);

    Platform::Social::FacebookSim& sdk;
    Engine::Event<bool>& onPause;
    Engine::EventToken pauseToken = 0;
    Engine::Event<> onInitialize;
};
