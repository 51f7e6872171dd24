#pragma once

#include <memory>
#include <vector>

#include "common/ads/IAdModel.h"
#include "monetization/ads/placements/IRandomRewardModel.h"
#include "monetization/ads/placements/IStageCooldownAdManagerModel.h"
#include "monetization/ads/placements/IStageCooldownAdModel.h"
#include "monetization/ads/placements/IStageInterstitialAdModel.h"

/// Creates the placements of the rewarded ads with what each needs.
class IAdModelFactory {
public:
    virtual ~IAdModelFactory() = default;
    /// The continue offer, the double coins, the energy refill, the free upgrade and the daily deal.
    virtual std::vector<std::unique_ptr<IAdModel>> CreateRewardedAds() = 0;
    virtual std::unique_ptr<IStageCooldownAdManagerModel> CreateStageAdManager(
        std::vector<IStageCooldownAdModel*> cooldownAds) = 0;
    /// Null when the gift cannot be made (its collaborators are missing).
    virtual std::unique_ptr<IRandomRewardModel> CreateRandomRewardAd(
        IStageCooldownAdManagerModel& stageCooldownManager) = 0;
    virtual std::unique_ptr<IStageInterstitialAdModel> CreateStageInterstitialAd() = 0;
};
