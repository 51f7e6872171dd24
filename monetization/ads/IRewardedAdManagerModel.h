#pragma once

#include <vector>

#include "common/ads/IAdModel.h"
#include "engine/core/Event.h"
#include "monetization/ads/placements/IRandomRewardModel.h"

class IStageCooldownAdManagerModel;
class IStageInterstitialAdModel;
class IUpgradeManagerModel;

/// The placements of the rewarded ads: it creates them, keeps them told of ad availability and
/// connectivity, and hands them out by type.
class IRewardedAdManagerModel {
public:
    virtual ~IRewardedAdManagerModel() = default;
    /// Raised once per reward paid by any placement of RewardedAds.
    virtual Engine::Event<>& OnAnyRewardGranted() = 0;
    /// Creates the placements and initializes them.
    virtual void Initialize() = 0;
    /// Hands the active map's upgrade menu to the random gift; null (a map not loaded yet) changes nothing.
    virtual void UpdateActiveMap(IUpgradeManagerModel* upgradeManager) = 0;
    /// The random gift.
    virtual IRandomRewardModel& RandomReward() = 0;
    /// The placements, in their order; empty before Initialize.
    virtual const std::vector<IAdModel*>& RewardedAds() const = 0;
    /// Null before Initialize.
    virtual IStageCooldownAdManagerModel* StageCooldownAdManager() const = 0;
    /// Null before Initialize.
    virtual IStageInterstitialAdModel* StageInterstitialAd() const = 0;
    virtual void Dispose() = 0;

    /// The first placement of type T, or null.
    template <class T>
    T* GetRewardedAd() const {
        for (IAdModel* ad : RewardedAds()) {
            if (auto* match = dynamic_cast<T*>(ad))
                return match;
        }
        return nullptr;
    }
};
