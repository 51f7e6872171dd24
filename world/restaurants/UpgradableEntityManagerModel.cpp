/*
 * Owns the cooks, dishes and appliances of the maps and decides which of them are offered for
 * upgrade. A map's models are built on first request by pairing saved entries with settings of the
 * same index, then kept until the manager goes. Stage starts and restaurant unlocks update the
 * saved counts of available dishes and appliances, and the counts set which built models are
 * visible. Initialize supplies the restaurant manager, which is told when everything in a
 * restaurant has reached its maximum level.
 */
#include "world/restaurants/UpgradableEntityManagerModel.h"

#include <algorithm>
#include <string>

#include "common/stage/IStageModel.h"
#include "floor/orders/OrderProductModelFactory.h"
#include "foundation/core/Exceptions.h"
#include "persistence/records/MapData.h"
#include "persistence/remote_config/records/RestaurantManagerSettings.h"
#include "service/kitchen/WorkerModelFactory.h"
#include "world/restaurants/IRestaurantManagerModel.h"

namespace {

template <class T>
T& Entry(std::vector<T*>* list, int index, const char* kind) {
    // A null list stands for a map whose models have not been built. The sign is tested before the
    // cast, since -1 would turn into a huge unsigned index.
    if (list == nullptr || index < 0 || static_cast<std::size_t>(index) >= list->size())
        throw Quorvane::ArgumentOutOfRangeException(std::string("The map has no ") + kind + " " +
                                                    std::to_string(index));
    return *(*list)[static_cast<std::size_t>(index)];
}

// An empty list counts as being at maximum, so a map without appliances can still be fully
// upgraded.
template <class T>
bool AllAtMax(const std::vector<T*>& entities) {
    return std::all_of(entities.begin(), entities.end(),
                       [](const T* entity) { return entity->Level() >= entity->MaxLevel(); });
}

// A hidden entity does not count even when it could be upgraded, so the player is not pointed to
// something that is not offered yet.
template <class T>
bool AnyUpgradable(const std::vector<T*>& entities) {
    return std::any_of(entities.begin(), entities.end(),
                       [](const T* entity) { return entity->CanUpgrade() && entity->Visibility(); });
}

}  // namespace

UpgradableEntityManagerModel::UpgradableEntityManagerModel(
    RecipesUnlockedProgressData& recipesUnlocked, std::map<MapId, GameContextData>& allContextsData,
    IGameBalanceSettings& allSettings, IRestaurantManagerSettings& restaurantManagerSettings,
    IStageManagerModel& stageManager, std::unique_ptr<IEntityUpgradeHandlerFactory> handlers,
    std::unique_ptr<IWorkerModelFactory> workerFactory, ISoftCurrencyWalletModel& softCurrencyWallet)
    : recipesUnlocked(recipesUnlocked),
      allContextsData(allContextsData),
      allSettings(allSettings),
      restaurantManagerSettings(restaurantManagerSettings),
      stageManager(stageManager),
      handlers(std::move(handlers)),
      workerFactory(std::move(workerFactory)),
      softCurrencyWallet(softCurrencyWallet) {
    // Stage starts are heard from construction on, but HandleStageStarted ignores them until
    // Initialize has supplied the restaurant manager.
    stageManager.OnStageStarted().Add(this, &UpgradableEntityManagerModel::HandleStageStarted);
}

UpgradableEntityManagerModel::~UpgradableEntityManagerModel() {
    Dispose();
}

