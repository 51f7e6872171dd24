/*
 * Gives each new deal model references instead of copies, so a model already made keeps its coin
 * wallet even if another becomes active.
 */
#include "monetization/shop/deals/DailyDealsItemModelFactory.h"

#include "economy/wallets/IWalletsProvider.h"
#include "monetization/shop/deals/DailyDealsItemModel.h"

std::unique_ptr<IDailyDealsItemModel> DailyDealsItemModelFactory::Create(
    DailyDealsItemData& data, IDailyDealRewardAdModel* rewardedAdModel) {
    return std::make_unique<DailyDealsItemModel>(data, rewardedAdModel, wallets.GetActiveSoftCurrencyWallet(),
                                                 wallets.HardCurrencyWallet());
}
