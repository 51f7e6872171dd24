#pragma once

#include "engine/core/Event.h"
#include "platform/ads/AdNetworkTypes.h"

/// One interstitial ad object of the mobile ad network, made for one ad unit: a rewarded ad's life
/// without the reward. Its events may come on any thread.
class IInterstitialAd {
public:
    virtual ~IInterstitialAd() = default;
    virtual Engine::Event<>& OnAdLoaded() = 0;
    virtual Engine::Event<AdError>& OnAdFailedToLoad() = 0;
    virtual Engine::Event<>& OnAdOpening() = 0;
    virtual Engine::Event<>& OnAdClosed() = 0;
    virtual Engine::Event<AdError>& OnAdFailedToShow() = 0;
    virtual Engine::Event<>& OnAdDidRecordImpression() = 0;
    virtual Engine::Event<AdValue>& OnPaidEvent() = 0;
    /// Releases the ad; it raises nothing afterwards.
    virtual void Destroy() = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
    /// Whether an ad is loaded and not yet shown.
    virtual bool IsLoaded() const = 0;
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
};
