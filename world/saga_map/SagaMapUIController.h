#pragma once

#include <memory>

#include "economy/energy/EnergyUIController.h"
#include "service/StageManagerUIController.h"
#include "world/saga_map/ISagaMapUIController.h"

class ISagaMapModel;
class ISagaMapUIView;
class SagaBottomBarUIController;

/// Builds and owns the controllers of the saga map's screen.
class SagaMapUIController final : public ISagaMapUIController {
public:
    /// The controllers whose making the session decides.
    struct Parts {
        std::unique_ptr<IRestaurantManagerUIController> restaurantManager;
        std::unique_ptr<StageManagerUIController> stageManagerUI;
        /// The energy counter and its popup; none when the session has no energy HUD to give.
        std::unique_ptr<::EnergyUIController> energyController;
    };

    SagaMapUIController(ISagaMapModel& model, ISagaMapUIView& uiView, Parts parts);
    ~SagaMapUIController() override;
    SagaMapUIController(const SagaMapUIController&) = delete;
    SagaMapUIController& operator=(const SagaMapUIController&) = delete;

    IRestaurantManagerUIController& RestaurantManager() const override { return *restaurantManager; }
    ::EnergyUIController* EnergyController() const override { return energyController.get(); }
    IBottomBarUIController* BottomBar() const override { return bottomBar; }
    ISagaBottomBarUIController& SagaBottomBar() const override;
    StageManagerUIController& StageManagerUI() const override { return *stageManagerUI; }
    void Initialize() override;
    void CompleteUnlock() override;
    void UpdateActiveMap(IMapModel& mapModel, MapUIController& mapUI) override;
    void Dispose() override;

private:
    void HandleIAPShopVisibilityChanged(bool enabled);

    ISagaMapModel& model;
    ISagaMapUIView& uiView;
    std::unique_ptr<IRestaurantManagerUIController> restaurantManager;
    std::unique_ptr<StageManagerUIController> stageManagerUI;
    std::unique_ptr<::EnergyUIController> energyController;
    std::unique_ptr<SagaBottomBarUIController> sagaBottomBar;
    IBottomBarUIController* bottomBar = nullptr;
    bool subscribed = false;
    bool disposed = false;
};