// The returned settings pointer points into the list behind the caller's settings reference, so
// the caller stores that reference next to the models built from it. The map data pointer is never
// null: a missing context or map record is created here. Settings cannot be made up in the same
// way, so an unknown map throws.
std::pair<const MapSettings*, ::MapData*> UpgradableEntityManagerModel::FindMap(
    MapId mapId, SettingsRef<std::vector<MapSettings>>& settings) {
    settings = allSettings.Maps();
    const MapSettings* mapSettings = nullptr;
    for (const MapSettings& candidate : *settings) {
        if (candidate.Id() == mapId) {
            mapSettings = &candidate;
            break;
        }
    }
    if (mapSettings == nullptr)
        throw Quorvane::InvalidOperationException(
            "Invalid MapId: " + std::to_string(static_cast<int>(mapId)) +
            ". MapSettings for the provided Id are missing");
    auto context = allContextsData.find(mapId);
    if (context == allContextsData.end())
        context = allContextsData.emplace(mapId, GameContextData(mapId)).first;
    if (context->second.MapData() == nullptr)
        context->second.SetMapData(std::make_unique<::MapData>());
    return {mapSettings, context->second.MapData()};
}

UpgradableEntityManagerModel::MapProducts& UpgradableEntityManagerModel::Products(MapId mapId) {
    // The first call builds the map and later ones return the same models, so pointers handed out
    // earlier stay good.
    if (auto it = maps.find(mapId); it != maps.end())
        return it->second;
    MapProducts built;
    auto [mapSettings, mapData] = FindMap(mapId, built.settings);
    if (!mapData->OrderProductManager)
        mapData->OrderProductManager = std::make_unique<OrderProductManagerData>();
    OrderProductManagerData& saved = *mapData->OrderProductManager;
    const auto& productSettings = mapSettings->OrderProductManager().Products();
    const auto& applianceSettings = mapSettings->OrderProductManager().Appliances();
    // Padded before any model holds an entry, so the entries stay where they are afterwards.
    if (saved.Products.size() < productSettings.size())
        saved.Products.resize(productSettings.size());
    if (saved.Appliances.size() < applianceSettings.size())
        saved.Appliances.resize(applianceSettings.size());

    // The factory lives just for this call, while the handlers it borrows belong to the manager
    // and outlast it.
    OrderProductModelFactory factory(*handlers);
    auto build = [&](std::vector<OrderProductData>& entries, const auto& settingsList,
                     std::vector<IOrderProductModel*>& list) {
        // The settings set the number of models. With 5 saved entries and 3 settings, 3 models are
        // built and the last two entries are left untouched; with 2 saved entries the padding
        // above has already added the third.
        for (std::size_t i = 0; i < settingsList.size(); ++i) {
            auto model = factory.Create(entries[i], settingsList[i]);
            model->Initialize();
            // The plain pointer is taken before ownership moves on the next line; the model itself
            // stays at the same address.
            list.push_back(model.get());
            built.owned.push_back(std::move(model));
        }
    };
    build(saved.Products, productSettings, built.products);
    build(saved.Appliances, applianceSettings, built.appliances);
    // Stored before the visibility is applied, because ApplyRecipeVisibility looks the map up in
    // this container. Moving the struct moves the owning pointers, not the models, so the plain
    // lists stay correct.
    MapProducts& stored = maps.emplace(mapId, std::move(built)).first->second;
    // A map without a record shows none of them, and no record is made for it.
    auto record = recipesUnlocked.Recipes.find(static_cast<int>(mapId));
    ApplyRecipeVisibility(mapId,
                          record != recipesUnlocked.Recipes.end() ? record->second : RecipesUnlockedData());
    return stored;
}

// The first models up to the count are shown and the rest hidden: with an OrdersCount of 2 and
// four dishes, dishes 0 and 1 are shown, 2 and 3 hidden. A map that is not built yet is skipped,
// since Products applies the saved record when it builds it.
void UpgradableEntityManagerModel::ApplyRecipeVisibility(MapId map, const RecipesUnlockedData& counts) {
    auto it = maps.find(map);
    if (it == maps.end())
        return;
    auto apply = [](const std::vector<IOrderProductModel*>& list, int count) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (static_cast<int>(i) < count)
                list[i]->ShowUpgrade();
            else
                list[i]->HideUpgrade();
        }
    };
    apply(it->second.products, counts.OrdersCount);
    apply(it->second.appliances, counts.AppliancesCount);
}

const std::vector<IOrderProductModel*>& UpgradableEntityManagerModel::GetProducts(MapId mapId) {
    return Products(mapId).products;
}

