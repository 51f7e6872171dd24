#include "world/saga_map/SagaMapUIController.h"

#include "app/map/MapUIController.h"
#include "ui/bottom_bar/IBottomBarUIController.h"
#include "world/restaurants/IRestaurantManagerUIController.h"
#include "world/saga_map/ISagaMapModel.h"
#include "world/saga_map/ISagaMapUIView.h"
#include "world/saga_map/SagaBottomBarUIController.h"
#include "world/saga_map/SagaBottomBarUIView.h"

SagaMapUIController::SagaMapUIController(ISagaMapModel& model, ISagaMapUIView& uiView, Parts parts)
    : model(model),
      uiView(uiView),
      restaurantManager(std::move(parts.restaurantManager)),
      stageManagerUI(std::move(parts.stageManagerUI)),
      energyController(std::move(parts.energyController)),
      sagaBottomBar(std::make_unique<SagaBottomBarUIController>(uiView.SagaBottomBar())) {}

SagaMapUIController::~SagaMapUIController() {
    Dispose();
}

ISagaBottomBarUIController& SagaMapUIController::SagaBottomBar() const {
    return *sagaBottomBar;
}

void SagaMapUIController::Initialize() {
    restaurantManager->Initialize();
    if (energyController)
        energyController->Initialize();
    if (!subscribed) {
        subscribed = true;
        model.OnIAPShopVisibilityChanged().Add(this, &SagaMapUIController::HandleIAPShopVisibilityChanged);
    }
}

void SagaMapUIController::HandleIAPShopVisibilityChanged(bool enabled) {
    if (SagaBottomBarUIView* bar = uiView.SagaBottomBar())
        bar->SetActive(enabled);
}

void SagaMapUIController::UpdateActiveMap(IMapModel& mapModel, MapUIController& mapUI) {
    bottomBar = mapUI.BottomBar();
    if (bottomBar != nullptr)
        bottomBar->CreateUI();
    stageManagerUI->UpdateActiveMap(mapUI);
    restaurantManager->UpdateActiveMap(mapModel);
}

void SagaMapUIController::CompleteUnlock() {
    restaurantManager->CompleteUnlock();
}

void SagaMapUIController::Dispose() {
    if (disposed)
        return;
    disposed = true;
    stageManagerUI->Dispose();
    restaurantManager->Dispose();
    if (energyController)
        energyController->Dispose();
    if (subscribed)
        model.OnIAPShopVisibilityChanged().Remove(this, &SagaMapUIController::HandleIAPShopVisibilityChanged);
    subscribed = false;
}
