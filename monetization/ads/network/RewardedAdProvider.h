#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "foundation/threading/IMainThread.h"
#include "monetization/ads/network/AdMobProviderSettings.h"
#include "monetization/ads/network/IAdCooldown.h"
#include "monetization/ads/network/IAdMobRewardedAd.h"

/// The slots of one ad format: a main ad, a backfill ad and the smart-segmentation probe. It creates,
/// loads and drops their ads; the bookkeeping of the network's callbacks runs on the main thread.
class RewardedAdProvider {
public:
    using AdFactory = std::function<std::shared_ptr<IAdMobRewardedAd>(const std::string& adUnitId)>;

    RewardedAdProvider(AdType type, AdFactory adFactory, const AdMobProviderSettings& settings,
                       Quorvane::Threading::IMainThread& mainThread, IAdCooldown& cooldown);
    ~RewardedAdProvider();

    Engine::Event<IAdMobRewardedAd*>& OnAdLoaded() { return loaded; }
    Engine::Event<IAdMobRewardedAd*, std::string>& OnAdFailedToLoad() { return failedToLoad; }
    IAdCooldown& Cooldown() { return cooldown; }
    /// The main or the backfill ad is unexpired and loaded (off its cooldown).
    bool IsAdAvailable() const;
    /// The main ad when showable, else the backfill ad.
    std::shared_ptr<IAdMobRewardedAd> GetAvailableAd() const;
    void LoadAds();
    /// A new ad of the unit id, loading at once, with none of the slots' listeners and in no slot.
    std::shared_ptr<IAdMobRewardedAd> CreateAndLoadCustom(const std::string& adUnitId);
    void LoadSmartSegmentation();
    void ResetSmartSegmentation() { smartSegmentationDefined = false; }
    /// Drops expired ads; true when it destroyed one (an empty slot alone does not count).
    bool PruneExpiredAds();
    void Dispose();
    AdType Type() const { return type; }
    const std::shared_ptr<IAdMobRewardedAd>& MainAd() const { return mainAd; }
    const std::shared_ptr<IAdMobRewardedAd>& BackfillAd() const { return backfillAd; }

private:
    static bool Showable(const std::shared_ptr<IAdMobRewardedAd>& ad);
    std::shared_ptr<IAdMobRewardedAd> CreateAndLoad(const std::string& id, float delay);
    void HandleLoaded(const std::shared_ptr<IAdMobRewardedAd>& ad);
    void HandleFailedToLoad(const std::shared_ptr<IAdMobRewardedAd>& ad, const std::string& message);
    void HandleClosed(const std::shared_ptr<IAdMobRewardedAd>& ad);
    void Remove(const std::shared_ptr<IAdMobRewardedAd>& ad, bool dispose);
    static AdUnit RoleOf(const IAdMobRewardedAd& ad);

    AdType type;
    AdFactory adFactory;
    const AdMobProviderSettings& settings;
    Quorvane::Threading::IMainThread& mainThread;
    IAdCooldown& cooldown;
    Engine::EventToken cooldownToken = 0;
    std::shared_ptr<IAdMobRewardedAd> mainAd;
    std::shared_ptr<IAdMobRewardedAd> backfillAd;
    std::shared_ptr<IAdMobRewardedAd> smartSegmentationAd;
    bool initialLoad = true;
    bool smartSegmentationDefined = false;
    bool loadingSmartSegmentation = false;
    /// Lets handlers posted to the main thread tell that the slot set is gone.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    Engine::Event<IAdMobRewardedAd*> loaded;
    Engine::Event<IAdMobRewardedAd*, std::string> failedToLoad;
};
