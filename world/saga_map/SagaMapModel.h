/*
 * Holds the map's open state together with the models its screen needs. It owns the restaurant
 * manager and the bundle, and borrows the stage manager, the upgradables and the shop, which must
 * outlive it because Dispose still unsubscribes from the stage manager.
 */
#pragma once

#include <memory>

#include "monetization/shop/bundles/IBundleModel.h"
#include "world/restaurants/IRestaurantUpgradablesModel.h"
#include "world/saga_map/ISagaMapModel.h"

class IStageManagerModel;

/// The saga map's open flag, following the stage manager's open requests and stage starts.
class SagaMapModel final : public ISagaMapModel {
public:
    SagaMapModel(std::unique_ptr<IRestaurantManagerModel> restaurantManager, IStageManagerModel& stageManager,
                 IRestaurantUpgradablesModel& upgradableEntityManagerModel, IShopModel& shop,
                 std::unique_ptr<IBundleModel> bundle);
    ~SagaMapModel() override;
    SagaMapModel(const SagaMapModel&) = delete;
    SagaMapModel& operator=(const SagaMapModel&) = delete;

    Engine::Event<>& OnOpenSagaMap() override { return openSagaMap; }
    Engine::Event<>& OnCloseSagaMap() override { return closeSagaMap; }
    Engine::Event<bool>& OnIAPShopVisibilityChanged() override { return shopVisibilityChanged; }
    IRestaurantManagerModel& RestaurantManager() const override { return *restaurantManager; }
    // Returning the base interface needs the complete derived type, hence the include of its
    // header instead of a forward declaration.
    IUpgradableEntityManagerModel& UpgradableEntityManager() const override {
        return upgradableEntityManagerModel;
    }
    IShopModel& Shop() const override { return shop; }
    IBundleModel& Bundle() const override { return *bundle; }
    bool IsOpen() const { return isOpen; }
    // Announces the close once; a call while the map is closed does nothing.
    void CloseSagaMap() override;
    void Initialize() override;
    void OpenSagaMap() override;
    void UpdateActiveMap(IMapModel& mapModel) override;
    void Dispose() override;

private:
    void HandleOpenSagaMap();
    void HandleStageStarted();

    Engine::Event<> openSagaMap;
    Engine::Event<> closeSagaMap;
    Engine::Event<bool> shopVisibilityChanged;
    // Starts closed, so the first open request is announced.
    bool isOpen = false;
    std::unique_ptr<IRestaurantManagerModel> restaurantManager;
    IStageManagerModel& stageManager;
    IRestaurantUpgradablesModel& upgradableEntityManagerModel;
    IShopModel& shop;
    std::unique_ptr<IBundleModel> bundle;
    // True from the start because the constructor subscribes; Dispose clears it and nothing sets
    // it again.
    bool subscribed = true;
};
