#pragma once

#include <memory>

class IDailyDealRewardAdModel;
class IDailyDealsItemModel;
struct DailyDealsItemData;

/// Makes the model of one saved deal.
class IDailyDealsItemModelFactory {
public:
    virtual ~IDailyDealsItemModelFactory() = default;
    /// `data` and the placement must outlive the model; the placement may be null (no ad deal buyable).
    virtual std::unique_ptr<IDailyDealsItemModel> Create(DailyDealsItemData& data,
                                                         IDailyDealRewardAdModel* rewardedAdModel) = 0;
};
