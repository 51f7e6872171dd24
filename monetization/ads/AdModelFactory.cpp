/*
 * Wires the ad placements to what they use: the Create methods build objects from the references
 * kept in deps and hand ownership to the caller. The constructor first completes the save data,
 * because several methods pass its counters on as raw pointers. CreateRewardedAds gathers the
 * rewarded placements into one list, while the random gift is built apart, since it also needs a
 * stage cooldown manager, which CreateStageAdManager can supply.
 */
#include "monetization/ads/AdModelFactory.h"

#include "monetization/ads/placements/ClutchAdModel.h"
#include "monetization/ads/placements/DailyDealRewardAdModel.h"
#include "monetization/ads/placements/DoubleRewardModel.h"
#include "monetization/ads/placements/EnergyRewardAdModel.h"
#include "monetization/ads/placements/RandomRewardModel.h"
#include "monetization/ads/placements/StageCooldownAdManagerModel.h"
#include "monetization/ads/placements/StageInterstitialAdModel.h"
#include "monetization/ads/placements/UpgradeRewardAdModel.h"

AdModelFactory::AdModelFactory(Dependencies dependencies) : deps(std::move(dependencies)) {
    // The data is held by reference, so this changes the caller's own record. It has to run before
    // any placement is made, or a missing counter would reach it as a null pointer.
    deps.data.FillMissing();
}

std::vector<std::unique_ptr<IAdModel>> AdModelFactory::CreateRewardedAds() {
    // Each call builds a new set of placements, yet all sets work on the same saved counters. The
    // order of the calls below is the order of the returned list.
    std::vector<std::unique_ptr<IAdModel>> ads;
    ads.push_back(CreateClutchAd());
    ads.push_back(CreateDoubleReward());
    ads.push_back(CreateEnergyRewardAd());
    ads.push_back(CreateUpgradeRewardAd());
    ads.push_back(CreateDailyDealRewardAd());
    return ads;
}

std::unique_ptr<IAdModel> AdModelFactory::CreateClutchAd() {
    // Both counters are borrowed from the save data, which goes on owning them.
    return std::make_unique<ClutchAdModel>(deps.adManager, deps.data.LastPush.get(),
                                           deps.data.SecondChance.get(), deps.clutchAdSettings,
                                           deps.stageManager, deps.analytics);
}

std::unique_ptr<IAdModel> AdModelFactory::CreateDoubleReward() {
    return std::make_unique<DoubleRewardModel>(deps.adManager, deps.data.DoubleReward.get(),
                                               deps.doubleRewardSettings, deps.stageManager, deps.analytics,
                                               deps.softCurrencyWallet);
}

std::unique_ptr<IAdModel> AdModelFactory::CreateEnergyRewardAd() {
    return std::make_unique<EnergyRewardAdModel>(deps.adManager, deps.energy);
}

std::unique_ptr<IAdModel> AdModelFactory::CreateUpgradeRewardAd() {
    return std::make_unique<UpgradeRewardAdModel>(deps.adManager);
}

std::unique_ptr<IAdModel> AdModelFactory::CreateDailyDealRewardAd() {
    return std::make_unique<DailyDealRewardAdModel>(deps.adManager);
}

std::unique_ptr<IStageCooldownAdManagerModel> AdModelFactory::CreateStageAdManager(
    std::vector<IStageCooldownAdModel*> cooldownAds) {
    // Moves only the list of pointers; the ads themselves stay where they are.
    return std::make_unique<StageCooldownAdManagerModel>(std::move(cooldownAds), deps.stageManager);
}

std::unique_ptr<IRandomRewardModel> AdModelFactory::CreateRandomRewardAd(
    IStageCooldownAdManagerModel& stageCooldownManager) {
    // The cooldown manager comes from the parameter, so it must exist before the gift is made. The
    // two callables are passed without a move, which leaves the factory able to create again.
    return std::make_unique<RandomRewardModel>(
        deps.adManager, deps.analytics,
        RandomRewardModel::Dependencies{
            .shop = deps.shop,
            .energy = deps.energy,
            .data = deps.data.RandomReward.get(),
            .random = deps.random,
            .anyTutorialStarted = deps.anyTutorialStarted,
            .settings = deps.randomRewardSettings,
            .sagaMapAnimationsFinished = deps.sagaMapAnimationsFinished,
            .stageManager = deps.stageManager,
            .highestUnlockedRestaurant = deps.highestUnlockedRestaurant,
            .softCurrencyWallet = deps.softCurrencyWallet,
            .hardCurrencyWallet = deps.hardCurrencyWallet,
            .stageCooldownManager = stageCooldownManager,
            .popupManager = deps.popupManager,
        });
}

std::unique_ptr<IStageInterstitialAdModel> AdModelFactory::CreateStageInterstitialAd() {
    return std::make_unique<StageInterstitialAdModel>(deps.adManager, deps.data.InterstitialAd.get(),
                                                      deps.stageManager, deps.stageInterstitialAdSettings);
}
