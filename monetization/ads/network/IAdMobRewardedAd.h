#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "monetization/ads/network/AdUnit.h"
#include "monetization/ads/network/IPaidAdDetails.h"
#include "monetization/ads/network/IRewardedAd.h"
#include "platform/ads/AdNetworkTypes.h"

/// One network ad of a slot: its role, its load, show and cooldown, and its events, each passing the ad.
/// The events come on the network's thread.
class IAdMobRewardedAd : public IRewardedAd {
public:
    virtual Engine::Event<IAdMobRewardedAd*>& OnAdLoaded() = 0;
    virtual Engine::Event<IAdMobRewardedAd*, std::string>& OnAdFailedToLoad() = 0;
    virtual Engine::Event<IAdMobRewardedAd*>& OnAdOpening() = 0;
    virtual Engine::Event<IAdMobRewardedAd*>& OnAdClosed() = 0;
    virtual Engine::Event<IAdMobRewardedAd*, std::string>& OnAdFailedToShow() = 0;
    virtual Engine::Event<IAdMobRewardedAd*>& OnUserEarnedReward() = 0;
    virtual Engine::Event<IAdMobRewardedAd*, std::shared_ptr<const IPaidAdDetails>>& OnAdPaid() = 0;
    virtual Engine::Event<IAdMobRewardedAd*>& OnCooldownEnd() = 0;
    /// The role of the ad's unit id in the current set; throws for an id of no role.
    virtual AdUnit Unit() const = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
    virtual void ShowWithSource(const std::string& source, std::function<void()> rewardedCallback) = 0;
    /// Loads now, or after `delay` seconds when it is positive (not cancellable).
    virtual void LoadAd(const AdRequest& request, float delay) = 0;
    virtual void StartCooldown(float duration) = 0;
    virtual void EndCooldown() = 0;
    virtual void Dispose() = 0;
};
