#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "platform/ads/AdNetworkTypes.h"

/// One ad object of the mobile ad network, made for one ad unit. Its events may come on any thread.
class IAdMobApiRewardedAd {
public:
    virtual ~IAdMobApiRewardedAd() = default;
    virtual Engine::Event<>& OnAdLoaded() = 0;
    virtual Engine::Event<AdError>& OnAdFailedToLoad() = 0;
    virtual Engine::Event<>& OnAdOpening() = 0;
    virtual Engine::Event<>& OnAdClosed() = 0;
    virtual Engine::Event<AdError>& OnAdFailedToShow() = 0;
    virtual Engine::Event<>& OnAdDidRecordImpression() = 0;
    virtual Engine::Event<Reward>& OnUserEarnedReward() = 0;
    virtual Engine::Event<AdValue>& OnPaidEvent() = 0;
    /// Releases the ad; it raises nothing afterwards.
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
    virtual std::optional<Reward> GetRewardItem() const = 0;
    /// Whether an ad is loaded and not yet shown.
    virtual bool IsLoaded() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    /// What the network sends to the server-side reward check of this ad.
    virtual void SetServerSideVerificationOptions(const ServerSideVerificationOptions& options) = 0;
    virtual void Show() = 0;
};
