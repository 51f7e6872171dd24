#pragma once

#include "monetization/BaseAdModel.h"
#include "monetization/IDailyDealRewardAdModel.h"

/// Completes the purchase of an ad-paid daily deal for a watched ad; ready again at once for the next.
class DailyDealRewardAdModel final : public BaseAdModel, public IDailyDealRewardAdModel {
public:
    /// The ad manager must outlive the placement.
    explicit DailyDealRewardAdModel(IAdManager& adManager) : BaseAdModel(adManager) {}
    void SetCallback(std::function<void()> callback) override { rewardCallback = std::move(callback); }

protected:
    /// Runs the deal's callback once and forgets it, so a later ad never completes that deal again.
    void GiveReward() override {
        auto callback = std::move(rewardCallback);
        rewardCallback = nullptr;
        if (callback)
            callback();
    }
    void UpdateRewardedStatus() override {
        BaseAdModel::UpdateRewardedStatus();
        Reset();
    }
    AdSource GetAdSource() const override { return AdSource::DailyDealsReward; }

private:
    std::function<void()> rewardCallback;
};
