/*
 * Declares the factory that turns one bundle of session objects into ad placements. The caller
 * fills Dependencies once, the constructor completes its save data, and the Create methods then
 * draw on the stored bundle. Nearly everything in it is a reference, so the factory owns none of
 * the models it passes on.
 */
#pragma once

#include <functional>

#include "common/stage/IStageManagerModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "foundation/providers/IRandomProvider.h"
#include "monetization/IShopModel.h"
#include "monetization/ads/IAdModelFactory.h"
#include "monetization/ads/network/IAdManager.h"
#include "persistence/records/RewardedAdManagerData.h"
#include "persistence/remote_config/interfaces/ads/IClutchAdSettings.h"
#include "persistence/remote_config/interfaces/ads/IDoubleRewardSettings.h"
#include "persistence/remote_config/interfaces/ads/IRandomRewardSettings.h"
#include "persistence/remote_config/interfaces/ads/IStageInterstitialAdSettings.h"
#include "ui/shell/IPopupManagerModel.h"

class IAnalyticsManager;

/// Builds each placement over the save's counters, the remote settings and the session's models.
class AdModelFactory final : public IAdModelFactory {
public:
    /// Everything the placements need; all must outlive the placements.
    struct Dependencies {
        // Not const, because the constructor adds the counters that are missing.
        RewardedAdManagerData& data;
        IAdManager& adManager;
        IEnergyModel& energy;
        IStageManagerModel& stageManager;
        IAnalyticsManager& analytics;
        ISoftCurrencyWalletModel& softCurrencyWallet;
        IHardCurrencyWalletModel& hardCurrencyWallet;
        Quorvane::IRandomProvider& random;
        // The settings are const references: placements can read them but not change them through
        // here.
        const IClutchAdSettings& clutchAdSettings;
        const IDoubleRewardSettings& doubleRewardSettings;
        const IRandomRewardSettings& randomRewardSettings;
        const IStageInterstitialAdSettings& stageInterstitialAdSettings;
        IPopupManagerModel& popupManager;
        IShopModel& shop;
        /// Raised at the end of the saga map's post-stage animations.
        Engine::Event<>& sagaMapAnimationsFinished;
        // A query rather than a value, so the answer can be taken when it is needed instead of
        // being fixed when the factory is built.
        std::function<bool()> anyTutorialStarted;
        std::function<int()> highestUnlockedRestaurant;
    };

    /// Missing counters of the save are made at 0.
    explicit AdModelFactory(Dependencies dependencies);

    std::vector<std::unique_ptr<IAdModel>> CreateRewardedAds() override;
    std::unique_ptr<IStageCooldownAdManagerModel> CreateStageAdManager(
        std::vector<IStageCooldownAdModel*> cooldownAds) override;
    std::unique_ptr<IRandomRewardModel> CreateRandomRewardAd(
        IStageCooldownAdManagerModel& stageCooldownManager) override;
    std::unique_ptr<IStageInterstitialAdModel> CreateStageInterstitialAd() override;

    // These single builders are not part of IAdModelFactory, so they can be called only through
    // the concrete type; CreateRewardedAds uses each of them once.
    std::unique_ptr<IAdModel> CreateClutchAd();
    std::unique_ptr<IAdModel> CreateDoubleReward();
    std::unique_ptr<IAdModel> CreateEnergyRewardAd();
    std::unique_ptr<IAdModel> CreateUpgradeRewardAd();
    std::unique_ptr<IAdModel> CreateDailyDealRewardAd();

private:
    // Its reference members cannot be rebound, so a factory cannot be assigned to; different
    // dependencies need a new factory.
    Dependencies deps;
};
