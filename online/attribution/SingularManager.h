#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/Event.h"
#include "monetization/ads/network/IAdPaidNotifier.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/analytics/IAnalyticsSink.h"

class IAnalyticsManager;

namespace Quorvane::Singular {

/// The attribution service's settings, as its SDK component takes them.
struct SingularSdkSettings {
    std::string SdkKey;
    std::string SdkSecret;
    bool InitializeOnAwake = false;
    bool AutomaticPurchaseCompletion = false;
    bool CollectOAID = false;
    int DeferredDeepLinkTimeout = 0;
    int SessionTimeout = 0;
    int ShortLinkResolveTimeout = 0;
};

/// The attribution wrapper: it starts the SDK once tracking consent is defined (granted or not),
/// reports the ads' paid impressions as ad revenue and receives the facade's custom events. It lives for
/// the process; however often a game session initialises it, it follows the ads and the consent once.
class SingularManager final : public Platform::Analytics::IAnalyticsSink {
public:
    /// `sdk` is the service's journal ("analytics/singular.jsonl").
    SingularManager(IAppTrackingTransparencyModel& att, IAnalyticsManager& analytics,
                    IAdPaidNotifier& adPaidNotifier,
                    std::shared_ptr<Platform::Analytics::AnalyticsRecorder> sdk);
    ~SingularManager() override;
    SingularManager(const SingularManager&) = delete;
    SingularManager& operator=(const SingularManager&) = delete;

    /// Follows the paid impressions, and starts the SDK now when consent is defined, else at the first
    /// answer. Later calls do nothing.
    void Initialize();
    /// Reports one paid impression: revenue in units (the network reports millionths), in double precision.
    /// Called on the ad network's thread.
    void HandleAdPaid(const std::shared_ptr<const IPaidAdDetails>& details);
    void HandleATTStatusChanged(bool granted);
    void DoInitialize();
    /// A custom event of the facade.
    void Record(std::string name, Platform::Analytics::Parameters params) override;
    /// Stops following the ads and the consent.
    void Dispose();

    const SingularSdkSettings& Settings() const { return settings; }
    /// Whether the SDK has been started.
    bool Started() const;

private:
    IAppTrackingTransparencyModel& att;
    IAnalyticsManager& analytics;
    IAdPaidNotifier& adPaidNotifier;
    std::shared_ptr<Platform::Analytics::AnalyticsRecorder> sdk;
    SingularSdkSettings settings;
    mutable std::mutex mutex;
    Engine::EventToken adPaidToken = 0;
    Engine::EventToken attToken = 0;
    bool initialized = false;
    bool started = false;
};

}  // namespace Quorvane::Singular
