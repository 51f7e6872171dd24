/*
 * Tracks whether the saga map is open and announces the changes. A request goes to the stage
 * manager first, and its event comes back to HandleOpenSagaMap, which sets the flag; a stage start
 * closes the map again. The model listens from construction until Dispose.
 */
#include "world/saga_map/SagaMapModel.h"

#include "common/stage/IStageManagerModel.h"
#include "monetization/IShopModel.h"
#include "service/map/IMapModel.h"
#include "world/restaurants/IRestaurantManagerModel.h"
#include "world/restaurants/IRestaurantUpgradablesModel.h"

SagaMapModel::SagaMapModel(std::unique_ptr<IRestaurantManagerModel> restaurantManager,
                           IStageManagerModel& stageManager,
                           IRestaurantUpgradablesModel& upgradableEntityManagerModel, IShopModel& shop,
                           std::unique_ptr<IBundleModel> bundle)
    : restaurantManager(std::move(restaurantManager)),
      stageManager(stageManager),
      upgradableEntityManagerModel(upgradableEntityManagerModel),
      shop(shop),
      bundle(std::move(bundle)) {
    stageManager.OnOpenSagaMap().Add(this, &SagaMapModel::HandleOpenSagaMap);
    stageManager.OnStageStarted().Add(this, &SagaMapModel::HandleStageStarted);
}

SagaMapModel::~SagaMapModel() {
    Dispose();
}

void SagaMapModel::Initialize() {
    restaurantManager->Initialize();
    bundle->Initialize();
    // The upgradables get a plain pointer after the restaurant manager is initialized; ownership
    // stays here.
    upgradableEntityManagerModel.Initialize(restaurantManager.get());
}

void SagaMapModel::OpenSagaMap() {
    // The flag is not touched here: it changes when the stage manager raises its open event.
    stageManager.OpenSagaMap();
}

void SagaMapModel::CloseSagaMap() {
    if (!isOpen)
        return;
    isOpen = false;
    closeSagaMap.Invoke();
}

void SagaMapModel::HandleOpenSagaMap() {
    if (isOpen)
        return;
    // Set before the event, so a further open request from a listener returns at the check above
    // and does not announce the opening twice.
    isOpen = true;
    openSagaMap.Invoke();
    stageManager.Close();
    upgradableEntityManagerModel.CheckUpgradeAvailable();
    // Sent on each opening, even if the shop's state is the same as last time.
    shopVisibilityChanged.Invoke(shop.IsUnlocked());
}

void SagaMapModel::HandleStageStarted() {
    CloseSagaMap();
}

void SagaMapModel::UpdateActiveMap(IMapModel& mapModel) {
    restaurantManager->UpdateActiveUpgradeManager(mapModel.UpgradeManager());
}

void SagaMapModel::Dispose() {
    // Makes the destructor's call harmless after an explicit Dispose.
    if (!subscribed)
        return;
    subscribed = false;
    stageManager.OnOpenSagaMap().Remove(this, &SagaMapModel::HandleOpenSagaMap);
    stageManager.OnStageStarted().Remove(this, &SagaMapModel::HandleStageStarted);
    restaurantManager->Dispose();
    bundle->Dispose();
}
