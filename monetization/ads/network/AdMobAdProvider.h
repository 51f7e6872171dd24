/*
 * Joins one RewardedAdProvider per ad format to callers that see the ads through IAdProvider. Ads
 * from the slot sets, and one custom ad kept beside them, have their signals passed on through the
 * events held here, with the ad as the first argument. One retry limiter, one connection
 * subscription and one showing flag serve all the formats. Buyer prediction is kept apart from the
 * slots, as a group of optional results with an event of its own.
 */
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "common/connection/ConnectionVerifier.h"
#include "foundation/threading/IMainThread.h"
#include "monetization/ads/network/AdMobProviderSettings.h"
#include "monetization/ads/network/IAdCooldown.h"
#include "monetization/ads/network/IAdProvider.h"
#include "monetization/ads/network/RewardedAdProvider.h"
#include "monetization/consent/IAppTrackingTransparencyModel.h"
#include "platform/ads/IMobileAds.h"

/// The ad network's provider: per format a slot set, the shared retry limiter, the choice of the ad to
/// show, and the network's callbacks turned into events on the main thread (the paid report excepted).
class AdMobAdProvider final : public IAdProvider {
public:
    // Takes ownership of the slot sets, the network facade and the limiter. The other arguments
    // are kept as references and must outlive this object. The limiter has to be the one the slot
    // sets were built with, or their retries would not share its budget.
    AdMobAdProvider(IConnectionVerifier& connectionVerifier,
                    std::map<AdType, std::unique_ptr<RewardedAdProvider>> providers,
                    Quorvane::Threading::IMainThread& mainThread, std::unique_ptr<IMobileAds> mobileAds,
                    IAppTrackingTransparencyModel& att, const AdMobProviderSettings& settings,
                    std::unique_ptr<IAdCooldown> cooldown);
    ~AdMobAdProvider() override;

    Engine::Event<IRewardedAd*>& OnAdLoaded() override { return loaded; }
    Engine::Event<IRewardedAd*, std::string>& OnAdFailedToLoad() override { return failedToLoad; }
    Engine::Event<IRewardedAd*, std::string>& OnAdFailedToShow() override { return failedToShow; }
    Engine::Event<IRewardedAd*>& OnAdOpening() override { return opening; }
    Engine::Event<IRewardedAd*>& OnAdClosed() override { return closed; }
    Engine::Event<IRewardedAd*>& OnUserEarnedReward() override { return earned; }
    Engine::Event<IRewardedAd*, std::shared_ptr<const IPaidAdDetails>>& OnAdPaid() override { return paid; }
    // Not part of IAdProvider, so it can be reached only through the concrete type.
    Engine::Event<>& OnSmartSegmentationUpdated() { return smartSegmentationUpdated; }

    bool IsShowing() const override { return showing; }
    Engine::Task<> Initialize() override;
    // Reports the network's status to a callback, where the interface overload returns a task
    // instead.
    void Initialize(std::function<void(InitializationStatus)> callback);
    void LoadAd(AdType type);
    void LoadAllAds() override;
    void ShowAd(const std::string& source, std::function<void()> rewardedCallback, AdType type) override;
    void PruneExpiredAds(bool loadAds, AdType type);
    void PruneAllExpiredAds(bool loadAds) override;
    bool IsReady(AdType type) override;
    /// Loads an ad of the unit id for the format, outside its slots: until the next show of that
    /// format, which shows it whatever its state, no other ad is loaded.
    void LoadCustom(const std::string& adUnitId, AdType type);
    /// The network takes no user id from the game.
    void SetUserId(const std::string&) {}
    void Dispose() override;

    // Has three states: an empty value means there is no answer and must not be read as false.
    std::optional<bool> IsPredictedBuyer() const { return predictedBuyer; }
    void SetSmartSegmentationResultOverride(std::optional<bool> value);
    void UpdateSmartSegmentationSettings(SmartSegmentationSettings newSettings);
    // The limiter stays owned by the provider, so the reference must not be kept beyond the
    // provider's life.
    IAdCooldown& Cooldown() { return *cooldown; }

private:
    RewardedAdProvider& SlotSet(AdType type);
    void HandleSlotLoaded(IAdMobRewardedAd* ad);
    void HandleSlotFailed(IAdMobRewardedAd* ad, std::string message);
    void HandleConnection(bool hasConnection);
    void HandleSmartSegmentationLoaded(bool loadedProbe);
    void EvaluateIsPredictedBuyer();
    void Subscribe(const std::shared_ptr<IAdMobRewardedAd>& ad);
    void Unsubscribe(IAdMobRewardedAd& ad);

    IConnectionVerifier& connectionVerifier;
    std::map<AdType, std::unique_ptr<RewardedAdProvider>> providers;
    Quorvane::Threading::IMainThread& mainThread;
    std::unique_ptr<IMobileAds> mobileAds;
    IAppTrackingTransparencyModel& att;
    const AdMobProviderSettings& settings;
    std::unique_ptr<IAdCooldown> cooldown;
    // A copy of its own, so changing it leaves the shared settings object, held here as const,
    // untouched.
    SmartSegmentationSettings smartSegmentationSettings;
    // Empty means no override, which differs from an override of false.
    std::optional<bool> smartSegmentationResultOverride;
    std::optional<bool> smartSegmentationLoadResult;
    std::optional<bool> predictedBuyer;
    bool initialized = false;
    bool showing = false;
    bool disposed = false;
    Engine::EventToken connectionToken = 0;
    // Held by shared_ptr so that a copy of it can outlive the provider. The flag then stays
    // readable when the provider's own members no longer are.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // The shared pointer keeps an ad alive for as long as its entry exists, even when nothing else
    // holds it any more. The functions beside it belong to that same ad.
    struct Showing {
        std::shared_ptr<IAdMobRewardedAd> ad;
        std::vector<std::function<void()>> remove;
    };
    std::map<IAdMobRewardedAd*, Showing> showHandlers;
    struct CustomAd {
        AdType type;
        std::shared_ptr<IAdMobRewardedAd> ad;
    };
    // There is one place for all formats together, not one per format, so the type has to be
    // stored with the ad.
    std::optional<CustomAd> customAd;

    Engine::Event<IRewardedAd*> loaded, opening, closed, earned;
    Engine::Event<IRewardedAd*, std::string> failedToLoad, failedToShow;
    Engine::Event<IRewardedAd*, std::shared_ptr<const IPaidAdDetails>> paid;
    Engine::Event<> smartSegmentationUpdated;
};
