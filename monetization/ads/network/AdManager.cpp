/*
 * Stands between the game and one ad provider. Initialize subscribes to the provider, waits for it
 * to start and then asks for ads, a request that is put off while consent is undefined. Provider
 * events come back as analytics reports, reward payouts and availability announcements. Show
 * requests go the other way and are dropped while an ad is showing. Dispose runs once and detaches
 * the pause and consent listeners before it disposes the provider they would call.
 */
#include "monetization/ads/network/AdManager.h"

#include <algorithm>

#include "engine/core/Debug.h"

namespace {
const std::string ProviderName = "Quorvane.Ads.Providers.AdMob.AdMobAdProvider";
}

AdManager::AdManager(std::unique_ptr<IPausableSession> session, std::unique_ptr<IAdProvider> provider,
                     ILocalAdsAnalytics* localAnalytics, IRemoteAdsAnalytics& remoteAnalytics,
                     AdsAnalyticsSettings settings, IAppTrackingTransparencyModel& att)
    : session(std::move(session)),
      provider(std::move(provider)),
      localAnalytics(localAnalytics),
      remoteAnalytics(remoteAnalytics),
      settings(std::move(settings)),
      att(att) {
    // The parameter session has been moved from and is null here, hence the explicit member
    // access.
    pauseToken = this->session->OnPause().Add([this](bool paused) { HandlePause(paused); });
}

AdManager::~AdManager() {
    Dispose();
}

Engine::Task<> AdManager::Initialize() {
    // Subscribing first means that events raised while the provider starts are not missed.
    SubscribeProvider();
    co_await provider->Initialize();
    LoadAllAds();
}

void AdManager::SubscribeProvider() {
    if (!att.IsConsentDefined())
        consentToken =
            att.OnPermissionStatusChanged().Add([this](bool p) { HandleATTPermissionStatusChanged(p); });
    provider->OnAdLoaded().Add([this](IRewardedAd* ad) { Announce(ad); });
    provider->OnAdFailedToLoad().Add([this](IRewardedAd* ad, std::string message) {
        Engine::Debug::LogError("[AdProvider:" + ProviderName + "] Failed to load ad. " +
                                ad->MediationAdapterClassName() + ": " + message);
        Announce(ad);
    });
    provider->OnAdOpening().Add([this](IRewardedAd* ad) {
        remoteAnalytics.AdStarted(ad->MediationAdapterClassName(), ad->Source());
    });
    provider->OnAdFailedToShow().Add([this](IRewardedAd* ad, std::string message) {
        remoteAnalytics.AdFail(ad->MediationAdapterClassName(), message);
        Engine::Debug::LogError("[AdProvider:" + ProviderName + "] Failed to show ad. " +
                                ad->MediationAdapterClassName() + ": " + message);
        Announce(ad);
    });
    provider->OnUserEarnedReward().Add([this](IRewardedAd* ad) { HandleAdRewarded(ad); });
    provider->OnAdClosed().Add([this](IRewardedAd* ad) { Announce(ad); });
    // Forwarded on the thread the provider raises it on, which for AdMobAdProvider is the
    // network's, so listeners must not assume the main thread.
    provider->OnAdPaid().Add(
        [this](IRewardedAd*, std::shared_ptr<const IPaidAdDetails> details) { paid.Invoke(details); });
}

void AdManager::LoadAllAds() {
    if (att.IsConsentDefined())
        provider->LoadAllAds();
    else
        loadPending = true;
}

void AdManager::HandleATTPermissionStatusChanged(bool) {
    // One change of status is enough. The zeroed token tells Dispose that there is nothing left to
    // remove.
    att.OnPermissionStatusChanged().Remove(consentToken);
    consentToken = 0;
    if (loadPending)
        LoadAllAds();
    loadPending = false;
}

// Sends the format's present readiness, not the outcome of the event: after one ad fails to load,
// the value is still true if the provider has another. Without listeners the query is skipped.
void AdManager::Announce(IRewardedAd* ad) {
    if (availability.HasListeners())
        availability.Invoke(IsReady(ad->Type()));
}

bool AdManager::IsReady(AdType type) {
    return provider->IsReady(type);
}

void AdManager::ShowAd(AdType type, const std::string& source) {
    ShowRewardedAd(type, source, nullptr);
}

void AdManager::ShowRewardedAd(AdType type, const std::string& source,
                               std::function<void()> rewardedCallback) {
    // A request dropped here does not call rewardedCallback.
    if (IsShowing()) {
        Engine::Debug::Log("[AdProvider:" + ProviderName + "] " + AdTypeName(type) +
                           " Ad show fail. Ad is already showing.");
        return;
    }
    Engine::Debug::Log("[AdProvider:" + ProviderName + "] Show " + AdTypeName(type) +
                       " Ad Requested. IsReady? " + (IsReady(type) ? "True" : "False"));
    provider->ShowAd(source, std::move(rewardedCallback), type);
}

void AdManager::HandleAdRewarded(IRewardedAd* ad) {
    if (localAnalytics != nullptr) {
        // The total is read after this ad is recorded. With 10 in the notify list, a total of
        // exactly 10 is reported, while 9 and 11 are not.
        localAnalytics->OnAdWatched();
        int count = localAnalytics->TotalAdsWatched();
        const auto& notify = settings.AdsToNotify();
        if (std::find(notify.begin(), notify.end(), count) != notify.end())
            remoteAnalytics.AdsWatched(count);
    }
    remoteAnalytics.AdRewarded(ad->MediationAdapterClassName(), ad->Source());
    ad->ApplyReward();
}

void AdManager::HandlePause(bool paused) {
    // Acts on resume only; true asks the provider to reload after pruning.
    if (!paused)
        provider->PruneAllExpiredAds(true);
}

void AdManager::UpdateLocalAnalyticsInstance(ILocalAdsAnalytics* analytics) {
    localAnalytics = analytics;
}

void AdManager::Dispose() {
    if (disposed)
        return;
    disposed = true;
    session->OnPause().Remove(pauseToken);
    if (consentToken != 0)
        att.OnPermissionStatusChanged().Remove(consentToken);
    provider->Dispose();
}
