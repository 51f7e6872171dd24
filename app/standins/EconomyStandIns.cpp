#include "app/standins/EconomyStandIns.h"

#include "economy/wallets/AbsoluteCurrency.h"

#include <string>

#include "floor/OrderProductModelFactory.h"
#include "foundation/core/Exceptions.h"
#include "persistence/records/MapData.h"
#include "service/WorkerModelFactory.h"

namespace StandIns {

CatalogModel::CatalogModel(ICatalogSettings&) {
    StartupJournal::Record("CatalogModel");
}

InventoryModel::InventoryModel(InventoryData* data) : data(data) {
    StartupJournal::Record("InventoryModel");
}

namespace {
/// Pays a currency part into its wallet (earn source Shop), else restores the energy part.
class RewardManagerModel final : public IRewardManagerModel {
public:
    RewardManagerModel(IWalletsProvider& wallets, IEnergyModel& energy) : wallets(wallets), energy(energy) {
        StartupJournal::Record("RewardManagerModel");
    }
    Engine::Event<>& OnRewardGranted() override { return granted; }
    Engine::Event<>& OnRewardsGranted() override { return allGranted; }
    void GrantReward(const GenericRewardSettings& reward,
                     std::optional<Engine::Vector3> earnPosition) override {
        if (const auto& currency = reward.CurrencyReward()) {
            AbsoluteCurrency(wallets, currency->CurrencyAmount(), currency->CurrencyType(), currency->MapId())
                .Earn(CurrencyEarnSource::Shop, earnPosition);
        } else if (const auto& restored = reward.EnergyReward()) {
            energy.Restore(restored->Amount());
        }
        granted.Invoke();
    }
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards) override {
        GrantRewards(rewards, std::nullopt);
    }
    void GrantRewards(const std::vector<GenericRewardSettings>& rewards,
                      std::optional<Engine::Vector3> position) override {
        for (const auto& reward : rewards)
            GrantReward(reward, position);
        allGranted.Invoke();
    }

private:
    IWalletsProvider& wallets;
    IEnergyModel& energy;
    Engine::Event<> granted;
    Engine::Event<> allGranted;
};
}  // namespace

std::unique_ptr<IRewardManagerModel> RewardManagerModelFactory::Create(IWalletsProvider& wallets,
                                                                       IEnergyModel& energy) {
    return std::make_unique<RewardManagerModel>(wallets, energy);
}

UpgradableEntityManagerModel::UpgradableEntityManagerModel(RecipesUnlockedProgressData* recipesUnlocked,
                                                           std::map<MapId, GameContextData>& allContextsData,
                                                           IGameBalanceSettings& allSettings,
                                                           ISoftCurrencyWalletModel& softCurrencyWallet,
                                                           IHardCurrencyWalletModel& hardCurrencyWallet,
                                                           IAnalyticsManager& analyticsManager,
                                                           IShopModel& shop, ICoroutineRunner* runner)
    : recipesUnlocked(recipesUnlocked),
      allContextsData(allContextsData),
      allSettings(allSettings),
      softCurrencyWallet(softCurrencyWallet),
      handlers(softCurrencyWallet, hardCurrencyWallet, analyticsManager, shop) {
    if (runner != nullptr) {
        workerFactory = std::make_unique<::WorkerModelFactory>(*runner, softCurrencyWallet,
                                                               hardCurrencyWallet, analyticsManager, shop);
    }
    StartupJournal::Record("UpgradableEntityManagerModel");
}

UpgradableEntityManagerModel::~UpgradableEntityManagerModel() {
    DisposeModels();
}

UpgradableEntityManagerModel::MapProducts& UpgradableEntityManagerModel::Products(MapId mapId) {
    if (auto it = maps.find(mapId); it != maps.end())
        return it->second;
    MapProducts built;
    auto [mapSettings, mapRecord] = FindMap(mapId, built.settings);
    ::MapData& mapData = *mapRecord;
    if (!mapData.OrderProductManager)
        mapData.OrderProductManager = std::make_unique<OrderProductManagerData>();
    OrderProductManagerData& saved = *mapData.OrderProductManager;

    const auto& productSettings = mapSettings->OrderProductManager().Products();
    const auto& applianceSettings = mapSettings->OrderProductManager().Appliances();
    // Padded before any model holds an entry, so the entries stay where they are afterwards.
    if (saved.Products.size() < productSettings.size())
        saved.Products.resize(productSettings.size());
    if (saved.Appliances.size() < applianceSettings.size())
        saved.Appliances.resize(applianceSettings.size());

    OrderProductModelFactory factory(handlers);
    size_t unlocked = 0;
    if (recipesUnlocked != nullptr) {
        auto recipes = recipesUnlocked->UnlockedRecipes.find(static_cast<int>(mapId));
        if (recipes != recipesUnlocked->UnlockedRecipes.end())
            unlocked = recipes->second.size();
    }
    auto build = [&](std::vector<OrderProductData>& entries, const auto& settingsList,
                     std::vector<IOrderProductModel*>& list) {
        for (size_t i = 0; i < settingsList.size(); ++i) {
            auto model = factory.Create(entries[i], settingsList[i]);
            model->Initialize();
            if (i < unlocked)
                model->ShowUpgrade();
            else
                model->HideUpgrade();
            list.push_back(model.get());
            built.owned.push_back(std::move(model));
        }
    };
    build(saved.Products, productSettings, built.products);
    build(saved.Appliances, applianceSettings, built.appliances);
    return maps.emplace(mapId, std::move(built)).first->second;
}

