/*
 * Assembles the shop model from the session's services: the gem category and the daily deals are
 * built first and then moved into the ShopModel. The result is not initialised; its owner still
 * has to call Initialize.
 */
#include "monetization/shop/screen/ShopModelFactory.h"

#include "economy/wallets/IWalletsProvider.h"
#include "monetization/shop/deals/DailyDealsItemModelFactory.h"
#include "monetization/shop/deals/DailyDealsModel.h"
#include "monetization/shop/gems/ShopHardCurrencyCategoryModel.h"
#include "monetization/shop/screen/ShopModel.h"
#include "monetization/store/purchases/IIAPManagerModel.h"
#include "persistence/records/ShopData.h"
#include "persistence/remote_config/holders/RemoteDailyDealsSettings.h"
#include "persistence/remote_config/holders/RemoteFeatureUnlockSettings.h"

std::unique_ptr<IShopModel> ShopModelFactory::Create(
    IIAPManagerModel& iapManager, IAnalyticsManager& analyticsManager,
    IConnectionVerifier* connectionVerifier, IRewardManagerModel& rewardManager, IWalletsProvider& wallets,
    IItemEarnedModel& itemEarnedFeedback, std::unique_ptr<IResetProvider> dailyReset,
    IStageManagerModel& stageManager, ShopData& data, IPopupManagerModel& popupManager) {
    // One listener serves both the gem category and the model, so the two see the same store.
    IQuorvaneStoreListener& storeListener = iapManager.StoreListener();
    auto hardCurrency =
        std::make_unique<ShopHardCurrencyCategoryModel>(storeListener, iapManager.ProductManager());
    // data.DailyDeals is dereferenced here and must be set beforehand. The active soft-currency
    // wallet is looked up once, at this point.
    auto dailyDeals = std::make_unique<DailyDealsModel>(
        *data.DailyDeals, RemoteDailyDealsSettings::Instance(), rewardManager,
        wallets.GetActiveSoftCurrencyWallet(), wallets.HardCurrencyWallet(), itemEarnedFeedback,
        std::move(dailyReset), std::make_unique<DailyDealsItemModelFactory>(wallets), analyticsManager);
    // The unlock settings come from a shared instance, so callers do not pass them.
    return std::make_unique<ShopModel>(data, storeListener, std::move(hardCurrency), std::move(dailyDeals),
                                       analyticsManager, connectionVerifier, stageManager,
                                       RemoteFeatureUnlockSettings::Instance(), popupManager);
}
