#pragma once

#include <vector>

#include "monetization/IAdModel.h"
#include "monetization/IRandomRewardModel.h"

class IMapManager;

/// The rewarded-ad offers.
class IRewardedAdManagerModel {
public:
    virtual ~IRewardedAdManagerModel() = default;
    /// Creates the offers and initializes the ads.
    virtual void Initialize() = 0;
    /// Hands the map's upgrade menu to the random-reward offer.
    virtual void UpdateActiveMap(IMapManager& mapManager) = 0;
    /// The random-reward offer.
    virtual IRandomRewardModel& RandomReward() = 0;
    /// The rewarded-ad placements, in their order.
    virtual const std::vector<IAdModel*>& RewardedAds() const = 0;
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
