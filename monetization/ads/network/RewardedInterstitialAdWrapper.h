#pragma once

#include <memory>

#include "platform/ads/IAdMobApiRewardedAd.h"
#include "platform/ads/IInterstitialAd.h"

/// A network interstitial ad seen as a rewarded one: every call and event goes on to it as it is,
/// except the reward, which an interstitial never gives: the earned-reward event is never raised,
/// verification options are ignored and there is no reward item.
class RewardedInterstitialAdWrapper final : public IAdMobApiRewardedAd {
public:
    explicit RewardedInterstitialAdWrapper(std::shared_ptr<IInterstitialAd> ad) : ad(std::move(ad)) {}

    Engine::Event<>& OnAdLoaded() override { return ad->OnAdLoaded(); }
    Engine::Event<AdError>& OnAdFailedToLoad() override { return ad->OnAdFailedToLoad(); }
    Engine::Event<>& OnAdOpening() override { return ad->OnAdOpening(); }
    Engine::Event<>& OnAdClosed() override { return ad->OnAdClosed(); }
    Engine::Event<AdError>& OnAdFailedToShow() override { return ad->OnAdFailedToShow(); }
    Engine::Event<>& OnAdDidRecordImpression() override { return ad->OnAdDidRecordImpression(); }
    /// Never raised: listeners added here hear nothing.
    Engine::Event<Reward>& OnUserEarnedReward() override { return noReward; }
    Engine::Event<AdValue>& OnPaidEvent() override { return ad->OnPaidEvent(); }

    void Destroy() override { ad->Destroy(); }
    ResponseInfo GetResponseInfo() const override { return ad->GetResponseInfo(); }
    std::optional<Reward> GetRewardItem() const override { return std::nullopt; }
    bool IsLoaded() const override { return ad->IsLoaded(); }
    void LoadAd(const AdRequest& request) override { ad->LoadAd(request); }
    void SetServerSideVerificationOptions(const ServerSideVerificationOptions&) override {}
    void Show() override { ad->Show(); }

private:
    std::shared_ptr<IInterstitialAd> ad;
    Engine::Event<Reward> noReward;
};
