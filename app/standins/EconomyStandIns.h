#pragma once

// Stand-ins for the economy and progression models until that subsystem lands: the catalogue, the
// wallets, the inventory, energy, rewards, the upgradables, the energy refill by gems and the
// item-earned queue. Each keeps only what the session and the player call, and records its making and
// disposal in the start-up journal.

#include <map>
#include <memory>

#include "app/session/IDateTimeProvider.h"
#include "app/standins/ProcessServices.h"
#include "app/standins/StartupJournal.h"
#include "persistence/records/GameSaveData.h"
#include "persistence/remote_config/interfaces/ICatalogSettings.h"
#include "persistence/remote_config/interfaces/IEnergySettings.h"
#include "persistence/remote_config/interfaces/IGameBalanceSettings.h"
#include "persistence/remote_config/interfaces/IRestaurantManagerSettings.h"
#include "persistence/remote_config/interfaces/IWalletsManagerSettings.h"

class ICoroutineRunner;

namespace StandIns {

class IStageManagerModel;
class IShopModel;

/// The item catalogue over the remote catalogue settings.
class CatalogModel {
public:
    explicit CatalogModel(ICatalogSettings& settings);
};

/// The player's items over the saved inventory.
class InventoryModel {
public:
    explicit InventoryModel(InventoryData* data);
    InventoryData* Data() const { return data; }

private:
    InventoryData* data;
};

/// One map's coin wallet.
class ISoftCurrencyWalletModel {
public:
    virtual ~ISoftCurrencyWalletModel() = default;
    /// The map whose coins these are.
    virtual MapId Id() const = 0;
};

/// The gem wallet.
class IHardCurrencyWalletModel {
public:
    virtual ~IHardCurrencyWalletModel() = default;
};

/// The coin wallet of the active map.
class ISoftCurrencyWalletProvider {
public:
    virtual ~ISoftCurrencyWalletProvider() = default;
    /// The soft-currency wallet of the active map.
    virtual ISoftCurrencyWalletModel& GetActiveSoftCurrencyWallet() = 0;
};

/// Every wallet of the player.
class IWalletsProvider : public ISoftCurrencyWalletProvider {
public:
    /// The coin wallet of the map, made on first use.
    virtual ISoftCurrencyWalletModel& GetSoftCurrencyWallet(MapId key) = 0;
    /// The gem wallet.
    virtual IHardCurrencyWalletModel& HardCurrencyWallet() = 0;
    /// Makes `id` the active map of GetActiveSoftCurrencyWallet.
    virtual void OnGameContextChange(MapId id) = 0;
    /// Raised after the active map changed.
    virtual Engine::Event<>& OnActiveSoftCurrencyWalletChange() = 0;
};

/// The player's wallets over the saved currency records.
class WalletsManager final : public IWalletsProvider {
public:
    WalletsManager(IPlayerData& data, IAnalyticsManager& analyticsManager, IWalletsManagerSettings& settings);
    ISoftCurrencyWalletModel& GetActiveSoftCurrencyWallet() override {
        return GetSoftCurrencyWallet(activeMap);
    }
    ISoftCurrencyWalletModel& GetSoftCurrencyWallet(MapId key) override;
    IHardCurrencyWalletModel& HardCurrencyWallet() override { return hardCurrency; }
    void OnGameContextChange(MapId id) override;
    Engine::Event<>& OnActiveSoftCurrencyWalletChange() override { return activeWalletChange; }
    MapId ActiveMap() const { return activeMap; }

private:
    class SoftCurrencyWallet final : public ISoftCurrencyWalletModel {
    public:
        explicit SoftCurrencyWallet(MapId id) : id(id) {}
        MapId Id() const override { return id; }

    private:
        MapId id;
    };
    class HardCurrency final : public IHardCurrencyWalletModel {};

    std::map<MapId, std::unique_ptr<SoftCurrencyWallet>> softCurrency;
    HardCurrency hardCurrency;
    MapId activeMap = MapId::Restaurant1;
    Engine::Event<> activeWalletChange;
};

/// The player's energy.
class IEnergyModel {
public:
    virtual ~IEnergyModel() = default;
};

class EnergyModel final : public IEnergyModel {
public:
    EnergyModel(EnergyData* data, IEnergySettings& settings, ICoroutineRunner* coroutineRunner,
                IDateTimeProvider& dateTimeProvider, IAnalyticsManager& analyticsManager,
                int initialHighestStage);
    /// The highest stage the model was made with.
    int InitialHighestStage() const { return initialHighestStage; }

private:
    int initialHighestStage;
};

/// Pays out rewards into the wallets and the energy.
class IRewardManagerModel {
public:
    virtual ~IRewardManagerModel() = default;
};

struct RewardManagerModelFactory {
    static std::unique_ptr<IRewardManagerModel> Create(IWalletsProvider& wallets, IEnergyModel& energy);
};

/// The cooks, dishes and appliances of every map, with their upgrades.
class IUpgradableEntityManagerModel {
public:
    virtual ~IUpgradableEntityManagerModel() = default;
    virtual void Dispose() = 0;
};

class UpgradableEntityManagerModel final : public IUpgradableEntityManagerModel {
public:
    UpgradableEntityManagerModel(ISoftCurrencyWalletModel& softCurrencyWallet);
    void Dispose() override { StartupJournal::Record("UpgradableEntityManagerModel.Dispose"); }
    /// The coin wallet that pays for upgrades.
    ISoftCurrencyWalletModel& SoftCurrencyWallet() const { return softCurrencyWallet; }

private:
    ISoftCurrencyWalletModel& softCurrencyWallet;
};

struct UpgradableEntityManagerModelFactory {
    static std::unique_ptr<IUpgradableEntityManagerModel> Create(
        RecipesUnlockedProgressData* recipesUnlockedProgressData,
        std::map<MapId, GameContextData>& allContextsData, IGameBalanceSettings& allSettings,
        IRestaurantManagerSettings& restaurantManagerSettings, ISoftCurrencyWalletModel& softCurrencyWallet,
        IHardCurrencyWalletModel& hardCurrencyWallet, IAnalyticsManager& analyticsManager,
        ICoroutineRunner* runner, IStageManagerModel& stageManager, IShopModel& shop);
};

/// The energy refill paid in gems.
class IEnergyHardCurrencyModel {
public:
    virtual ~IEnergyHardCurrencyModel() = default;
};

class EnergyHardCurrencyModel final : public IEnergyHardCurrencyModel {
public:
    EnergyHardCurrencyModel(EnergyData* data, IEnergyModel& energy, IHardCurrencyWalletModel& wallet,
                            IEnergySettings& settings, IShopModel& shop);
};

/// The queue of item-earned popups.
class IItemEarnedModel {
public:
    virtual ~IItemEarnedModel() = default;
};

class ItemEarnedModel final : public IItemEarnedModel {
public:
    ItemEarnedModel() { StartupJournal::Record("ItemEarnedModel"); }
};

}  // namespace StandIns
