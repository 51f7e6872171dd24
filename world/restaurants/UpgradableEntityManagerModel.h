#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "common/stage/IStageManagerModel.h"
#include "economy/upgrades/EntityUpgradeHandlerFactory.h"
#include "economy/upgrades/IUpgradableEntityManagerModel.h"
#include "floor/orders/IOrderProductModel.h"
#include "monetization/IShopModel.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/records/RecipesUnlockedProgressData.h"
#include "persistence/remote_config/interfaces/IGameBalanceSettings.h"
#include "persistence/remote_config/interfaces/stages/IRestaurantManagerSettings.h"
#include "service/kitchen/IWorkerModel.h"
#include "service/kitchen/IWorkerModelFactory.h"
#include "world/restaurants/IRestaurantUpgradablesModel.h"

class ICoroutineRunner;

/// Every upgradable cook, dish and appliance of every restaurant, built per map on first request from
/// the balance settings and the map's saved record, which it keeps for as long as it lives. The unlock
/// counts of the restaurants follow the stages started and the restaurants unlocked; a stage start never
/// lowers them, so a replayed early stage hides nothing that a later one unlocked.
class UpgradableEntityManagerModel final : public IRestaurantUpgradablesModel {
public:
    /// Every argument must outlive the manager. The workers' factory makes the cooks (none without
    /// one); `handlers` makes the dishes' and appliances' upgrade handlers; `softCurrencyWallet` is the
    /// coin wallet they pay with.
    UpgradableEntityManagerModel(
        RecipesUnlockedProgressData& recipesUnlocked, std::map<MapId, GameContextData>& allContextsData,
        IGameBalanceSettings& allSettings, IRestaurantManagerSettings& restaurantManagerSettings,
        IStageManagerModel& stageManager, std::unique_ptr<IEntityUpgradeHandlerFactory> handlers,
        std::unique_ptr<IWorkerModelFactory> workerFactory, ISoftCurrencyWalletModel& softCurrencyWallet);
    ~UpgradableEntityManagerModel() override;
    UpgradableEntityManagerModel(const UpgradableEntityManagerModel&) = delete;
    UpgradableEntityManagerModel& operator=(const UpgradableEntityManagerModel&) = delete;

    Engine::Event<MapId, bool>& OnUpgradeAvailable() override { return upgradeAvailable; }
    IWorkerModel& GetWorkerEntity(MapId mapId, int index) override;
    IOrderProductModel& GetProductEntity(MapId mapId, int index) override;
    IOrderProductModel& GetApplianceEntity(MapId mapId, int index) override;
    /// An InvalidOperationException for a map without balance settings.
    const std::vector<IOrderProductModel*>& GetProducts(MapId mapId) override;
    const std::vector<IOrderProductModel*>& GetAppliances(MapId mapId) override;
    const std::vector<IWorkerModel*>& GetWorkers(MapId mapId) override;
    const std::vector<IUpgradableEntity*>& GetWorkerEntities(MapId mapId) override;
    Engine::Event<IUpgradableEntity&>& OnWorkerUnlocked() override { return workerUnlocked; }
    void Initialize(IRestaurantManagerModel* restaurantManager) override;
    void CheckUpgradeAvailable() override;
    void NotifyMaxUpgradesRestaurant(int restaurantId) override;
    bool CheckForUpgrades(MapId map) override;
    void Dispose() override;
    /// The coin wallet every entity pays with.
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
        std::vector<IUpgradableEntity*> entities;
    };

    MapProducts& Products(MapId mapId);
    /// The map's balance entry (kept alive by `settings`) and saved record, made when missing.
    std::pair<const MapSettings*, ::MapData*> FindMap(MapId mapId,
                                                      SettingsRef<std::vector<MapSettings>>& settings);
    /// Shows the first OrdersCount dishes and AppliancesCount appliances, hides the rest.
    void ApplyRecipeVisibility(MapId map, const RecipesUnlockedData& counts);
    /// Reports the restaurant when every one of its cooks, dishes and appliances is at its maximum.
    void CheckFullUpgrade(int restaurantId);
    void RebuildUnlockCounts();
    /// The counts of the stage's settings; none for a stage that is not configured.
    std::optional<RecipesUnlockedData> StageCounts(int stageIndex) const;
    void HandleStageStarted();
    void HandleHighestUnlockedRestaurantIncreased();
    void HandleWorkerUnlocked(IWorkerModel& worker) { workerUnlocked.Invoke(worker); }
    void DisposeModels();

    RecipesUnlockedProgressData& recipesUnlocked;
    std::map<MapId, GameContextData>& allContextsData;
    IGameBalanceSettings& allSettings;
    IRestaurantManagerSettings& restaurantManagerSettings;
    IStageManagerModel& stageManager;
    std::unique_ptr<IEntityUpgradeHandlerFactory> handlers;
    std::unique_ptr<IWorkerModelFactory> workerFactory;
    ISoftCurrencyWalletModel& softCurrencyWallet;
    IRestaurantManagerModel* restaurantManager = nullptr;
    int lastStartedStage = 0;
    std::map<MapId, MapProducts> maps;
    std::map<MapId, MapWorkers> workerMaps;
    Engine::Event<MapId, bool> upgradeAvailable;
    Engine::Event<IUpgradableEntity&> workerUnlocked;
    bool subscribed = true;
};

struct UpgradableEntityManagerModelFactory {
    /// The manager over the session's records and settings; every entity pays with the given wallets.
    /// Without a routine host the manager builds no cooks (GetWorkers is an InvalidOperationException).
    static std::unique_ptr<IRestaurantUpgradablesModel> Create(
        RecipesUnlockedProgressData& recipesUnlockedProgressData,
        std::map<MapId, GameContextData>& allContextsData, IGameBalanceSettings& allSettings,
        IRestaurantManagerSettings& restaurantManagerSettings, ISoftCurrencyWalletModel& softCurrencyWallet,
        IHardCurrencyWalletModel& hardCurrencyWallet, IAnalyticsManager& analyticsManager,
        ICoroutineRunner* runner, IStageManagerModel& stageManager, IShopModel& shop);
};
