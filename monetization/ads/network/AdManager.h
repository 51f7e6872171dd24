/*
 * Declares the ad manager whose requests go down to one owned provider and whose events come up
 * from it. It owns the session and the provider but only borrows the analytics objects and the
 * consent model, so those must outlive it or, for the local analytics, be replaced in time. The
 * tokens record the outside subscriptions that Dispose has to undo.
 */
#pragma once

#include <memory>
#include <string>

#include "common/analytics/ILocalAdsAnalytics.h"
#include "common/analytics/IRemoteAdsAnalytics.h"
#include "monetization/ads/network/AdsAnalyticsSettings.h"
#include "monetization/ads/network/IAdManager.h"
#include "monetization/ads/network/IAdProvider.h"
#include "monetization/ads/network/IPausableSession.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"

/// The game's one entry to advertising over one ad provider: it holds loads back until consent is defined,
/// reports the ad analytics, counts watched ads and has expired ads pruned and reloaded on resume.
class AdManager final : public IAdManager {
public:
    AdManager(std::unique_ptr<IPausableSession> session, std::unique_ptr<IAdProvider> provider,
              ILocalAdsAnalytics* localAnalytics, IRemoteAdsAnalytics& remoteAnalytics,
              AdsAnalyticsSettings settings, IAppTrackingTransparencyModel& att);
    ~AdManager() override;

    Engine::Event<bool>& OnAvailabilityChanged() override { return availability; }
    Engine::Event<std::shared_ptr<const IPaidAdDetails>>& OnAdPaid() override { return paid; }
    Engine::Task<> Initialize() override;
    void ShowAd(AdType type, const std::string& source) override;
    void ShowRewardedAd(AdType type, const std::string& source,
                        std::function<void()> rewardedCallback) override;
    // Takes effect from the next rewarded ad. Null stops the local count, while the remote reward
    // report is still sent.
    void UpdateLocalAnalyticsInstance(ILocalAdsAnalytics* localAnalytics) override;
    bool IsReady(AdType type) override;
    bool IsShowing() const { return provider->IsShowing(); }
    IAdProvider& ActiveProvider() { return *provider; }
    ILocalAdsAnalytics* LocalAnalytics() const { return localAnalytics; }
    void Dispose() override;

private:
    void SubscribeProvider();
    void LoadAllAds();
    void HandleATTPermissionStatusChanged(bool hasPermission);
    void Announce(IRewardedAd* ad);
    void HandleAdRewarded(IRewardedAd* ad);
    void HandlePause(bool paused);

    std::unique_ptr<IPausableSession> session;
    std::unique_ptr<IAdProvider> provider;
    ILocalAdsAnalytics* localAnalytics;
    IRemoteAdsAnalytics& remoteAnalytics;
    AdsAnalyticsSettings settings;
    IAppTrackingTransparencyModel& att;
    // Set when loading was requested while consent was undefined; the consent change then carries
    // the request out.
    bool loadPending = false;
    bool disposed = false;
    // 0 means not subscribed: consent was already defined, or its change has been handled.
    Engine::EventToken consentToken = 0;
    Engine::EventToken pauseToken = 0;
    Engine::Event<bool> availability;
    Engine::Event<std::shared_ptr<const IPaidAdDetails>> paid;
};
