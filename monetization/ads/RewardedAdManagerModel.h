#pragma once

#include <memory>
#include <vector>

#include "monetization/ads/IAdModelFactory.h"
#include "monetization/ads/IRewardedAdManagerModel.h"
#include "monetization/ads/network/IAdManager.h"

class IConnectionVerifier;

/// Owns every placement: creates them in their fixed order, passes each format's readiness and the
/// connectivity on to them, and announces every reward they pay.
class RewardedAdManagerModel final : public IRewardedAdManagerModel {
public:
    /// The ad manager and the watcher (null: always connected) must outlive the model.
    RewardedAdManagerModel(IAdManager& adManager, std::unique_ptr<IAdModelFactory> factory,
                           IConnectionVerifier* connectionVerifier);
    ~RewardedAdManagerModel() override;
    RewardedAdManagerModel(const RewardedAdManagerModel&) = delete;
    RewardedAdManagerModel& operator=(const RewardedAdManagerModel&) = delete;

    Engine::Event<>& OnAnyRewardGranted() override { return anyRewardGranted; }
    void Initialize() override;
    void UpdateActiveMap(IUpgradeManagerModel* upgradeManager) override;
    IRandomRewardModel& RandomReward() override { return *randomReward; }
    const std::vector<IAdModel*>& RewardedAds() const override { return rewardedAds; }
    IStageCooldownAdManagerModel* StageCooldownAdManager() const override {
        return stageCooldownAdManager.get();
    }
    IStageInterstitialAdModel* StageInterstitialAd() const override { return stageInterstitialAd.get(); }
    void Dispose() override;
    /// Keeps an ad manager the model's placements use, for as long as the model lives.
    void KeepAdManager(std::unique_ptr<IAdManager> value) { ownedAdManager = std::move(value); }

private:
    bool HasConnection() const;
    void HandleAvailabilityChanged(bool);
    void HandleConnectionStatusChanged(bool hasConnection);
    void HandleRewardGranted() { anyRewardGranted.Invoke(); }

    std::unique_ptr<IAdManager> ownedAdManager;
    IAdManager& adManager;
    std::unique_ptr<IAdModelFactory> factory;
    IConnectionVerifier* connectionVerifier;
    std::vector<std::unique_ptr<IAdModel>> owned;
    std::unique_ptr<IRandomRewardModel> randomReward;
    std::vector<IAdModel*> rewardedAds;
    std::unique_ptr<IStageCooldownAdManagerModel> stageCooldownAdManager;
    std::unique_ptr<IStageInterstitialAdModel> stageInterstitialAd;
    Engine::Event<> anyRewardGranted;
    bool initialized = false;
};
