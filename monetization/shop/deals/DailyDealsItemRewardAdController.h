#pragma once

#include <functional>

#include "common/ads/AbstractRewardedAdController.h"
#include "monetization/ads/placements/IDailyDealRewardAdModel.h"
#include "monetization/shop/deals/DailyDealsItemRewardAdView.h"

/// Binds the daily-deal placement to one deal's ad button. A click buys the deal (which checks its stock
/// and then shows the ad) instead of showing the ad directly, so the deal is paid only through its
/// purchase.
class DailyDealsItemRewardAdController final
    : public AbstractRewardedAdController<IDailyDealRewardAdModel, DailyDealsItemRewardAdView> {
public:
    /// The placement must outlive the controller; the view may go with its scene.
    DailyDealsItemRewardAdController(IDailyDealRewardAdModel& model, DailyDealsItemRewardAdView* view,
                                     std::function<void()> purchase)
        : AbstractRewardedAdController(model, view), purchase(std::move(purchase)) {}
    ~DailyDealsItemRewardAdController() override { Dispose(); }

protected:
    void HandleButtonClicked() override {
        if (purchase)
            purchase();
    }

private:
    std::function<void()> purchase;
};
