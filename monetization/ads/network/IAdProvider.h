#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "monetization/ads/network/AdType.h"
#include "monetization/ads/network/IPaidAdDetails.h"
#include "monetization/ads/network/IRewardedAd.h"

/// The ad network behind the ad manager. Every event but OnAdPaid is raised on the main thread.
class IAdProvider {
public:
    virtual ~IAdProvider() = default;
    virtual Engine::Event<IRewardedAd*>& OnAdLoaded() = 0;
    virtual Engine::Event<IRewardedAd*, std::string>& OnAdFailedToLoad() = 0;
    virtual Engine::Event<IRewardedAd*, std::string>& OnAdFailedToShow() = 0;
    virtual Engine::Event<IRewardedAd*>& OnAdOpening() = 0;
    virtual Engine::Event<IRewardedAd*>& OnAdClosed() = 0;
    virtual Engine::Event<IRewardedAd*>& OnUserEarnedReward() = 0;
    /// Raised on the network's thread.
    virtual Engine::Event<IRewardedAd*, std::shared_ptr<const IPaidAdDetails>>& OnAdPaid() = 0;
    /// From a show request until the ad closes or fails to show.
    virtual bool IsShowing() const = 0;
    /// Completes when the network is ready.
    virtual Engine::Task<> Initialize() = 0;
    virtual void LoadAllAds() = 0;
    virtual void ShowAd(const std::string& source, std::function<void()> rewardedCallback, AdType type) = 0;
    /// Drops expired ads of every format, then reloads when loadAds.
    virtual void PruneAllExpiredAds(bool loadAds) = 0;
    /// Whether an ad of the format can be shown now.
    virtual bool IsReady(AdType type) = 0;
    virtual void Dispose() = 0;
};