const std::vector<IOrderProductModel*>& UpgradableEntityManagerModel::GetAppliances(MapId mapId) {
    return Products(mapId).appliances;
}

const std::vector<IWorkerModel*>& UpgradableEntityManagerModel::GetWorkers(MapId mapId) {
    if (auto it = workerMaps.find(mapId); it != workerMaps.end())
        return it->second.workers;
    // Checked after the lookup and before any saved data is touched, so a manager without a worker
    // factory fails without creating a workshop record.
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
    // Besides the cooks already unlocked, just the first locked one is offered for hire. For
    // unlocked, locked, locked, unlocked the result is shown, shown, hidden, shown.
    bool offeredHire = false;
    for (std::size_t i = 0; i < settings.size(); ++i) {
        auto worker = workerFactory->Create(saved[i], settings[i]);
        worker->Initialize();
        if (worker->Unlocked() || !offeredHire) {
            offeredHire = offeredHire || !worker->Unlocked();
            worker->ShowUpgrade();
        } else {
            worker->HideUpgrade();
        }
        // The manager owns its cooks, so the relay lasts as long as both.
        worker->OnUnlocked().Add(this, &UpgradableEntityManagerModel::HandleWorkerUnlocked);
        built.workers.push_back(worker.get());
        // The same cooks again as upgradable entities, so GetWorkerEntities can return a reference
        // instead of building a converted list on each call.
        built.entities.push_back(worker.get());
        built.owned.push_back(std::move(worker));
    }
    return workerMaps.emplace(mapId, std::move(built)).first->second.workers;
}

const std::vector<IUpgradableEntity*>& UpgradableEntityManagerModel::GetWorkerEntities(MapId mapId) {
    // Called for its side effect: it builds the map if needed, so the at() below finds it.
    GetWorkers(mapId);
    return workerMaps.at(mapId).entities;
}

// Unlike GetWorkers, this and the two lookups below build nothing. A map that has not been built
// throws the same out-of-range exception as a bad index.
IWorkerModel& UpgradableEntityManagerModel::GetWorkerEntity(MapId mapId, int index) {
    auto it = workerMaps.find(mapId);
    return Entry(it == workerMaps.end() ? nullptr : &it->second.workers, index, "cook");
}

IOrderProductModel& UpgradableEntityManagerModel::GetProductEntity(MapId mapId, int index) {
    auto it = maps.find(mapId);
    return Entry(it == maps.end() ? nullptr : &it->second.products, index, "dish");
}

IOrderProductModel& UpgradableEntityManagerModel::GetApplianceEntity(MapId mapId, int index) {
    auto it = maps.find(mapId);
    return Entry(it == maps.end() ? nullptr : &it->second.appliances, index, "appliance");
}

void UpgradableEntityManagerModel::Initialize(IRestaurantManagerModel* manager) {
    if (manager == nullptr)
        throw Quorvane::InvalidOperationException("Null reference for Restaurant Manager");
    // A repeated Initialize first leaves the previous manager, so an unlock is not handled twice
    // when the same one is passed again.
    if (restaurantManager != nullptr)
        restaurantManager->OnHighestUnlockedRestaurantIncreased().Remove(
            this, &UpgradableEntityManagerModel::HandleHighestUnlockedRestaurantIncreased);
    restaurantManager = manager;
    restaurantManager->OnHighestUnlockedRestaurantIncreased().Add(
        this, &UpgradableEntityManagerModel::HandleHighestUnlockedRestaurantIncreased);
    // A restaurant's id is its position in the list.
    const int highest = restaurantManager->HighestUnlockedRestaurant();
    // Restaurants that were completed in an earlier session are reported again here. The check
    // also builds the cooks of each unlocked map.
    for (int index = 0; index <= highest; ++index)
        CheckFullUpgrade(index);
    // One record is expected per unlocked restaurant, counting from 0: with a highest id of 2, two
    // records cause a rebuild and three do not.
    if (static_cast<int>(recipesUnlocked.Recipes.size()) <= highest)
        RebuildUnlockCounts();
}

