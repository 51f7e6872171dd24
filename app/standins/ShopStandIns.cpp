/*
 * Makes the shop model, which owns the daily reset it is given but only refers to the stage
 * manager and the unlock settings. Its lock is therefore worked out from live values: with
 * ShopUnlock at 5, a highest stage of 4 is locked and 5 is open.
 */
#include "app/standins/ShopStandIns.h"

#include "persistence/remote_config/holders/RemoteFeatureUnlockSettings.h"

namespace StandIns {

ShopModel::ShopModel(std::unique_ptr<IResetProvider> dailyReset, IStageManagerModel& stageManager,
                     IFeatureUnlockSettings& featureUnlock)
    : dailyReset(std::move(dailyReset)), stageManager(stageManager), featureUnlock(featureUnlock) {
    StartupJournal::Record("ShopModel");
}

// Only the reset and stage manager are passed on; the unlock settings come from the shared
// instance.
std::unique_ptr<IShopModel> ShopModelFactory::Create(IIAPManagerModel&, IAnalyticsManager&,
                                                     IConnectionVerifier*, IRewardManagerModel&,
                                                     IWalletsProvider&, IItemEarnedModel&,
                                                     std::unique_ptr<IResetProvider> dailyReset,
                                                     IStageManagerModel& stageManager, ShopData*,
                                                     IPopupManagerModel&) {
    return std::make_unique<ShopModel>(std::move(dailyReset), stageManager,
                                       RemoteFeatureUnlockSettings::Instance());
}

}  // namespace StandIns
