#pragma once

#include <functional>
#include <string>

#include "common/analytics/ILocalAdsAnalytics.h"
#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "monetization/ads/network/AdType.h"
#include "monetization/ads/network/IAdPaidNotifier.h"

/// The game's one entry to advertising.
class IAdManager : public IAdPaidNotifier {
public:
    ~IAdManager() override = default;
    /// Raised with the readiness of the format of the ad whose state changed.
    virtual Engine::Event<bool>& OnAvailabilityChanged() = 0;
    /// Starts initialising the active ad provider; the caller does not wait.
    virtual Engine::Task<> Initialize() = 0;
    /// Shows an ad without a reward (the interstitial).
    virtual void ShowAd(AdType type, const std::string& source) = 0;
    /// Shows an ad; the callback runs on the main thread one frame after the reward, never without one.
    virtual void ShowRewardedAd(AdType type, const std::string& source,
                                std::function<void()> rewardedCallback) = 0;
    /// Stores the session's local ad counters (null forgets them).
    virtual void UpdateLocalAnalyticsInstance(ILocalAdsAnalytics* localAnalytics) = 0;
    /// Whether an ad of the format can be shown now.
    virtual bool IsReady(AdType type) = 0;
    virtual void Dispose() = 0;
};
