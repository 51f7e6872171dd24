#pragma once

#include "monetization/ads/network/IAdManager.h"

/// The ad manager of a process without advertising: no ad is ever ready, and a show request shows
/// nothing.
class UnavailableAdManager final : public IAdManager {
public:
    Engine::Event<bool>& OnAvailabilityChanged() override { return availabilityChanged; }
    Engine::Event<std::shared_ptr<const IPaidAdDetails>>& OnAdPaid() override { return adPaid; }
    Engine::Task<> Initialize() override { co_return; }
    void ShowAd(AdType, const std::string&) override {}
    void ShowRewardedAd(AdType, const std::string&, std::function<void()>) override {}
    void UpdateLocalAnalyticsInstance(ILocalAdsAnalytics*) override {}
    bool IsReady(AdType) override { return false; }
    void Dispose() override {}

private:
    Engine::Event<bool> availabilityChanged;
    Engine::Event<std::shared_ptr<const IPaidAdDetails>> adPaid;
};
