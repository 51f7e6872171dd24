#pragma once

#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"
#include "platform/analytics/AnalyticsRecorder.h"

/// The second attribution wrapper. Nothing in the game creates it; it is kept whole so a build that
/// deploys the service only has to create it.
class TenjinManager {
public:
    /// Follows the application's pauses (it connects again at every resume). `sdk` is the service's journal.
    TenjinManager(Engine::Event<bool>& onPause, std::shared_ptr<Platform::Analytics::AnalyticsRecorder> sdk);
    ~TenjinManager();
    TenjinManager(const TenjinManager&) = delete;
    TenjinManager& operator=(const TenjinManager&) = delete;

    /// Connects once.
    void Initialize();
    /// Connects when permission is given and stops following the consent model.
    void HandlePermissionStatusChanged(bool granted);
    void IOSInitialize() { HandlePermissionStatusChanged(true); }
    bool HasATTPermission() const { return true; }
    /// Reports a successful purchase from its store receipt ({"Payload": "{\"json\": …, \"signature\": …}"});
    /// other results, and receipts of another form, report nothing.
    void LogPayment(const std::string& productId, const std::string& currency, double price,
                    const std::string& receipt, const std::string& result);
    void LogCustom(const std::string& name);
    void LogCustom(const std::string& name, int value);
    /// The key the SDK instance is obtained with (never logged).
    const std::string& ApiKey() const { return apiKey; }

private:
    void Connect();

    Engine::Event<bool>& onPause;
    Engine::EventToken pauseToken = 0;
    std::shared_ptr<Platform::Analytics::AnalyticsRecorder> sdk;
    std::string apiKey;
};
