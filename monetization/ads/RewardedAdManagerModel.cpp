/*
 * Runs the life of the ad placements: Initialize builds them through the factory and wires them to
 * the ad manager and the connection watcher, and Dispose unwires them. Changes of availability and
 * connectivity fan out to the rewarded placements and to the stage interstitial, which is kept
 * outside the rewardedAds list. Rewards travel the other way, from a placement's event into the
 * single anyRewardGranted event. The initialized flag pairs the two calls, so repeating either one
 * in a row does nothing.
 */
#include "monetization/ads/RewardedAdManagerModel.h"

#include "common/connection/ConnectionVerifier.h"
#include "economy/upgrades/IUpgradeManagerModel.h"

RewardedAdManagerModel::RewardedAdManagerModel(IAdManager& adManager,
                                               std::unique_ptr<IAdModelFactory> factory,
                                               IConnectionVerifier* connectionVerifier)
    : adManager(adManager), factory(std::move(factory)), connectionVerifier(connectionVerifier) {}

RewardedAdManagerModel::~RewardedAdManagerModel() {
    Dispose();
}

bool RewardedAdManagerModel::HasConnection() const {
    return connectionVerifier == nullptr || connectionVerifier->HasConnection();
}

void RewardedAdManagerModel::Initialize() {
    if (initialized)
        return;
    initialized = true;
    owned = factory->CreateRewardedAds();
    std::vector<IStageCooldownAdModel*> cooldownAds;
    for (auto& ad : owned) {
        rewardedAds.push_back(ad.get());
        if (auto* cooldownAd = dynamic_cast<IStageCooldownAdModel*>(ad.get()))
            cooldownAds.push_back(cooldownAd);
    }
    stageCooldownAdManager = factory->CreateStageAdManager(std::move(cooldownAds));
    // The random reward is built over the stage cooldown manager, so that manager has to exist
    // first. This is also why it joins the list after the owned ads.
    randomReward = factory->CreateRandomRewardAd(*stageCooldownAdManager);
    rewardedAds.push_back(randomReward.get());
    stageInterstitialAd = factory->CreateStageInterstitialAd();
    // Every placement, the interstitial included, starts from the readiness of rewarded ads.
    stageInterstitialAd->Initialize(adManager.IsReady(AdType::Rewarded), HasConnection());
    adManager.OnAvailabilityChanged().Add(this, &RewardedAdManagerModel::HandleAvailabilityChanged);
    if (connectionVerifier != nullptr)
        connectionVerifier->OnConnectionStatusChanged().Add(
            this, &RewardedAdManagerModel::HandleConnectionStatusChanged);
    // Reward listeners are attached before the placements are initialized, so a reward granted
    // during that step is still announced.
    for (IAdModel* ad : rewardedAds)
        ad->OnRewardGranted().Add(this, &RewardedAdManagerModel::HandleRewardGranted);
    for (IAdModel* ad : rewardedAds)
        ad->Initialize(adManager.IsReady(AdType::Rewarded), HasConnection());
    stageCooldownAdManager->Initialize();
}

void RewardedAdManagerModel::HandleAvailabilityChanged(bool isAvailable) {
    // One availability value for all: the latest event's. A button it enables while its format is not
    // loaded asks the ad manager anyway, which refuses the show.
    for (IAdModel* ad : rewardedAds)
        ad->SetIsAdAvailable(isAvailable);
    stageInterstitialAd->SetIsAdAvailable(isAvailable);
}

void RewardedAdManagerModel::HandleConnectionStatusChanged(bool hasConnection) {
    for (IAdModel* ad : rewardedAds)
        ad->SetHasInternetConnection(hasConnection);
    stageInterstitialAd->SetHasInternetConnection(hasConnection);
}

void RewardedAdManagerModel::UpdateActiveMap(IUpgradeManagerModel* upgradeManager) {
    // Before Initialize there is no random reward, so an early map change is dropped rather than
    // stored.
    if (randomReward && upgradeManager != nullptr)
        randomReward->UpdateUpgradeManager(*upgradeManager);
}

void RewardedAdManagerModel::Dispose() {
    if (!initialized)
        return;
    initialized = false;
    adManager.OnAvailabilityChanged().Remove(this, &RewardedAdManagerModel::HandleAvailabilityChanged);
    if (connectionVerifier != nullptr)
        connectionVerifier->OnConnectionStatusChanged().Remove(
            this, &RewardedAdManagerModel::HandleConnectionStatusChanged);
    for (IAdModel* ad : rewardedAds) {
        ad->OnRewardGranted().Remove(this, &RewardedAdManagerModel::HandleRewardGranted);
        ad->Dispose();
    }
    // Drops the raw pointers only. The placements themselves stay allocated until the next
    // Initialize or the destructor, so RandomReward() still refers to a live object after Dispose.
    rewardedAds.clear();
    stageCooldownAdManager->Dispose();
    stageInterstitialAd->Dispose();
}
