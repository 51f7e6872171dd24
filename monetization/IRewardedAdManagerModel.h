#pragma once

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
    virtual void Dispose() = 0;
};
