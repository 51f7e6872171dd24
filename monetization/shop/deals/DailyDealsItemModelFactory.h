#pragma once

#include "monetization/shop/deals/IDailyDealsItemModelFactory.h"

class IWalletsProvider;

/// Makes each deal's model over the active coin wallet and the gem wallet as they are at that call.
class DailyDealsItemModelFactory final : public IDailyDealsItemModelFactory {
public:
    /// The wallets must outlive the factory and its models.
    explicit DailyDealsItemModelFactory(IWalletsProvider& wallets) : wallets(wallets) {}
    std::unique_ptr<IDailyDealsItemModel> Create(DailyDealsItemData& data,
                                                 IDailyDealRewardAdModel* rewardedAdModel) override;

private:
    IWalletsProvider& wallets;
};