// A stage outside the list gives no value, and the callers then keep the counts they already have.
std::optional<RecipesUnlockedData> UpgradableEntityManagerModel::StageCounts(int stageIndex) const {
    const auto& stages = stageManager.Stages();
    if (stageIndex < 0 || static_cast<std::size_t>(stageIndex) >= stages.size())
        return std::nullopt;
    const IStageSettings& settings = stages[static_cast<std::size_t>(stageIndex)]->Settings();
    return RecipesUnlockedData(settings.AvailableDishes(), settings.Appliances());
}

// Works out the counts from stage progress. A restaurant already passed is read at its last stage,
// one before the next restaurant starts: if restaurant 1 starts at stage 10, restaurant 0 takes
// the counts of stage 9. The highest restaurant is read at the last stage that was actually
// started.
void UpgradableEntityManagerModel::RebuildUnlockCounts() {
    const int highest = restaurantManager->HighestUnlockedRestaurant();
    auto restaurants = restaurantManagerSettings.Restaurants();
    for (int k = 0; k <= highest; ++k) {
        int referenceStage = 0;
        if (k < highest) {
            if (static_cast<std::size_t>(k + 1) >= restaurants->size())
                break;
            referenceStage = (*restaurants)[static_cast<std::size_t>(k + 1)].StartingStage() - 1;
        } else {
            const int h = stageManager.HighestStage();
            const auto& stages = stageManager.Stages();
            // The highest stage counts as started once it has at least one try; before that the
            // stage below it is used. At stage 0 without a try the reference is held at 0, but
            // lastStartedStage becomes -1, so the first start of stage 0 is still handled as new.
            const bool tried = h >= 0 && static_cast<std::size_t>(h) < stages.size() &&
                               stages[static_cast<std::size_t>(h)]->Tries() >= 1;
            referenceStage = tried ? h : std::max(0, h - 1);
            lastStartedStage = tried ? h : h - 1;
        }
        if (auto counts = StageCounts(referenceStage))
            recipesUnlocked.Recipes[k] = *counts;
    }
}

void UpgradableEntityManagerModel::HandleStageStarted() {
    if (restaurantManager == nullptr)
        return;
    const int stage = stageManager.CurrentStageIndex();
    // Replaying an old stage must not bring the counts back down. After stage 12 has started,
    // starting stage 8 changes nothing.
    if (stage <= lastStartedStage)
        return;
    lastStartedStage = stage;
    const int restaurant = stageManager.GetRestaurantFromStage(stage);
    auto record = recipesUnlocked.Recipes.find(restaurant);
    // No record is created here; a restaurant gets one from its unlock or from
    // RebuildUnlockCounts.
    if (record == recipesUnlocked.Recipes.end())
        return;
    if (auto counts = StageCounts(stage))
        record->second = *counts;
    // Restaurant ids and map ids share their numbers, which is what makes the cast valid.
    ApplyRecipeVisibility(static_cast<MapId>(restaurant), record->second);
}

void UpgradableEntityManagerModel::HandleHighestUnlockedRestaurantIncreased() {
    const int restaurant = restaurantManager->HighestUnlockedRestaurant();
    CheckFullUpgrade(restaurant);
    // The index operator creates a missing record, so later stage starts find one to update.
    RecipesUnlockedData& record = recipesUnlocked.Recipes[restaurant];
    auto restaurants = restaurantManagerSettings.Restaurants();
    if (restaurant >= 0 && static_cast<std::size_t>(restaurant) < restaurants->size()) {
        // A newly unlocked restaurant begins with what its starting stage offers. If that stage is
        // not in the list, the record stays as it was.
        if (auto counts = StageCounts((*restaurants)[static_cast<std::size_t>(restaurant)].StartingStage()))
            record = *counts;
    }
    ApplyRecipeVisibility(static_cast<MapId>(restaurant), record);
}

