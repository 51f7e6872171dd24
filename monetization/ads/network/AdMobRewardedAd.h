/*
 * Declares the wrapper that gives one network ad an expiry time, a cooldown and a reward callback.
 * An ad is made through Create, loaded, shown with a source and a callback, and disposed at the
 * end. Load time and cooldown end are stored as time points and compared with the injected clock
 * on every query, so no timer has to fire for Expired or Loaded to change their answer.
 */
#pragma once

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "foundation/providers/IDateTimeProvider.h"
#include "foundation/routines/UniqueCoroutine.h"
#include "monetization/ads/network/AdMobProviderSettings.h"
#include "monetization/ads/network/IAdMobRewardedAd.h"
#include "platform/ads/IAdMobApiRewardedAd.h"

class ICoroutineRunner;

/// One ad of the network wrapped for the slots: expiry, the short cooldown, the role, the reward callback
/// and the paid record. Network callbacks are raised as its events on the network's thread.
class AdMobRewardedAd final : public IAdMobRewardedAd, public std::enable_shared_from_this<AdMobRewardedAd> {
public:
    /// Made shared: the network's callbacks hold the ad while they run.
    static std::shared_ptr<AdMobRewardedAd> Create(std::shared_ptr<IAdMobApiRewardedAd> ad, AdType type,
                                                   std::string adUnitId, ICoroutineRunner* runner,
                                                   const AdMobProviderSettings& settings,
                                                   const Quorvane::IDateTimeProvider& dateTime);
    // Public because make_shared calls it. It subscribes to nothing, so an ad built directly,
    // without Create, would never raise the network's events.
    AdMobRewardedAd(std::shared_ptr<IAdMobApiRewardedAd> ad, AdType type, std::string adUnitId,
                    ICoroutineRunner* runner, const AdMobProviderSettings& settings,
                    const Quorvane::IDateTimeProvider& dateTime);
    // Calls Dispose while the members still exist, since the stored removers refer to events of
    // the network ad.
    ~AdMobRewardedAd() override;

    Engine::Event<IAdMobRewardedAd*>& OnAdLoaded() override { return loaded; }
    Engine::Event<IAdMobRewardedAd*, std::string>& OnAdFailedToLoad() override { return failedToLoad; }
    Engine::Event<IAdMobRewardedAd*>& OnAdOpening() override { return opening; }
    Engine::Event<IAdMobRewardedAd*>& OnAdClosed() override { return closed; }
    Engine::Event<IAdMobRewardedAd*, std::string>& OnAdFailedToShow() override { return failedToShow; }
    Engine::Event<IAdMobRewardedAd*>& OnUserEarnedReward() override { return earned; }
    Engine::Event<IAdMobRewardedAd*, std::shared_ptr<const IPaidAdDetails>>& OnAdPaid() override {
        return paid;
    }
    Engine::Event<IAdMobRewardedAd*>& OnCooldownEnd() override { return cooldownEnd; }

    const std::string& AdUnitId() const { return adUnitId; }
    AdType Type() const override { return type; }
    const std::string& Source() const override { return source; }
    bool Expired() const override;
    // True only while the end time lies in the future, so the exact end moment already counts as
    // off cooldown.
    bool OnCooldown() const;
    bool Loaded() const override;
    std::string MediationAdapterClassName() const override;
    void ApplyReward() override;
    AdUnit Unit() const override;
    ResponseInfo GetResponseInfo() const override { return ad->GetResponseInfo(); }
    void ShowWithSource(const std::string& source, std::function<void()> rewardedCallback) override;
    void LoadAd(const AdRequest& request, float delay) override;
    void StartCooldown(float duration) override;
    void EndCooldown() override;
    void Dispose() override;

private:
    Engine::Routine CooldownPoll();
    Engine::Routine DelayedLoad(AdRequest request, float delay);
    Engine::Routine RewardNextFrame(std::function<void()> callback);

    // Shared, because a delayed load keeps its own reference and can outlast this wrapper.
    std::shared_ptr<IAdMobApiRewardedAd> ad;
    AdType type;
    std::string adUnitId;
    // Empty until the first show, then the source of the latest one. The paid record copies it.
    std::string source;
    /// Written on the network's thread, read on the main thread.
    std::atomic<std::chrono::system_clock::time_point> loadTime{std::chrono::system_clock::time_point::max()};
    // Not owned. It is used without a null check for delayed loads and rewards, so those need a
    // valid runner.
    ICoroutineRunner* runner;
    // A reference, so expiry and role lookups follow the settings as they are at the time of the
    // call.
    const AdMobProviderSettings& settings;
    const Quorvane::IDateTimeProvider& dateTime;
    UniqueCoroutine cooldownRoutine;
    // Kept after the reward has been applied, until the next show replaces it. It may be empty, in
    // which case the reward routine does nothing.
    std::function<void()> rewardedCallback;
    // The minimum time point lies before any clock reading, so a new ad starts off cooldown.
    std::chrono::system_clock::time_point cooldownEndTime = std::chrono::system_clock::time_point::min();
    // One remover for each network event, filled by Create and run once by Dispose.
    std::vector<std::function<void()>> unsubscribe;
    bool disposed = false;

    Engine::Event<IAdMobRewardedAd*> loaded, opening, closed, earned, cooldownEnd;
    Engine::Event<IAdMobRewardedAd*, std::string> failedToLoad, failedToShow;
    Engine::Event<IAdMobRewardedAd*, std::shared_ptr<const IPaidAdDetails>> paid;
};
