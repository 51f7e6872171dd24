#pragma once

#include "monetization/ads/placements/BaseAdModel.h"
#include "monetization/ads/placements/IDailyDealRewardAdModel.h"

/// Completes the purchase of an ad-paid daily deal for a watched ad; ready again at once for the next.
class DailyDealRewardAdModel final : public BaseAdModel, public IDailyDealRewardAdModel {
public:
    /// The ad manager must outlive the placement.
    explicit DailyDealRewardAdModel(IAdManager& adManager) : BaseAdModel(adManager) {}
    void SetCallback(std::function<void()> callback) override { rewardCallback = std::move(callback); }

protected:
    /// Runs the callback set last; it stays set, and the daily deals refuse a deal that is already sold.
    void GiveReward() override {
        if (rewardCallback)
            rewardCallback();
    }
    void UpdateRewardedStatus() override {
        BaseAdModel::UpdateRewardedStatus();
        Reset();
    }
    AdSource GetAdSource() const override { return AdSource::DailyDealsReward; }

private:
    std::function<void()> rewardCallback;
};
