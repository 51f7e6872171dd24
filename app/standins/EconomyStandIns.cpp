#include "app/standins/EconomyStandIns.h"

namespace StandIns {

CatalogModel::CatalogModel(ICatalogSettings&) {
    StartupJournal::Record("CatalogModel");
}

InventoryModel::InventoryModel(InventoryData* data) : data(data) {
    StartupJournal::Record("InventoryModel");
}

namespace {
class RewardManagerModel final : public IRewardManagerModel {
public:
    RewardManagerModel() { StartupJournal::Record("RewardManagerModel"); }
};
}  // namespace

std::unique_ptr<IRewardManagerModel> RewardManagerModelFactory::Create(IWalletsProvider&, IEnergyModel&) {
    return std::make_unique<RewardManagerModel>();
}

UpgradableEntityManagerModel::UpgradableEntityManagerModel(ISoftCurrencyWalletModel& softCurrencyWallet)
    : softCurrencyWallet(softCurrencyWallet) {
    StartupJournal::Record("UpgradableEntityManagerModel");
}

std::unique_ptr<IUpgradableEntityManagerModel> UpgradableEntityManagerModelFactory::Create(
    RecipesUnlockedProgressData*, std::map<MapId, GameContextData>&, IGameBalanceSettings&,
    IRestaurantManagerSettings&, ISoftCurrencyWalletModel& softCurrencyWallet, IHardCurrencyWalletModel&,
    IAnalyticsManager&, ICoroutineRunner*, IStageManagerModel&, IShopModel&) {
    return std::make_unique<UpgradableEntityManagerModel>(softCurrencyWallet);
}

EnergyHardCurrencyModel::EnergyHardCurrencyModel(EnergyData*, IEnergyModel&, IHardCurrencyWalletModel&,
                                                 IEnergySettings&, IShopModel&) {
    StartupJournal::Record("EnergyHardCurrencyModel");
}

}  // namespace StandIns
