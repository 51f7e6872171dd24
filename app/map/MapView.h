#pragma once

#include "app/map/IMapView.h"
#include "engine/core/Object.h"
#include "foundation/routines/ICoroutineRunner.h"

/// The root of the gameplay scene's world: it references the floor and kitchen views and hosts the
/// routines of every model of the map, so they all end with the scene.
class MapView final : public CoroutineRunnerBehaviour, public IMapView {
public:
    /// The scene's views, set when the scene is built.
    struct References {
        StandIns::WorkshopView* workshop = nullptr;
        StandIns::ApplianceCounterView* applianceCounter = nullptr;
        StandIns::CustomerCentralView* customerCentral = nullptr;
        StandIns::CustomerManagerView* customerManager = nullptr;
        ::CameraViewContent* cameraViewContent = nullptr;
        StandIns::OrderManagerView* orderManager = nullptr;
        StandIns::CustomerQueueView* customerQueue = nullptr;
        StandIns::PlayerHelperManagerView* playerHelperManager = nullptr;
        StandIns::ChainedActionsTagManagerView* chainedActionsManager = nullptr;
        StandIns::WaiterView* waiter = nullptr;
        StandIns::TrashView* trash = nullptr;
    };

    /// Template data: the scene's views.
    void SetReferences(const References& references);

    StandIns::WorkshopView* Workshop() const override { return workshop.Get(); }
    StandIns::ApplianceCounterView* ApplianceCounter() const override { return applianceCounter.Get(); }
    StandIns::CustomerCentralView* CustomerCentral() const override { return customerCentral.Get(); }
    StandIns::CustomerManagerView* CustomerManager() const override { return customerManager.Get(); }
    ::CameraViewContent* CameraViewContent() const override { return cameraViewContent.Get(); }
    StandIns::OrderManagerView* OrderManager() const override { return orderManager.Get(); }
    StandIns::CustomerQueueView* CustomerQueue() const override { return customerQueue.Get(); }
    StandIns::IPlayerHelperManagerView* PlayerHelperManager() const override {
        return playerHelperManager.Get();
    }
    StandIns::ChainedActionsTagManagerView* ChainedActionsManager() const override {
        return chainedActionsManager.Get();
    }
    StandIns::WaiterView* Waiter() const override { return waiter.Get(); }
    StandIns::TrashView* Trash() const override { return trash.Get(); }

private:
    Engine::Weak<StandIns::WorkshopView> workshop;
    Engine::Weak<StandIns::ApplianceCounterView> applianceCounter;
    Engine::Weak<StandIns::CustomerCentralView> customerCentral;
    Engine::Weak<StandIns::CustomerManagerView> customerManager;
    Engine::Weak<::CameraViewContent> cameraViewContent;
    Engine::Weak<StandIns::OrderManagerView> orderManager;
    Engine::Weak<StandIns::CustomerQueueView> customerQueue;
    Engine::Weak<StandIns::PlayerHelperManagerView> playerHelperManager;
    Engine::Weak<StandIns::ChainedActionsTagManagerView> chainedActionsManager;
    Engine::Weak<StandIns::WaiterView> waiter;
    Engine::Weak<StandIns::TrashView> trash;
};