std::pair<const MapSettings*, ::MapData*> UpgradableEntityManagerModel::FindMap(
    MapId mapId, SettingsRef<std::vector<MapSettings>>& settings) {
    const std::string id = std::to_string(static_cast<int>(mapId));
    settings = allSettings.Maps();
    const MapSettings* mapSettings = nullptr;
    for (const MapSettings& candidate : *settings) {
        if (candidate.Id() == mapId)
            mapSettings = &candidate;
    }
    if (mapSettings == nullptr)
        throw Quorvane::InvalidOperationException("The balance has no settings for the map " + id);
    auto context = allContextsData.find(mapId);
    if (context == allContextsData.end() || context->second.MapData() == nullptr)
        throw Quorvane::InvalidOperationException("The save has no record of the map " + id);
    return {mapSettings, context->second.MapData()};
}

const std::vector<IWorkerModel*>& UpgradableEntityManagerModel::GetWorkers(MapId mapId) {
    if (auto it = workerMaps.find(mapId); it != workerMaps.end())
        return it->second.workers;
    if (!workerFactory)
        throw Quorvane::InvalidOperationException("The cooks have no routine host to cook on");
    MapWorkers built;
    auto [mapSettings, mapData] = FindMap(mapId, built.settings);
    if (!mapData->Workshop)
        mapData->Workshop = std::make_unique<WorkshopData>();
    std::vector<WorkerData>& saved = mapData->Workshop->Workers;
    const auto& settings = mapSettings->Workshop().Workers();
    // Padded before any cook holds an entry, so the entries stay where they are afterwards.
    if (saved.size() < settings.size())
        saved.resize(settings.size(), WorkerData(0));
    bool offeredHire = false;
    for (size_t i = 0; i < settings.size(); ++i) {
        auto worker = workerFactory->Create(saved[i], settings[i]);
        worker->Initialize();
        if (worker->Unlocked() || !offeredHire) {
            offeredHire = offeredHire || !worker->Unlocked();
            worker->ShowUpgrade();
        } else {
            worker->HideUpgrade();
        }
        built.workers.push_back(worker.get());
        built.owned.push_back(std::move(worker));
    }
    return workerMaps.emplace(mapId, std::move(built)).first->second.workers;
}

const std::vector<IOrderProductModel*>& UpgradableEntityManagerModel::GetProducts(MapId mapId) {
    return Products(mapId).products;
}

const std::vector<IOrderProductModel*>& UpgradableEntityManagerModel::GetAppliances(MapId mapId) {
    return Products(mapId).appliances;
}

void UpgradableEntityManagerModel::DisposeModels() {
    for (auto& [id, map] : maps) {
        for (auto& model : map.owned)
            model->Dispose();
    }
    for (auto& [id, map] : workerMaps) {
        for (auto& worker : map.owned)
            worker->Dispose();
    }
}

void UpgradableEntityManagerModel::Dispose() {
    DisposeModels();
    StartupJournal::Record("UpgradableEntityManagerModel.Dispose");
}

std::unique_ptr<IUpgradableEntityManagerModel> UpgradableEntityManagerModelFactory::Create(
    RecipesUnlockedProgressData* recipesUnlockedProgressData,
    std::map<MapId, GameContextData>& allContextsData, IGameBalanceSettings& allSettings,
    IRestaurantManagerSettings&, ISoftCurrencyWalletModel& softCurrencyWallet,
    IHardCurrencyWalletModel& hardCurrencyWallet, IAnalyticsManager& analyticsManager,
    ICoroutineRunner* runner, IStageManagerModel&, IShopModel& shop) {
    return std::make_unique<UpgradableEntityManagerModel>(recipesUnlockedProgressData, allContextsData,
                                                          allSettings, softCurrencyWallet, hardCurrencyWallet,
                                                          analyticsManager, shop, runner);
}

EnergyHardCurrencyModel::EnergyHardCurrencyModel(EnergyData*, IEnergyModel&, IHardCurrencyWalletModel&,
                                                 IEnergySettings&, IShopModel&) {
    StartupJournal::Record("EnergyHardCurrencyModel");
}

}  // namespace StandIns
