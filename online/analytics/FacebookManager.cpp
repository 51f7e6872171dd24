/*
 * Keeps the Facebook SDK active across pauses and forwards app events to it. Initialize either
 * activates a ready SDK or starts it, then subscribes to the pause event; from then on, each
 * resume goes through HandlePause. Both startup paths end by raising onInitialize, so its
 * listeners can be called many times in one run.
 */
#include "online/analytics/FacebookManager.h"

#include "engine/core/Debug.h"

FacebookManager::FacebookManager(Platform::Social::FacebookSim& sdk, Engine::Event<bool>& onPause)
    : sdk(sdk), onPause(onPause) {}

FacebookManager::~FacebookManager() {
    // A token of 0 means Initialize never subscribed. The handler captures this, so it must leave
    // the event before the object dies.
    if (pauseToken != 0)
        onPause.Remove(pauseToken);
}

void FacebookManager::Initialize() {
    if (sdk.IsInitialized()) {
        sdk.ActivateApp();
        onInitialize.Invoke();
    } else {
        sdk.Init([this] { OnInitializedListener(); });
    }
    // Dropping the earlier handler first keeps a single subscription; otherwise a second
    // Initialize would make every resume run HandlePause twice.
    if (pauseToken != 0)
        onPause.Remove(pauseToken);
    pauseToken = onPause.Add([this](bool paused) { HandlePause(paused); });
}

void FacebookManager::HandlePause(bool pauseStatus) {
    if (pauseStatus)
        return;
    if (sdk.IsInitialized())
        OnInitializedListener();
    else
        sdk.Init([this] { OnInitializedListener(); });
}

void FacebookManager::OnInitializedListener() {
    sdk.ActivateApp();
    sdk.SetAutoLogAppEventsEnabled(false);
    onInitialize.Invoke();
}

void FacebookManager::LogAppEvent(const std::string& logEvent, std::optional<float> valueToSum,
                                  const Platform::Analytics::Parameters& parameters) {
    Engine::Debug::Log("Sending Facebook analytics event!");
    sdk.LogAppEvent(logEvent, valueToSum, parameters);
}

void FacebookManager::LogPurchase(double amount, const std::string& currency,
                                  const Platform::Analytics::Parameters& parameters) {
    sdk.LogPurchase(amount, currency, parameters);
}

void FacebookManager::LogCompletedTutorial() {
    sdk.LogAppEvent("fb_mobile_tutorial_completion", std::nullopt, {});
}

void FacebookManager::LogSpentCredits(const std::string& source, int amount) {
    // The amount travels as the value to sum; a float holds whole numbers exactly only up to
    // 16,777,216.
    sdk.LogAppEvent("fb_mobile_spent_credits", static_cast<float>(amount), {{"fb_content_id", source}});
}

void FacebookManager::LogAchievedLevel() {
    sdk.LogAppEvent("fb_mobile_level_achieved", 1.0f, {});
}
