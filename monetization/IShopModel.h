#pragma once

#include "monetization/IRewardedAdManagerModel.h"

/// The shop: the gem offers and the daily deals.
class IShopModel {
public:
    virtual ~IShopModel() = default;
    virtual void Initialize(IRewardedAdManagerModel& rewardAdManager) = 0;
    virtual void Dispose() = 0;
};
