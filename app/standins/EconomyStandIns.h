#pragma once

// Stand-ins for the economy and progression models: the catalogue, the inventory, rewards, the
// upgradable-entity manager, the energy refill by gems and the item-earned queue. Each keeps only what the
// session and the player call, and records its making and disposal in the start-up journal.

#include <map>
#include <memory>
#include <vector>

#include "app/journal/StartupJournal.h"
#include "app/session/IDateTimeProvider.h"
#include "economy/energy/IEnergyHardCurrencyModel.h"
#include "economy/energy/IEnergyModel.h"
#include "economy/rewards/ICatalogModel.h"
#include "economy/rewards/IInventoryModel.h"
#include "economy/rewards/IItemEarnedModel.h"
#include "economy/rewards/IRewardManagerModel.h"
#include "economy/upgrades/EntityUpgradeHandlerFactory.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "economy/wallets/IHardCurrencyWalletModel.h"
#include "economy/wallets/ISoftCurrencyWalletModel.h"
#include "economy/wallets/IWalletsProvider.h"
#include "floor/IOrderProductModel.h"
#include "monetization/IShopModel.h"
#include "online/IAnalyticsManager.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/remote_config/interfaces/ICatalogSettings.h"
#include "persistence/remote_config/interfaces/IEnergySettings.h"
#include "persistence/remote_config/interfaces/IGameBalanceSettings.h"
#include "persistence/remote_config/interfaces/IRestaurantManagerSettings.h"
#include "service/IStageManagerModel.h"
#include "service/IWorkerModel.h"
#include "service/IWorkerModelFactory.h"

class ICoroutineRunner;

namespace StandIns {

class CatalogModel final : public ICatalogModel {
public:
    explicit CatalogModel(ICatalogSettings& settings);
};

class InventoryModel final : public IInventoryModel {
public:
    explicit InventoryModel(InventoryData* data);
    InventoryData* Data() const { return data; }

private:
    InventoryData* data;
};

struct RewardManagerModelFactory {
    static std::unique_ptr<IRewardManagerModel> Create(IWalletsProvider& wallets, IEnergyModel& energy);
};

/// The map's dish types and counter products, built on the first request from the map's saved record
/// and balance settings, which it keeps for as long as it lives.
class UpgradableEntityManagerModel final : public IUpgradableEntityManagerModel {
public:
    UpgradableEntityManagerModel(RecipesUnlockedProgressData* recipesUnlocked,
                                 std::map<MapId, GameContextData>& allContextsData,
                                 IGameBalanceSettings& allSettings,
                                 ISoftCurrencyWalletModel& softCurrencyWallet,
                                 IHardCurrencyWalletModel& hardCurrencyWallet,
                                 IAnalyticsManager& analyticsManager, IShopModel& shop,
                                 ICoroutineRunner* runner = nullptr);
    ~UpgradableEntityManagerModel() override;
    /// An InvalidOperationException for a map without balance settings or saved record.
    const std::vector<IOrderProductModel*>& GetProducts(MapId mapId) override;
    const std::vector<IOrderProductModel*>& GetAppliances(MapId mapId) override;
    /// The cooks cook on the routine host given at construction; an InvalidOperationException without one.
    const std::vector<IWorkerModel*>& GetWorkers(MapId mapId) override;
    void Dispose() override;
    /// The coin wallet that pays for upgrades.
    ISoftCurrencyWalletModel& SoftCurrencyWallet() const { return softCurrencyWallet; }

private:
    struct MapProducts {
        SettingsRef<std::vector<MapSettings>> settings;
        std::vector<std::unique_ptr<IOrderProductModel>> owned;
        std::vector<IOrderProductModel*> products;
        std::vector<IOrderProductModel*> appliances;
    };
    struct MapWorkers {
        SettingsRef<std::vector<MapSettings>> settings;
        std::vector<std::unique_ptr<IWorkerModel>> owned;
        std::vector<IWorkerModel*> workers;
    };
    MapProducts& Products(MapId mapId);
    /// The map's balance entry (kept alive by `settings`) and saved record.
    std::pair<const MapSettings*, ::MapData*> FindMap(MapId mapId,
                                                      SettingsRef<std::vector<MapSettings>>& settings);
    void DisposeModels();

    RecipesUnlockedProgressData* recipesUnlocked;
    std::map<MapId, GameContextData>& allContextsData;
    IGameBalanceSettings& allSettings;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    ::EntityUpgradeHandlerFactory handlers;
    std::unique_ptr<IWorkerModelFactory> workerFactory;
    std::map<MapId, MapProducts> maps;
    std::map<MapId, MapWorkers> workerMaps;
};

struct UpgradableEntityManagerModelFactory {
    static std::unique_ptr<IUpgradableEntityManagerModel> Create(
        RecipesUnlockedProgressData* recipesUnlockedProgressData,
        std::map<MapId, GameContextData>& allContextsData, IGameBalanceSettings& allSettings,
        IRestaurantManagerSettings& restaurantManagerSettings, ISoftCurrencyWalletModel& softCurrencyWallet,
        IHardCurrencyWalletModel& hardCurrencyWallet, IAnalyticsManager& analyticsManager,
        ICoroutineRunner* runner, IStageManagerModel& stageManager, IShopModel& shop);
};

class EnergyHardCurrencyModel final : public IEnergyHardCurrencyModel {
public:
    EnergyHardCurrencyModel(EnergyData* data, IEnergyModel& energy, IHardCurrencyWalletModel& wallet,
                            IEnergySettings& settings, IShopModel& shop);
};

/// The item-earned popups as a queue of what was earned, oldest first.
class ItemEarnedModel final : public IItemEarnedModel {
public:
    struct Entry {
        std::optional<CurrencyInfo> currency;
        int energy = 0;
        bool operator==(const Entry&) const = default;
    };
    ItemEarnedModel() { StartupJournal::Record("ItemEarnedModel"); }
    void Show(const CurrencyInfo& currency) override { queued.push_back({currency, 0}); }
    void ShowEnergy(int amount) override { queued.push_back({std::nullopt, amount}); }
    const std::vector<Entry>& Queued() const { return queued; }

private:
    std::vector<Entry> queued;
};

}  // namespace StandIns