// The conditions stop at the first one that fails: the cooks are always built, the dishes just
// when all cooks are at maximum, and the appliances just when the dishes are too.
void UpgradableEntityManagerModel::CheckFullUpgrade(int restaurantId) {
    const auto map = static_cast<MapId>(restaurantId);
    if (AllAtMax(GetWorkers(map)) && AllAtMax(GetProducts(map)) && AllAtMax(GetAppliances(map)))
        NotifyMaxUpgradesRestaurant(restaurantId);
}

void UpgradableEntityManagerModel::NotifyMaxUpgradesRestaurant(int restaurantId) {
    if (restaurantManager != nullptr)
        restaurantManager->SetMaxUpgradesRestaurant(restaurantId);
}

bool UpgradableEntityManagerModel::CheckForUpgrades(MapId map) {
    // The id is tested before any models are requested, because FindMap throws for a map without
    // settings. Before Initialize the restaurant list decides: with 3 restaurants, ids 0 to 2 are
    // valid.
    const bool valid = restaurantManager != nullptr ? restaurantManager->IsValidMapId(map)
                                                    : static_cast<int>(map) >= 0 &&
                                                          static_cast<std::size_t>(map) <
                                                              restaurantManagerSettings.Restaurants()->size();
    if (!valid)
        return false;
    return AnyUpgradable(GetWorkers(map)) || AnyUpgradable(GetProducts(map)) ||
           AnyUpgradable(GetAppliances(map));
}

void UpgradableEntityManagerModel::CheckUpgradeAvailable() {
    // The ids are copied first, so a listener that causes another map to be built does not change
    // the set being walked. Maps whose cooks have not been built are not reported.
    std::vector<MapId> built;
    for (const auto& [map, workers] : workerMaps)
        built.push_back(map);
    for (MapId map : built)
        upgradeAvailable.Invoke(map, CheckForUpgrades(map));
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
    // The entities stay allocated until the manager goes: the maps' models that hold them are disposed
    // after the session's models.
}

void UpgradableEntityManagerModel::Dispose() {
    // The destructor calls this as well, so a second call has to do nothing.
    if (!subscribed)
        return;
    subscribed = false;
    // The handlers come off before the models are disposed, so no stage start or unlock reaches a
    // disposed model. Both managers must still exist at this point.
    stageManager.OnStageStarted().Remove(this, &UpgradableEntityManagerModel::HandleStageStarted);
    if (restaurantManager != nullptr)
        restaurantManager->OnHighestUnlockedRestaurantIncreased().Remove(
            this, &UpgradableEntityManagerModel::HandleHighestUnlockedRestaurantIncreased);
    DisposeModels();
}

std::unique_ptr<IRestaurantUpgradablesModel> UpgradableEntityManagerModelFactory::Create(
    RecipesUnlockedProgressData& recipesUnlockedProgressData,
    std::map<MapId, GameContextData>& allContextsData, IGameBalanceSettings& allSettings,
    IRestaurantManagerSettings& restaurantManagerSettings, ISoftCurrencyWalletModel& softCurrencyWallet,
    IHardCurrencyWalletModel& hardCurrencyWallet, IAnalyticsManager& analyticsManager,
    ICoroutineRunner* runner, IStageManagerModel& stageManager, IShopModel& shop) {
    std::unique_ptr<IWorkerModelFactory> workers;
    // Without a runner the worker factory stays null: the manager can still be created and serve
    // dishes and appliances, but asking it for cooks throws.
    if (runner != nullptr)
        workers = std::make_unique<WorkerModelFactory>(*runner, softCurrencyWallet, hardCurrencyWallet,
                                                       analyticsManager, shop);
    auto handlers = std::make_unique<EntityUpgradeHandlerFactory>(softCurrencyWallet, hardCurrencyWallet,
                                                                  analyticsManager, shop);
    return std::make_unique<UpgradableEntityManagerModel>(
        recipesUnlockedProgressData, allContextsData, allSettings, restaurantManagerSettings, stageManager,
        std::move(handlers), std::move(workers), softCurrencyWallet);
}
