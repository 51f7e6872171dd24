#pragma once

#include <functional>

#include "common/ads/IAdModel.h"

/// The placement of the daily deals paid by an ad.
class IDailyDealRewardAdModel : public virtual IAdModel {
public:
    /// The action the next reward runs, replacing any earlier one.
    virtual void SetCallback(std::function<void()> callback) = 0;
};
